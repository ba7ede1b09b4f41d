#include "Classes/unit/MagicMstList.h"

MagicMst* MagicMst::create(int id, int category, int rank)
{
    auto* record = new MagicMst();
    record->m_id = id;
    record->m_category = category;
    record->m_rank = rank;
    record->autorelease();
    return record;
}

MagicMstList* MagicMstList::shared()
{
    static MagicMstList list;
    return &list;
}
