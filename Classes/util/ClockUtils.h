#pragma once
// The device clock against the times of game records: login ages, schedule periods, UTC
// calendar fields, and the wall clock in milliseconds. The clock is the platform's device clock
// (which tests fix).

#include <cstdint>
#include <ctime>

struct TimeStampMs {
    std::uint64_t seconds = 0;
    std::uint64_t milliseconds = 0;  // 0..999
};

// Whole days (truncated toward zero) since the last-login time, in epoch seconds.
int daysSinceLastLogin(std::int64_t lastLoginTime);
// The same for any friend record that answers its last-login time.
template <class FriendRecord>
int daysSinceLastLogin(const FriendRecord& friendRecord)
{
    return daysSinceLastLogin(static_cast<std::int64_t>(friendRecord.getLastLoginTime()));
}

// Whether now lies in [start, end], ends included.
bool isWithinSchedule(std::int64_t start, std::int64_t end);
// The same for any schedule record (start getter asked first, then end).
template <class ScheduleRecord>
bool isWithinSchedule(const ScheduleRecord& record)
{
    const std::int64_t start = record.getStartTime();
    const std::int64_t end = record.getEndTime();
    return isWithinSchedule(start, end);
}

// Seconds since the epoch for calendar fields read as UTC (mktime may normalise the fields).
std::int64_t calendarToEpochUtc(struct tm* fields);
// Fills the stamp from the wall clock and answers it.
TimeStampMs& currentTimeMs(TimeStampMs& stamp);
