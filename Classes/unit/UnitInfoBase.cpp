#include "Classes/unit/UnitInfoBase.h"

#include "Classes/ui/ScreenDataHelpers.h"
#include "Classes/unit/UnitMstList.h"
#include "Classes/util/CollectionHelpers.h"

namespace {

UnitInfoBase::BattleParamsBuilder& unitInfoBaseBuilder()
{
    static UnitInfoBase::BattleParamsBuilder builder;
    return builder;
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
    if (params != m_battleParams) {
        if (params != nullptr) params->retain();
        releaseAndClear(m_battleParams);
        m_battleParams = params;
    }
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
