#pragma once
// A unit of the rival player's party in ranking battles: a character, yet on side 2, with its own AI pattern.
// Main thread only.

#include "Classes/battle/units/BattleCharacter.h"

class ArenaRivalUnit : public BattleCharacter {
public:
    static ArenaRivalUnit* create() { return createBattleUnit<ArenaRivalUnit>(); }
    int getSide() override { return 2; }

protected:
    ArenaRivalUnit() = default;
    friend ArenaRivalUnit* createBattleUnit<ArenaRivalUnit>();
};
