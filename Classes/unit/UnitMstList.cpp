#include "Classes/unit/UnitMstList.h"

UnitMst* UnitMst::create(int unitId, const std::string& name, int rarity)
{
    auto* record = new UnitMst();
    record->m_unitId = unitId;
    record->m_name = name;
    record->m_rarity = rarity;
    record->autorelease();
    return record;
}

UnitMstList* UnitMstList::shared()
{
    static UnitMstList list;
    return &list;
}
