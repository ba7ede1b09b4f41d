#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleState.h"
#include "Classes/battle/flow/BattleParty.h"
#include "Classes/battle/units/MonsterUnit.h"
#include "Classes/battle/units/PlayerUnit.h"
#include "Classes/mission/TimeMissionMstList.h"
#include "Classes/util/random/RandomNumbers.h"
#include "tests/support/BattleTestParty.h"
#include "tests/support/BattleTraceWriter.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <vector>

namespace {

class BattleStateTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override
    {
        BattleState* state = BattleState::shared();
        state->setTraceObserver(nullptr);
        state->clearForExit();
        state->clearReturnState();
        state->setTimeLeft(0);
        state->setTimeElapsed(0);
        state->setBattleStartCount(0);
        state->setAutoBattleCarry(false);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    BattleState* state = BattleState::shared();
};

// The sequences a battle of the seed draws: its generator, "sys" through seededRandomInt's
// source and "os" through randomInt's.
struct Draws {
    std::vector<std::uint32_t> generator;
    std::vector<long> sys;
    std::vector<int> os;
    bool operator==(const Draws& other) const { return generator == other.generator && sys == other.sys && os == other.os; }
};

Draws drawBattle(std::uint64_t seed, int count)
{
    BattleState* state = BattleState::shared();
    state->seedBattle(seed);
    Draws draws;
    for (int i = 0; i < count; ++i) {
        draws.generator.push_back(state->getRandom().next());
        draws.sys.push_back(systemRandom());
        draws.os.push_back(randomInt(0, 0x7FFFFFFF));
    }
    return draws;
}

TEST_F(BattleStateTest, OneSeedGivesTheSameDrawsOnEveryStreamEachTime)
{
    const Draws first = drawBattle(0x1234ABCDull, 10000);
#ifndef NDEBUG
    EXPECT_EQ(state->getSysStream().getDrawCount(), 10000u);
    EXPECT_EQ(state->getOsStream().getDrawCount(), 100000u) << "randomInt draws ten times";
#endif
    // A second battle in the same process, after other draws and another battle in between.
    drawBattle(7, 50);
    seedSystemRandom(5);
    const Draws again = drawBattle(0x1234ABCDull, 10000);
    EXPECT_TRUE(first == again);
    const Draws other = drawBattle(0x1234ABCEull, 10000);
    EXPECT_NE(first.generator, other.generator);
    EXPECT_NE(first.sys, other.sys);
    EXPECT_NE(first.os, other.os);
}

TEST_F(BattleStateTest, ConsecutiveSeedsNeverGiveAZeroGeneratorWord)
{
    for (std::uint64_t seed = 0; seed < 100000; ++seed) {
        state->seedBattle(seed);
        const std::uint32_t* words = state->getRandom().getState();
        ASSERT_TRUE(words[0] != 0 && words[1] != 0 && words[2] != 0 && words[3] != 0) << "seed " << seed;
    }
}

TEST_F(BattleStateTest, StreamsAreInstalledOnlyWhileABattleRuns)
{
    EXPECT_FALSE(state->areStreamsInstalled());
    state->setTurnCount(9);
    state->setFrameCount(300);
    state->setContinueMarker(1);
    state->seedBattle(1);
    EXPECT_TRUE(state->areStreamsInstalled());
    EXPECT_EQ(state->getTurnCount(), 1) << "seeding clears the previous battle's words";
    EXPECT_EQ(state->getDisplayTurn(), 1);
    EXPECT_EQ(state->getFrameCount(), 0);
    EXPECT_EQ(state->getContinueMarker(), 0);
    state->clearForExit();
    EXPECT_FALSE(state->areStreamsInstalled());
    EXPECT_EQ(getRandomSourceHook(), nullptr);

    // Production seeds from one draw of the process-wide source, not from the last battle's
    // stream.
    int draws = 0;
    setRandomSourceForTesting([&] { return ++draws, 0x55AA55AAu; });
    state->seedBattle(1);
    state->seedBattleFromSystem();
    EXPECT_EQ(draws, 10) << "one randomInt";
    EXPECT_TRUE(state->areStreamsInstalled());
    const std::vector<std::uint32_t> seeded(state->getRandom().getState(), state->getRandom().getState() + 4);
    state->clearForExit();
    const int seed = randomInt(INT_MIN, INT_MAX);
    setRandomSourceForTesting(nullptr);
    state->seedBattle(static_cast<std::uint32_t>(seed));
    EXPECT_EQ(seeded, std::vector<std::uint32_t>(state->getRandom().getState(), state->getRandom().getState() + 4));
}

TEST_F(BattleStateTest, MissionClock)
{
    state->setTimeLeft(10);
    state->setTimeElapsed(950);
    state->advanceMissionTimer();
    EXPECT_EQ(state->getTimeLeft(), 0);
    EXPECT_EQ(state->getTimeElapsed(), 960);
    EXPECT_TRUE(state->isSecondTick()) << "960 is a whole multiple";
    EXPECT_TRUE(state->isTimeUp());
    state->advanceMissionTimer();
    EXPECT_EQ(state->getTimeLeft(), 0);
    EXPECT_EQ(state->getTimeElapsed(), 960);
    EXPECT_FALSE(state->isSecondTick());

    state->setTimeLeft(1000);
    state->setTimeElapsed(0);
    int ticks = 0;
    for (int frame = 0; frame < 60; ++frame) {
        state->advanceMissionTimer();
        if (state->isSecondTick()) ++ticks;
    }
    EXPECT_EQ(state->getTimeElapsed(), 960);
    EXPECT_EQ(state->getTimeLeft(), 40);
    EXPECT_EQ(ticks, 1);

    state->setTimeLeft(60000);
    EXPECT_EQ(state->getTimeColour().g, 0) << "red from one minute down";
    EXPECT_EQ(state->getTimeColour().r, 255);
    state->setTimeLeft(60001);
    EXPECT_EQ(state->getTimeColour().g, 255);
    EXPECT_EQ(state->getTimeColour().b, 255);
}

TEST_F(BattleStateTest, MissionTimerStartsFromTheTimedMissionRecord)
{
    TimeMissionMst* record = TimeMissionMst::create();
    record->setMissionId(7001);
    record->setTimeLimit(90);
    TimeMissionMstList::shared()->addRecord(record);
    state->setMissionId(7001);
    state->setTimeElapsed(500);
    state->startMissionTimer();
    EXPECT_EQ(state->getTimeLimit(), record);
    EXPECT_EQ(state->getTimeLeft(), 90000);
    EXPECT_EQ(state->getTimeElapsed(), 0);

    // The state keeps its record through a reload of the table.
    TimeMissionMstList::shared()->clear();
    EXPECT_EQ(state->getTimeLimit()->getTimeLimit(), 90);

    state->setMissionId(7002);
    state->startMissionTimer();
    EXPECT_EQ(state->getTimeLimit(), nullptr);
    EXPECT_EQ(state->getTimeLeft(), 0);
    EXPECT_TRUE(state->isTimeUp());
}

TEST_F(BattleStateTest, BattleClockCountsFrames)
{
    state->setFrameCount(0);
    for (int i = 0; i < 61; ++i) state->advanceFrame();
    EXPECT_EQ(state->getBattleClockMs(), 1016);
    state->setFrameCount(0x7FFFFFFF);
    EXPECT_EQ(state->getBattleClockMs(), std::int64_t{0x7FFFFFFF} * 1000 / 60);
}

TEST_F(BattleStateTest, AutoBattleCarry)
{
    struct Case {
        int option, startCount;
        bool carry, autoBattle, expected;
    };
    const Case cases[] = {
        {0, 1, true, true, false},  {0, 2, true, true, true},  {0, 2, true, false, false},
        {1, 1, true, false, false}, {1, 2, true, false, true}, {1, 2, false, true, false},
        {2, 1, true, false, true},  {2, 1, false, true, false},
    };
    for (const Case& c : cases) {
        state->setBattleStartCount(c.startCount);
        state->setAutoBattleCarry(c.carry);
        state->setAutoBattle(c.autoBattle);
        state->applyAutoBattleCarry(c.option);
        EXPECT_EQ(state->isAutoBattle(), c.expected) << c.option << " " << c.startCount;
        EXPECT_EQ(state->isAutoBattleCarry(), c.expected) << c.option << " " << c.startCount;
    }
}

TEST_F(BattleStateTest, PartiesComeThroughTheManagerAndTheExitClearsTheBattle)
{
    EXPECT_EQ(state->getPlayerParty(), nullptr);
    EXPECT_EQ(state->getEnemyParty(), nullptr);
    BattleManager* manager = BattleManager::create(nullptr);
    manager->retain();
    testsupport::BattleTestParty* players = testsupport::BattleTestParty::create();
    testsupport::BattleTestParty* enemies = testsupport::BattleTestParty::create();
    manager->setPlayerParty(players);
    manager->setEnemyParty(enemies);
    EXPECT_EQ(state->getPlayerParty(), players);
    EXPECT_EQ(state->getEnemyParty(), enemies);

    BattleUnit* hero = PlayerUnit::create();
    BattleUnit* monster = MonsterUnit::create();
    players->addUnit(hero);
    enemies->addUnit(monster);
    EXPECT_EQ(hero->getOwnParty(), players);
    EXPECT_EQ(hero->getOpposingParty(), enemies);
    EXPECT_EQ(monster->getOwnParty(), enemies);
    EXPECT_EQ(monster->getOpposingParty(), players);

    state->setBattleGroupId(12);
    state->setActiveSide(2);
    state->setAutoBattle(true);
    state->setAutoBattleCarry(true);
    // Only this test's reference is left after the pool lets go; releasing it ends the battle.
    engine::CCPoolManager::sharedPoolManager()->pop();
    engine::CCPoolManager::sharedPoolManager()->push();
    manager->release();
    EXPECT_EQ(state->getBattleManager(), nullptr);
    EXPECT_EQ(state->getPlayerParty(), nullptr);
    EXPECT_EQ(state->getActiveSide(), 0);
    EXPECT_FALSE(state->isAutoBattle());
    EXPECT_TRUE(state->isAutoBattleCarry()) << "the carry and the battle's ids stay";
    EXPECT_EQ(state->getBattleGroupId(), 12);
}

TEST_F(BattleStateTest, TraceFollowsTheBattleAndEndsWithTheStateHash)
{
    BattleManager* manager = BattleManager::create(nullptr);
    manager->retain();
    testsupport::BattleTestParty* players = testsupport::BattleTestParty::create();
    manager->setPlayerParty(players);
    manager->setEnemyParty(testsupport::BattleTestParty::create());

    auto runBattle = [&](std::ostringstream& out) {
        testsupport::BattleTraceWriter writer(out);
        state->seedBattle(2024);
        state->setTraceObserver(&writer);
        BattleUnit* unit = PlayerUnit::create();
        unit->setPartyIndex(3);
        unit->setHp(100);
        players->getUnits()->removeAllObjects();
        players->addUnit(unit);
        unit->reseedRandom();
        state->advanceFrame();
        state->trace(BattleTraceKind::Turn, nullptr, state->getTurnCount(), state->getActiveSide());
        unit->setActionState(7);  // not traced
        unit->setActionState(13);
        state->advanceFrame();
        state->trace(BattleTraceKind::ItemPaidOut, unit, 5001, 2, 0, "note");
        unit->setHp(unit->rollRandom(1, 50));
        state->traceBattleEnd(1);
        state->setTraceObserver(nullptr);
    };
    std::ostringstream first, second;
    runBattle(first);
    runBattle(second);
    EXPECT_EQ(first.str(), second.str());
    std::istringstream lines(first.str());
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    ASSERT_EQ(all.size(), 5u) << first.str();
    EXPECT_EQ(all[0], "1 turn 0:-1 1 1 0");
    EXPECT_EQ(all[1], "1 state 1:3 13 0 0");
    EXPECT_EQ(all[2], "2 item 1:3 5001 2 0 note");
    EXPECT_EQ(all[3], "2 end 0:-1 1 0 0");
    EXPECT_EQ(all[4].rfind("2 hash ", 0), 0u);

    // The hash moves with the units' values and the streams.
    const std::uint64_t before = state->computeStateHash();
    players->getUnit(0)->setMp(1);
    const std::uint64_t afterMp = state->computeStateHash();
    EXPECT_NE(before, afterMp);
    systemRandom();
    EXPECT_NE(afterMp, state->computeStateHash());
    manager->release();
}

TEST_F(BattleStateTest, EmptyAndChangingPartiesOfTheRecord)
{
    testsupport::BattleTestParty* party = testsupport::BattleTestParty::create();
    EXPECT_EQ(party->getUnitCount(), 0);
    EXPECT_EQ(party->getLivingUnits()->count(), 0u);
    EXPECT_EQ(party->getTargetableUnits()->count(), 0u);
    EXPECT_EQ(party->getUnit(0), nullptr);
    EXPECT_EQ(party->getUnit(-1), nullptr);
    EXPECT_EQ(party->getUnitByPartyIndex(0), nullptr);
    EXPECT_EQ(party->getUnitAtSlot(0, false), nullptr);
    EXPECT_FLOAT_EQ(party->getScale(), 1.0f);

    // addUnit numbers by the units not dead before it.
    std::vector<BattleUnit*> units;
    for (int i = 0; i < 4; ++i) {
        BattleUnit* unit = PlayerUnit::create();
        unit->setPartyIndex(i);
        unit->setFormationSlot(i == 3 ? 1 : i);
        unit->setHp(i == 1 ? 0 : 10);
        party->addUnit(unit);
        units.push_back(unit);
    }
    EXPECT_EQ(units[0]->getOrderNumber(), 0);
    EXPECT_EQ(units[1]->getOrderNumber(), 1);
    EXPECT_EQ(units[2]->getOrderNumber(), 1) << "the dead unit before it does not count";
    EXPECT_EQ(units[3]->getOrderNumber(), 2);
    units[1]->setOrderNumber(7);
    party->renumberLivingUnits();
    EXPECT_EQ(units[1]->getOrderNumber(), 7) << "dead units keep theirs";
    EXPECT_EQ(units[2]->getOrderNumber(), 1);
    EXPECT_EQ(units[3]->getOrderNumber(), 2);

    // Slot 1: the dead unit first, a living one later.
    EXPECT_EQ(party->getUnitAtSlot(1, false), units[3]);
    EXPECT_EQ(party->findUnitByPosition(1, true), units[3]);
    units[3]->setHp(0);
    EXPECT_EQ(party->getUnitAtSlot(1, false), units[1]);
    EXPECT_EQ(party->getUnitAtSlot(1, true), nullptr);
    units[3]->setHp(10);

    EXPECT_EQ(party->getUnitByPartyIndex(2), units[2]);
    EXPECT_EQ(party->findUnitByPartyIndex(2), units[2]);
    EXPECT_EQ(party->findUnitByGroupOrder(3), units[3]);
    EXPECT_EQ(party->getLivingUnits()->count(), 3u);
    units[2]->setCommandLock(true);
    EXPECT_EQ(party->getTargetableUnits()->count(), 2u);

    engine::CCArray* copy = party->copyUnits();
    EXPECT_EQ(copy->count(), 4u);
    EXPECT_EQ(copy->retainCount(), 1u);
    copy->release();

    // A scan whose party shrinks under it stops at the new end.
    int seen = 0;
    for (int i = 0; i < party->getUnitCount(); ++i) {
        ++seen;
        if (i == 0) party->getUnits()->removeLastObject();
        ASSERT_NE(party->getUnit(i), nullptr);
    }
    EXPECT_EQ(seen, 3);
}

}  // namespace
