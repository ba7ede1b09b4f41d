#pragma once
// The summoned beasts' skill master in the least form the shared queries need: records by
// skill id. Main thread only.

#include "engine/CCObject.h"

#include <map>

class BeastSkillMst : public engine::CCObject {
public:
    // Autoreleased.
    static BeastSkillMst* create(int skillId);

    virtual int getSkillId() const { return m_skillId; }

private:
    BeastSkillMst() = default;

    int m_skillId = 0;
};

class BeastSkillMstList {
public:
    static BeastSkillMstList* shared();
    ~BeastSkillMstList();

    // Null for an unknown id.
    BeastSkillMst* getSkill(int skillId) const;
    // Retains the record, replacing one of the same id.
    void addSkill(BeastSkillMst* record);
    void clear();

private:
    BeastSkillMstList() = default;

    std::map<int, BeastSkillMst*> m_records;  // retained
};
