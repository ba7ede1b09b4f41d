#pragma once
// Work that other threads hand to the main thread. The director drains the queue at the
// start of every main-loop turn; tests drain it by hand.

#include <functional>

namespace engine {

class MainRunLoop {
public:
    // Appends a task; safe from any thread.
    static void post(std::function<void()> task);
    // Runs, in order and on the calling thread, the tasks queued when the call began;
    // tasks posted meanwhile wait for the next drain. Answers how many ran.
    static int drain();
    // Drops every queued task unrun.
    static void clear();
};

} // namespace engine
