#include "Classes/unit/UnitInfoBase.h"

#include <algorithm>
#include <utility>

namespace {

std::function<int(int)>& unitInfoBaseMaxLevelSource()
{
    static std::function<int(int)> source;
    return source;
}

} // namespace

UnitInfoBase* UnitInfoBase::create(int unitId, int level)
{
    auto* unit = new UnitInfoBase();
    unit->m_unitId = unitId;
    unit->m_level = level;
    unit->autorelease();
    return unit;
}

void UnitInfoBase::setMaxLevelSource(std::function<int(int unitId)> source)
{
    unitInfoBaseMaxLevelSource() = std::move(source);
}

int UnitInfoBase::getClampedRate(int kind) const
{
    const auto found = m_rates.find(kind);
    if (found == m_rates.end())
        return 0;
    // In 64 bits: four large parts must not overflow before the clamp.
    long long sum = 0;
    for (int part : found->second)
        sum += part;
    return static_cast<int>(std::clamp(sum, -100LL, 100LL));
}

bool UnitInfoBase::isMaxLevel() const
{
    const auto& source = unitInfoBaseMaxLevelSource();
    if (!source)
        return false;
    const int maxLevel = source(m_unitId);
    return maxLevel > 0 && m_level == maxLevel;
}

int getMissingMp(const UnitInfoBase& unit)
{
    return unit.getMaxMp() - unit.getMp();
}
