#include "Classes/mission/DungeonMstList.h"

DungeonMst* DungeonMst::create(int dungeonId, int areaId, int landId, int worldId)
{
    auto* record = new DungeonMst();
    record->m_dungeonId = dungeonId;
    record->m_areaId = areaId;
    record->m_landId = landId;
    record->m_worldId = worldId;
    record->autorelease();
    return record;
}

DungeonMstList* DungeonMstList::shared()
{
    static DungeonMstList list;
    return &list;
}
