#include "Classes/battle/params/BattleUnitBuffList.h"

#include "Classes/battle/BattleState.h"
#include "Classes/battle/BattleUnit.h"
#include "Classes/battle/flow/BattleParty.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/MainThread.h"
#include "Classes/util/SaturatingMath.h"
#include "Classes/util/random/RandomNumbers.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

engine::CCArray* newArray()
{
    auto* array = new engine::CCArray();
    array->init();
    return array;
}

BattleUnitBuff* buffAt(engine::CCArray* array, unsigned int index)
{
    return static_cast<BattleUnitBuff*>(array->objectAtIndex(index));
}

// The stat index of the owner's resistance that a lowering kind is rolled against; -1 for the
// kinds that are never rolled.
int statDownIndex(int kind)
{
    switch (kind) {
    case 5:
    case 43:
        return 0;
    case 6:
    case 44:
        return 1;
    case 7:
    case 45:
        return 2;
    case 8:
    case 10:
    case 46:
        return 3;
    default:
        return -1;
    }
}

std::string floatText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

}  // namespace

BattleUnitBuffList::BattleUnitBuffList(BattleUnit* owner) : BattleUnitOwnedList(owner), m_active(newArray())
{
    ASSERT_MAIN_THREAD("BattleUnitBuffList");
}

BattleUnitBuffList::~BattleUnitBuffList()
{
    m_active->release();
}

int BattleUnitBuffList::truncToInt(float value)
{
    return truncToInt32(static_cast<double>(value));
}

int BattleUnitBuffList::capPercent(int upKind, int downKind) const
{
    return std::min(truncToInt(getTotal(upKind, 0) + getTotal(downKind, 0)), 300);
}

BattleUnitBuff* BattleUnitBuffList::addBuff(int kind, int source, const std::string& valuesText, int turns,
                                            int effectDelay, int groupKey, BattleUnit* grantingUnit,
                                            bool rollResistance)
{
    ASSERT_MAIN_THREAD("BattleUnitBuffList::addBuff");
    BattleUnit* owner = getOwner();
    const int statIndex = statDownIndex(kind);
    if (rollResistance && statIndex >= 0 && owner != nullptr &&
        owner->rollPercent(owner->getIndexedBonus(statIndex)))
        return nullptr;

    BattleUnitBuff* buff = BattleUnitBuff::create();
    buff->setKind(kind);
    buff->setSource(source);
    buff->setValuesText(valuesText);
    if (kind == 201 || kind == 202 || kind == 203) buff->setGroupKey(groupKey);
    if (kind == 203) buff->setCountsWholeTurns(true);
    if (buff->countsWholeTurnsFlag()) {
        buff->setTurns(turns);
    } else {
        const bool ownTurn = owner != nullptr && owner->isOwnSideTurn();
        buff->setTurns(satAdd(satMul(2, turns), ownTurn ? 0 : 1));
    }
    buff->setEffectDelay(effectDelay);
    buff->setGrantingUnit(grantingUnit);
    buff->setOwner(owner);

    getBuffs()->addObject(buff);
    BattleState::shared()->trace(BattleTraceKind::BuffChange, owner, kind, 1, buff->getTurns());
    if (owner != nullptr) owner->onBuffAdded(buff);
    refresh();
    return buff;
}

BattleUnitBuff* BattleUnitBuffList::addBuffValue(int kind, int source, int value, int turns, int effectDelay,
                                                 int groupKey, BattleUnit* grantingUnit)
{
    return addBuff(kind, source, std::to_string(value), turns, effectDelay, groupKey, grantingUnit, true);
}

BattleUnitBuff* BattleUnitBuffList::addBuffFloat(int kind, int source, int turns, int effectDelay, int groupKey,
                                                 float value)
{
    return addBuff(kind, source, floatText(value), turns, effectDelay, groupKey, nullptr, true);
}

BattleUnitBuff* BattleUnitBuffList::addBuffValueNow(int kind, int source, int value, int turns, int groupKey)
{
    return addBuff(kind, source, std::to_string(value), turns, 0, groupKey, nullptr, true);
}

BattleUnitBuff* BattleUnitBuffList::addBuffFloatNow(int kind, int source, int turns, int groupKey, float value)
{
    return addBuff(kind, source, floatText(value), turns, 0, groupKey, nullptr, true);
}

