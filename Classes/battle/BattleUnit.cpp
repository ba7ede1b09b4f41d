#include "Classes/battle/BattleUnit.h"

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/battle/BattleState.h"
#include "Classes/battle/params/BattleUnitBadStateList.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/params/BattleUnitPassive.h"
#include "Classes/battle/units/BattleActionStatus.h"
#include "Classes/battle/flow/BattleParty.h"
#include "Classes/battle/units/BattleUnitEffectList.h"
#include "Classes/battle/units/BattleUnitRecords.h"
#include "Classes/util/RetainedSlot.h"
#include "Classes/util/SaturatingMath.h"
#include "Classes/util/random/RandomNumbers.h"
#include "Classes/util/random/XorShiftRandom.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"
#include "Classes/util/LogSink.h"
#include "Classes/battle/params/BattlePassiveParam.h"

#include "engine/CCArray.h"
#include "engine/actions/CCActionManager.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"

#include <algorithm>

namespace {

engine::CCArray* newArray()
{
    auto* array = new engine::CCArray();
    array->init();
    return array;
}

void releaseArray(engine::CCArray*& array)
{
    if (array == nullptr) return;
    array->release();
    array = nullptr;
}

template <class T>
void releaseComponent(T*& component)
{
    if (component == nullptr) return;
    component->release();
    component = nullptr;
}

}  // namespace

BattleUnit::TURN_WAIT_PARAMS* BattleUnit::TURN_WAIT_PARAMS::create()
{
    auto* params = new TURN_WAIT_PARAMS();
    params->autorelease();
    return params;
}

BattleUnit::BattleUnit()
{
    // A failed creation gives back what was made so far before the failure goes on.
    try {
        m_actedOnBy = newArray();
        m_badStates = new BattleUnitBadStateList(this);
        m_effects = new BattleUnitEffectList(this);
        for (engine::CCArray*& list : m_execLists) list = newArray();
        m_actionStatus = new BattleActionStatus();
        m_passives = new BattleUnitPassive(this);
        m_buffs = new BattleUnitBuffList(this);
        for (engine::CCArray*& list : m_objectLists) list = newArray();
        m_skills = newArray();
        m_statusIconNodes = newArray();
        m_commandList = newArray();
        m_aiExecutes = newArray();
        m_hitRecords = newArray();
        m_skillTerms = newArray();
        m_avoids = newArray();
        m_turnFirstTargets = newArray();
        m_unitObject2 = newArray();
        m_guardUnits = newArray();
        m_random = std::make_unique<XorShiftRandom>();
        m_passiveLimits = newArray();
        m_execLists2 = newArray();
        m_execLists3 = newArray();
        m_aiTargets = newArray();
        m_targets = newArray();
        m_hitResultList = newArray();
        m_animeReserves = newArray();
        m_singRecovers = newArray();
        m_multiActions = newArray();
        m_multiActionLog = newArray();
        m_battleEvents = newArray();
        m_avatars = newArray();
        m_avatarColorChanges = newArray();
        m_afterImageLogs = newArray();
        m_receivedActions = newArray();
        m_receivedDamages = newArray();
        m_damagesEveryTurn = newArray();
    } catch (...) {
        releaseLists();
        throw;
    }
}

BattleUnit::~BattleUnit()
{
    releaseLists();
}

