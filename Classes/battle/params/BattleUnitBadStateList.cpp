#include "Classes/battle/params/BattleUnitBadStateList.h"

#include "Classes/battle/BattleState.h"
#include "Classes/battle/BattleUnit.h"
#include "Classes/battle/params/zvGlobalBadState.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/MainThread.h"
#include "Classes/util/SaturatingMath.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"

#include "engine/CCArray.h"

#include <algorithm>

namespace {

struct AilmentDefaults {
    int turns;
    int recoveryBase;
    int recoveryGrowth;
    int recoveryGrace;
};

AilmentDefaults defaultsFor(bool character, int kind)
{
    if (character) {
        if (kind == 3 || kind == 5 || kind == 6) return {10, 30, 20, 4};
        return {-2, 30, 20, 4};
    }
    if (kind == 3) return {8, 60, 20, 4};
    if (kind == 7 || kind == 8) return {6, 50, 25, 2};
    return {8, 50, 25, 4};
}

BattleUnitBadState* stateAt(engine::CCArray* array, unsigned int index)
{
    return static_cast<BattleUnitBadState*>(array->objectAtIndex(index));
}

}  // namespace

BattleUnitBadStateList::BattleUnitBadStateList(BattleUnit* owner) : BattleUnitOwnedList(owner)
{
    ASSERT_MAIN_THREAD("BattleUnitBadStateList");
}

void BattleUnitBadStateList::addAilment(int kind, int turns, int effectDelay, BattleUnit* caster, bool showEffect)
{
    ASSERT_MAIN_THREAD("BattleUnitBadStateList::addAilment");
    (void)showEffect;  // the infliction visuals come with the battle screens' effect groups
    BattleUnit* owner = getOwner();
    if (owner == nullptr || owner->getHp() < 1) return;
    removeAilment(kind);

    BattleUnitBadState* state = BattleUnitBadState::create();
    state->setOwner(owner);
    state->setKind(kind);
    const AilmentDefaults defaults = defaultsFor(owner->isCharacter(), kind);
    const bool ownTurn = owner->isOwnSideTurn();
    const int count = turns != 0 ? turns : defaults.turns;
    state->initTurns(satAdd(count, ownTurn ? 0 : 1));
    state->setRecoveryGrace(ownTurn ? defaults.recoveryGrace : (defaults.recoveryGrace | 1));
    state->setEffectDelay(effectDelay);
    state->setCaster(caster);
    state->setRecoveryBase(defaults.recoveryBase);
    state->setRecoveryGrowth(defaults.recoveryGrowth);
    addBuilt(state);
}

zvGlobalHexStatus* BattleUnitBadStateList::addHexAilment(int turns, int effectDelay, int damagePerStack,
                                                         const std::string& groupsText, BattleUnit* caster,
                                                         bool showEffect)
{
    ASSERT_MAIN_THREAD("BattleUnitBadStateList::addHexAilment");
    (void)showEffect;
    BattleUnit* owner = getOwner();
    if (owner == nullptr || owner->getHp() < 1) return nullptr;
    removeAilment(25);

    zvGlobalHexStatus* hex = zvGlobalHexStatus::create();
    hex->setEndsWithOwnTurn(1);
    hex->setOwner(owner);
    hex->setCaster(caster);
    hex->setEffectDelay(effectDelay);
    hex->setDamagePerStack(damagePerStack);
    const int count = satAdd(satMul(2, turns), owner->isOwnSideTurn() ? 0 : 1);
    hex->initTurns(count);
    hex->setRecoveryGrace(count);
    hex->setRecoveryBase(100);
    hex->setRecoveryGrowth(100);
    hex->setGroupsText(groupsText, "&");
    addBuilt(hex);
    return hex;
}

void BattleUnitBadStateList::addBuilt(BattleUnitBadState* state)
{
    getAilments()->addObject(state);
    BattleState::shared()->trace(BattleTraceKind::AilmentChange, getOwner(), state->getKind(), 1, state->getTurns());
}

