#include "Classes/home/BannerScheduleMstResponse.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/util/text/DateText.h"

#include <cstdlib>
#include <cstring>

BannerSchedule* BannerSchedule::shared()
{
    static BannerSchedule* schedule = new BannerSchedule();
    return schedule;
}

bool BannerSchedule::setPeriod(int bannerId, std::int64_t start, std::int64_t end)
{
    if (bannerId <= 0 || start < 0 || end < start)
        return false;
    periods[bannerId] = std::make_pair(start, end);
    return true;
}

bool BannerSchedule::isActive(int bannerId, std::int64_t now) const
{
    auto it = periods.find(bannerId);
    return it != periods.end() && it->second.first <= now && now < it->second.second;
}

bool isBannerScheduled(const BannerSchedule& schedule, int bannerId, std::int64_t now)
{
    return schedule.isActive(bannerId, now);
}

void BannerScheduleMstResponse::onParseBegin(const picojson::value&)
{
    BannerSchedule::shared()->clear();
}

bool BannerScheduleMstResponse::readParam(int, int fieldIndex, const char* key, const char* value, bool last)
{
    if (fieldIndex == 0) {
        m_bannerId = 0;
        m_start.clear();
        m_end.clear();
    }
    if (std::strcmp(key, "fSxqkF10") == 0)
        m_bannerId = std::atoi(value);
    else if (std::strcmp(key, "VjJQ51uG") == 0)
        m_start = value;
    else if (std::strcmp(key, "m8ivD4NX") == 0)
        m_end = value;
    if (last && !m_start.empty() && !m_end.empty())
        BannerSchedule::shared()->setPeriod(m_bannerId, parseDateTime(m_start.c_str()), parseDateTime(m_end.c_str()));
    return true;
}

void BannerScheduleMstResponse::registerTag()
{
    ResponseTagTable::registerFactory("BannerScheduleMstResponse", [](const ResponseTagRow&, bool) -> ResponseData* {
        return new BannerScheduleMstResponse(0);
    });
}
