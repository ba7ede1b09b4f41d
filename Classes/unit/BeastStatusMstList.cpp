#include "Classes/unit/BeastStatusMstList.h"

#include "Classes/util/MainThread.h"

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
    ASSERT_MAIN_THREAD("BeastStatusMstList::shared");
    static BeastStatusMstList list;
    return &list;
}