void BattleUnitBadStateList::removeAilment(int kind)
{
    engine::CCArray* ailments = getAilments();
    for (unsigned int i = ailments->count(); i-- > 0;) {
        BattleUnitBadState* state = stateAt(ailments, i);
        if (kind != -1 && state->getKind() != kind) continue;
        BattleState::shared()->trace(BattleTraceKind::AilmentChange, getOwner(), state->getKind(), 0,
                                     state->getTurns());
        ailments->removeObjectAtIndex(i);
    }
}

BattleUnitBadState* BattleUnitBadStateList::findAilment(int kind) const
{
    engine::CCArray* ailments = getAilments();
    for (unsigned int i = 0; i < ailments->count(); ++i)
        if (stateAt(ailments, i)->getKind() == kind) return stateAt(ailments, i);
    return nullptr;
}

void BattleUnitBadStateList::update()
{
    engine::CCArray* ailments = getAilments();
    for (unsigned int i = 0; i < ailments->count(); ++i) {
        BattleUnitBadState* state = stateAt(ailments, i);
        engine::CCSprite* icon = state->getIcon(false);
        if (!(icon != nullptr && state->getEffectDelay() == 0))
            state->setEffectDelay(std::max(0, state->getEffectDelay() - 1));
        if (state->getEffectDelay() == 0 && !state->isAppliedEffectShown()) state->playAppliedEffect();
    }
}

void BattleUnitBadStateList::markAll()
{
    engine::CCArray* ailments = getAilments();
    for (unsigned int i = 0; i < ailments->count(); ++i) stateAt(ailments, i)->setMarked(true);
}

void BattleUnitBadStateList::tickTurns()
{
    BattleUnit* owner = getOwner();
    engine::CCArray* ailments = getAilments();
    for (unsigned int i = 0; i < ailments->count();) {
        BattleUnitBadState* state = stateAt(ailments, i);
        state->tickTurn();
        bool ends = state->getTurns() == 0;
        if (!ends && state->getTurns() > 0 && owner != nullptr) {
            const int chance = state->getRecoveryChance(owner->isOwnSideTurn());
            ends = chance > 0 && owner->rollPercent(chance);
        }
        if (ends) {
            BattleState::shared()->trace(BattleTraceKind::AilmentChange, owner, state->getKind(), 0, state->getTurns());
            ailments->removeObjectAtIndex(i);
        } else {
            ++i;
        }
    }
}

int BattleUnitBadStateList::takeTurnEndDamage()
{
    BattleUnit* owner = getOwner();
    if (owner == nullptr || owner->isDead() || owner->isAbsent()) return 0;
    engine::CCArray* ailments = getAilments();
    double damage = 0.0;
    for (unsigned int i = 0; i < ailments->count(); ++i) {
        BattleUnitBadState* state = stateAt(ailments, i);
        if (state->getKind() == 1)
            damage += static_cast<double>(applyPercent(static_cast<float>(owner->getMaxHp()), 10.0f));
        damage += static_cast<double>(state->getTurnEndDamage());
    }
    for (unsigned int i = ailments->count(); i-- > 0;) {
        BattleUnitBadState* state = stateAt(ailments, i);
        if (state->getEndsWithOwnTurn() != 0 && state->getTurns() == 1) ailments->removeObjectAtIndex(i);
    }
    return truncToInt32(damage);
}

std::string BattleUnitBadStateList::getSaveText() const
{
    std::string text;
    engine::CCArray* ailments = getAilments();
    for (unsigned int i = 0; i < ailments->count(); ++i) {
        if (i != 0) text += '&';
        stateAt(ailments, i)->appendSaveText(text);
    }
    return text;
}

void BattleUnitBadStateList::restore(const std::string& text)
{
    ASSERT_MAIN_THREAD("BattleUnitBadStateList::restore");
    getAilments()->removeAllObjects();
    for (const std::string& record : tokenize(text, "&")) {
        const std::vector<std::string> fields = tokenize(record, ":");
        BattleUnitBadState* state = fields.size() >= 3 ? zvGlobalHexStatus::createForKind(StrToInt(fields[2])) : nullptr;
        if (state == nullptr || !state->restore(fields, getOwner())) {
            LogSink::write("ailment record skipped: " + std::to_string(fields.size()) + " fields");
            continue;
        }
        if (findAilment(state->getKind()) != nullptr) removeAilment(state->getKind());
        getAilments()->addObject(state);
    }
}
