#include "Classes/unit/AbilityMstList.h"

#include "Classes/util/text/TextSplit.h"

#include <algorithm>
#include <vector>

AbilityMst* AbilityMst::create(int id, int kind, char repeatMarker, const std::string& unitRestriction)
{
    auto* record = new AbilityMst();
    record->m_id = id;
    record->m_kind = kind;
    record->m_repeatMarker = repeatMarker;
    record->m_unitRestriction = unitRestriction;
    record->autorelease();
    return record;
}

bool AbilityMst::isRestrictedFrom(int unitId) const
{
    if (m_unitRestriction.empty()) return false;
    std::vector<int> unitIds;
    splitInts(m_unitRestriction, ",", unitIds);
    return std::find(unitIds.begin(), unitIds.end(), unitId) == unitIds.end();
}

AbilityMstList* AbilityMstList::shared()
{
    static AbilityMstList list;
    return &list;
}
