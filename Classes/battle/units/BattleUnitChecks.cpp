// The unit's state checks, state and ailment commands, command permissions and attack
// descriptions. The checks read the record's fields and change nothing.
//
// The battle flow's predicates are built on the record's fields by this mapping:
// - the hold flag is commandLock (a held unit is not targetable and cannot be commanded);
// - the release flag is cannotActMark (a released unit is away from the field);
// - a suspended state is the escaped mark (first flag of hideStates) or the jump flag, a
//   special state the fourth flag of the first state slot;
// - excluded is cannotActMark;
// - the two special flags and the special counter are the first two flags and the value of the
//   third state slot;
// - a pending revival is the second out-of-action flag;
// - the ailment-8 exemption is being a character (a character with ailment 8 is not down);
// - the command-ready flag is actionPrepared.

#include "Classes/battle/BattleUnit.h"

#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleState.h"
#include "Classes/battle/flow/BattleParty.h"
#include "Classes/battle/params/BattleUnitBadStateList.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/params/BattleUnitPassive.h"
#include "Classes/battle/params/BattleUnitSkill.h"
#include "Classes/battle/units/BattleUnitOperations.h"
#include "Classes/battle/units/BattleUnitRecords.h"
#include "Classes/unit/EquipItemMst.h"
#include "Classes/util/SaturatingMath.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/app/EdgeAnimeList.h"
#include "Classes/data/DefineMst.h"
#include "Classes/net/UserSwitchInfo.h"

#include "engine/actions/CCActionManager.h"

namespace {

unsigned int runningActions(engine::CCNode* node)
{
    engine::CCActionManager* manager = node->getActionManager();
    return manager != nullptr ? manager->numberOfRunningActionsInTarget(node) : 0;
}

bool isSkillKind(int kind)
{
    return kind == 2 || kind == 3 || kind == 4 || kind == 6 || kind == 8;
}

// The unit's manager, else the battle state's; null without a battle.
BattleManager* managerOf(const BattleUnit* unit)
{
    BattleManager* manager = unit->getBattleManager();
    return manager != nullptr ? manager : BattleState::shared()->getBattleManager();
}

// Without a manager every manager test passes; a sealed kind writes its failure code.
bool passesSeal(const BattleUnit* unit, BattleManager::CommandKind kind, int failure, int& code)
{
    BattleManager* manager = managerOf(unit);
    if (manager == nullptr || manager->permits(kind)) return true;
    code = failure;
    return false;
}

}  // namespace

bool BattleUnit::isAliveIgnoringAway() const
{
    if (m_hp <= 0 || isAbsent() || m_badStates->hasAilment(8)) return false;
    if (m_jumpParams.jumping && m_actionState == 22) return false;
    if (m_cannotActMark) return false;
    const WorkValues::HideStates& hide = m_work.hideStates;
    // The escaped mark hides a unit whose display is gone or no longer moving.
    if (hide.flags[0] &&
        (m_anime == nullptr || m_anime->getParentNode() == nullptr ||
         runningActions(m_anime->getParentNode()) == 0))
        return false;
    if (hide.flags[3]) return false;
    if (m_work.stateSlots[0].flags[2] || m_work.stateSlots[1].flags[2]) return false;
    return true;
}

bool BattleUnit::isAlive() const
{
    return isAliveIgnoringAway() && m_awayTurns <= 0;
}

bool BattleUnit::canAct() const
{
    for (int kind : {5, 3, 8})
        if (m_badStates->hasAilment(kind)) return false;
    for (int kind : {61, 48, 54})
        if (m_buffs->hasActiveKind(kind)) return false;
    return true;
}

bool BattleUnit::isDown() const
{
    if (isAbsent() || m_hp <= 0) return true;
    return !const_cast<BattleUnit*>(this)->isCharacter() && m_badStates->hasAilment(8);
}

