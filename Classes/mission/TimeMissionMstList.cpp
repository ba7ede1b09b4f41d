#include "Classes/mission/TimeMissionMstList.h"

TimeMissionMst* TimeMissionMst::create()
{
    auto* record = new TimeMissionMst();
    record->autorelease();
    return record;
}

TimeMissionMstList* TimeMissionMstList::shared()
{
    static TimeMissionMstList* list = new TimeMissionMstList();
    return list;
}

TimeMissionMst* TimeMissionMstList::find(int missionId) const
{
    const auto found = m_records.find(missionId);
    return found == m_records.end() ? nullptr : found->second;
}

void TimeMissionMstList::add(int missionId)
{
    TimeMissionMst* record = TimeMissionMst::create();
    record->setMissionId(missionId);
    addRecord(record);
}

void TimeMissionMstList::addRecord(TimeMissionMst* record)
{
    if (record == nullptr) return;
    record->retain();
    TimeMissionMst*& slot = m_records[record->getMissionId()];
    if (slot != nullptr) slot->release();
    slot = record;
}

void TimeMissionMstList::clear()
{
    for (auto& entry : m_records) entry.second->release();
    m_records.clear();
}
