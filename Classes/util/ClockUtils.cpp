#include "Classes/util/ClockUtils.h"

#include "platform/clock/DeviceClock.h"

int daysSinceLastLogin(std::int64_t lastLoginTime)
{
    const std::int64_t now = platform::DeviceClock::now();
    // The age is taken as a 32-bit number, then divided with truncation.
    const auto age = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(now - lastLoginTime)));
    return age / 86400;
}

bool isWithinSchedule(std::int64_t start, std::int64_t end)
{
    const std::int64_t now = platform::DeviceClock::now();
    return start <= now && now <= end;
}

std::int64_t calendarToEpochUtc(struct tm* fields)
{
    const time_t t = std::mktime(fields);
    struct tm local {};
    ::localtime_r(&t, &local);
    return static_cast<std::int64_t>(t) + local.tm_gmtoff;
}

TimeStampMs& currentTimeMs(TimeStampMs& stamp)
{
    const platform::DeviceClock::TimeOfDay now = platform::DeviceClock::timeOfDay();
    stamp.seconds = static_cast<std::uint64_t>(now.seconds);
    stamp.milliseconds = static_cast<std::uint64_t>(static_cast<float>(now.microseconds) * 0.001f);
    return stamp;
}
