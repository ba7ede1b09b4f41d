#include "Classes/battle/BattleUnit.h"

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/battle/BattleState.h"
#include "Classes/battle/params/BattleUnitBadStateList.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/params/BattleUnitPassive.h"
#include "Classes/battle/units/BattleActionStatus.h"
#include "Classes/battle/units/BattleUnitEffectList.h"
#include "Classes/util/RetainedSlot.h"
#include "Classes/util/SaturatingMath.h"
#include "Classes/util/random/XorShiftRandom.h"

#include "engine/CCArray.h"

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
    replaceRetained(m_savePower, static_cast<engine::CCObject*>(nullptr));
    replaceRetained(m_saveMagicPower, static_cast<engine::CCObject*>(nullptr));
    if (m_anime != nullptr) m_anime->setDisplayed(false);
    setAnime(nullptr);
    releaseArray(m_damagesEveryTurn);
    if (m_subAnime != nullptr) m_subAnime->setDisplayed(false);
    setSubAnime(nullptr);
    replaceRetained(m_blockingObject, static_cast<TURN_WAIT_PARAMS*>(nullptr));
    m_random.reset();
}

void BattleUnit::setDisplayZOrder(int zOrder)
{
    if (m_anime != nullptr) m_anime->setLayerZOrder(zOrder);
}

void BattleUnit::revive(int hpPercent, int mpPercent, bool ready)
{
    (void)hpPercent;
    (void)mpPercent;
    m_isKnockedOut = false;
    m_awayTurns = 0;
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

bool BattleUnit::isTargetable() const
{
    return !isDead() && m_actionState != 12 && !m_commandLock;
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
