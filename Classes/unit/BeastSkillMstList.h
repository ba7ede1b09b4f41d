#pragma once
// The summoned beasts' skill master in the least form the shared queries need: records by
// skill id. Main thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"


class BeastSkillMst : public engine::CCObject {
public:
    // Autoreleased.
    static BeastSkillMst* create(int skillId);

    virtual int getSkillId() const { return m_skillId; }

private:
    BeastSkillMst() = default;

    int m_skillId = 0;
};

struct BeastSkillMstKey {
    int operator()(const BeastSkillMst* record) const { return record->getSkillId(); }
};

// By skill id.
class BeastSkillMstList : public IdRecordTable<BeastSkillMst, int, BeastSkillMstKey> {
public:
    static BeastSkillMstList* shared();
};
