#include "Classes/net/ServerTimeInfo.h"

#include "Classes/util/text/DateText.h"
#include "platform/clock/DeviceClock.h"

#include <ctime>

ServerTimeInfo* ServerTimeInfo::shared()
{
    static ServerTimeInfo* info = [] {
        auto* created = new ServerTimeInfo();
        setServerTimeOffsetSource([created] { return created->getClockOffset(); });
        return created;
    }();
    return info;
}

std::int64_t ServerTimeInfo::parseServerDateTime(const std::string& text)
{
    if (text.empty()) return -1;
    return parseDateTime(text.c_str()) - shared()->getZoneOffset();
}

std::int64_t getDeviceTime()
{
    return platform::DeviceClock::now();
}

std::int64_t getServerTime()
{
    return getDeviceTime() + ServerTimeInfo::shared()->getClockOffset();
}

double getServerTimeMillis()
{
    const platform::DeviceClock::TimeOfDay now = platform::DeviceClock::timeOfDay();
    const double deviceMillis = static_cast<double>(now.seconds) * 1000.0 + now.microseconds / 1000.0;
    return deviceMillis + static_cast<double>(ServerTimeInfo::shared()->getClockOffset()) * 1000.0;
}

int getServerDate()
{
    ServerTimeInfo* info = ServerTimeInfo::shared();
    const std::time_t t = static_cast<std::time_t>(getDeviceTime() + info->getZoneOffset() + info->getClockOffset());
    struct tm fields {};
    ::localtime_r(&t, &fields);
    return (fields.tm_year + 1900) * 10000 + (fields.tm_mon + 1) * 100 + fields.tm_mday;
}
