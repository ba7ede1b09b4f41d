#include "Classes/event/SeasonEventAbilityMstList.h"

SeasonEventAbilityMst* SeasonEventAbilityMst::create(int id, int typeId, int value)
{
    auto* record = new SeasonEventAbilityMst();
    record->m_id = id;
    record->m_typeId = typeId;
    record->m_value = value;
    record->autorelease();
    return record;
}

SeasonEventAbilityMstList::SeasonEventAbilityMstList()
{
    init();
}

SeasonEventAbilityMstList* SeasonEventAbilityMstList::shared()
{
    static SeasonEventAbilityMstList* list = new SeasonEventAbilityMstList();
    return list;
}

SeasonEventAbilityMst* SeasonEventAbilityMstList::findById(int id) const
{
    return findFirst([id](const SeasonEventAbilityMst* ability) { return ability->getId() == id; });
}