bool BattleUnit::isTargetable() const
{
    if (m_commandLock || m_cannotActMark) return false;
    if (m_work.hideStates.flags[0] || m_jumpParams.jumping) return false;
    if (m_badStates->hasAilment(8)) return false;
    if (isDown() && !isHeldAsTarget()) return false;
    if (m_actionState == 12 || m_actionState == 14) return false;
    return !m_work.stateSlots[0].flags[3];
}

bool BattleUnit::isOffField() const
{
    return m_jumpParams.jumping || m_work.hideStates.flags[0] || m_work.stateSlots[0].flags[2] ||
           m_work.stateSlots[1].flags[2] || m_cannotActMark;
}

bool BattleUnit::isPresent() const
{
    return !isAbsent() && !isOffField() && !m_badStates->hasAilment(8);
}

bool BattleUnit::isAtRest(bool link)
{
    // The alliance link comes with the alliance battles; no unit is linked until then.
    (void)link;
    const engine::CCPoint& position = getPosition();
    return (position.x == m_homeX && position.y == m_homeY) || isAbsent();
}

bool BattleUnit::canMove() const
{
    for (int kind : {5, 3, 8})
        if (m_badStates->hasAilment(kind)) return false;
    return !m_buffs->hasActiveKind(61) && !m_isOutOfAction;
}

bool BattleUnit::canTakeAction() const
{
    return !isAbsent() && canMove() && !m_badStates->hasAilment(6);
}

bool BattleUnit::isUnableToAct() const
{
    return isDown() || !canTakeAction() || isOffField();
}

bool BattleUnit::isActiveAndAble() const
{
    return !isAbsent() && !isUnableToAct() && m_isActive;
}

bool BattleUnit::takesTurnDamage() const
{
    return !isDown() && !m_badStates->hasAilment(8);
}

bool BattleUnit::isLeaving() const
{
    return m_actionState == 40 || m_actionState == 41 || m_work.stateSlots[1].flags[2] ||
           m_work.stateSlots[1].value > 0;
}

bool BattleUnit::isActionLocked() const
{
    return m_buffs->hasActiveKind(53) || m_jumpParams.jumping || m_blockingObject != nullptr;
}

bool BattleUnit::hasAilment(int kind) const
{
    return m_badStates->hasAilment(kind);
}

bool BattleUnit::hasOpenAilment(int kind) const
{
    for (int reserved : m_reservedCures)
        if (reserved == kind) return false;
    return m_badStates->hasAilment(kind);
}

bool BattleUnit::hasAnyOpenAilment() const
{
    for (int kind = 1; kind <= 8; ++kind)
        if (hasOpenAilment(kind)) return true;
    return false;
}

bool BattleUnit::weaponMatches(int type) const
{
    int id = m_equipIds.empty() ? 0 : m_equipIds[0];
    if (id == 0 && m_equipIds.size() > 1) id = m_equipIds[1];
    if (id == 0) return false;
    return equipPassesTest(EquipItemMstList::shared()->getEquipItem(id), type);
}

bool BattleUnit::hasEquipCategory(int category, int type) const
{
    for (int id : m_equipIds) {
        const EquipItemMst* item = id != 0 ? EquipItemMstList::shared()->getEquipItem(id) : nullptr;
        if (item == nullptr || item->getEquipType() != category) continue;
        if (type == 1 && !equipPassesTest(item, 1)) continue;
        if (type == 2 && !equipPassesTest(item, 1) && !hasSingleWeaponPassive()) continue;
        return true;
    }
    return false;
}

bool BattleUnit::isUnarmed() const
{
    for (int id : m_equipIds) {
        const EquipItemMst* item = id != 0 ? EquipItemMstList::shared()->getEquipItem(id) : nullptr;
        if (item != nullptr && item->getSlotKind() == 1) return false;
    }
    return true;
}

// --- The battle flow's predicates (mapping at the top of the file) ---

bool BattleUnit::isDead() const
{
    if (isAbsent() || m_hp <= 0) return true;
    return m_badStates->hasAilment(8) && !const_cast<BattleUnit*>(this)->isCharacter();
}

