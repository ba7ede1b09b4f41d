#pragma once
// The unit's passive abilities, in the least form the unit record needs. Passive kinds and their limits come with the passive rules.
// Main thread only.

#include "Classes/battle/units/BattleUnitOwnedList.h"

class BattleUnitPassive : public BattleUnitOwnedList {
public:
    explicit BattleUnitPassive(BattleUnit* owner) : BattleUnitOwnedList(owner) {}
};
