#include "Classes/mission/AreaMstList.h"

AreaMst* AreaMst::create(int areaId, int landId, int worldId)
{
    auto* record = new AreaMst();
    record->m_areaId = areaId;
    record->m_landId = landId;
    record->m_worldId = worldId;
    record->autorelease();
    return record;
}

AreaMstList::AreaMstList()
{
    init();
}

AreaMstList* AreaMstList::shared()
{
    static AreaMstList* list = new AreaMstList();
    return list;
}

AreaMst* AreaMstList::getAreaMst(int areaId) const
{
    return findFirst([areaId](const AreaMst* area) { return area->getAreaId() == areaId; });
}
