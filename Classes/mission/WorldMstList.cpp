#include "Classes/mission/WorldMstList.h"

#include "Classes/net/UserState.h"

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

void WorldMstList::installWorldTypeLookup()
{
    UserState::setWorldTypeLookup([](int worldId, int& type) {
        WorldMst* world = WorldMstList::shared()->get(worldId);
        if (world == nullptr) return false;
        type = world->getKind();
        return true;
    });
}
