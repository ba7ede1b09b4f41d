// The unit's status values: base values, own parts with their modifiers, the six current
// values, HP and MP changes and the resistance totals. Nothing here is stored: every read
// computes afresh, so a change of equipment, buff, passive, ailment, charge or action status
// shows in the next read. Percentages work on 32-bit floats (applyPercent) and every float is
// truncated through truncToInt32, every integer sum saturates: large monster bases with several
// +300 % terms clamp instead of wrapping.

#include "Classes/battle/BattleUnit.h"

#include "Classes/battle/params/BattleUnitBadStateList.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/params/BattleUnitPassive.h"
#include "Classes/battle/params/DamageParam.h"
#include "Classes/battle/units/BattleActionStatus.h"
#include "Classes/battle/units/BattleUnitOperations.h"
#include "Classes/battle/units/BattleUnitRecords.h"
#include "Classes/unit/EquipItemMst.h"
#include "Classes/util/SaturatingMath.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <algorithm>

namespace {

// trunc(base + applyPercent(base, percent)) in floats.
int raiseByPercent(int base, float percent)
{
    const float b = static_cast<float>(base);
    return truncToInt32(static_cast<double>(b + applyPercent(b, percent)));
}

// trunc(applyPercent(base, percent)).
int percentOf(int base, float percent)
{
    return truncToInt32(static_cast<double>(applyPercent(static_cast<float>(base), percent)));
}

// trunc(flat + applyPercent(base, percent)) in floats: the fraction of the percentage term is
// dropped only after the sum, so 55 lowered by 10 % gives 49.
int addPercentOf(int flat, int base, float percent)
{
    return truncToInt32(static_cast<double>(static_cast<float>(flat) + applyPercent(static_cast<float>(base), percent)));
}

// The record's stat index (HP, MP, ATK, DEF, INT, MND) of an equipment stat type; -1 for none.
int equipStatIndex(int statType)
{
    switch (statType) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 5;
    case 6: return 4;
    default: return -1;
    }
}

}  // namespace

int BattleUnit::getBaseHp() const
{
    return satAdd(satAdd(m_baseHp, m_addHp), m_extHp);
}

int BattleUnit::getBaseMp() const
{
    return satAdd(satAdd(m_baseMp, m_addMp), m_extMp);
}

int BattleUnit::getBaseAtk() const
{
    return satAdd(satAdd(m_baseAtk, m_addAtk), m_extAtk);
}

int BattleUnit::getBaseDef() const
{
    return satAdd(satAdd(m_baseDef, m_addDef), m_extDef);
}

int BattleUnit::getBaseInt() const
{
    return satAdd(satAdd(m_baseInt, m_addInt), m_extInt);
}

int BattleUnit::getBaseMnd() const
{
    return satAdd(satAdd(m_baseMnd, m_addMnd), m_extMnd);
}

int BattleUnit::getBerserkPercent() const
{
    BattleUnitBuff* berserk = m_buffs->getActiveBuff(53);
    return berserk != nullptr ? truncToInt32(static_cast<double>(m_buffs->getTotal(53, 0))) : 0;
}

int BattleUnit::sumEquipStat(int statType) const
{
    const int index = equipStatIndex(statType);
    if (index < 0) return 0;
    int sum = 0;
    for (int id : m_equipIds) {
        if (id == 0) continue;
        if (const EquipItemMst* item = EquipItemMstList::shared()->getEquipItem(id)) sum = satAdd(sum, item->getStat(index));
    }
    return sum;
}

int BattleUnit::getOwnHp(bool useBuffs, bool usePassives) const
{
    const int base = getTotalHp();
    float percent = 0.0f;
    if (usePassives) percent += static_cast<float>(m_passives->sumHpPercent()) + m_passives->getHpConversion();
    if (useBuffs) percent += static_cast<float>(m_buffs->sumMaxHpPercent());
    const int flat = useBuffs ? m_buffs->sumMaxHpFlat() : 0;
    return floorStat(0, addPercentOf(satAdd(base, flat), base, percent));
}

