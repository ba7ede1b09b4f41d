#pragma once
// The carrier of one hit, heal or MP change of a battle action, in the least form the unit's
// base-damage routines need: the damage value and the reductions by percentages. The flags,
// lists and texts that the modifier stage and the hit application read come with them. Main
// thread only.

#include "engine/CCObject.h"

#include <vector>

class DamageParam : public engine::CCObject {
public:
    // Autoreleased, with damage 0.
    static DamageParam* create();

    int getDamage() const { return m_damage; }
    void setDamage(int damage) { m_damage = damage; }

    // Lowers the damage by each percentage in turn, truncating after each step, so each applies
    // to what the previous ones left (50 and 50 on 1000 give 250); a damage below 2 stays, a
    // negative result becomes 0.
    void reduceByPercents(const std::vector<int>& percents);

private:
    DamageParam() = default;

    int m_damage = 0;
};
