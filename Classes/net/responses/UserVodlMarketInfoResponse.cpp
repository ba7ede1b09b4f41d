#include "Classes/net/responses/UserVodlMarketInfoResponse.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/UserVodlMarketInfo.h"

#include <cstdlib>
#include <cstring>

bool UserVodlMarketInfoResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value,
                                           bool last)
{
    (void)recordIndex;
    (void)fieldIndex;
    (void)last;
    UserVodlMarketInfo* info = UserVodlMarketInfo::shared();
    const char* text = value ? value : "";
    if (std::strcmp(key, "TzvJwA60") == 0) {
        info->setMarketText1(text);
    } else if (std::strcmp(key, "V6wP5opU") == 0) {
        info->setMarketText2(text);
    } else if (std::strcmp(key, "6tSP4s8J") == 0) {
        info->setMarketValue1(std::atoi(text));
    } else if (std::strcmp(key, "Yc8Mm6y7") == 0) {
        info->setMarketValue2(std::atoi(text));
    }
    return true;
}

void UserVodlMarketInfoResponse::registerTag()
{
    ResponseTagTable::registerFactory("UserVodlMarketInfoResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new UserVodlMarketInfoResponse(row.valueCount > 0 ? row.values[0] : 0);
    });
}
