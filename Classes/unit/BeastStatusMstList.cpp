#include "Classes/unit/BeastStatusMstList.h"

BeastStatusMst* BeastStatusMst::create(int beastId, int level, int skillId)
{
    auto* record = new BeastStatusMst();
    record->m_beastId = beastId;
    record->m_level = level;
    record->m_skillId = skillId;
    record->autorelease();
    return record;
}

BeastStatusMstList* BeastStatusMstList::shared()
{
    static BeastStatusMstList list;
    return &list;
}

BeastStatusMstList::~BeastStatusMstList()
{
    clear();
}

BeastStatusMst* BeastStatusMstList::getStatus(int beastId, int level) const
{
    auto it = m_records.find({beastId, level});
    return it == m_records.end() ? nullptr : it->second;
}

void BeastStatusMstList::addStatus(BeastStatusMst* record)
{
    if (record == nullptr) return;
    record->retain();
    BeastStatusMst*& slot = m_records[{record->getBeastId(), record->getLevel()}];
    if (slot != nullptr) slot->release();
    slot = record;
}

void BeastStatusMstList::clear()
{
    for (auto& entry : m_records) entry.second->release();
    m_records.clear();
}
