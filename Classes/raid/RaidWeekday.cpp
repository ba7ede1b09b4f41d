#include "Classes/raid/RaidWeekday.h"

#include "Classes/net/ServerTimeInfo.h"

#include <ctime>

bool isTodayWeekday(int weekday)
{
    if (weekday == -1 || weekday == 7) return true;
    const std::time_t now = static_cast<std::time_t>(getDeviceTime());
    struct tm today {};
    if (::localtime_r(&now, &today) == nullptr) return false;
    // The date alone, at local noon, so a daylight-saving shift cannot move it to another day.
    struct tm date {};
    date.tm_year = today.tm_year;
    date.tm_mon = today.tm_mon;
    date.tm_mday = today.tm_mday;
    date.tm_hour = 12;
    date.tm_isdst = -1;
    if (std::mktime(&date) == static_cast<std::time_t>(-1)) return false;
    return date.tm_wday == weekday;
}
