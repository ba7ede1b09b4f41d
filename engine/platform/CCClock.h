#pragma once
// The time of day as the frame loop reads it. The director asks its clock once per frame;
// tests install their own clock to step frames by exact amounts, stand still, go
// backwards or fail.

#include <cstdint>

namespace engine {

struct cc_timeval {
    int64_t tv_sec = 0;
    int32_t tv_usec = 0;
};

class CCClock {
public:
    virtual ~CCClock() = default;
    // False when the time cannot be read; `now` is then left alone.
    virtual bool getTimeOfDay(cc_timeval& now) = 0;

    // The platform's wall clock; lives for the whole process.
    static CCClock* systemClock();
};

} // namespace engine
