#pragma once
// The banners' display periods: the server sends them apart from the banner master, in the
// answer part "jBL5XNf6" (per row "fSxqkF10" banner id, "VjJQ51uG" start and "m8ivD4NX" end,
// "%Y-%m-%d %H:%M:%S" local time). Each part replaces the whole schedule. Main thread only.

#include "Classes/net/BaseResponse.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// Banner id → (start, end), seconds since the epoch.
class BannerSchedule {
public:
    using Periods = std::map<int, std::pair<std::int64_t, std::int64_t>>;

    static BannerSchedule* shared();

    // Stored (replacing an earlier period of the id) only when id > 0, 0 ≤ start ≤ end;
    // false when refused.
    bool setPeriod(int bannerId, std::int64_t start, std::int64_t end);
    void clear() { periods.clear(); }
    const Periods& getPeriods() const { return periods; }
    // Whether the id has a period with start ≤ now < end.
    bool isActive(int bannerId, std::int64_t now) const;

private:
    Periods periods;
};

// False for a banner without a period.
bool isBannerScheduled(const BannerSchedule& schedule, int bannerId, std::int64_t now);

class BannerScheduleMstResponse : public BaseResponse {
public:
    explicit BannerScheduleMstResponse(int option = 0) : BaseResponse(option) {}

    // Empties the schedule.
    void onParseBegin(const picojson::value& value) override;
    // A row with an empty date, an end before its start or an id of 0 or less is dropped.
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    static void registerTag();

private:
    int m_bannerId = 0;
    std::string m_start, m_end;
};