BattleUnitBuff* BattleUnitBuffList::addBuffTextNow(int kind, int source, const std::string& valuesText, int turns,
                                                   int groupKey)
{
    return addBuff(kind, source, valuesText, turns, 0, groupKey, nullptr, true);
}

BattleUnitBuff* BattleUnitBuffList::addBuffCopy(BattleUnitBuff* buff)
{
    if (buff == nullptr) return nullptr;
    int turns = buff->getTurns();
    if (!buff->countsWholeTurnsFlag()) {
        BattleUnit* owner = getOwner();
        const bool ownTurn = owner != nullptr && owner->isOwnSideTurn();
        turns = buff->getTurns() / 2 + (ownTurn ? 0 : 1);
        if (turns < 1) return nullptr;
    }
    return addBuff(buff->getKind(), buff->getSource(), buff->getValuesText(), turns, 0, buff->getGroupKey(),
                   getOwner(), false);
}

void BattleUnitBuffList::refresh()
{
    engine::CCArray* old = newArray();
    old->addObjectsFromArray(m_active);
    m_active->removeAllObjects();

    engine::CCArray* buffs = getBuffs();
    for (unsigned int i = buffs->count(); i-- > 0;)
        if (!buffAt(buffs, i)->isAlive()) buffs->removeObjectAtIndex(i);

    std::vector<int> kindsSeen;
    for (unsigned int i = 0; i < buffs->count(); ++i) {
        const int kind = buffAt(buffs, i)->getKind();
        if (std::find(kindsSeen.begin(), kindsSeen.end(), kind) != kindsSeen.end()) continue;
        kindsSeen.push_back(kind);
        // Per group key the strongest; a group whose choice was replaced moves to the end.
        std::vector<std::pair<int, BattleUnitBuff*>> groups;
        for (unsigned int j = i; j < buffs->count(); ++j) {
            BattleUnitBuff* buff = buffAt(buffs, j);
            if (buff->getKind() != kind || buff->getSource() == 7) continue;
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [buff](const auto& entry) { return entry.first == buff->getGroupKey(); });
            if (group == groups.end()) {
                groups.emplace_back(buff->getGroupKey(), buff);
            } else if (buff->getStrength() > group->second->getStrength()) {
                groups.erase(group);
                groups.emplace_back(buff->getGroupKey(), buff);
            }
        }
        for (const auto& entry : groups) m_active->addObject(entry.second);
    }
    for (unsigned int i = 0; i < buffs->count(); ++i) {
        BattleUnitBuff* buff = buffAt(buffs, i);
        if (buff->getSource() == 7 && !m_active->containsObject(buff)) m_active->addObject(buff);
    }

    for (unsigned int i = 0; i < old->count(); ++i) {
        BattleUnitBuff* buff = buffAt(old, i);
        if (!m_active->containsObject(buff)) announceDeactivated(buff);
    }
    old->release();
}

void BattleUnitBuffList::announceDeactivated(BattleUnitBuff* buff)
{
    BattleUnit* owner = getOwner();
    BattleState::shared()->trace(BattleTraceKind::BuffChange, owner, buff->getKind(), 0, buff->getTurns());
    if (owner != nullptr) owner->onBuffDeactivated(buff);
}

void BattleUnitBuffList::update()
{
    engine::CCArray* buffs = getBuffs();
    if (buffs->count() != 0 && m_active->count() == 0) refresh();
    if (buffs->count() == 0 && m_active->count() != 0) m_active->removeAllObjects();
    if (m_dirty) {
        refresh();
        m_dirty = false;
    }
    for (unsigned int i = 0; i < m_active->count(); ++i) {
        BattleUnitBuff* buff = buffAt(m_active, i);
        if (!buff->isAlive()) m_dirty = true;
        engine::CCSprite* icon = buff->getIcon(false);
        if (!(icon != nullptr && buff->getEffectDelay() == 0))
            buff->setEffectDelay(std::max(0, buff->getEffectDelay() - 1));
        if (buff->getEffectDelay() == 0 && !buff->isAppliedEffectShown()) buff->playAppliedEffect();
    }
}

void BattleUnitBuffList::tickTurns()
{
    engine::CCArray* buffs = getBuffs();
    for (unsigned int i = 0; i < buffs->count(); ++i) buffAt(buffs, i)->tickTurn();
    for (unsigned int i = buffs->count(); i-- > 0;)
        if (buffAt(buffs, i)->getTurns() == 0) buffs->removeObjectAtIndex(i);
    m_dirty = true;
    refresh();
}

