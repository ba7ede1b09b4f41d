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
    for (unsigned int i = 0; i < count(); ++i) {
        AreaMst* area = objectAtIndex(i);
        if (area->getAreaId() == areaId) return area;
    }
    return nullptr;
}
