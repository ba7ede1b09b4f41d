#include "Classes/battle/flow/BattleParty.h"

#include "Classes/battle/params/BattleUnitBadStateList.h"

#include "Classes/battle/BattleUnit.h"

#include "engine/CCArray.h"

BattleParty::BattleParty() : m_units(new engine::CCArray())
{
    m_units->init();
}

BattleParty::~BattleParty()
{
    // Ailments retain their casters, so units of both sides can hold each other; emptying the
    // lists here lets every unit go with its party.
    for (unsigned int i = 0; i < m_units->count(); ++i)
        static_cast<BattleUnit*>(m_units->objectAtIndex(i))->getBadStates()->clearAilments();
    m_units->removeAllObjects();
    m_units->release();
}

int BattleParty::getUnitCount() const
{
    return static_cast<int>(m_units->count());
}

BattleUnit* BattleParty::getUnit(int index) const
{
    if (static_cast<unsigned int>(index) >= m_units->count()) return nullptr;
    return static_cast<BattleUnit*>(m_units->objectAtIndex(static_cast<unsigned int>(index)));
}

engine::CCArray* BattleParty::copyUnits() const
{
    auto* copy = new engine::CCArray();
    copy->initWithArray(m_units);
    return copy;
}

BattleUnit* BattleParty::getUnitByPartyIndex(int index) const
{
    for (int i = 0; i < getUnitCount(); ++i) {
        BattleUnit* unit = getUnit(i);
        if (unit->getPartyIndex() == index) return unit;
    }
    return nullptr;
}

BattleUnit* BattleParty::getUnitAtSlot(int slot, bool skipDead) const
{
    BattleUnit* found = nullptr;
    for (int i = 0; i < getUnitCount(); ++i) {
        BattleUnit* unit = getUnit(i);
        if (unit->getFormationSlot() != slot) continue;
        if (unit->isDead()) {
            if (!skipDead && found == nullptr) found = unit;
            continue;
        }
        // A living unit replaces an earlier dead one; the first living unit stays.
        if (found == nullptr || found->isDead()) found = unit;
    }
    return found;
}

template <class Keep>
engine::CCArray* BattleParty::collect(Keep keep) const
{
    engine::CCArray* result = engine::CCArray::create();
    for (int i = 0; i < getUnitCount(); ++i) {
        BattleUnit* unit = getUnit(i);
        if (keep(unit)) result->addObject(unit);
    }
    return result;
}

engine::CCArray* BattleParty::getLivingUnits() const
{
    return collect([](BattleUnit* unit) { return unit->getHp() > 0; });
}

engine::CCArray* BattleParty::getTargetableUnits() const
{
    return collect([](BattleUnit* unit) { return unit->isTargetable(); });
}

void BattleParty::addUnit(BattleUnit* unit)
{
    int living = 0;
    for (int i = 0; i < getUnitCount(); ++i)
        if (!getUnit(i)->isDead()) ++living;
    unit->setOrderNumber(living);
    m_units->addObject(unit);
}

void BattleParty::renumberLivingUnits()
{
    int number = 0;
    for (int i = 0; i < getUnitCount(); ++i) {
        BattleUnit* unit = getUnit(i);
        if (!unit->isDead()) unit->setOrderNumber(number++);
    }
}
