#pragma once
// A combatant built from a unit of the player's roster (or a rival player's): sprites, motions, equipment, beast and skills come with the battle characters.
// Main thread only.

#include "Classes/battle/BattleUnit.h"

class BattleCharacter : public BattleUnit {
public:
    bool isCharacter() override { return true; }
    bool isMonsterKind() override { return false; }

protected:
    BattleCharacter() = default;
};
