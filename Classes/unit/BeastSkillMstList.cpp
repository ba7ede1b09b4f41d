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

BeastSkillMstList::~BeastSkillMstList()
{
    clear();
}

BeastSkillMst* BeastSkillMstList::getSkill(int skillId) const
{
    auto it = m_records.find(skillId);
    return it == m_records.end() ? nullptr : it->second;
}

void BeastSkillMstList::addSkill(BeastSkillMst* record)
{
    if (record == nullptr) return;
    record->retain();
    BeastSkillMst*& slot = m_records[record->getSkillId()];
    if (slot != nullptr) slot->release();
    slot = record;
}

void BeastSkillMstList::clear()
{
    for (auto& entry : m_records) entry.second->release();
    m_records.clear();
}
