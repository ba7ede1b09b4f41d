#include "engine/platform/CCClock.h"

#include <sys/time.h>

namespace engine {

namespace {

class SystemClock final : public CCClock {
public:
    bool getTimeOfDay(cc_timeval& now) override
    {
        timeval tv;
        if (gettimeofday(&tv, nullptr) != 0)
            return false;
        now.tv_sec = tv.tv_sec;
        now.tv_usec = static_cast<int32_t>(tv.tv_usec);
        return true;
    }
};

} // namespace

CCClock* CCClock::systemClock()
{
    static SystemClock clock;
    return &clock;
}

} // namespace engine
