#pragma once
// One colosseum battle record of the player, in the least form the lookups need: its id and
// the round it belongs to (the value records are looked up by).

#include "engine/CCArray.h"
#include "engine/CCObject.h"

class UserClsmBattleInfo : public engine::CCObject {
public:
    // Autoreleased.
    static UserClsmBattleInfo* create(int id, int roundId);

    virtual int getId() const { return m_id; }
    virtual int getRoundId() const { return m_roundId; }

private:
    UserClsmBattleInfo() = default;

    int m_id = 0;
    int m_roundId = 0;
};

// The first record whose round id equals `key`; null when none.
UserClsmBattleInfo* findClsmBattleInfo(engine::CCArray* records, int key);
