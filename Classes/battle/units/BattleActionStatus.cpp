#include "Classes/battle/units/BattleActionStatus.h"

#include "Classes/util/text/ConvertHelpers.h"

#include <algorithm>

bool BattleActionStatus::listsValue(int value) const
{
    if (m_listText.empty()) return false;
    const std::vector<int> values = tokenizeToInts(m_listText, ",");
    return std::find(values.begin(), values.end(), value) != values.end();
}

void BattleActionStatus::reset()
{
    m_values = Modifiers();
}
