#include "Classes/unit/EquipItemMst.h"

#include "Classes/util/MainThread.h"

EquipItemMst* EquipItemMst::create(int id, int itemKind)
{
    auto* record = new EquipItemMst();
    record->m_id = id;
    record->m_itemKind = itemKind;
    record->autorelease();
    return record;
}

EquipItemMstList* EquipItemMstList::shared()
{
    ASSERT_MAIN_THREAD("EquipItemMstList::shared");
    static EquipItemMstList list;
    return &list;
}
