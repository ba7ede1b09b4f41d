#pragma once
// The game's local notifications: alerts for full energy, full arena or raid orbs and finished
// expeditions (ids 1 to 4, user info "notificationId"), and the badge numbering of whatever is
// pending. Main thread only.

#include <string>

// Schedules an alert with the id after `seconds`, unless one with the same id is pending (that
// one is kept as it is). Ids below 1, delays below 1 second and empty texts are ignored.
void scheduleGameNotification(int id, int seconds, const std::string& message);
// Cancels every pending notification and schedules them again in their order with the badge
// numbers 1, 2, 3, ...; nothing when none is pending.
void renumberNotificationBadges();
