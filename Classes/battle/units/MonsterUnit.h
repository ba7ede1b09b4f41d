#pragma once
// An enemy combatant built from monster data: side 2. Parts, monster skills, passive skill sets and the death fade-out come with the monster units.
// Main thread only.

#include "Classes/battle/BattleUnit.h"

class MonsterUnit : public BattleUnit {
public:
    static MonsterUnit* create() { return createBattleUnit<MonsterUnit>(); }
    int getSide() override { return 2; }
    bool isMonsterKind() override { return true; }
    bool isSummonedUnit() override { return true; }
    // A monster's base values are its own parts alone.
    int getBaseHp() const override { return getBaseHpPart(); }
    int getBaseMp() const override { return getBaseMpPart(); }
    int getBaseAtk() const override { return getBaseAtkPart(); }
    int getBaseDef() const override { return getBaseDefPart(); }
    int getBaseInt() const override { return getBaseIntPart(); }
    int getBaseMnd() const override { return getBaseMndPart(); }
    int getTotalSpecial() const override { return getBaseSpecial(); }

protected:
    MonsterUnit() = default;
    friend MonsterUnit* createBattleUnit<MonsterUnit>();
};
