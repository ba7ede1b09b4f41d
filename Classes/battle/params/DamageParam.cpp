#include "Classes/battle/params/DamageParam.h"

#include "Classes/util/SaturatingMath.h"
#include "Classes/util/text/ConvertHelpers.h"

DamageParam* DamageParam::create()
{
    auto* param = new DamageParam();
    param->autorelease();
    return param;
}

void DamageParam::reduceByPercents(const std::vector<int>& percents)
{
    if (m_damage < 2) return;
    for (int percent : percents) {
        const float damage = static_cast<float>(m_damage);
        m_damage = truncToInt32(static_cast<double>(damage - applyPercent(damage, static_cast<float>(percent))));
    }
    if (m_damage < 0) m_damage = 0;
}