void BattleUnit::releaseLists()
{
    releaseArray(m_targets);
    if (m_buffs != nullptr) m_buffs->clear();
    releaseComponent(m_buffs);
    releaseComponent(m_badStates);
    releaseComponent(m_actionStatus);
    releaseComponent(m_passives);
    for (engine::CCArray*& list : m_objectLists) releaseArray(list);
    releaseArray(m_skills);
    releaseArray(m_statusIconNodes);
    releaseArray(m_commandList);
    releaseArray(m_aiExecutes);
    releaseArray(m_actedOnBy);
    releaseArray(m_passiveLimits);
    releaseArray(m_hitResultList);
    releaseArray(m_animeReserves);
    releaseArray(m_singRecovers);
    releaseArray(m_multiActions);
    releaseArray(m_multiActionLog);
    releaseArray(m_hitRecords);
    releaseArray(m_turnFirstTargets);
    releaseArray(m_unitObject2);
    releaseComponent(m_effects);
    releaseArray(m_execLists2);
    releaseArray(m_battleEvents);
    releaseArray(m_avatars);
    releaseArray(m_avatarColorChanges);
    releaseArray(m_execLists3);
    releaseArray(m_afterImageLogs);
    releaseArray(m_receivedActions);
    releaseArray(m_receivedDamages);
    releaseArray(m_aiTargets);
    releaseArray(m_guardUnits);
    releaseArray(m_skillTerms);
    releaseArray(m_avoids);
    for (engine::CCArray*& list : m_execLists) releaseArray(list);
    setSavePower(nullptr);
    setSaveMagicPower(nullptr);
    if (m_anime != nullptr) m_anime->setDisplayed(false);
    setAnime(nullptr);
    releaseArray(m_damagesEveryTurn);
    if (m_subAnime != nullptr) m_subAnime->setDisplayed(false);
    setSubAnime(nullptr);
    replaceRetained(m_blockingObject, static_cast<TURN_WAIT_PARAMS*>(nullptr));
    replaceRetained(m_ownedObject, static_cast<engine::CCObject*>(nullptr));
    m_random.reset();
}

void BattleUnit::setDisplayZOrder(int zOrder)
{
    if (m_anime != nullptr) m_anime->setLayerZOrder(zOrder);
}

void BattleUnit::revive(int hpPercent, int mpPercent, bool ready)
{
    m_isKnockedOut = false;
    m_awayTurns = 0;
    const int maxHp = getMaxHp();
    const int maxMp = getMaxMp();
    m_hp = std::max(1, truncToInt32(static_cast<double>(applyPercent(static_cast<float>(maxHp), static_cast<float>(hpPercent)))));
    const int mp = truncToInt32(static_cast<double>(applyPercent(static_cast<float>(maxMp), static_cast<float>(mpPercent))));
    m_mp = std::min(maxMp, satAdd(m_mp, mp));
    setActionState(ready ? 2 : 11);
}

BattleParty* BattleUnit::getOwnParty()
{
    BattleState* state = BattleState::shared();
    return getSide() == 1 ? state->getPlayerParty() : state->getEnemyParty();
}

BattleParty* BattleUnit::getOpposingParty()
{
    BattleState* state = BattleState::shared();
    return getSide() == 1 ? state->getEnemyParty() : state->getPlayerParty();
}

void BattleUnit::setBlockingObject(TURN_WAIT_PARAMS* object)
{
    replaceRetained(m_blockingObject, object);
}

void BattleUnit::setAnime(EdgeAnime* anime)
{
    replaceRetained(m_anime, anime);
}

void BattleUnit::setSubAnime(EdgeAnime* anime)
{
    replaceRetained(m_subAnime, anime);
}

void BattleUnit::addObjectToFirstList(engine::CCObject* object)
{
    m_objectLists[0]->addObject(object);
}

void BattleUnit::setActionState(int state)
{
    m_actionState = state;
    if (state == 13 || state == 14 || state == 40 || state == 41)
        BattleState::shared()->trace(BattleTraceKind::ActionState, this, state);
}

void BattleUnit::setBaseStats(int hp, int mp, int atk, int def, int special)
{
    m_baseHp = hp;
    m_baseMp = mp;
    m_baseAtk = atk;
    m_baseDef = def;
    m_baseSpecial = special;
}

