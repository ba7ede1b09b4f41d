#include "Classes/battle/BattleState.h"

#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleUnit.h"
#include "Classes/battle/flow/BattleParty.h"
#include "Classes/battle/params/BattleUnitBadStateList.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/params/BattleUnitPassive.h"
#include "Classes/util/MainThread.h"
#include "Classes/util/SaturatingMath.h"

#include <climits>

BattleState* BattleState::shared()
{
    ASSERT_MAIN_THREAD("BattleState::shared");
    static BattleState* state = new BattleState();
    return state;
}

BattleScene* BattleState::getBattleScene() const
{
    return m_battleManager != nullptr ? m_battleManager->getBattleScene() : nullptr;
}

BattleParty* BattleState::getPlayerParty() const
{
    return m_battleManager != nullptr ? m_battleManager->getPlayerParty() : nullptr;
}

BattleParty* BattleState::getEnemyParty() const
{
    return m_battleManager != nullptr ? m_battleManager->getEnemyParty() : nullptr;
}

void BattleState::advanceMissionTimer()
{
    m_secondTick = false;
    if (m_timeLeft <= 0) return;
    const int left = m_timeLeft;
    const int elapsed = m_timeElapsed;
    if (left <= 15) {
        // The last partial step counts only what was left.
        m_timeLeft = 0;
        m_timeElapsed = elapsed + left;
    } else {
        m_timeLeft = left - 16;
        m_timeElapsed = elapsed + 16;
    }
    if (m_timeElapsed % 960 == 0) m_secondTick = true;
}

engine::ccColor3B BattleState::getTimeColour() const
{
    return m_timeLeft > 60000 ? engine::ccc3(255, 255, 255) : engine::ccc3(255, 0, 0);
}

void BattleState::applyAutoBattleCarry(int option)
{
    const bool carry = m_autoBattleCarry;
    const bool autoBattle = m_autoBattle;
    m_autoBattleCarry = false;
    m_autoBattle = false;
    const bool laterBattle = m_battleStartCount > 1;
    const bool restore = (option == 0 && laterBattle && carry && autoBattle) || (option == 1 && laterBattle) || option == 2;
    if (restore) {
        m_autoBattleCarry = carry;
        m_autoBattle = carry;
    }
}

void BattleState::clearForExit()
{
    m_battleManager = nullptr;
    m_autoBattle = false;
    m_startValue = 0;
    m_scenarioBattleId = 0;
    m_scenarioFlag = false;
    m_waveFlag = false;
    m_scenarioFlag2 = false;
    m_scenarioValue = 0;
    m_frameCount = 0;
    m_activeSide = 0;
    m_turnCount = 0;
    m_displayTurn = 0;
    m_skipBattleRequest = 0;
    if (getRandomSourceHook() == &m_streamHook) setRandomSourceHook(nullptr);
}

void BattleState::clearReturnState()
{
    m_keepState = 0;
    m_waveIndex = 0;
    m_battleNumber = 0;
    m_stateFlags = false;
}

void BattleState::startMissionTimer()
{
    m_timeLeft = 0;
    m_timeElapsed = 0;
    TimeMissionMst* record = TimeMissionMstList::shared()->find(m_missionId);
    setTimeLimit(record);
    if (record != nullptr) m_timeLeft = satMul(record->getTimeLimit(), 1000);
}

void BattleState::seedBattle(std::uint64_t seed)
{
    ASSERT_MAIN_THREAD("BattleState::seedBattle");
    SplitMix64 sequence{seed};
    std::uint32_t words[4];
    fillNonZeroWords(sequence, words);
    m_random.setState(words[0], words[1], words[2], words[3]);
    m_sysStream.seed(sequence.next());
    m_osStream.seed(sequence.next());

    // What the battle begin sets, so nothing of the previous battle carries into this one.
    m_turnCount = 1;
    m_displayTurn = 1;
    m_activeSide = 1;
    m_frameCount = 0;
    m_skipBattleRequest = 0;
    m_continueMarker = 0;

    setRandomSourceHook(&m_streamHook);
}

void BattleState::seedBattleFromSystem()
{
    // The seed comes from the process-wide source, never from the previous battle's stream.
    if (getRandomSourceHook() == &m_streamHook) setRandomSourceHook(nullptr);
    seedBattle(static_cast<std::uint32_t>(randomInt(INT_MIN, INT_MAX)));
}

bool BattleState::areStreamsInstalled() const
{
    return getRandomSourceHook() == &m_streamHook;
}

void BattleState::emitTrace(BattleTraceKind kind, const BattleUnit* unit, int a, int b, int c, const char* text)
{
    BattleTraceEvent event;
    event.frame = m_frameCount;
    event.kind = kind;
    if (unit != nullptr) {
        event.side = const_cast<BattleUnit*>(unit)->getSide();
        event.partyIndex = unit->getPartyIndex();
    }
    event.a = a;
    event.b = b;
    event.c = c;
    if (text != nullptr) event.text = text;
    m_traceObserver->onBattleEvent(event);
}

void BattleState::traceBattleEnd(int result)
{
    if (m_traceObserver == nullptr) return;
    trace(BattleTraceKind::BattleEnd, nullptr, result);
    m_traceObserver->onFinalStateHash(m_frameCount, computeStateHash());
}

namespace {

// FNV-1a, 64 bits, fed word by word in little-endian byte order.
class StateHasher {
public:
    void add(std::uint64_t value, int bytes = 4)
    {
        for (int i = 0; i < bytes; ++i) {
            m_hash ^= (value >> (8 * i)) & 0xFFu;
            m_hash *= 0x100000001B3ull;
        }
    }
    void addWords(const std::uint32_t* words)
    {
        for (int i = 0; i < 4; ++i) add(words[i]);
    }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325ull;
};

void hashParty(StateHasher& hasher, BattleParty* party)
{
    if (party == nullptr) {
        hasher.add(0xFFFFFFFFu);
        return;
    }
    const int count = party->getUnitCount();
    hasher.add(static_cast<std::uint32_t>(count));
    for (int i = 0; i < party->getUnitCount(); ++i) {
        BattleUnit* unit = party->getUnit(i);
        hasher.add(static_cast<std::uint32_t>(unit->getSide()));
        hasher.add(static_cast<std::uint32_t>(unit->getPartyIndex()));
        hasher.add(static_cast<std::uint32_t>(unit->getHp()));
        hasher.add(static_cast<std::uint32_t>(unit->getMp()));
        hasher.add(static_cast<std::uint32_t>(unit->getLbGauge()));
        hasher.add(static_cast<std::uint32_t>(unit->getActionState()));
        hasher.add(unit->getBuffs()->getCount());
        hasher.add(unit->getBadStates()->getCount());
        hasher.add(unit->getPassives()->getCount());
        hasher.add(static_cast<std::uint32_t>(unit->getAwayTurns()));
        hasher.addWords(unit->getRandom()->getState());
    }
}

}  // namespace

std::uint64_t BattleState::computeStateHash() const
{
    StateHasher hasher;
    hasher.addWords(m_random.getState());
    hasher.addWords(m_sysStream.getGenerator().getState());
    hasher.addWords(m_osStream.getGenerator().getState());
    hasher.add(static_cast<std::uint32_t>(m_frameCount));
    hasher.add(static_cast<std::uint32_t>(m_turnCount));
    hasher.add(static_cast<std::uint32_t>(m_activeSide));
    hashParty(hasher, getPlayerParty());
    hashParty(hasher, getEnemyParty());
    return hasher.value();
}
