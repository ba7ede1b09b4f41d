#include "Classes/net/ServerTimeInfoResponse.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/DateText.h"

#include <cstring>

bool ServerTimeInfoResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    (void)fieldIndex;
    (void)last;
    ServerTimeInfo* info = ServerTimeInfo::shared();
    const char* text = value ? value : "";
    if (std::strcmp(key, "cnopoBWZ") == 0) {
        // Read as an int: a server epoch time past 2038 does not fit (the format's own limit).
        info->setClockOffset(static_cast<std::int64_t>(StrToInt(text)) - getDeviceTime());
    } else if (std::strcmp(key, "vhjEjKXZ") == 0) {
        info->setZoneOffset(parseDateTime(text) - getServerTime());
    }
    return true;
}

void ServerTimeInfoResponse::registerTag()
{
    ResponseTagTable::registerFactory("ServerTimeInfoResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new ServerTimeInfoResponse(row.valueCount > 0 ? row.values[0] : 0);
    });
}
