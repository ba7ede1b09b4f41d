#include "Classes/battle/params/BattleUnitPassive.h"

#include "Classes/battle/BattleUnit.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/units/BattleUnitOperations.h"
#include "Classes/unit/EquipItemMst.h"
#include "Classes/util/MainThread.h"
#include "Classes/util/SaturatingMath.h"
#include "Classes/util/text/ConvertHelpers.h"

#include "engine/CCArray.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

BattlePassiveParam* paramAt(engine::CCArray* array, unsigned int index)
{
    return static_cast<BattlePassiveParam*>(array->objectAtIndex(index));
}

int toInt(float value)
{
    return truncToInt32(static_cast<double>(value));
}

// Stable by item 2, largest first.
void sortByShare(std::vector<BattlePassiveParam*>& records)
{
    std::stable_sort(records.begin(), records.end(), [](BattlePassiveParam* a, BattlePassiveParam* b) {
        return a->getIntValue(2) > b->getIntValue(2);
    });
}

}  // namespace

BattleUnitPassive::BattleUnitPassive(BattleUnit* owner) : BattleUnitOwnedList(owner)
{
    ASSERT_MAIN_THREAD("BattleUnitPassive");
}

void BattleUnitPassive::add(BattlePassiveParam* param)
{
    if (param != nullptr) getEntries()->addObject(param);
}

engine::CCArray* BattleUnitPassive::getParamsOfType(int type) const
{
    engine::CCArray* result = engine::CCArray::create();
    engine::CCArray* params = getEntries();
    for (unsigned int i = 0; i < params->count(); ++i)
        if (paramAt(params, i)->getType() == type) result->addObject(params->objectAtIndex(i));
    return result;
}

BattlePassiveParam* BattleUnitPassive::findParam(int type) const
{
    engine::CCArray* params = getEntries();
    for (unsigned int i = 0; i < params->count(); ++i)
        if (paramAt(params, i)->getType() == type) return paramAt(params, i);
    return nullptr;
}

float BattleUnitPassive::sumValues(engine::CCArray* params, int index, float cap)
{
    float sum = 0.0f;
    if (params == nullptr) return 0.0f;
    for (unsigned int i = 0; i < params->count(); ++i) sum += static_cast<float>(paramAt(params, i)->getIntValue(index));
    if (cap > 0.0f && sum > cap) return cap;
    return sum;
}

int BattleUnitPassive::maxValue(engine::CCArray* params, int index)
{
    if (params == nullptr || params->count() == 0) return 0;
    int best = paramAt(params, 0)->getIntValue(index);
    for (unsigned int i = 1; i < params->count(); ++i) best = std::max(best, paramAt(params, i)->getIntValue(index));
    return best;
}

int BattleUnitPassive::maxValueWhere(int type, int index, int keyIndex, int key) const
{
    engine::CCArray* params = getParamsOfType(type);
    bool found = false;
    int best = 0;
    for (unsigned int i = 0; i < params->count(); ++i) {
        BattlePassiveParam* param = paramAt(params, i);
        if (param->getIntValue(keyIndex) != key) continue;
        best = found ? std::max(best, param->getIntValue(index)) : param->getIntValue(index);
        found = true;
    }
    return best;
}

float BattleUnitPassive::sumEquipConditional(int index) const
{
    BattleUnit* owner = getOwner();
    if (owner == nullptr) return 0.0f;
    engine::CCArray* params = getParamsOfType(6);
    float sum = 0.0f;
    for (unsigned int i = 0; i < params->count(); ++i) {
        auto* param = static_cast<BattlePassiveParam*>(params->objectAtIndex(i));
        const int mode = param->getIntValue(7);
        for (int id : owner->getEquipIds()) {
            const EquipItemMst* item = id != 0 ? EquipItemMstList::shared()->getEquipItem(id) : nullptr;
            if (item == nullptr || item->getEquipType() != param->getIntValue(0)) continue;
            const bool holds = mode == 0 || (mode == 1 && equipPassesTest(item, 1)) ||
                               (mode == 2 && (equipPassesTest(item, 1) || owner->hasSingleWeaponPassive()));
            if (holds) {
                sum += static_cast<float>(param->getIntValue(index));
                break;
            }
        }
    }
    return sum;
}

