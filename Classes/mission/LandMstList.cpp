#include "Classes/mission/LandMstList.h"

LandMst* LandMst::create(int id, const std::string& name)
{
    auto* record = new LandMst();
    record->m_id = id;
    record->m_name = name;
    record->autorelease();
    return record;
}

LandMstList* LandMstList::shared()
{
    static LandMstList list;
    return &list;
}