void BattleUnit::setAddStats(int addHp, int extHp, int addMp, int extMp, int addAtk, int extAtk, int addDef, int extDef)
{
    m_addHp = addHp;
    m_extHp = extHp;
    m_addMp = addMp;
    m_extMp = extMp;
    m_addAtk = addAtk;
    m_extAtk = extAtk;
    m_addDef = addDef;
    m_extDef = extDef;
}

engine::CCRect BattleUnit::getRect(bool unadjusted)
{
    (void)unadjusted;
    const engine::CCPoint& position = getPosition();
    const engine::CCSize& size = getContentSize();
    return engine::CCRect(position.x, position.y, size.width, size.height);
}

engine::CCRect BattleUnit::getHeadRect()
{
    const engine::CCRect rect = getRect(false);
    const float w = rect.size.width;
    const float h = rect.size.height;
    return engine::CCRect(rect.origin.x + w / 4.0f, rect.origin.y + h * 3.0f / 4.0f, w / 2.0f, h / 4.0f);
}

int BattleUnit::getAilmentResistance(int kind) const
{
    (void)kind;
    return 0;
}

int BattleUnit::getOwnAilmentResistance(int kind) const
{
    return getAilmentResistanceTotal(kind);
}

int BattleUnit::getAilmentLandingChance(int kind, BattleUnit* target, int chance)
{
    const float own = static_cast<float>(target->getOwnAilmentResistance(kind));
    int resist = truncToInt32(static_cast<double>(own + target->getBuffs()->getAilmentResistance(kind)));
    const std::vector<int> growth = tokenizeToInts(target->getResistGrowthText(), ",");
    if (growth.size() >= 2)
        resist = std::min(growth[1], satAdd(resist, satMul(target->getAilmentHitCount(kind), growth[0])));
    const float c = static_cast<float>(chance);
    const float reduced = c - applyPercent(c, static_cast<float>(resist));
    return std::max(0, truncToInt32(static_cast<double>(reduced)));
}

bool BattleUnit::rollAilment(BattleUnit* attacker, int kind, BattleUnit* target, int chance)
{
    if (attacker == nullptr || target == nullptr) return false;
    return attacker->rollRandom(1, 100) <= getAilmentLandingChance(kind, target, chance);
}

void BattleUnit::inflictAilment(int kind, int turns, int effectDelay, BattleUnit* caster)
{
    if (m_badStates->hasAilment(kind)) return;
    if (caster != nullptr && caster != this && caster->getSide() == getSide()) return;
    const bool disabling = kind == 3 || kind == 5 || kind == 6 || kind == 8;
    if (disabling && isOwnSideTurn() && m_actionState != 2 && m_actionState != 11) {
        BattleEventData* event = BattleEventData::create();
        event->from = caster;
        event->to = this;
        event->kind = 4;
        event->text = std::to_string(kind) + "~" + std::to_string(turns) + "~";
        m_battleEvents->addObject(event);
        return;
    }
    // The counters exist for kinds 1 to 8; the hex and unknown kinds are not counted.
    if (kind >= 1 && kind <= 8) setAilmentHitCount(kind, satAdd(getAilmentHitCount(kind), 1));
    m_badStates->addAilment(kind, turns, effectDelay, caster, true);
    if (kind == 3 || kind == 4 || kind == 5 || kind == 6 || kind == 8) endSong();
}

bool BattleUnit::hasAnyAilment() const
{
    return m_badStates->hasAnyAilment();
}

void BattleUnit::removeAilment(int kind)
{
    m_badStates->removeAilment(kind);
}

void BattleUnit::clearAilments()
{
    m_badStates->clearAilments();
}

void BattleUnit::restoreBuffs(const std::string& text)
{
    m_buffs->restore(this, text);
}

BattleUnitBuff* BattleUnit::grantBuff(int kind, int source, const std::string& valuesText, int turns, int effectDelay,
                                      int groupKey, BattleUnit* grantingUnit)
{
    return m_buffs->addBuff(kind, source, valuesText, turns, effectDelay, groupKey, grantingUnit, true);
}

