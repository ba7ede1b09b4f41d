#include "Classes/mission/WorldMstList.h"

WorldMst* WorldMst::create(int id, int kind)
{
    auto* record = new WorldMst();
    record->m_id = id;
    record->m_kind = kind;
    record->autorelease();
    return record;
}

WorldMstList* WorldMstList::shared()
{
    static WorldMstList list;
    return &list;
}

bool isWorldKind1(int worldId)
{
    WorldMst* world = WorldMstList::shared()->get(worldId);
    return world == nullptr || world->getKind() == 1;
}
