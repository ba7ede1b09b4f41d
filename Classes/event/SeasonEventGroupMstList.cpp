#include "Classes/event/SeasonEventGroupMstList.h"

SeasonEventGroupMst* SeasonEventGroupMst::create(int groupId, int seasonEventId, int targetKind, int targetId)
{
    auto* record = new SeasonEventGroupMst();
    record->m_groupId = groupId;
    record->m_seasonEventId = seasonEventId;
    record->m_targetKind = targetKind;
    record->m_targetId = targetId;
    record->autorelease();
    return record;
}

SeasonEventGroupMstList::SeasonEventGroupMstList()
{
    init();
}

SeasonEventGroupMstList* SeasonEventGroupMstList::shared()
{
    static SeasonEventGroupMstList* list = new SeasonEventGroupMstList();
    return list;
}