bool BattleUnit::isDefeated() const
{
    if (isAbsent()) return true;
    if (BattleUnitBadState* stone = m_badStates->findAilment(8)) {
        const bool exempt = const_cast<BattleUnit*>(this)->isCharacter();
        if (exempt ? stone->getTurns() > 119 : isAbsent()) return true;
    }
    if (m_cannotActMark) return true;
    const WorkValues::StateSlot& special = m_work.stateSlots[2];
    if (special.flags[0] && special.flags[1] && special.value < 1) return true;
    return isReviving() && m_hp <= 0;
}

bool BattleUnit::isFreeToAct() const
{
    if (isDead() || isAbsent() || m_badStates->hasAilment(8)) return false;
    for (int kind : {5, 3})
        if (m_badStates->hasAilment(kind)) return false;
    return !m_buffs->hasActiveKind(61) && !m_buffs->hasActiveKind(48);
}

bool BattleUnit::cannotAct() const
{
    const bool suspended = m_work.hideStates.flags[0] || m_jumpParams.jumping || m_work.stateSlots[0].flags[3];
    return isDead() || m_commandLock || suspended;
}

bool BattleUnit::isStanding() const
{
    const bool suspended = m_work.hideStates.flags[0] || m_jumpParams.jumping || m_work.stateSlots[0].flags[3];
    return !suspended && !m_cannotActMark;
}

bool BattleUnit::isReadyToAct() const
{
    return !isAbsent() && !isUnableToAct() && m_work.actionPrepared;
}

bool BattleUnit::isHeld() const
{
    return m_commandLock;
}

bool BattleUnit::canEvade() const
{
    for (int kind : {5, 3, 8})
        if (m_badStates->hasAilment(kind)) return false;
    for (int kind : {61, 48, 54})
        if (m_buffs->hasActiveKind(kind)) return false;
    return true;
}

bool BattleUnit::canCounter() const
{
    return canAct() && canEvade() && !m_jumpParams.jumping && !m_cannotActMark;
}

bool BattleUnit::isReviving() const
{
    return m_actionState == 40 || m_actionState == 41 || m_work.outOfActionFlags[1];
}

bool BattleUnit::canBeSelected() const
{
    return !isAbsent() && !m_work.hideStates.flags[0] && !m_isOutOfAction && !m_jumpParams.jumping &&
           !m_badStates->hasAilment(8);
}

bool BattleUnit::isActionFinished() const
{
    return m_actionState == 8 || m_actionState == 32;
}

// --- State and ailment commands ---

void BattleUnit::resetToStandby()
{
    if (m_actionState == 13 || m_actionState == 14) return;
    m_actionState = 11;
}

void BattleUnit::cureAilment(int kind)
{
    const bool held = hasAilment(5) || hasAilment(3) || hasAilment(8);
    BattleParty* party = getOwnParty();
    if (held && party != nullptr && party->getPartyLeaderObject() != nullptr && !m_work.cureGuard) {
        // An action planned while the unit could not move is dropped.
        m_actionKind = -1;
        setActionState(2);
    }
    m_badStates->removeAilment(kind);
    for (unsigned int i = 0; i < m_avatarColorChanges->count(); ++i) {
        auto* change = static_cast<AvatarColorChange*>(m_avatarColorChanges->objectAtIndex(i));
        if (change->kind == 1 && change->id == kind) {
            change->duration = 0;
            break;
        }
    }
}

void BattleUnit::cureSleepAndConfuse(BattleUnit* source)
{
    for (int kind : {3, 6}) {
        BattleUnitBadState* state = m_badStates->findAilment(kind);
        if (state == nullptr) continue;
        // An ailment the same attacker has just laid survives its hit.
        if (state->getCaster() != source || !state->isUntouched()) cureAilment(kind);
    }
}

