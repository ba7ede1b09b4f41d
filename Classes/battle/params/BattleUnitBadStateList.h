#pragma once
// The unit's status ailments, in the least form the unit record needs. Ailment kinds, rolls and durations come with the ailment rules.
// Main thread only.

#include "Classes/battle/units/BattleUnitOwnedList.h"

class BattleUnitBadStateList : public BattleUnitOwnedList {
public:
    explicit BattleUnitBadStateList(BattleUnit* owner) : BattleUnitOwnedList(owner) {}
};
