#pragma once
// The visual effects attached to one unit, in the least form the unit record needs. Effects come with the unit effects.
// Main thread only.

#include "Classes/battle/units/BattleUnitOwnedList.h"

class BattleUnitEffectList : public BattleUnitOwnedList {
public:
    explicit BattleUnitEffectList(BattleUnit* owner) : BattleUnitOwnedList(owner) {}
};
