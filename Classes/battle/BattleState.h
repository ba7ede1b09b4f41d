#pragma once
// The one process-wide record of the battle in progress and of the mission context around it:
// the registered manager (and through it the two parties), the ids of what is fought, the
// counters, the auto-battle flags, the active side, the timed-mission clock, the music names and
// the battle's random generator. Created on first use, never destroyed. Main thread only.
//
// Random streams. seedBattle(seed) starts a battle's random life: the 64-bit seed is expanded
// with splitmix64 into the four non-zero words of the battle generator, then into the seeds of
// two streams that the state owns: "sys" serves every battle use of the C library's random()
// (randomInRange, randomFloat3, rollPercentChance, seededRandomInt, seedSystemRandom, target
// picks without a generator) and "os" every battle use of randomInt. From seedBattle until the
// battle screen is left (clearForExit) the state is the shared random functions' source hook, so
// a battle seeded with one number repeats exactly. Production seeds each battle with one draw of
// randomInt (seedBattleFromSystem); tests pass the seed.
//
// Battle clock. Battle logic reads no clock: the frame count gives the battle clock (frames ×
// 1000 / 60 ms), and the mission timer counts 16 ms a frame.
//
// Trace. An observer (null by default) receives the battle's frame-stamped events; trace() is
// free while none is set.

#include "Classes/battle/flow/BattleTraceObserver.h"
#include "Classes/mission/TimeMissionMstList.h"
#include "Classes/util/RetainedSlot.h"
#include "Classes/util/random/RandomNumbers.h"
#include "Classes/util/random/RandomStream.h"
#include "Classes/util/random/XorShiftRandom.h"

#include "engine/ccTypes.h"

#include <cstdint>
#include <string>

class BattleManager;
class BattleParty;
class BattleScene;
class BattleUnit;

class BattleState {
public:
    // The one state, created on first use with no manager.
    static BattleState* shared();

    // The registered manager or null.
    BattleManager* getBattleManager() const { return m_battleManager; }
    // Called only by the manager's constructor.
    void setBattleManager(BattleManager* manager) { m_battleManager = manager; }
    // The running battle's screen: the registered manager's, or null without one.
    BattleScene* getBattleScene() const;
    // The manager's parties; null without a manager.
    BattleParty* getPlayerParty() const;
    BattleParty* getEnemyParty() const;

    int getPartyOrderChanged() const { return m_partyOrderChanged; }
    void setPartyOrderChanged(int value) { m_partyOrderChanged = value; }
    int getReturnSceneId() const { return m_returnSceneId; }
    void setReturnSceneId(int id) { m_returnSceneId = id; }
    bool isAutoBattle() const { return m_autoBattle; }
    void setAutoBattle(bool on) { m_autoBattle = on; }
    bool isAutoBattleCarry() const { return m_autoBattleCarry; }
    void setAutoBattleCarry(bool on) { m_autoBattleCarry = on; }

