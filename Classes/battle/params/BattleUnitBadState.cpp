#include "Classes/battle/params/BattleUnitBadState.h"

#include "Classes/battle/BattleUnit.h"
#include "Classes/battle/flow/BattleParty.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/util/MainThread.h"
#include "Classes/util/SaturatingMath.h"
#include "Classes/util/text/ConvertHelpers.h"

BattleUnitBadState* BattleUnitBadState::create()
{
    auto* state = new BattleUnitBadState();
    state->autorelease();
    return state;
}

BattleUnitBadState::~BattleUnitBadState() = default;

engine::CCSprite* BattleUnitBadState::makeIcon(BattleUnitState* state)
{
    return createSheetIcon(kBadSheet, static_cast<BattleUnitBadState*>(state)->getKind() - 1);
}

engine::CCSprite* BattleUnitBadState::getIcon(bool fresh)
{
    return cachedIcon(fresh, &BattleUnitBadState::makeIcon, true);
}

engine::CCSprite* BattleUnitBadState::getListIcon()
{
    return cachedListIcon(&BattleUnitBadState::makeIcon, true);
}

void BattleUnitBadState::playAppliedEffect()
{
    setAppliedEffectShown(true);
}

BadStateDescList* BadStateDescList::shared()
{
    ASSERT_MAIN_THREAD("BadStateDescList::shared");
    static BadStateDescList* list = new BadStateDescList();
    return list;
}

std::string BattleUnitBadState::getDescription()
{
    BadStateDescList::shared();
    return TextManager::shared()->getText("BAD_STATE_DESC_" + std::to_string(m_kind - 1));
}

void BattleUnitBadState::initTurns(int turns)
{
    m_turns = turns;
    m_initialTurns = turns;
}

void BattleUnitBadState::tickTurn()
{
    if (m_turns > 0) --m_turns;
}

int BattleUnitBadState::getRecoveryChance(bool ownSideTurn) const
{
    if (ownSideTurn) return 0;
    const std::int64_t elapsed = static_cast<std::int64_t>(m_initialTurns) - m_turns;
    if (elapsed < m_recoveryGrace) return 0;
    const double chance = static_cast<double>(m_recoveryBase) +
                          0.5 * static_cast<double>(elapsed - m_recoveryGrace) * static_cast<double>(m_recoveryGrowth);
    return truncToInt32(chance);
}

void BattleUnitBadState::appendCommon(std::string& text) const
{
    BattleUnit* caster = getCaster();
    if (caster != nullptr) {
        text += std::to_string(caster->getSide()) + ":" + std::to_string(caster->getPartyIndex()) + ":";
    } else {
        text += "none:none:";
    }
    for (int value : {m_kind, m_turns, m_initialTurns, m_recoveryBase, m_recoveryGrowth, m_recoveryGrace})
        text += std::to_string(value) + ":";
}

void BattleUnitBadState::appendSaveText(std::string& text) const
{
    appendCommon(text);
}

bool BattleUnitBadState::restoreCommon(const std::vector<std::string>& fields, BattleUnit* owner)
{
    if (fields.size() < 8) return false;
    setOwner(owner);
    BattleUnit* caster = nullptr;
    if (fields[0] != "none" && owner != nullptr) {
        const int side = StrToInt(fields[0]);
        BattleParty* party = side == owner->getSide() ? owner->getOwnParty() : owner->getOpposingParty();
        if (party != nullptr) caster = party->getUnitAtSlot(StrToInt(fields[1]), false);
    }
    setCaster(caster);
    m_kind = StrToInt(fields[2]);
    m_turns = StrToInt(fields[3]);
    m_initialTurns = StrToInt(fields[4]);
    m_recoveryBase = StrToInt(fields[5]);
    m_recoveryGrowth = StrToInt(fields[6]);
    m_recoveryGrace = StrToInt(fields[7]);
    m_endsWithOwnTurn = 0;
    return true;
}

bool BattleUnitBadState::restore(const std::vector<std::string>& fields, BattleUnit* owner)
{
    return restoreCommon(fields, owner);
}
