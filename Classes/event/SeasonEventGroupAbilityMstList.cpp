#include "Classes/event/SeasonEventGroupAbilityMstList.h"

#include "Classes/unit/UnitMstList.h"

SeasonEventGroupAbilityMst* SeasonEventGroupAbilityMst::create(int groupId, int condition1Kind, int condition1Value,
                                                               int condition2Kind, int condition2Value,
                                                               const std::vector<int>& abilityIds)
{
    auto* record = new SeasonEventGroupAbilityMst();
    record->m_groupId = groupId;
    record->m_conditionKinds[0] = condition1Kind;
    record->m_conditionValues[0] = condition1Value;
    record->m_conditionKinds[1] = condition2Kind;
    record->m_conditionValues[1] = condition2Value;
    record->m_abilityIds = abilityIds;
    record->autorelease();
    return record;
}

bool SeasonEventGroupAbilityMst::appliesTo(const UnitMst& unit) const
{
    for (int i = 0; i < 2; ++i) {
        const int kind = m_conditionKinds[i];
        if (kind >= 1 && kind <= 3 && unit.getGroupValue(kind) == m_conditionValues[i]) return true;
    }
    return false;
}

SeasonEventGroupAbilityMstList::SeasonEventGroupAbilityMstList()
{
    init();
}

SeasonEventGroupAbilityMstList* SeasonEventGroupAbilityMstList::shared()
{
    static SeasonEventGroupAbilityMstList* list = new SeasonEventGroupAbilityMstList();
    return list;
}

MstDataArray<SeasonEventGroupAbilityMst*>* SeasonEventGroupAbilityMstList::findByGroup(int groupId) const
{
    auto* found = MstDataArray<SeasonEventGroupAbilityMst*>::create();
    for (unsigned int i = 0; i < count(); ++i) {
        SeasonEventGroupAbilityMst* set = objectAtIndex(i);
        if (set->getGroupId() == groupId) found->addObject(set);
    }
    return found;
}