void BattleUnit::checkHpThresholdPassives()
{
    if (isDead()) return;
    engine::CCArray* params = m_passives->getParamsOfType(4);
    for (unsigned int i = 0; i < params->count(); ++i) {
        auto* param = static_cast<BattlePassiveParam*>(params->objectAtIndex(i));
        const float pct = calcPercentage(static_cast<float>(getMaxHp()), static_cast<float>(getHp()));
        const std::string key = std::to_string(param->getIntValue(0)) + "_" + std::to_string(i);
        PassiveLimitData* record = findPassiveLimit(4, key);
        const float threshold = static_cast<float>(param->getIntValue(3));
        const int condition = param->getIntValue(4);
        const bool holds = (condition == 0 && pct < threshold) || (condition == 1 && pct >= threshold);
        if (!holds) {
            if (record != nullptr) record->setArmed(1);
            continue;
        }
        if (record != nullptr && (record->isArmed() == 0 || record->getUseCount() >= param->getIntValue(2))) continue;
        if (record == nullptr) {
            record = PassiveLimitData::create();
            record->setPassiveType(4);
            record->setKey(key);
            m_passiveLimits->addObject(record);
        }
        record->setUseCount(satAdd(record->getUseCount(), 1));
        record->setArmed(0);
        std::string values;
        for (const std::string& item : tokenize(param->getValues().size() > 1 ? param->getValues()[1] : "", "&")) {
            if (!values.empty()) values += ',';
            values += item;
        }
        grantBuff(param->getIntValue(0), 3, values, param->getIntValue(5), 10, 0, nullptr);
    }
}

BattleUnit::PassiveLimitData* BattleUnit::findPassiveLimit(int passiveType, const std::string& key) const
{
    for (unsigned int i = 0; i < m_passiveLimits->count(); ++i) {
        auto* record = static_cast<PassiveLimitData*>(m_passiveLimits->objectAtIndex(i));
        if (record->getPassiveType() == passiveType && record->getKey() == key) return record;
    }
    return nullptr;
}

void BattleUnit::restorePassiveLimits(const std::string& text)
{
    m_passiveLimits->removeAllObjects();
    for (const std::string& entry : tokenize(text, "&")) {
        const std::vector<std::string> fields = tokenize(entry, ":");
        if (fields.size() < 4) {
            LogSink::write("passive limit record skipped: " + std::to_string(fields.size()) + " fields");
            continue;
        }
        PassiveLimitData* record = PassiveLimitData::create();
        record->setPassiveType(StrToInt(fields[0]));
        record->setKey(fields[1]);
        record->setUseCount(StrToInt(fields[2]));
        record->setArmed(StrToInt(fields[3]));
        m_passiveLimits->addObject(record);
    }
}

void BattleUnit::markStateLists()
{
    m_buffs->markAll();
    m_badStates->markAll();
}

void BattleUnit::tickStateLists()
{
    m_buffs->tickTurns();
    m_badStates->tickTurns();
}

void BattleUnit::onBuffAdded(BattleUnitBuff* buff)
{
    if (buff->getKind() == 61 && m_buffs->hasActiveKind(48)) endSong();
}

void BattleUnit::onBuffDeactivated(BattleUnitBuff* buff)
{
    const int kind = buff->getKind();
    if (kind == 215) m_buffs->removeKind(215);
    if (kind == 49 || kind == 50) clampHpMp();
}

void BattleUnit::endSong()
{
    if (!m_buffs->hasActiveKind(48)) return;
    if (BattleParty* party = getOwnParty()) {
        for (int i = 0; i < party->getUnitCount(); ++i) {
            BattleUnit* member = party->getUnit(i);
            if (member == nullptr) continue;
            engine::CCArray* granted = engine::CCArray::create();
            engine::CCArray* buffs = member->getBuffs()->getBuffs();
            for (unsigned int j = 0; j < buffs->count(); ++j) {
                auto* buff = static_cast<BattleUnitBuff*>(buffs->objectAtIndex(j));
                if (buff->getSource() == 5 && buff->getGrantingUnit() == this) granted->addObject(buff);
            }
            member->getBuffs()->removeBuffs(granted);
        }
    }
    m_buffs->removeKind(48);
}

