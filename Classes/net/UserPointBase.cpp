#include "Classes/net/UserPointBase.h"

#include "Classes/data/DefineMst.h"
#include "platform/clock/DeviceClock.h"

#include <algorithm>

namespace {

// Division rounding toward minus infinity (the divisor is positive).
std::int64_t userPointFloorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b) != 0 && a < 0) --q;
    return q;
}

}  // namespace

void UserPointBase::reset()
{
    m_count = 0;
    m_maxCount = 0;
    m_remainSeconds = 0;
    m_updatedAt = 0;
}

void UserPointBase::update()
{
    advance(m_count, m_maxCount, m_remainSeconds, m_updatedAt, getRecoverySeconds(), platform::DeviceClock::now());
}

int UserPointBase::getRecoverySeconds()
{
    switch (m_kind) {
    case 0: return DefineMst::shared()->getRecoverTimeAction();
    case 1:
    case 2: return DefineMst::shared()->getRecoverTimeColosseumOrb();
    default: return 0;
    }
}

void UserPointBase::advance(int& count, int maxCount, int& remainSeconds, std::int64_t& updatedAt, int interval,
                            std::int64_t now)
{
    if (now == updatedAt) return;
    if (count >= maxCount) {
        remainSeconds = 0;
    } else if (now > updatedAt) {
        const std::int64_t elapsed = now - updatedAt;
        if (interval >= 1 && remainSeconds > 0) {
            // Each elapsed second takes one from the remaining time while any is left; a
            // point comes whenever the new remaining time is a multiple of the interval.
            const std::int64_t remain = remainSeconds;
            const std::int64_t steps = std::min<std::int64_t>(elapsed, remain);
            const std::int64_t gained = userPointFloorDiv(remain - 1, interval) -
                                        userPointFloorDiv(remain - steps - 1, interval);
            if (gained >= static_cast<std::int64_t>(maxCount) - count) {
                count = maxCount;
                remainSeconds = 0;
            } else {
                count += static_cast<int>(gained);
                remainSeconds = static_cast<int>(remain - steps);
            }
        }
    }
    updatedAt = now;
}

int UserPointEventOrb::getRecoverySeconds()
{
    return DefineMst::shared()->getRecoverTimeEventOrb();
}