void BattleUnit::passAilments(BattleUnit* target, int kind)
{
    if (target == nullptr || target == this) return;
    for (int i = 1; i <= 8; ++i) {
        if (kind >= 0 && i != kind) continue;
        BattleUnitBadState* own = m_badStates->findAilment(i);
        if (own == nullptr) continue;
        BattleUnitBadState* theirs = target->getBadStates()->findAilment(i);
        if ((theirs == nullptr || theirs->getTurns() < own->getTurns()) && rollAilment(this, i, target, 100)) {
            const int half = own->getTurns() > 0 ? own->getTurns() / 2 : 0;
            target->getBadStates()->addAilment(i, half, 0, target, true);
        }
        cureAilment(i);
    }
}

void BattleUnit::reviveWithFullGauge()
{
    revive(100, 100, true);
    addLbGauge(getMaxLbGauge());
    m_actionKind = -1;
}

void BattleUnit::addLbGauge(int amount)
{
    if (!canUseLimitBurst()) return;
    m_lbGauge = std::min(satAdd(m_lbGauge, amount), getMaxLbGauge());
}

// --- Command permissions ---

bool BattleUnit::canActWithReason(int& code)
{
    if (!passesSeal(this, BattleManager::CommandKind::Commands, 11, code)) return false;
    // Past the tutorial's end switch, commands wait for the command-open switch; this refusal
    // has no failure code. A master without the open switch's entry gates nothing.
    const int endSwitch = DefineMst::shared()->getInt("TUTORIAL_END_SWITCH_ID");
    if (endSwitch != 0 && UserSwitchInfo::shared()->isSwitchOn(endSwitch)) {
        const int openSwitch = DefineMst::shared()->getInt("ABILITY_COMMAND_OPEN");
        if (openSwitch != 0 && UserSwitchInfo::shared()->isSwitchOff(openSwitch)) return false;
    }
    return true;
}

bool BattleUnit::canUseMagicWithReason(int& code)
{
    return canActWithReason(code) && passesSeal(this, BattleManager::CommandKind::Magic, 7, code);
}

bool BattleUnit::canUseAbilityWithReason(int& code)
{
    return canActWithReason(code) && passesSeal(this, BattleManager::CommandKind::Ability, 8, code);
}

bool BattleUnit::canUseBeastWithReason(int& code)
{
    (void)code;
    return true;
}

bool BattleUnit::canUseBeastSkillWithReason(int& code)
{
    return canActWithReason(code) && canUseBeastWithReason(code) &&
           passesSeal(this, BattleManager::CommandKind::Beast, 9, code);
}

bool BattleUnit::canUseLimitBurstWithReason(int& code)
{
    if (!canActWithReason(code) || !passesSeal(this, BattleManager::CommandKind::LimitBurst, 10, code)) return false;
    // A support unit lent by a stranger keeps its limit burst to itself.
    if (isCharacter() && m_isSupportUnit && !m_isFriendUnit) {
        code = 5;
        return false;
    }
    return true;
}

bool BattleUnit::canUseSpecialCommandWithReason(int& code)
{
    return passesSeal(this, BattleManager::CommandKind::Special, 12, code);
}

// The twins without a reason run their check with a scratch code.
bool BattleUnit::canUseMagic()
{
    int code = 0;
    return canUseMagicWithReason(code);
}

bool BattleUnit::canUseAbility()
{
    int code = 0;
    return canUseAbilityWithReason(code);
}

bool BattleUnit::canUseBeast()
{
    int code = 0;
    return canUseBeastWithReason(code);
}

bool BattleUnit::canUseLimitBurst()
{
    int code = 0;
    return canUseLimitBurstWithReason(code);
}

bool BattleUnit::canUseSpecialCommand()
{
    int code = 0;
    return canUseSpecialCommandWithReason(code);
}

void BattleUnit::beginTurn()
{
    m_commandKind = -1;
    m_actionKind = -1;
}

