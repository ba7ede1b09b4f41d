#include "Classes/battle/params/BattlePassiveParam.h"

#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"

BattlePassiveParam* BattlePassiveParam::create(int type, const std::string& valuesText)
{
    auto* param = new BattlePassiveParam();
    param->m_type = type;
    param->setValuesText(valuesText);
    param->autorelease();
    return param;
}

void BattlePassiveParam::setValuesText(const std::string& text)
{
    m_values = tokenize(text, ",");
}

int BattlePassiveParam::getIntValue(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_values.size()) return 0;
    return StrToInt(m_values[static_cast<std::size_t>(index)]);
}
