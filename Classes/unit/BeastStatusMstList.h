#pragma once
// The summoned beasts' status master in the least form the shared queries and the battle's beast
// shares need: one record per beast id and level naming the beast skill of that level and the
// beast's six stats at that level (HP, MP, ATK, DEF, INT, MND; index 0 to 5). Main thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

#include <utility>

class BeastStatusMst : public engine::CCObject {
public:
    // Autoreleased.
    static BeastStatusMst* create(int beastId, int level, int skillId);

    virtual int getBeastId() const { return m_beastId; }
    virtual int getLevel() const { return m_level; }
    virtual int getSkillId() const { return m_skillId; }
    virtual int getStat(int index) const { return index >= 0 && index < 6 ? m_stats[index] : 0; }
    virtual void setStat(int index, int value)
    {
        if (index >= 0 && index < 6) m_stats[index] = value;
    }

private:
    BeastStatusMst() = default;

    int m_beastId = 0;
    int m_level = 0;
    int m_skillId = 0;
    int m_stats[6] = {};
};

struct BeastStatusMstKey {
    std::pair<int, int> operator()(const BeastStatusMst* record) const
    {
        return {record->getBeastId(), record->getLevel()};
    }
};

// By beast id and level.
class BeastStatusMstList : public IdRecordTable<BeastStatusMst, std::pair<int, int>, BeastStatusMstKey> {
public:
    static BeastStatusMstList* shared();

    // Null when the master has no record for the pair.
    BeastStatusMst* getStatus(int beastId, int level) const { return get({beastId, level}); }
};