int BattleUnit::getIndexedBonus(int index) const
{
    int bonus = 0;
    if (m_buffs->hasActiveKind(95 + index))
        bonus = satAdd(bonus, truncToInt32(static_cast<double>(m_buffs->getTotal(95 + index, 0))));
    if (index >= 0 && index <= 3) bonus = satAdd(bonus, m_passives->getStatDownResistance(index));
    return bonus;
}

bool BattleUnit::rollPercent(int chance)
{
    return m_random->nextInRange(1, 100) <= chance;
}

bool BattleUnit::isOwnSideTurn()
{
    return BattleState::shared()->getActiveSide() == getSide();
}

void BattleUnit::setOwnedObject(engine::CCObject* object)
{
    replaceRetained(m_ownedObject, object);
}

void BattleUnit::setSavePower(SavePowerData* record)
{
    replaceRetained(m_savePower, record);
}

void BattleUnit::setSaveMagicPower(SaveMagicPowerData* record)
{
    replaceRetained(m_saveMagicPower, record);
}

void BattleUnit::chargePhysicalPower(int amount, int cap, int rate, int skillId)
{
    if (m_savePower != nullptr && m_savePower->getSkillId() != skillId) setSavePower(nullptr);
    if (m_savePower == nullptr) setSavePower(SavePowerData::create());
    m_savePower->charge(amount, cap, rate, skillId);
}

void BattleUnit::chargeMagicPower(int amount, int cap, int rate, int skillId)
{
    if (m_saveMagicPower == nullptr) setSaveMagicPower(SaveMagicPowerData::create());
    m_saveMagicPower->charge(amount, cap, rate, skillId);
}

int BattleUnit::getPhysicalPowerValue() const
{
    return m_savePower != nullptr ? m_savePower->getValue() : 0;
}

int BattleUnit::getMagicPowerValue() const
{
    return m_saveMagicPower != nullptr ? m_saveMagicPower->getValue() : 0;
}

void BattleUnit::endTurnChargeRecords()
{
    if (m_savePower != nullptr) {
        if (m_savePower->isActive())
            m_savePower->setActive(false);
        else
            setSavePower(nullptr);
    }
    if (m_saveMagicPower != nullptr && !m_saveMagicPower->isActive()) setSaveMagicPower(nullptr);
}

int BattleUnit::applyPhysicalChargeToDef(int def) const
{
    return m_savePower != nullptr ? m_savePower->applyToStat(def) : def;
}

int BattleUnit::applyMagicChargeToMnd(int mnd) const
{
    return m_saveMagicPower != nullptr ? m_saveMagicPower->applyToStat(mnd) : mnd;
}

void BattleUnitChargeRecord::charge(int amount, int cap, int rate, int skillId)
{
    m_value = std::min(cap, satAdd(m_value, amount));
    m_statRate = rate > 0 ? -rate : rate;
    m_skillId = skillId;
    m_active = true;
}

int BattleUnitChargeRecord::applyToStat(int stat) const
{
    if (!m_active) return stat;
    const float s = static_cast<float>(stat);
    return truncToInt32(s + applyPercent(s, static_cast<float>(m_statRate)));
}

