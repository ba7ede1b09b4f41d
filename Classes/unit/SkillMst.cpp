#include "Classes/unit/SkillMst.h"

#include "Classes/util/text/TextSplit.h"

#include <algorithm>
#include <vector>

MagicMst* MagicMst::create(int id, int category, int rank)
{
    auto* record = new MagicMst();
    record->m_id = id;
    record->m_category = category;
    record->m_rank = rank;
    record->autorelease();
    return record;
}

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

MagicMstList* MagicMstList::shared()
{
    static MagicMstList list;
    return &list;
}

AbilityMstList* AbilityMstList::shared()
{
    static AbilityMstList list;
    return &list;
}