float BattleUnitPassive::sumTagConditional(int index) const
{
    BattleUnit* owner = getOwner();
    if (owner == nullptr) return 0.0f;
    const std::vector<int>& tags = owner->getTagList();
    engine::CCArray* params = getParamsOfType(7);
    float sum = 0.0f;
    for (unsigned int i = 0; i < params->count(); ++i) {
        BattlePassiveParam* param = paramAt(params, i);
        if (std::find(tags.begin(), tags.end(), param->getIntValue(0)) != tags.end())
            sum += static_cast<float>(param->getIntValue(index));
    }
    return sum;
}

int BattleUnitPassive::sumHandConditional(int index, int cap) const
{
    BattleUnit* owner = getOwner();
    if (owner == nullptr) return std::min(cap, 0);
    engine::CCArray* params = getParamsOfType(13);
    float sum = 0.0f;
    for (unsigned int i = 0; i < params->count(); ++i) {
        auto* param = static_cast<BattlePassiveParam*>(params->objectAtIndex(i));
        if (owner->weaponMatches(param->getIntValue(2))) sum += static_cast<float>(param->getIntValue(index));
    }
    return std::min(cap, truncToInt32(static_cast<double>(sum)));
}

int BattleUnitPassive::satSum(int a, int b)
{
    return satAdd(a, b);
}

int BattleUnitPassive::capped(float sum, int cap) const
{
    return std::min(toInt(sum), cap);
}

int BattleUnitPassive::sumAtkPercent() const
{
    return capped(sumOfType(1, 0, 0) + sumEquipConditional(1) + sumTagConditional(1), 300);
}

int BattleUnitPassive::sumDefPercent() const
{
    return capped(sumOfType(1, 1, 0) + sumEquipConditional(2) + sumTagConditional(2), 300);
}

int BattleUnitPassive::sumIntPercent() const
{
    return capped(sumOfType(1, 2, 0) + sumEquipConditional(3) + sumTagConditional(3), 300);
}

int BattleUnitPassive::sumMndPercent() const
{
    return capped(sumOfType(1, 3, 0) + sumEquipConditional(4) + sumTagConditional(4), 300);
}

int BattleUnitPassive::sumHpPercent() const
{
    return capped(sumOfType(1, 4, 0) + sumEquipConditional(5), 300);
}

int BattleUnitPassive::sumMpPercent() const
{
    return capped(sumOfType(1, 5, 0) + sumEquipConditional(6), 300);
}

int BattleUnitPassive::sumExtraPercent() const
{
    return std::clamp(toInt(sumOfType(1, 6, 0)), 0, 300);
}

int BattleUnitPassive::getAilmentResistance(int kind) const
{
    return toInt(sumOfType(2, kind - 1, 0));
}

int BattleUnitPassive::getItemPotencyBonus() const
{
    return toInt(sumOfType(9, 0, 700));
}

int BattleUnitPassive::getElementResistance(int element) const
{
    return toInt(sumOfType(38, element - 1, 200));
}

int BattleUnitPassive::getStatDownResistance(int statIndex) const
{
    return toInt(sumOfType(55, statIndex, 0));
}

int BattleUnitPassive::getTurnGaugeGain() const
{
    return toInt(sumOfType(33, 0, 1200));
}

int BattleUnitPassive::getConditionalAtkPercent() const
{
    return toInt(sumOfType(19, 0, 0));
}

int BattleUnitPassive::getType43Total() const
{
    return toInt(sumOfType(43, 0, 0));
}