    // The getter/setter pairs of the record, in record order.
    int getStartValue() const { return m_startValue; }
    void setStartValue(int value) { m_startValue = value; }
    int getBattleBgId() const { return m_battleBgId; }
    void setBattleBgId(int id) { m_battleBgId = id; }
    int getBattleGroupId() const { return m_battleGroupId; }
    void setBattleGroupId(int id) { m_battleGroupId = id; }
    int getEncountId() const { return m_encountId; }
    void setEncountId(int id) { m_encountId = id; }
    int getEncountLogKey() const { return m_encountLogKey; }
    void setEncountLogKey(int key) { m_encountLogKey = key; }
    int getBattleStartCount() const { return m_battleStartCount; }
    void setBattleStartCount(int count) { m_battleStartCount = count; }
    int getScenarioBattleId() const { return m_scenarioBattleId; }
    void setScenarioBattleId(int id) { m_scenarioBattleId = id; }
    bool getScenarioFlag() const { return m_scenarioFlag; }
    void setScenarioFlag(bool flag) { m_scenarioFlag = flag; }
    std::string getBgmName() const { return m_bgmName; }
    void setBgmName(const std::string& name) { m_bgmName = name; }
    std::string getSavedBgmName() const { return m_savedBgmName; }
    void setSavedBgmName(const std::string& name) { m_savedBgmName = name; }
    int getMissionId() const { return m_missionId; }
    void setMissionId(int id) { m_missionId = id; }
    bool getStateFlags() const { return m_stateFlags; }
    void setStateFlags(bool flags) { m_stateFlags = flags; }
    int getWaveIndex() const { return m_waveIndex; }
    void setWaveIndex(int index) { m_waveIndex = index; }
    int getBattleNumber() const { return m_battleNumber; }
    void setBattleNumber(int number) { m_battleNumber = number; }
    int getKeepState() const { return m_keepState; }
    void setKeepState(int keep) { m_keepState = keep; }
    void* getReturnObject1() const { return m_returnObject1; }
    void setReturnObject1(void* object) { m_returnObject1 = object; }
    void* getReturnObject2() const { return m_returnObject2; }
    void setReturnObject2(void* object) { m_returnObject2 = object; }
    void* getReturnObject3() const { return m_returnObject3; }
    void setReturnObject3(void* object) { m_returnObject3 = object; }
    bool getWaveFlag() const { return m_waveFlag; }
    void setWaveFlag(bool flag) { m_waveFlag = flag; }
    int getBattleTotal() const { return m_battleTotal; }
    void setBattleTotal(int total) { m_battleTotal = total; }
    bool getScenarioFlag2() const { return m_scenarioFlag2; }
    void setScenarioFlag2(bool flag) { m_scenarioFlag2 = flag; }
    int getScenarioValue() const { return m_scenarioValue; }
    void setScenarioValue(int value) { m_scenarioValue = value; }
    int getBattleMode() const { return m_battleMode; }
    void setBattleMode(int mode) { m_battleMode = mode; }
    int getBattleModeStep() const { return m_battleModeStep; }
    void setBattleModeStep(int step) { m_battleModeStep = step; }
    int getActiveSide() const { return m_activeSide; }
    void setActiveSide(int side) { m_activeSide = side; }
    int getTurnCount() const { return m_turnCount; }
    void setTurnCount(int count) { m_turnCount = count; }
    int getDisplayTurn() const { return m_displayTurn; }
    void setDisplayTurn(int turn) { m_displayTurn = turn; }
    int getSkipBattleRequest() const { return m_skipBattleRequest; }
    void setSkipBattleRequest(int request) { m_skipBattleRequest = request; }
    // The timed-mission record, retained while held (a reload of the master data cannot leave
    // the state with a freed record); null when the mission has no time limit.
    const TimeMissionMst* getTimeLimit() const { return m_timeLimit.get(); }
    void setTimeLimit(TimeMissionMst* record) { m_timeLimit.reset(record); }
    int getTimeLeft() const { return m_timeLeft; }
    void setTimeLeft(int ms) { m_timeLeft = ms; }
    int getTimeElapsed() const { return m_timeElapsed; }
    void setTimeElapsed(int ms) { m_timeElapsed = ms; }
    bool isSecondTick() const { return m_secondTick; }
    void setSecondTick(bool tick) { m_secondTick = tick; }
    int getFrameCount() const { return m_frameCount; }
    void setFrameCount(int frames) { m_frameCount = frames; }
    XorShiftRandom& getRandom() { return m_random; }
    int getContinueMarker() const { return m_continueMarker; }
    void setContinueMarker(int marker) { m_continueMarker = marker; }

    bool isActiveSide(int side) const { return m_activeSide == side; }
    bool isPlayerSideActive() const { return m_activeSide == 1; }
    void incrementTurnCount() { ++m_turnCount; }
    void incrementBattleNumber() { ++m_battleNumber; }
    void incrementWaveIndex() { ++m_waveIndex; }

    // One frame of the mission clock: 16 ms off timeLeft (only what is left of it in the last
    // step) onto timeElapsed; secondTick in the frame that reaches a multiple of 960.
    void advanceMissionTimer();
    bool isTimeUp() const { return m_timeLeft <= 0; }
    // The start of a mission's clock: timeLeft and timeElapsed to 0, then the timed-mission
    // record of the mission id (or null); with a record, timeLeft is its limit in seconds × 1000
    // (saturating).
    void startMissionTimer();
    // White above one minute left, red from 60000 ms down.
    engine::ccColor3B getTimeColour() const;

    // The carry-over of auto battle at a battle's start with the player's auto-battle option:
    // 0 carries it from the second battle on when it was both on and to be carried, 1 from the
    // second battle on, 2 always.
    void applyAutoBattleCarry(int option);

