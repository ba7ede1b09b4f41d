#pragma once
// The monster of damage-ranking battles: the one damage-ranking target.
// Main thread only.

#include "Classes/battle/units/MonsterUnit.h"

class DmgRankMonsterUnit : public MonsterUnit {
public:
    static DmgRankMonsterUnit* create() { return createBattleUnit<DmgRankMonsterUnit>(); }
    bool isDamageRankTarget() override { return true; }

protected:
    DmgRankMonsterUnit() = default;
    friend DmgRankMonsterUnit* createBattleUnit<DmgRankMonsterUnit>();
};
