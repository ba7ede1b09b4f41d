#include "Classes/battle/params/BattleUnitState.h"

#include "Classes/battle/BattleUnit.h"

void BattleUnitState::setCaster(BattleUnit* caster)
{
    m_selfCast = caster != nullptr && caster == m_owner;
    m_caster.reset(m_selfCast ? nullptr : caster);
}

BattleUnitState::~BattleUnitState() = default;
