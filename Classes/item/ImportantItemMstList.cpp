#include "Classes/item/ImportantItemMstList.h"

ImportantItemMst* ImportantItemMst::create(int id, const std::string& name)
{
    auto* record = new ImportantItemMst();
    record->setId(id);
    record->setName(name);
    record->autorelease();
    return record;
}

ImportantItemMstList* ImportantItemMstList::shared()
{
    static ImportantItemMstList list;
    return &list;
}
