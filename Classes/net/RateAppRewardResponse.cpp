#include "Classes/net/RateAppRewardResponse.h"

#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/UserInfo.h"

#include <cstdlib>
#include <cstring>

bool RateAppRewardResponse::readParam(int, int, const char* key, const char* value, bool)
{
    // Numbers arrive as "%f" text: "1.000000".
    if (std::strcmp(key, "DCXPudyl") == 0) UserInfo::shared()->setRateAppRewarded(std::atof(value) == 1.0);
    return true;
}

void RateAppRewardResponse::onParseEnd()
{
    UserInfo::shared()->setRateAppPending(true);
}

void RateAppRewardResponse::registerTag()
{
    ResponseTagTable::registerFactory("RateAppRewardResponse",
                                      [](const ResponseTagRow&, bool) -> ResponseData* { return new RateAppRewardResponse(); });
}
