#include "platform/audio/MainThreadQueue.h"

#include <deque>
#include <mutex>

namespace platform {

namespace {
std::mutex g_queueMutex;
std::deque<std::function<void()>> g_tasks;
} // namespace

void MainThreadQueue::post(std::function<void()> task)
{
    if (!task)
        return;
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_tasks.push_back(std::move(task));
}

int MainThreadQueue::drain()
{
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        batch.swap(g_tasks);
    }
    int ran = 0;
    for (auto& task : batch) {
        task();
        ++ran;
    }
    return ran;
}

void MainThreadQueue::clear()
{
    std::deque<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(g_queueMutex);
    dropped.swap(g_tasks);
}

} // namespace platform