int BattleUnit::getOwnMp(bool useBuffs, bool usePassives) const
{
    const int base = getTotalMp();
    float percent = 0.0f;
    if (usePassives) percent += static_cast<float>(m_passives->sumMpPercent()) + m_passives->getMpConversion();
    if (useBuffs) percent += static_cast<float>(m_buffs->sumMaxMpPercent());
    const int flat = useBuffs ? m_buffs->sumMaxMpFlat() : 0;
    return floorStat(1, addPercentOf(satAdd(base, flat), base, percent));
}

int BattleUnit::getOwnAtk(bool useBuffs, bool usePassives, bool useExtra) const
{
    const BattleActionStatus::Modifiers& action = m_actionStatus->values();
    if (action.atkOverride >= 0) return action.atkOverride;
    float passivePercent = static_cast<float>(m_passives->sumAtkPercent());
    // The unarmed passive counts only while no weapon is held.
    if (m_passives->hasType(19) && isUnarmed()) passivePercent += m_passives->sumOfType(19, 0, 0);
    const OwnStatTerms terms{getTotalAtk(),
                             truncToInt32(static_cast<double>(action.atkFlat)),
                             action.atkPercent,
                             m_buffs->sumAtkPercent(),
                             passivePercent,
                             m_passives->getAtkConversion(),
                             m_buffs->sumAtkFlat(),
                             static_cast<float>(getBerserkPercent())};
    return ownStat(terms, useBuffs, usePassives, useExtra, 2);
}

int BattleUnit::getOwnDef(bool useBuffs, bool usePassives, bool useExtra) const
{
    const BattleActionStatus::Modifiers& action = m_actionStatus->values();
    const OwnStatTerms terms{getTotalDef(), action.defFlat, static_cast<float>(action.defPercent),
                             m_buffs->sumDefPercent(), static_cast<float>(m_passives->sumDefPercent()),
                             m_passives->getDefConversion(), m_buffs->sumDefFlat(), 0.0f};
    return ownStat(terms, useBuffs, usePassives, useExtra, 3);
}

int BattleUnit::getOwnInt(bool useBuffs, bool usePassives, bool useExtra) const
{
    const BattleActionStatus::Modifiers& action = m_actionStatus->values();
    const float actionPercent = static_cast<float>(action.intPercent) + static_cast<float>(action.intPercent2);
    const OwnStatTerms terms{getTotalInt(), action.intFlat, actionPercent,
                             m_buffs->sumIntPercent(), static_cast<float>(m_passives->sumIntPercent()),
                             m_passives->getIntConversion(), m_buffs->sumIntFlat(), 0.0f};
    return ownStat(terms, useBuffs, usePassives, useExtra, 4);
}

int BattleUnit::getOwnMnd(bool useBuffs, bool usePassives, bool useExtra) const
{
    const BattleActionStatus::Modifiers& action = m_actionStatus->values();
    const OwnStatTerms terms{getTotalMnd(), action.mndFlat, static_cast<float>(action.mndPercent),
                             m_buffs->sumMndPercent(), static_cast<float>(m_passives->sumMndPercent()),
                             m_passives->getMndConversion(), m_buffs->sumMndFlat(), 0.0f};
    return ownStat(terms, useBuffs, usePassives, useExtra, 5);
}

int BattleUnit::ownStat(const OwnStatTerms& terms, bool useBuffs, bool usePassives, bool useExtra, int floorKind) const
{
    int flat = terms.total;
    float percent = 0.0f;
    if (useBuffs && usePassives && useExtra) {
        flat = satAdd(flat, terms.actionFlat);
        percent += terms.actionPercent;
    }
    if (useBuffs) percent += static_cast<float>(terms.buffPercent);
    if (usePassives) {
        percent += terms.passivePercent;
        if (useExtra) percent += terms.conversion;
    }
    if (m_badStates->hasAilment(7)) percent -= 10.0f;
    percent += terms.extraPercent;
    // The percentage applies to the base value alone, not to the flat additions.
    int value = addPercentOf(flat, terms.total, percent);
    if (useBuffs) value = satAdd(value, terms.buffFlat);
    return floorStat(floorKind, value);
}

