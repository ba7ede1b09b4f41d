#include "Classes/map/field/TreasureGetInfoList.h"

TreasureGetInfoList* TreasureGetInfoList::shared()
{
    static TreasureGetInfoList* list = new TreasureGetInfoList();
    return list;
}

void TreasureGetInfoList::add(int treasureId)
{
    auto* record = new TreasureGetInfo();
    record->setTreasureId(treasureId);
    addObject(record);
    record->release();
}

int getTreasureCount() { return TreasureGetInfoList::shared()->count(); }
