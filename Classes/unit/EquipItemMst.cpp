#include "Classes/unit/EquipItemMst.h"

EquipItemMst* EquipItemMst::create(int id, int itemKind)
{
    auto* record = new EquipItemMst();
    record->m_id = id;
    record->m_itemKind = itemKind;
    record->autorelease();
    return record;
}
