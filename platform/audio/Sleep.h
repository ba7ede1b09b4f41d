#pragma once
// Blocking waits of the audio layer go through here so that tests can replace the wait with
// one that only records what was asked, and so cost no real time.

#include <functional>

namespace platform {

// Blocks the calling thread for the given number of seconds (through the installed function).
void sleepForTimeInterval(double seconds);

// Installs the function that sleepForTimeInterval calls; an empty function restores the real sleep.
void setSleepFunction(std::function<void(double)> fn);

} // namespace platform