void BattleUnitBuffList::markAll()
{
    engine::CCArray* buffs = getBuffs();
    for (unsigned int i = 0; i < buffs->count(); ++i) buffAt(buffs, i)->setMarked(true);
}

void BattleUnitBuffList::removeKind(int kind)
{
    engine::CCArray* buffs = getBuffs();
    for (unsigned int i = buffs->count(); i-- > 0;)
        if (buffAt(buffs, i)->getKind() == kind) buffs->removeObjectAtIndex(i);
    m_dirty = true;
}

void BattleUnitBuffList::removeSource(int source)
{
    engine::CCArray* buffs = getBuffs();
    for (unsigned int i = buffs->count(); i-- > 0;)
        if (buffAt(buffs, i)->getSource() == source) buffs->removeObjectAtIndex(i);
    m_dirty = true;
}

void BattleUnitBuffList::removeBuffs(engine::CCArray* removed)
{
    if (removed == nullptr) return;
    for (unsigned int i = 0; i < removed->count(); ++i) getBuffs()->removeObject(removed->objectAtIndex(i));
    m_dirty = true;
}

bool BattleUnitBuffList::matches(BattleUnitBuff* buff, int selection, bool dispellableOnly, bool includeKind48,
                                 bool includeSource6, bool includeSource7) const
{
    if (!includeKind48 && buff->getTableRow().kind == 48) return false;
    if (!includeSource6 && buff->getSource() == 6) return false;
    if (!includeSource7 && buff->getSource() == 7) return false;
    if (dispellableOnly && (!buff->isDispellable() || buff->getKind() == 203)) return false;
    if (selection == 1) return buff->getBuffClass() != 2;
    if (selection == 2) return buff->getBuffClass() != 1;
    return true;
}

engine::CCArray* BattleUnitBuffList::findMatching(int selection, bool dispellableOnly, bool includeKind48,
                                                  bool includeSource6, bool includeSource7) const
{
    engine::CCArray* result = engine::CCArray::create();
    engine::CCArray* buffs = getBuffs();
    for (unsigned int i = 0; i < buffs->count(); ++i) {
        BattleUnitBuff* buff = buffAt(buffs, i);
        if (matches(buff, selection, dispellableOnly, includeKind48, includeSource6, includeSource7))
            result->addObject(buff);
    }
    return result;
}

void BattleUnitBuffList::removeBuffAt(BattleUnitBuff* buff)
{
    buff->retain();
    getBuffs()->removeObject(buff);
    m_active->removeObject(buff);
    announceDeactivated(buff);
    buff->release();
}

void BattleUnitBuffList::removeMatching(int selection, bool dispellableOnly, bool includeKind48, bool includeSource6,
                                        bool includeSource7, int count)
{
    ASSERT_MAIN_THREAD("BattleUnitBuffList::removeMatching");
    if (getBuffs()->count() == 0) return;
    engine::CCArray* candidates = newArray();
    candidates->addObjectsFromArray(
        findMatching(selection, dispellableOnly, includeKind48, includeSource6, includeSource7));
    if (count < 1) {
        for (unsigned int i = 0; i < candidates->count(); ++i) removeBuffAt(buffAt(candidates, i));
    } else {
        const int removals = std::min(count, static_cast<int>(candidates->count()));
        for (int n = 0; n < removals; ++n) {
            const int index = randomInt(0, static_cast<int>(candidates->count()) - 1);
            BattleUnitBuff* buff = buffAt(candidates, static_cast<unsigned int>(index));
            buff->retain();
            candidates->removeObjectAtIndex(static_cast<unsigned int>(index));
            removeBuffAt(buff);
            buff->release();
        }
    }
    candidates->release();
}

BattleUnitBuff* BattleUnitBuffList::getActiveBuff(int kind) const
{
    for (unsigned int i = 0; i < m_active->count(); ++i)
        if (buffAt(m_active, i)->getKind() == kind) return buffAt(m_active, i);
    return nullptr;
}

engine::CCArray* BattleUnitBuffList::getActiveBuffsOfKind(int kind) const
{
    engine::CCArray* result = engine::CCArray::create();
    for (unsigned int i = 0; i < m_active->count(); ++i)
        if (buffAt(m_active, i)->getKind() == kind) result->addObject(m_active->objectAtIndex(i));
    return result;
}

