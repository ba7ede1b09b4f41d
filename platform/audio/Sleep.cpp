#include "platform/audio/Sleep.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace platform {

namespace {
std::mutex g_sleepMutex;
std::function<void(double)> g_sleepFn;
} // namespace

void sleepForTimeInterval(double seconds)
{
    std::function<void(double)> fn;
    {
        std::lock_guard<std::mutex> lock(g_sleepMutex);
        fn = g_sleepFn;
    }
    if (fn) {
        fn(seconds);
        return;
    }
    if (seconds > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void setSleepFunction(std::function<void(double)> fn)
{
    std::lock_guard<std::mutex> lock(g_sleepMutex);
    g_sleepFn = std::move(fn);
}

} // namespace platform
