#pragma once
// The unit's buffs, in the least form the unit record needs: created with its owner and emptied by it. Entries, kinds and their turn counts come with the buff rules.
// Main thread only.

#include "Classes/battle/units/BattleUnitOwnedList.h"

class BattleUnitBuffList : public BattleUnitOwnedList {
public:
    explicit BattleUnitBuffList(BattleUnit* owner) : BattleUnitOwnedList(owner) {}
};
