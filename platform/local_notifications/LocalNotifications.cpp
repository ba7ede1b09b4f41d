#include "platform/local_notifications/LocalNotifications.h"

#include <algorithm>

namespace platform {

LocalNotifications& LocalNotifications::shared()
{
    static LocalNotifications centre;
    return centre;
}

void LocalNotifications::schedule(LocalNotification notification)
{
    notification.serial = m_nextSerial++;
    m_pending.push_back(std::move(notification));
}

bool LocalNotifications::cancel(int serial)
{
    return cancelIf([serial](const LocalNotification& n) { return n.serial == serial; }) > 0;
}

int LocalNotifications::cancelIf(const std::function<bool(const LocalNotification&)>& pick)
{
    const auto end = std::remove_if(m_pending.begin(), m_pending.end(), pick);
    const int removed = static_cast<int>(m_pending.end() - end);
    m_pending.erase(end, m_pending.end());
    return removed;
}

void LocalNotifications::cancelAll()
{
    m_pending.clear();
}

void LocalNotifications::setBadgeNumber(int number)
{
    m_badge = number;
    m_badgeHistory.push_back(number);
}

bool LocalNotifications::deliver(std::size_t index, AppState state)
{
    if (index >= m_pending.size())
        return false;
    // A copy: the handler may cancel or reschedule and so change the list.
    const LocalNotification delivered = m_pending[index];
    if (m_handler)
        m_handler(delivered, state);
    return true;
}

void LocalNotifications::reset()
{
    m_pending.clear();
    m_badgeHistory.clear();
    m_calls.clear();
    m_handler = nullptr;
    m_badge = 0;
    m_nextSerial = 1;
}

}  // namespace platform