int BattleUnit::getMaxHp() const
{
    const int equip = sumEquipStat(1);
    int total = raiseByPercent(equip, static_cast<float>(getWeaponPassiveRate(0)));
    total = satAdd(total, getBeastHpShare());
    total = satAdd(total, getOwnHp(false, true));
    total = satAdd(total, getEventBonusHp());
    total = raiseByPercent(total, static_cast<float>(m_buffs->sumMaxHpPercent()));
    return satAdd(total, m_buffs->sumMaxHpFlat());
}

int BattleUnit::getMaxMp() const
{
    const int equip = sumEquipStat(2);
    int total = raiseByPercent(equip, static_cast<float>(getWeaponPassiveRate(1)));
    total = satAdd(total, getBeastMpShare());
    total = satAdd(total, getOwnMp(false, true));
    total = satAdd(total, getEventBonusMp());
    total = raiseByPercent(total, static_cast<float>(m_buffs->sumMaxMpPercent()));
    return satAdd(total, m_buffs->sumMaxMpFlat());
}

int BattleUnit::calcAtk(int equipAtk) const
{
    const int percent = std::min(satAdd(getWeaponMasteryPercent(), getEquipBonusPercent(2)), 300);
    int total = raiseByPercent(equipAtk, static_cast<float>(percent));
    total = satAdd(total, getBeastAtkShare());
    total = satAdd(total, getOwnAtk(true, true, true));
    return satAdd(total, getAtkBonus());
}

int BattleUnit::getDef() const
{
    int total = raiseByPercent(sumEquipStat(4), static_cast<float>(getEquipBonusPercent(4)));
    total = satAdd(total, getBeastDefShare());
    total = satAdd(total, getOwnDef(true, true, true));
    total = satAdd(total, getDefBonus());
    return applyPhysicalChargeToDef(total);
}

int BattleUnit::getInt() const
{
    const int override = m_actionStatus->values().intOverride;
    if (override >= 0) return override;
    int total = raiseByPercent(sumEquipStat(6), static_cast<float>(getEquipBonusPercent(3)));
    total = satAdd(total, getBeastIntShare());
    total = satAdd(total, getOwnInt(true, true, true));
    return satAdd(total, getIntBonus());
}

int BattleUnit::getMnd() const
{
    int total = raiseByPercent(sumEquipStat(5), static_cast<float>(getEquipBonusPercent(5)));
    total = satAdd(total, getBeastMndShare());
    total = satAdd(total, getOwnMnd(true, true, true));
    total = satAdd(total, getMndBonus());
    return applyMagicChargeToMnd(total);
}

int BattleUnit::getCompositeValue() const
{
    const float mixed = static_cast<float>(static_cast<double>(getInt()) * 0.01 + static_cast<double>(getMnd()) * 0.02);
    return truncToInt32(static_cast<double>(mixed + static_cast<float>(getTotalHp()) * 0.0625f));
}

int BattleUnit::calcStatScaledValue(int statType, int divisor, int rate)
{
    int stat = 0;
    switch (statType) {
    case 2: stat = getAtk(); break;
    case 3: stat = getDef(); break;
    case 4: stat = getInt(); break;
    case 5: stat = getMnd(); break;
    default: break;
    }
    if (stat < 2) stat = 1;
    const float roll = static_cast<float>(rollRandom(85, 100));
    // A divisor of 0 would divide by zero: it counts as 1, as a negative one does.
    const float by = divisor > 0 ? static_cast<float>(divisor) : 1.0f;
    const float value = roll * (static_cast<float>(rate) / 100.0f * static_cast<float>(stat)) / 100.0f / by;
    return truncToInt32(static_cast<double>(value));
}

