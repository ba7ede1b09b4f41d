#pragma once
// The summoned beasts' status master in the least form the shared queries need: one record per
// beast id and level naming the beast skill of that level. Main thread only.

#include "engine/CCObject.h"

#include <map>
#include <utility>

class BeastStatusMst : public engine::CCObject {
public:
    // Autoreleased.
    static BeastStatusMst* create(int beastId, int level, int skillId);

    virtual int getBeastId() const { return m_beastId; }
    virtual int getLevel() const { return m_level; }
    virtual int getSkillId() const { return m_skillId; }

private:
    BeastStatusMst() = default;

    int m_beastId = 0;
    int m_level = 0;
    int m_skillId = 0;
};

class BeastStatusMstList {
public:
    static BeastStatusMstList* shared();
    ~BeastStatusMstList();

    // Null when the master has no record for the pair.
    BeastStatusMst* getStatus(int beastId, int level) const;
    // Retains the record, replacing one of the same beast id and level.
    void addStatus(BeastStatusMst* record);
    void clear();

private:
    BeastStatusMstList() = default;

    std::map<std::pair<int, int>, BeastStatusMst*> m_records;  // retained
};