bool BattleUnit::revalidateCommand()
{
    BattleParty* party = getOwnParty();
    if (party == nullptr || party->getPartyLeaderObject() == nullptr) return false;
    BattleManager* manager = managerOf(this);
    bool cancelled = false;
    if (hasAilment(4) && m_commandKind == 2) {
        beginTurn();
        cancelled = true;
    }
    bool result = cancelled;
    if (isSkillKind(m_commandKind) && m_selectedSkill != nullptr) {
        if (m_mp < m_selectedSkill->getMpCost()) {
            beginTurn();
            return manager != nullptr ? manager->refreshCommands() : true;
        }
        result = false;
    }
    if (cancelled) return manager != nullptr ? manager->refreshCommands() : true;
    return result;
}

// --- Attack descriptions ---

std::string BattleUnit::attackKindsOfType(int attackType)
{
    switch (attackType) {
    case 1: return "1";
    case 2: return "2";
    case 3: return "1,2";
    default: return "";
    }
}

int BattleUnit::getActionAttackType()
{
    if (isSkillKind(m_actionKind) && m_actionSkill != nullptr) return m_actionSkill->getAttackType();
    // A jump's or a turn wait's skill is looked up in the skill master, which comes with the
    // battle skills; until then such a skill has no attack type.
    return 0;
}

bool BattleUnit::isPartyMirrored()
{
    BattleParty* party = getOwnParty();
    return party != nullptr && party->isMirrored();
}

std::string BattleUnit::getAttackKinds()
{
    if (m_blockingObject != nullptr && m_blockingObject->active) return attackKindsOfType(m_blockingObject->attackType);
    if (m_jumpParams.jumping) return "1";
    if (m_actionKind == 0) return "1";
    if (isSkillKind(m_actionKind) || m_actionKind == 5)
        return m_actionSkill != nullptr ? attackKindsOfType(m_actionSkill->getAttackType()) : "";
    return "";
}

int BattleUnit::getPassiveTypeBonus(int type, bool magic) const
{
    engine::CCArray* params = m_passives->getParamsOfType(11);
    int sum = 0;
    for (unsigned int i = 0; i < params->count(); ++i) {
        auto* param = static_cast<BattlePassiveParam*>(params->objectAtIndex(i));
        const std::vector<std::string>& values = param->getValues();
        if (values.size() < 2) continue;
        const std::vector<int> types = tokenizeToInts(values[0], "&");
        const std::size_t column = magic ? 2 : 1;
        if (values.size() <= column) continue;
        const std::vector<int> bonuses = tokenizeToInts(values[column], "&");
        if (bonuses.empty()) continue;
        for (std::size_t at = 0; at < types.size(); ++at) {
            if (types[at] != type) continue;
            sum = satAdd(sum, bonuses[std::min(at, bonuses.size() - 1)]);
            break;
        }
    }
    return std::clamp(sum, 0, 300);
}

int BattleUnit::getAttackValue(int type)
{
    int attackType = 0;
    if (m_actionKind == 0)
        attackType = 1;
    else
        attackType = getActionAttackType();
    if (attackType == 1 || attackType == 3)
        return satAdd(satAdd(getPassiveTypeBonus(type, false), truncToInt32(static_cast<double>(m_buffs->getTotal(62, 0)))), type);
    if (attackType == 2)
        return satAdd(satAdd(getPassiveTypeBonus(type, true), truncToInt32(static_cast<double>(m_buffs->getTotal(74, 0)))), type);
    return 0;
}

std::string BattleUnit::getAttackValuesText()
{
    std::string text;
    for (int type = 1; type <= 12; ++type) {
        if (type > 1) text += ',';
        text += std::to_string(getAttackValue(type));
    }
    return text;
}

int BattleUnit::getBuffValue205()
{
    return truncToInt32(static_cast<double>(m_buffs->getTotal(205, 0)));
}

int BattleUnit::getBuffValue206()
{
    return truncToInt32(static_cast<double>(m_buffs->getTotal(206, 0)));
}

std::string BattleUnit::getBuffValuesText()
{
    return std::to_string(BattleUnit::getBuffValue205()) + "," + std::to_string(BattleUnit::getBuffValue206());
}
