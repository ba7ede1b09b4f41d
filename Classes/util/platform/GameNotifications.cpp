#include "Classes/util/platform/GameNotifications.h"

#include "platform/local_notifications/LocalNotifications.h"

#include <vector>

namespace {

const char* const kGameNotificationIdKey = "notificationId";
// The alert's action button.
const char* const kGameNotificationAction = "\xE8\xA1\xA8\xE7\xA4\xBA";

} // namespace

void scheduleGameNotification(int id, int seconds, const std::string& message)
{
    if (id < 1 || seconds < 1 || message.empty())
        return;
    ::platform::LocalNotifications& centre = ::platform::LocalNotifications::shared();
    const std::string idText = std::to_string(id);
    for (const ::platform::LocalNotification& pending : centre.pending()) {
        const auto it = pending.userInfo.find(kGameNotificationIdKey);
        if (it != pending.userInfo.end() && it->second == idText)
            return;
    }
    ::platform::LocalNotification notification;
    notification.fireAfterSeconds = static_cast<double>(seconds);
    notification.timeZone = "default";
    notification.alertBody = message;
    notification.alertAction = kGameNotificationAction;
    notification.userInfo[kGameNotificationIdKey] = idText;
    centre.schedule(notification);
}

void renumberNotificationBadges()
{
    ::platform::LocalNotifications& centre = ::platform::LocalNotifications::shared();
    const std::vector<::platform::LocalNotification> pending = centre.pending();
    if (pending.empty())
        return;
    centre.cancelAll();
    int badge = 0;
    for (::platform::LocalNotification notification : pending) {
        notification.badgeNumber = ++badge;
        centre.schedule(notification);
    }
}