    // Leaving a battle screen: forgets the manager and the battle's own values, and uninstalls
    // the battle's random streams.
    void clearForExit();
    // keepState, waveIndex, battleNumber and stateFlags to 0.
    void clearReturnState();

    // --- Random streams ---
    // Seeds the battle generator and both streams from the seed, clears the values of the
    // previous battle and installs the streams as the shared random functions' source.
    void seedBattle(std::uint64_t seed);
    // seedBattle with one draw of randomInt from the process-wide source.
    void seedBattleFromSystem();
    // Whether the state is the shared random functions' source now.
    bool areStreamsInstalled() const;
    const RandomStream& getSysStream() const { return m_sysStream; }
    const RandomStream& getOsStream() const { return m_osStream; }

    // --- Battle clock ---
    // One battle frame: the frame count goes up by one.
    void advanceFrame() { ++m_frameCount; }
    // frames × 1000 / 60 ms, in 64 bits.
    std::int64_t getBattleClockMs() const { return static_cast<std::int64_t>(m_frameCount) * 1000 / 60; }

    // --- Trace ---
    void setTraceObserver(BattleTraceObserver* observer) { m_traceObserver = observer; }
    BattleTraceObserver* getTraceObserver() const { return m_traceObserver; }
    void trace(BattleTraceKind kind, const BattleUnit* unit, int a = 0, int b = 0, int c = 0)
    {
        if (m_traceObserver != nullptr) emitTrace(kind, unit, a, b, c, nullptr);
    }
    void trace(BattleTraceKind kind, const BattleUnit* unit, int a, int b, int c, const char* text)
    {
        if (m_traceObserver != nullptr) emitTrace(kind, unit, a, b, c, text);
    }
    // The end of the battle: the BattleEnd event, then the final state hash.
    void traceBattleEnd(int result);
    // FNV-1a over the battle state: the generator and both streams, the clock and turn words,
    // and per unit of both parties its identity, HP, MP, gauge, state and list sizes.
    std::uint64_t computeStateHash() const;

private:
    // The shared random functions' source while a battle runs.
    class StreamHook : public RandomSourceHook {
    public:
        explicit StreamHook(BattleState& state) : m_state(state) {}
        std::uint32_t drawSystemSource() override { return m_state.m_osStream.draw(); }
        std::uint32_t drawCLibrary() override { return m_state.m_sysStream.draw() >> 1; }
        void seedCLibrary(std::uint32_t seed) override { m_state.m_sysStream.seed(seed); }

    private:
        BattleState& m_state;
    };

    BattleState() = default;
    BattleState(const BattleState&) = delete;
    BattleState& operator=(const BattleState&) = delete;

    void emitTrace(BattleTraceKind kind, const BattleUnit* unit, int a, int b, int c, const char* text);

    BattleManager* m_battleManager = nullptr;  // not retained
    int m_partyOrderChanged = 0;
    int m_returnSceneId = 0;
    bool m_autoBattle = false;
    bool m_autoBattleCarry = false;
    int m_startValue = 0;
    int m_battleBgId = 0;
    int m_battleGroupId = 0;
    int m_encountId = 0;
    int m_encountLogKey = 0;
    int m_battleStartCount = 0;
    int m_scenarioBattleId = 0;
    bool m_scenarioFlag = false;
    std::string m_bgmName;
    std::string m_savedBgmName;
    int m_missionId = 0;
    bool m_stateFlags = false;
    int m_waveIndex = 0;
    int m_battleNumber = 0;
    int m_keepState = 0;
    void* m_returnObject1 = nullptr;
    void* m_returnObject2 = nullptr;
    void* m_returnObject3 = nullptr;
    bool m_waveFlag = false;
    int m_battleTotal = 0;
    bool m_scenarioFlag2 = false;
    int m_scenarioValue = 0;
    int m_battleMode = 0;
    int m_battleModeStep = 0;
    int m_activeSide = 0;
    int m_turnCount = 0;
    int m_displayTurn = 0;
    int m_skipBattleRequest = 0;
    RetainedRef<TimeMissionMst> m_timeLimit;
    int m_timeLeft = 0;
    int m_timeElapsed = 0;
    bool m_secondTick = false;
    int m_frameCount = 0;
    XorShiftRandom m_random;
    int m_continueMarker = 0;

    RandomStream m_sysStream{"sys"};
    RandomStream m_osStream{"os"};
    StreamHook m_streamHook{*this};
    BattleTraceObserver* m_traceObserver = nullptr;
};
