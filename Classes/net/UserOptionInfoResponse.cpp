#include "Classes/net/UserOptionInfoResponse.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/UserConfigInfo.h"

#include <cstring>

void UserOptionInfoResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    m_pairs.clear();
    if (option == 0) UserConfigInfo::shared()->resetUnitLockRank();
}

bool UserOptionInfoResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    (void)fieldIndex;
    const char* text = value ? value : "";
    if (std::strcmp(key, "27RyqAGe") == 0) {
        m_pairs.emplace_back(text, std::string());
    } else if (std::strcmp(key, "ayUH8g4q") == 0) {
        if (!m_pairs.empty()) m_pairs.back().second = text;
    }
    if (last) {
        for (const auto& pair : m_pairs)
            if (pair.first == "UNIT_LOCK_RANK") UserConfigInfo::shared()->setUnitLockRank(pair.second);
    }
    return true;
}

void UserOptionInfoResponse::registerTag()
{
    ResponseTagTable::registerFactory("UserOptionInfoResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new UserOptionInfoResponse(row.valueCount > 0 ? row.values[0] : 0);
    });
}