int BattleUnitPassive::getOwnerBaseStat(int stat) const
{
    BattleUnit* owner = getOwner();
    if (owner == nullptr) return 0;
    switch (stat) {
    case 1:
        return owner->getBaseAtk();
    case 2:
        return owner->getBaseDef();
    case 3:
        return owner->getBaseInt();
    case 4:
        return owner->getBaseMnd();
    case 5:
        return owner->getBaseHp();
    case 6:
        return owner->getBaseMp();
    default:
        return 0;
    }
}

float BattleUnitPassive::getConversionPercent(int stat) const
{
    const int base = getOwnerBaseStat(stat);
    if (base == 0) return 0.0f;
    engine::CCArray* all = getParamsOfType(65);

    // The records into the stat and every record sharing a source with one of them, in list
    // order, so that equal shares rank the same way whichever stat is asked.
    std::vector<int> sources;
    for (unsigned int i = 0; i < all->count(); ++i)
        if (paramAt(all, i)->getIntValue(1) == stat) sources.push_back(paramAt(all, i)->getIntValue(0));
    std::vector<BattlePassiveParam*> into;
    std::vector<BattlePassiveParam*> outOf;
    for (unsigned int i = 0; i < all->count(); ++i) {
        BattlePassiveParam* param = paramAt(all, i);
        if (param->getIntValue(0) == stat) outOf.push_back(param);
        if (std::find(sources.begin(), sources.end(), param->getIntValue(0)) != sources.end()) into.push_back(param);
    }
    sortByShare(into);
    sortByShare(outOf);

    std::map<int, int> sourceTotal;
    std::map<int, int> inShare;
    for (BattlePassiveParam* param : into) {
        const int source = param->getIntValue(0);
        int& total = sourceTotal[source];
        if (total > 9999) continue;
        const int share = std::min(param->getIntValue(2), 10000 - total);
        total = satAdd(total, share);
        if (param->getIntValue(1) == stat) inShare[source] = satAdd(inShare[source], share);
    }
    float in = 0.0f;
    for (const auto& entry : inShare) {
        const int sourceBase = satAdd(getOwnerBaseStat(entry.first), sourceTotal[entry.first] > 9999 ? -1 : 0);
        in += applyPercent(static_cast<float>(sourceBase), static_cast<float>(entry.second) / 100.0f);
    }
    int out = 0;
    for (BattlePassiveParam* param : outOf) out = satAdd(out, std::min(param->getIntValue(2), 10000 - out));
    if (out > 0) in -= applyPercent(static_cast<float>(base), static_cast<float>(out) / 100.0f);
    return in / static_cast<float>(base) * 100.0f;
}

bool BattleUnitPassive::applyPeriodicRecovery(int turn)
{
    BattleUnit* owner = getOwner();
    if (owner == nullptr) return false;
    bool changed = false;
    engine::CCArray* params = getParamsOfType(29);
    for (unsigned int i = 0; i < params->count(); ++i) {
        BattlePassiveParam* param = paramAt(params, i);
        const int period = param->getIntValue(4);
        const bool acts = period == 0 ? turn == 0 : period == -1 ? true : turn % period == 0;
        if (!acts) continue;
        if (param->getIntValue(1) > 0) {
            const int amount = owner->rollRandom(param->getIntValue(0), param->getIntValue(1));
            if (owner->isHpLocked()) {
                changed = true;
            } else {
                const bool wasFull = owner->getHp() >= owner->getMaxHp();
                owner->setHp(std::min(owner->getMaxHp(), satAdd(owner->getHp(), amount)));
                owner->getBuffs()->removeSource(4);
                if (!wasFull) changed = true;
            }
        }
        if (param->getIntValue(3) > 0) {
            const int amount = owner->rollRandom(param->getIntValue(2), param->getIntValue(3));
            const bool wasFull = owner->getMp() >= owner->getMaxMp();
            owner->setMp(std::min(owner->getMaxMp(), satAdd(owner->getMp(), amount)));
            if (!wasFull) changed = true;
        }
    }
    return changed;
}
