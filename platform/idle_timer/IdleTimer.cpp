#include "platform/idle_timer/IdleTimer.h"

namespace platform {

IdleTimer& IdleTimer::shared()
{
    static IdleTimer timer;
    return timer;
}

void IdleTimer::setDisabled(bool disabled)
{
    m_disabled = disabled;
    ++m_changes;
}

void IdleTimer::reset()
{
    m_disabled = false;
    m_changes = 0;
}

}  // namespace platform
