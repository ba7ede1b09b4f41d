#include "engine/platform/MainRunLoop.h"

#include <deque>
#include <mutex>
#include <utility>

namespace engine {

namespace {

std::mutex& queueLock()
{
    static std::mutex lock;
    return lock;
}

std::deque<std::function<void()>>& queue()
{
    static std::deque<std::function<void()>> tasks;
    return tasks;
}

} // namespace

void MainRunLoop::post(std::function<void()> task)
{
    if (!task)
        return;
    std::lock_guard<std::mutex> guard(queueLock());
    queue().push_back(std::move(task));
}

int MainRunLoop::drain()
{
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> guard(queueLock());
        batch.swap(queue());
    }
    int ran = 0;
    for (auto& task : batch) {
        task();
        ++ran;
    }
    return ran;
}

void MainRunLoop::clear()
{
    std::lock_guard<std::mutex> guard(queueLock());
    queue().clear();
}

} // namespace engine
