#include "Classes/event/SeasonEventAbilityTypeMstList.h"

SeasonEventAbilityTypeMst* SeasonEventAbilityTypeMst::create(int id, int kind, int parameter)
{
    auto* record = new SeasonEventAbilityTypeMst();
    record->m_id = id;
    record->m_kind = kind;
    record->m_parameter = parameter;
    record->autorelease();
    return record;
}

SeasonEventAbilityTypeMstList::SeasonEventAbilityTypeMstList()
{
    init();
}

SeasonEventAbilityTypeMstList* SeasonEventAbilityTypeMstList::shared()
{
    static SeasonEventAbilityTypeMstList* list = new SeasonEventAbilityTypeMstList();
    return list;
}

SeasonEventAbilityTypeMst* SeasonEventAbilityTypeMstList::findById(int id) const
{
    return findFirst([id](const SeasonEventAbilityTypeMst* type) { return type->getId() == id; });
}
