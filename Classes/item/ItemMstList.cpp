#include "Classes/item/ItemMstList.h"

ItemMst* ItemMst::create(int id, const std::string& name, int rarity)
{
    auto* record = new ItemMst();
    record->setId(id);
    record->setName(name);
    record->m_rarity = rarity;
    record->autorelease();
    return record;
}

ItemMstList* ItemMstList::shared()
{
    static ItemMstList list;
    return &list;
}
