#pragma once
// A clock that tests step by hand: forwards, not at all, backwards, or failing.

#include "engine/platform/CCClock.h"

#include <cmath>

namespace testsupport {

class FakeClock : public engine::CCClock {
public:
    bool getTimeOfDay(engine::cc_timeval& now) override
    {
        ++reads;
        if (failing)
            return false;
        now = m_now;
        return true;
    }

    // Moves the time by `seconds` (negative goes backwards), to the microsecond.
    void advance(double seconds)
    {
        long long micros = m_now.tv_sec * 1000000LL + m_now.tv_usec + std::llround(seconds * 1e6);
        m_now.tv_sec = micros / 1000000LL;
        m_now.tv_usec = static_cast<int32_t>(micros % 1000000LL);
    }

    bool failing = false;
    int reads = 0;

private:
    engine::cc_timeval m_now{1700000000, 0};
};

} // namespace testsupport
