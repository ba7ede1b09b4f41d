#include "Classes/map/TownResultInfo.h"

TownResultInfo* TownResultInfo::shared()
{
    static TownResultInfo* info = new TownResultInfo();
    return info;
}
