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

UnitMstList::~UnitMstList()
{
    clear();
}

UnitMst* UnitMstList::getUnit(int unitId) const
{
    auto it = m_units.find(unitId);
    return it == m_units.end() ? nullptr : it->second;
}

void UnitMstList::addUnit(UnitMst* record)
{
    if (record == nullptr) return;
    record->retain();
    UnitMst*& slot = m_units[record->getUnitId()];
    if (slot != nullptr) slot->release();
    slot = record;
}

void UnitMstList::clear()
{
    for (auto& entry : m_units) entry.second->release();
    m_units.clear();
}
