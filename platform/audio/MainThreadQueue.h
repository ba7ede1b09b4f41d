#pragma once
// Work that other threads (or callbacks that must not re-enter their caller) hand to the main
// thread. The frame pacer drains the queue once per frame; tests drain it by hand.

#include <functional>

namespace platform {

class MainThreadQueue {
public:
    // Appends a task; safe from any thread.
    static void post(std::function<void()> task);

    // Runs the tasks that were queued when the call began, in order, on the calling thread.
    // Tasks posted while draining wait for the next drain. Answers how many tasks ran.
    static int drain();

    // Drops every queued task without running it.
    static void clear();
};

} // namespace platform
