#pragma once
// A combatant of the player's own party: side 1. Commands, waits and automatic actions come with the player units.
// Main thread only.

#include "Classes/battle/units/BattleCharacter.h"

class PlayerUnit : public BattleCharacter {
public:
    static PlayerUnit* create() { return createBattleUnit<PlayerUnit>(); }
    int getSide() override { return 1; }

protected:
    PlayerUnit() = default;
    friend PlayerUnit* createBattleUnit<PlayerUnit>();
};
