#include "Classes/util/MainThread.h"

#include "Classes/util/LogSink.h"

#include <cstdlib>
#include <thread>

namespace {
// Static initialisation runs on the thread that starts the process.
const std::thread::id s_mainThreadId = std::this_thread::get_id();
}  // namespace

bool MainThread::isCurrent()
{
    return std::this_thread::get_id() == s_mainThreadId;
}

void MainThread::check(const char* where)
{
    if (isCurrent())
        return;
    LogSink::write(std::string(where ? where : "?") + " called off the main thread");
    std::abort();
}
