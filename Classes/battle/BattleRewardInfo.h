#pragma once
// One entry of a battle's reward list: its kind and two numbers (for kind 1 the reward's id
// and count, which callers write as "a:b" texts).

#include "engine/CCArray.h"
#include "engine/CCObject.h"

class BattleRewardInfo : public engine::CCObject {
public:
    // Autoreleased.
    static BattleRewardInfo* create(int kind, int first, int second);

    virtual int getKind() const { return m_kind; }
    virtual int getFirst() const { return m_first; }
    virtual int getSecond() const { return m_second; }

private:
    BattleRewardInfo() = default;

    int m_kind = 0;
    int m_first = 0;
    int m_second = 0;
};

// A new autoreleased array of the list's entries of kind 1, in order.
engine::CCArray* collectRewardItemsOfKindOne(engine::CCArray* rewards);
