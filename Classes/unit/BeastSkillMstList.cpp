#include "Classes/unit/BeastSkillMstList.h"

BeastSkillMst* BeastSkillMst::create(int skillId)
{
    auto* record = new BeastSkillMst();
    record->m_skillId = skillId;
    record->autorelease();
    return record;
}

BeastSkillMstList* BeastSkillMstList::shared()
{
    static BeastSkillMstList list;
    return &list;
}
