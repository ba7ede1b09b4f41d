#include "Classes/unit/UnitInfoBase.h"

#include "Classes/unit/UnitMstList.h"
#include "Classes/util/CollectionHelpers.h"
#include "Classes/util/RetainedSlot.h"
#include "Classes/util/ScreenDataHelpers.h"

#include <algorithm>
#include <utility>

namespace {

UnitInfoBase::BattleParamsBuilder& unitInfoBaseBuilder()
{
    static UnitInfoBase::BattleParamsBuilder builder;
    return builder;
}

std::function<int(int)>& unitInfoBaseMaxLevelSource()
{
    static std::function<int(int)> source;
    return source;
}

}  // namespace

void UnitInfoBase::setBattleParamsBuilder(BattleParamsBuilder builder)
{
    unitInfoBaseBuilder() = std::move(builder);
}

UnitInfoBase* UnitInfoBase::create(int unitId, const std::string& textId)
{
    auto* unit = new UnitInfoBase();
    unit->m_unitId = unitId;
    unit->m_textId = textId;
    unit->autorelease();
    return unit;
}

UnitInfoBase::~UnitInfoBase()
{
    clearCachedParams();
}

int UnitInfoBase::getMagicLevel(int category) const
{
    auto it = m_magicLevels.find(category);
    return it == m_magicLevels.end() ? 0 : it->second;
}

int UnitInfoBase::getRarity() const
{
    UnitMst* record = UnitMstList::shared()->get(m_unitId);
    return record ? record->getRarity() : 0;
}

UnitBattleParams* UnitInfoBase::getBattleUnit()
{
    if (!unitInfoBaseBuilder()) return m_battleParams;
    UnitBattleParams* params = unitInfoBaseBuilder()(this, m_battleParams);
    replaceRetained(m_battleParams, params);
    return m_battleParams;
}

int UnitInfoBase::getInt()
{
    UnitBattleParams* params = getBattleUnit();
    return params ? params->getInt() : 0;
}

int UnitInfoBase::getMnd()
{
    UnitBattleParams* params = getBattleUnit();
    return params ? params->getMnd() : 0;
}

int UnitInfoBase::getTotalMp()
{
    UnitBattleParams* params = getBattleUnit();
    return params ? params->getMp() : 0;
}

int UnitInfoBase::getTotalAtk()
{
    UnitBattleParams* params = getBattleUnit();
    return params ? params->getAtk() : 0;
}

int UnitInfoBase::getTotalDef()
{
    UnitBattleParams* params = getBattleUnit();
    return params ? params->getDef() : 0;
}

int UnitInfoBase::getHpBonus()
{
    UnitBattleParams* params = getBattleUnit();
    return (params ? params->getMaxHp() : 0) - m_hp;
}

void UnitInfoBase::clearCachedParams()
{
    releaseAndClear(m_battleParams);
    delete m_cachedValuesA;
    m_cachedValuesA = nullptr;
    delete m_cachedValuesB;
    m_cachedValuesB = nullptr;
}

std::vector<int>* UnitInfoBase::getCachedValuesA()
{
    if (m_cachedValuesA == nullptr) m_cachedValuesA = new std::vector<int>();
    return m_cachedValuesA;
}

std::vector<int>* UnitInfoBase::getCachedValuesB()
{
    if (m_cachedValuesB == nullptr) m_cachedValuesB = new std::vector<int>();
    return m_cachedValuesB;
}

UnitInfoBase* findUnitByTextId(engine::CCArray* units, const std::string& textId)
{
    return findFirstWhere<UnitInfoBase>(units, [&](UnitInfoBase* unit) { return unit->getTextId() == textId; });
}

void removeUnitByTextId(engine::CCArray* units, const std::string& textId)
{
    if (UnitInfoBase* unit = findUnitByTextId(units, textId)) units->removeObject(unit, true);
}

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
