#pragma once
// Whether a campaign limited to one day of the week runs today, by the device's own calendar
// and time zone (not the server's).

// True for -1 and 7 (every day); otherwise whether today's local weekday (0 Sunday .. 6
// Saturday) is the one given.
bool isTodayWeekday(int weekday);
