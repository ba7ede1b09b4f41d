#pragma once
// The device's clocks as the game reads them: the wall clock (seconds, and seconds with
// microseconds), the local time zone, and the processor time in milliseconds. By default each
// reads the real clock; a test fixes any of them and steps them by hand, so nothing waits on
// real time. Main thread only, like the game code that reads them.

#include <cstdint>
#include <string>

namespace platform {

class DeviceClock {
public:
    struct TimeOfDay {
        std::int64_t seconds = 0;
        std::int32_t microseconds = 0;  // 0..999999
    };

    /// The wall clock in whole seconds since the epoch (what `time` answers).
    static std::int64_t now();
    /// The wall clock with microseconds (what `gettimeofday` answers).
    static TimeOfDay timeOfDay();
    /// The processor time the program has used, in milliseconds.
    static std::int64_t processorMilliseconds();

    /// Fixes the wall clock at the time given; it then moves only through `advance`.
    static void setFixedTime(std::int64_t seconds, std::int32_t microseconds = 0);
    /// Moves a fixed wall clock by the number of microseconds (negative goes back).
    static void advance(std::int64_t microseconds);
    /// Fixes the processor time.
    static void setFixedProcessorMilliseconds(std::int64_t milliseconds);
    /// Back to the real clocks.
    static void useRealClocks();

    /// Sets the local time zone as a TZ rule ("UTC0", "ABC-5", "Europe/Paris"); an empty text
    /// goes back to the zone the process started with. `mktime` and `localtime` follow it.
    static void setTimeZone(const std::string& rule);
};

}  // namespace platform
