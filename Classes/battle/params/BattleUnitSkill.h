#pragma once
// The battle copy of a skill's master record that a unit uses, in the least form the unit's
// state checks read: the MP cost before reductions and the attack type (1 physical, 2 magic,
// 3 both). The record's other values and its per-effect lists come with the battle skills.
// Main thread only.

#include "engine/CCObject.h"

class BattleUnitSkill : public engine::CCObject {
public:
    // Autoreleased, with the values at 0.
    static BattleUnitSkill* create()
    {
        auto* skill = new BattleUnitSkill();
        skill->autorelease();
        return skill;
    }

    virtual int getMpCost() const { return m_mpCost; }
    virtual void setMpCost(int cost) { m_mpCost = cost; }
    virtual int getAttackType() const { return m_attackType; }
    virtual void setAttackType(int type) { m_attackType = type; }

private:
    BattleUnitSkill() = default;

    int m_mpCost = 0;
    int m_attackType = 0;
};
