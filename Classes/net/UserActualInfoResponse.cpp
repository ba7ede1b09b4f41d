#include "Classes/net/UserActualInfoResponse.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/UserActualInfo.h"

#include <cstdlib>
#include <cstring>

bool UserActualInfoResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    (void)fieldIndex;
    (void)last;
    UserActualInfo* info = UserActualInfo::shared();
    const int number = std::atoi(value ? value : "");
    if (std::strcmp(key, "DYTx1Is3") == 0) {
        info->setHomeBackgroundId(number);
    } else if (std::strcmp(key, "r21y0YzS") == 0) {
        info->setPartyDeckId(number);
    } else if (std::strcmp(key, "MBIYc89Q") == 0) {
        info->setSecondDeckId(number);
    } else if (std::strcmp(key, "Isc1ga3G") == 0) {
        info->setColosseumDeckId(number);
    } else if (std::strcmp(key, "igrz05CY") == 0) {
        info->setRankingDeckId(number);
    }
    return true;
}

void UserActualInfoResponse::registerTag()
{
    ResponseTagTable::registerFactory("UserActualInfoResponse", [](const ResponseTagRow& row, bool) -> ResponseData* {
        return new UserActualInfoResponse(row.valueCount > 0 ? row.values[0] : 0);
    });
}