std::vector<engine::CCArray*> BattleUnit::getAllLists() const
{
    return {m_targets,         m_objectLists[0],     m_objectLists[1],  m_objectLists[2],   m_skills,
            m_statusIconNodes, m_commandList,        m_aiExecutes,      m_actedOnBy,        m_passiveLimits,
            m_hitResultList,   m_animeReserves,      m_singRecovers,    m_multiActions,     m_multiActionLog,
            m_hitRecords,      m_turnFirstTargets,   m_unitObject2,     m_execLists2,       m_battleEvents,
            m_avatars,         m_avatarColorChanges, m_execLists3,      m_afterImageLogs,   m_receivedActions,
            m_receivedDamages, m_aiTargets,          m_guardUnits,      m_skillTerms,       m_avoids,
            m_execLists[0],    m_execLists[1],       m_damagesEveryTurn};
}

void BattleUnit::reseedRandom()
{
    XorShiftRandom& battle = BattleState::shared()->getRandom();
    for (int i = 0; i < 512; ++i) battle.next();
    const std::uint32_t* words = battle.getState();
    m_random->setState(words[0], words[1], words[2], words[3]);
}

int BattleUnit::rollRandom(int min, int max)
{
    return m_random->nextInRange(min, max);
}

bool BattleUnit::rollChance(int rate, int range)
{
    return m_random->nextInRange(1, range) <= rate;
}

float BattleUnit::rollRandomFloat(float low, float high)
{
    const int draw = m_random->nextInRange(truncToInt32(static_cast<double>(low) * 100.0),
                                           truncToInt32(static_cast<double>(high) * 100.0));
    return static_cast<float>(draw) / 100.0f;
}

float BattleUnit::getElementAffinity(int attackElement, int targetElement)
{
    // Per attack element: the element it is strong against and the one it is weak against
    // (0: none).
    struct Affinity {
        int attack, strong, weak;
    };
    static constexpr Affinity table[] = {{1, 10, 4}, {3, 4, 10}, {4, 1, 3}, {10, 3, 1}, {7, 8, 0}, {8, 7, 0}};
    for (const Affinity& row : table) {
        if (row.attack != attackElement) continue;
        if (row.strong == targetElement) return 1.5f;
        if (row.weak != 0 && row.weak == targetElement) return 0.5f;
    }
    return 1.0f;
}

void setBattleUnitsDisplayed(engine::CCArray* units, bool displayed)
{
    if (units == nullptr)
        return;
    engine::CCObject* object = nullptr;
    CCARRAY_FOREACH(units, object)
    {
        auto* unit = dynamic_cast<BattleUnit*>(object);
        if (unit != nullptr && unit->getAnime() != nullptr)
            unit->getAnime()->setDisplayed(displayed);
    }
}

bool isPlayerSideUnit(BattleUnit* unit)
{
    return unit != nullptr && unit->getSide() == 1;
}

void setSelectedUnit(BattleParty* holder, BattleUnit* unit)
{
    if (holder == nullptr || unit == holder->getSelectedUnit()) return;
    if (unit == nullptr) {
        holder->setSelectedUnit(nullptr);
        return;
    }
    if (unit->canActNow()) holder->setSelectedUnit(unit);
}

engine::CCObject* pickRandomFromGroups(engine::CCDictionary* dictionary)
{
    if (dictionary == nullptr || dictionary->count() == 0) return nullptr;
    engine::CCArray* keys = dictionary->allKeys();
    if (keys == nullptr || keys->count() == 0) return nullptr;
    const int keyIndex = randomInRange(0, static_cast<int>(keys->count()) - 1);
    engine::CCObject* key = keys->objectAtIndex(static_cast<unsigned int>(keyIndex));
    engine::CCObject* value = nullptr;
    if (auto* text = dynamic_cast<engine::CCString*>(key))
        value = dictionary->objectForKey(text->getCString());
    else if (auto* number = dynamic_cast<engine::CCInteger*>(key))
        value = dictionary->objectForIntKey(number->getValue());
    auto* group = dynamic_cast<engine::CCArray*>(value);
    if (group == nullptr || group->count() == 0) return nullptr;
    const int index = randomInRange(0, static_cast<int>(group->count()) - 1);
    return group->objectAtIndex(static_cast<unsigned int>(index));
}
