#include "Classes/net/UserVodlMarketInfo.h"

UserVodlMarketInfo* UserVodlMarketInfo::shared()
{
    static UserVodlMarketInfo* info = new UserVodlMarketInfo();
    return info;
}
