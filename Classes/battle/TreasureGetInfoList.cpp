#include "Classes/battle/TreasureGetInfoList.h"

TreasureGetInfoList* TreasureGetInfoList::shared()
{
    static TreasureGetInfoList* list = new TreasureGetInfoList();
    return list;
}
