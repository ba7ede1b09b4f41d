#pragma once
// One step of a unit's action list: an action repeated `count` times (hits of an attack,
// casts of a chain). Only what the shell reads of it so far.

#include "engine/CCObject.h"

class BattleActionEntry : public engine::CCObject {
public:
    // A new entry, autoreleased; a negative count is stored as 0.
    static BattleActionEntry* create(int actionId, int count);

    int getActionId() const { return m_actionId; }
    int getCount() const { return m_count; }

private:
    BattleActionEntry(int actionId, int count) : m_actionId(actionId), m_count(count < 0 ? 0 : count) {}
    int m_actionId;
    int m_count;
};