DamageParam* BattleUnit::calcMagicDamage(BattleUnit* target, bool applyTypeAdjust, int rate)
{
    DamageParam* param = DamageParam::create();
    const float power = static_cast<float>(getInt());
    float mnd = target != nullptr ? static_cast<float>(target->getMnd()) : 1.0f;
    if (m_mndPiercePercent >= 1) mnd -= applyPercent(mnd, static_cast<float>(m_mndPiercePercent));
    if (target != nullptr)
        mnd += applyPercent(mnd, static_cast<float>(target->getBuffs()->sumMagicMndPercent()));
    // A target without MND left counts as MND 1.
    if (!(mnd > 0.0f)) mnd = 1.0f;
    const float bonus = static_cast<float>(m_damageRate) / 100.0f + 1.0f;
    const float roll = static_cast<float>(rollRandom(85, 100));
    float damage = roll * (static_cast<float>(rate) / 100.0f * power * power * bonus / mnd) / 100.0f;
    damage += applyPercent(damage, m_actionStatus->values().magicDamagePercent);
    if (applyTypeAdjust && getUnitKind() == 6) {
        const int percent = clampPercentRange(truncToInt32(static_cast<double>(m_passives->sumOfType(68, 0, 0))));
        if (percent > 0) damage += applyPercent(damage, static_cast<float>(percent));
        if (percent < 0) damage -= applyPercent(damage, static_cast<float>(-percent));
    }
    param->setDamage(truncToInt32(static_cast<double>(damage)));
    return param;
}

bool BattleUnit::healHp(int amount)
{
    if (m_hpLocked) return true;
    const int maximum = getMaxHp();
    const int before = m_hp;
    m_hp = std::min(maximum, satAdd(m_hp, amount));
    // A heal ends the buffs that last until the unit is healed.
    m_buffs->removeSource(4);
    return before != maximum;
}

bool BattleUnit::healMp(int amount)
{
    const int maximum = getMaxMp();
    const int before = m_mp;
    m_mp = std::min(maximum, satAdd(m_mp, amount));
    return before != maximum;
}

void BattleUnit::clampHpMp()
{
    m_hp = std::min(m_hp, getMaxHp());
    m_mp = std::min(m_mp, getMaxMp());
}

void BattleUnit::consumeMp(int cost, bool silent)
{
    m_mp = std::max(toInt32(static_cast<std::int64_t>(m_mp) - cost), 0);
    if (!silent) revalidateCommand();
}

bool BattleUnit::isHpLow() const
{
    if (m_hp <= 0) return false;
    return calcPercentage(static_cast<float>(getMaxHp()), static_cast<float>(m_hp)) <= 25.0f;
}

void BattleUnit::takeStockA(int n)
{
    m_stockA = std::max(toInt32(static_cast<std::int64_t>(m_stockA) - n), 0);
    m_stockAUsed = satAdd(m_stockAUsed, 1);
}

void BattleUnit::takeStockB(int n)
{
    m_stockB = std::max(toInt32(static_cast<std::int64_t>(m_stockB) - n), 0);
    m_stockBUsed = satAdd(m_stockBUsed, 1);
}

int BattleUnit::getMpRegenFromPassives() const
{
    const float percent = std::clamp(m_passives->sumOfType(32, 0, 0), 0.0f, 100.0f);
    return percentOf(getMaxMp(), percent);
}

int BattleUnit::getEquipElementResistance(int element) const
{
    int sum = 0;
    for (int id : m_equipIds)
        if (const EquipItemMst* item = id != 0 ? EquipItemMstList::shared()->getEquipItem(id) : nullptr)
            sum = satAdd(sum, item->getElementResistance(element));
    return sum;
}

int BattleUnit::getEquipAilmentResistance(int ailment) const
{
    int sum = 0;
    for (int id : m_equipIds)
        if (const EquipItemMst* item = id != 0 ? EquipItemMstList::shared()->getEquipItem(id) : nullptr)
            sum = satAdd(sum, item->getAilmentResistance(ailment));
    return sum;
}

int BattleUnit::getElementResistanceTotal(int element) const
{
    int total = getElementResistance(element);
    total = satAdd(total, getBeastElementResistance(element));
    total = satAdd(total, getEquipElementResistance(element));
    total = satAdd(total, m_passives->getElementResistance(element));
    return satAdd(total, m_buffs->sumElementResist(element));
}

int BattleUnit::getAilmentResistanceTotal(int ailment) const
{
    int total = getAilmentResistance(ailment);
    total = satAdd(total, getBeastAilmentResistance(ailment));
    total = satAdd(total, getEquipAilmentResistance(ailment));
    total = satAdd(total, m_passives->getAilmentResistance(ailment));
    return std::clamp(total, -100, 100);
}
