#pragma once
// The ability sets of the season-event groups: per set its group, two unit conditions (kind and
// value each) and the ids of the abilities it grants. Filled by the game server's answer part
// or directly by tests. Main thread only.

#include "Classes/data/MstDataArray.h"
#include "engine/CCObject.h"

#include <vector>

class UnitMst;

class SeasonEventGroupAbilityMst : public engine::CCObject {
public:
    // Autoreleased.
    static SeasonEventGroupAbilityMst* create(int groupId, int condition1Kind, int condition1Value, int condition2Kind,
                                              int condition2Value, const std::vector<int>& abilityIds);

    int getGroupId() const { return m_groupId; }
    const std::vector<int>& getAbilityIds() const { return m_abilityIds; }
    // The set applies to the unit when either condition holds: kinds 1 to 3 compare the value
    // with the unit master's group value of that kind; other kinds never hold.
    bool appliesTo(const UnitMst& unit) const;

private:
    SeasonEventGroupAbilityMst() = default;

    int m_groupId = 0;
    int m_conditionKinds[2] = {0, 0};
    int m_conditionValues[2] = {0, 0};
    std::vector<int> m_abilityIds;
};

class SeasonEventGroupAbilityMstList : public MstDataArray<SeasonEventGroupAbilityMst*> {
public:
    static SeasonEventGroupAbilityMstList* shared();

    // The sets of the group in list order, in a new autoreleased array.
    MstDataArray<SeasonEventGroupAbilityMst*>* findByGroup(int groupId) const;

private:
    SeasonEventGroupAbilityMstList();
};