BattleUnitBuff* BattleUnitBuffList::findActiveBuff(int kind, int source) const
{
    for (unsigned int i = 0; i < m_active->count(); ++i) {
        BattleUnitBuff* buff = buffAt(m_active, i);
        if (buff->getKind() == kind && buff->getSource() == source) return buff;
    }
    return nullptr;
}

bool BattleUnitBuffList::hasBuffFromCaster(int source, BattleUnit* caster) const
{
    engine::CCArray* buffs = getBuffs();
    for (unsigned int i = 0; i < buffs->count(); ++i) {
        BattleUnitBuff* buff = buffAt(buffs, i);
        if (buff->getSource() == source && buff->getGrantingUnit() == caster) return true;
    }
    return false;
}

float BattleUnitBuffList::getTotal(int kind, int index) const
{
    float total = 0.0f;
    for (unsigned int i = 0; i < m_active->count(); ++i) {
        BattleUnitBuff* buff = buffAt(m_active, i);
        if (buff->getKind() == kind) total += static_cast<float>(buff->getIntValue(index));
    }
    return total;
}

BattleUnitBuff* BattleUnitBuffList::getStrongest(engine::CCArray* buffs)
{
    BattleUnitBuff* best = nullptr;
    if (buffs == nullptr) return nullptr;
    for (unsigned int i = 0; i < buffs->count(); ++i) {
        BattleUnitBuff* buff = buffAt(buffs, i);
        if (best == nullptr || buff->getStrength() > best->getStrength()) best = buff;
    }
    return best;
}

int BattleUnitBuffList::sumElementResist(int element) const
{
    return satAdd(truncToInt(getTotal(22 + element, 0)), truncToInt(getTotal(30 + element, 0)));
}

float BattleUnitBuffList::getAilmentResistance(int ailment) const
{
    BattleUnitBuff* buff = getActiveBuff(11 + ailment);
    return buff != nullptr ? static_cast<float>(buff->getIntValue(0)) : 0.0f;
}

std::vector<int> BattleUnitBuffList::appendKindTotal(std::vector<int>& values, int kind) const
{
    const int total = truncToInt(getTotal(kind, 0));
    if (total > 0) values.push_back(total);
    return values;
}

void BattleUnitBuffList::elementResistKinds(std::vector<int>& kinds, int element, bool append)
{
    if (!append) kinds.clear();
    if (element >= 1 && element <= 8) {
        kinds.push_back(22 + element);
    } else if (element == 0) {
        for (int kind = 23; kind <= 30; ++kind) kinds.push_back(kind);
    }
}

bool BattleUnitBuffList::hasActiveLowering() const
{
    for (unsigned int i = 0; i < m_active->count(); ++i)
        if (buffAt(m_active, i)->isClassTwo()) return true;
    return false;
}

bool BattleUnitBuffList::hasActiveRaising() const
{
    for (unsigned int i = 0; i < m_active->count(); ++i)
        if (buffAt(m_active, i)->isClassOne()) return true;
    return false;
}

void BattleUnitBuffList::restore(BattleUnit* owner, const std::string& text)
{
    ASSERT_MAIN_THREAD("BattleUnitBuffList::restore");
    removeAll();
    BattleState* state = BattleState::shared();
    for (const std::string& entry : tokenize(text, "&")) {
        const std::vector<std::string> fields = tokenize(entry, ":");
        if (fields.size() < 4) {
            LogSink::write("buff record skipped: " + std::to_string(fields.size()) + " fields");
            continue;
        }
        BattleUnitBuff* buff = BattleUnitBuff::create();
        buff->setOwner(owner);
        buff->setKind(StrToInt(fields[0]));
        buff->setValuesText(fields[1]);
        buff->setSource(StrToInt(fields[2]));
        buff->setTurns(StrToInt(fields[3]));
        if (fields.size() > 4) buff->setMarked(StrToInt(fields[4]) != 0);
        if (fields.size() > 5) buff->setCountsWholeTurns(StrToInt(fields[5]) != 0);
        if (fields.size() > 6) buff->setDispellable(StrToInt(fields[6]) != 0);
        if (fields.size() > 8) {
            const int side = StrToInt(fields[7]);
            BattleParty* party = side == 2 ? state->getEnemyParty() : side == 1 ? state->getPlayerParty() : nullptr;
            buff->setGrantingUnit(party != nullptr ? party->getUnitByPartyIndex(StrToInt(fields[8])) : nullptr);
        }
        if (fields.size() > 9) buff->setGroupKey(StrToInt(fields[9]));
        getBuffs()->addObject(buff);
    }
    refresh();
}
