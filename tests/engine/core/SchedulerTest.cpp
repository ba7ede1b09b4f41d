#include "engine/CCScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A target that records every call it gets; each callback may run a hook, so a test can
// schedule or unschedule from inside the tick.
class Probe : public CCObject {
public:
    Probe(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}

    void update(float dt) override
    {
        log->push_back(name + ":update");
        lastDt = dt;
        if (onUpdate)
            onUpdate();
    }
    void tickA(float elapsed)
    {
        log->push_back(name + ":A");
        firedA.push_back(elapsed);
        if (onA)
            onA();
    }
    void tickB(float)
    {
        log->push_back(name + ":B");
        if (onB)
            onB();
    }

    std::string name;
    std::vector<std::string>* log;
    std::vector<float> firedA;
    float lastDt = -1.0f;
    std::function<void()> onUpdate, onA, onB;
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { scheduler = new CCScheduler(); }
    void TearDown() override
    {
        scheduler->release();
        for (Probe* p : probes)
            p->release();
    }

    Probe* probe(const std::string& name)
    {
        Probe* p = new Probe(name, &log);
        probes.push_back(p);
        return p;
    }

    CCScheduler* scheduler = nullptr;
    std::vector<Probe*> probes;
    std::vector<std::string> log;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityWithEqualPrioritiesInSchedulingOrder)
{
    scheduler->scheduleUpdateForTarget(probe("p5"), 5, false);
    scheduler->scheduleUpdateForTarget(probe("n3a"), -3, false);
    scheduler->scheduleUpdateForTarget(probe("z1"), 0, false);
    scheduler->scheduleUpdateForTarget(probe("sys"), kCCPrioritySystem, false);
    scheduler->scheduleUpdateForTarget(probe("z2"), 0, false);
    scheduler->scheduleUpdateForTarget(probe("n3b"), -3, false);
    scheduler->scheduleUpdateForTarget(probe("p1"), 1, false);
    scheduler->scheduleUpdateForTarget(probe("paused"), 0, true);

    scheduler->update(0.5f);

    EXPECT_EQ(log, (std::vector<std::string>{"sys:update", "n3a:update", "n3b:update", "z1:update", "z2:update",
                                             "p1:update", "p5:update"}));
    EXPECT_FLOAT_EQ(probes[0]->lastDt, 0.5f);
}

TEST_F(SchedulerTest, UpdatesRunBeforeTimers)
{
    Probe* p = probe("p");
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.0f, false);
    scheduler->scheduleUpdateForTarget(p, 0, false);
    scheduler->update(0.1f);  // the timer's first tick only starts its clock
    log.clear();
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"p:update", "p:A"}));
}

struct TimerCase {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    float dt;
    int ticks;
    std::vector<int> firingTicks;
    std::vector<float> elapsedAtFiring;
};

void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class TimerFiringTest : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerFiringTest, FiresOnTheTicksItsScheduleGives)
{
    const TimerCase& c = GetParam();
    Probe* p = probe("p");
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, c.interval, c.repeat, c.delay, false);

    std::vector<int> fired;
    for (int tick = 0; tick < c.ticks; ++tick) {
        size_t before = p->firedA.size();
        scheduler->update(c.dt);
        if (p->firedA.size() != before)
            fired.push_back(tick);
    }
    EXPECT_EQ(fired, c.firingTicks);
    EXPECT_EQ(p->firedA, c.elapsedAtFiring);
    if (c.repeat != kCCRepeatForever) {
        // A finished timer removed itself, and with it the entry that held the target.
        EXPECT_EQ(p->retainCount(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, TimerFiringTest,
    ::testing::Values(
        // Interval 0: every tick but the first, which only starts the clock.
        TimerCase{"EveryFrame", 0.0f, kCCRepeatForever, 0.0f, 0.25f, 4, {1, 2, 3}, {0.25f, 0.25f, 0.25f}},
        // The excess over the interval is dropped, not carried.
        TimerCase{"ExcessDropped", 0.5f, kCCRepeatForever, 0.0f, 0.375f, 5, {2, 4}, {0.75f, 0.75f}},
        // Repeat 0: one firing, on the first tick whose accumulated time reaches the interval.
        TimerCase{"Once", 0.5f, 0, 0.0f, 0.25f, 8, {2}, {0.5f}},
        // Delay 1, interval 0.5, repeat 2: three firings; the excess over the delay is
        // carried once.
        TimerCase{"DelayThenRepeat", 0.5f, 2, 1.0f, 0.375f, 10, {3, 4, 6}, {1.125f, 0.5f, 0.75f}},
        // A delayed timer that repeats forever switches to the interval after the delay.
        TimerCase{"DelayThenForever", 0.5f, kCCRepeatForever, 0.5f, 0.25f, 6, {2, 4}, {0.5f, 0.5f}}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, SchedulingTheSameSelectorTwiceKeepsOneTimerWithTheLastInterval)
{
    Probe* p = probe("p");
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 10.0f, false);
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.5f, false);
    EXPECT_EQ(p->retainCount(), 2u);
    for (int i = 0; i < 3; ++i)
        scheduler->update(0.25f);
    EXPECT_EQ(p->firedA.size(), 1u);
}

TEST_F(SchedulerTest, TimerOnItsOwnFiresItsRepeatsThenUnschedulesItsSelector)
{
    Probe* p = probe("p");
    // The scheduler's own timer for the selector never fires in this test; it only shows
    // the stand-alone timer's removal through the target's retain count.
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 100.0f, false);
    ASSERT_EQ(p->retainCount(), 2u);

    CCTimer* timer = new CCTimer();
    ASSERT_TRUE(timer->initWithTarget(scheduler, p, schedule_selector(Probe::tickA), 0.5f, 1, 0.0f));
    // Repeat 1 means two firings; the selector stays scheduled until the second.
    int updates = 0;
    while (timer->getTimesExecuted() < 2 && updates < 6) {
        EXPECT_EQ(p->retainCount(), 2u);
        timer->update(0.5f);
        ++updates;
    }
    EXPECT_EQ(p->firedA.size(), 2u);
    EXPECT_EQ(p->retainCount(), 1u);
    timer->release();
}

TEST_F(SchedulerTest, TimerThatUnschedulesItselfFinishesAndLetsItsSiblingRun)
{
    Probe* p = probe("p");
    p->onA = [&] { scheduler->unscheduleSelector(schedule_selector(Probe::tickA), p); };
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.0f, false);
    scheduler->scheduleSelector(schedule_selector(Probe::tickB), p, 0.0f, false);
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"p:A", "p:B", "p:B"}));
}

TEST_F(SchedulerTest, TargetLosingAllTimersFromInsideOneIsReleasedAtTheEndOfItsTurn)
{
    Probe* p = probe("p");
    Probe* q = probe("q");
    p->onA = [&] { scheduler->unscheduleAllForTarget(p); };
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.0f, false);
    scheduler->scheduleSelector(schedule_selector(Probe::tickB), p, 0.0f, false);
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), q, 0.0f, false);
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"p:A", "q:A"}));
    EXPECT_EQ(p->retainCount(), 1u);
    scheduler->update(0.1f);
    EXPECT_EQ(log.back(), "q:A");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SchedulerTest, UpdateThatUnschedulesALaterTargetSkipsItAndRemovesItAfterTheTick)
{
    Probe* first = probe("first");
    Probe* later = probe("later");
    first->onUpdate = [&] { scheduler->unscheduleUpdateForTarget(later); };
    scheduler->scheduleUpdateForTarget(first, 0, false);
    scheduler->scheduleUpdateForTarget(later, 1, false);
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first:update"}));
    EXPECT_EQ(later->retainCount(), 1u);
}

// An update pauses and unschedules later entries of its own list while the walk is on it:
// both are skipped at once, and the paused one runs again once resumed.
TEST_F(SchedulerTest, UpdateThatHoldsBackLaterEntriesOfItsListSkipsThem)
{
    Probe* first = probe("first");
    Probe* paused = probe("paused");
    Probe* quitter = probe("quitter");
    Probe* last = probe("last");
    first->onUpdate = [&] {
        scheduler->pauseTarget(paused);
        scheduler->unscheduleUpdateForTarget(quitter);
    };
    for (Probe* p : {first, paused, quitter, last})
        scheduler->scheduleUpdateForTarget(p, 0, false);
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first:update", "last:update"}));
    first->onUpdate = nullptr;
    scheduler->resumeTarget(paused);
    log.clear();
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first:update", "paused:update", "last:update"}));
}

// A tick started from inside an update (a modal step, say) must not free entries the outer
// walk still holds: removals wait for the outermost tick to end.
TEST_F(SchedulerTest, NestedTickLeavesRemovalsToTheOuterTick)
{
    Probe* outer = probe("outer");
    Probe* quitter = probe("quitter");
    Probe* last = probe("last");
    bool nested = false;
    unsigned int quitterHeldAfterNested = 0;
    outer->onUpdate = [&] {
        if (nested)
            return;
        nested = true;
        scheduler->update(0.1f);
        quitterHeldAfterNested = quitter->retainCount();
    };
    quitter->onUpdate = [&] { scheduler->unscheduleUpdateForTarget(quitter); };
    last->onUpdate = [&] { scheduler->unscheduleUpdateForTarget(last); };
    scheduler->scheduleUpdateForTarget(outer, 0, false);
    scheduler->scheduleUpdateForTarget(quitter, 0, false);
    scheduler->scheduleUpdateForTarget(last, 0, false);
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer:update", "outer:update", "quitter:update", "last:update"}));
    // Still held (marked) while the outer walk goes on; released when it ends.
    EXPECT_EQ(quitterHeldAfterNested, 2u);
    EXPECT_EQ(quitter->retainCount(), 1u);
    EXPECT_EQ(last->retainCount(), 1u);
    log.clear();
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer:update"}));
}

// A timer whose callback runs a tick of its own: each tick keeps its own place in the walk,
// so the outer tick goes on with the target's next timer, and a target that loses its last
// timer after the inner tick stays alive until its callback returns.
TEST_F(SchedulerTest, TimerStartingANestedTickKeepsTheOuterWalkInPlace)
{
    Probe* p = probe("p");
    bool nested = false;
    p->onA = [&] {
        if (nested)
            return;
        nested = true;
        scheduler->update(0.1f);
    };
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.0f, false);
    scheduler->scheduleSelector(schedule_selector(Probe::tickB), p, 0.0f, false);
    scheduler->update(0.1f);  // starts the clocks
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"p:A", "p:A", "p:B", "p:B"}));
}

// The callback gives its own target a second timer, which moves the target's timers to a
// larger block under the running one: the running timer still counts its firing.
TEST_F(SchedulerTest, TimerAddingASiblingFromItsCallbackStillCountsItsRepeats)
{
    Probe* p = probe("p");
    p->onA = [&] { scheduler->scheduleSelector(schedule_selector(Probe::tickB), p, 0.0f, false); };
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.0f, 1, 0.0f, false);
    for (int i = 0; i < 4; ++i)
        scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"p:A", "p:A", "p:B", "p:B"}));
}

// The same for a timer that repeats forever: its clock is reset in the record's new place, so
// each firing sees one tick's time.
TEST_F(SchedulerTest, RepeatingTimerAddingASiblingFromItsCallbackKeepsItsClock)
{
    Probe* p = probe("p");
    p->onA = [&] { scheduler->scheduleSelector(schedule_selector(Probe::tickB), p, 0.0f, false); };
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.0f, false);
    for (int i = 0; i < 4; ++i)
        scheduler->update(0.25f);
    EXPECT_EQ(p->firedA, (std::vector<float>{0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(log, (std::vector<std::string>{"p:A", "p:A", "p:B", "p:A", "p:B"}));
}

class DyingProbe : public Probe {
public:
    DyingProbe(std::vector<std::string>* log, bool* destroyed) : Probe("dying", log), destroyed(destroyed) {}
    ~DyingProbe() override { *destroyed = true; }
    bool* destroyed;
};

TEST_F(SchedulerTest, TargetLosingItsLastTimerAfterANestedTickLivesUntilItsCallbackReturns)
{
    bool destroyed = false;
    bool destroyedInCallback = true;
    DyingProbe* p = new DyingProbe(&log, &destroyed);
    bool nested = false;
    p->onA = [&] {
        if (nested)
            return;  // the inner tick fires the timer its last time
        nested = true;
        scheduler->update(0.1f);
        scheduler->unscheduleSelector(schedule_selector(Probe::tickA), p);
        destroyedInCallback = destroyed;
    };
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.0f, 0, 0.0f, false);
    p->release();  // the scheduler holds the only reference
    scheduler->update(0.1f);  // starts the clock
    scheduler->update(0.1f);
    EXPECT_FALSE(destroyedInCallback);
    EXPECT_TRUE(destroyed);
}

TEST_F(SchedulerTest, UpdateThatUnschedulesItselfAndSchedulesAgainIsRevivedInPlace)
{
    Probe* p = probe("p");
    p->onUpdate = [&] {
        scheduler->unscheduleUpdateForTarget(p);
        scheduler->scheduleUpdateForTarget(p, 7, false);
    };
    scheduler->scheduleUpdateForTarget(p, 0, false);
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(p->retainCount(), 2u);
}

// Updates scheduled from inside a tick run in it when the walk has not passed their place:
// a later list, or behind the entry that followed the caller when its call began. One that
// lands right behind the caller, or behind the last entry, waits for the next tick.
TEST_F(SchedulerTest, UpdatesScheduledDuringATickRunWhenTheirPlaceIsStillAhead)
{
    Probe* a = probe("a");
    Probe* b = probe("b");
    Probe* p1 = probe("p1");
    Probe* p3 = probe("p3");
    bool hooks = true;
    a->onUpdate = [&] {
        if (!hooks)
            return;
        Probe* c = probe("c");
        c->onUpdate = [&] {  // the last of its list when it runs
            if (hooks)
                scheduler->scheduleUpdateForTarget(probe("d"), 0, false);
        };
        scheduler->scheduleUpdateForTarget(c, 0, false);            // behind b: runs
        scheduler->scheduleUpdateForTarget(probe("n"), -1, false);  // list already walked
        scheduler->scheduleUpdateForTarget(probe("p5"), 5, false);  // a later list: runs
    };
    p1->onUpdate = [&] {
        if (!hooks)
            return;
        scheduler->scheduleUpdateForTarget(probe("p2"), 2, false);  // right behind p1: waits
        scheduler->scheduleUpdateForTarget(probe("p4"), 4, false);  // behind p3: runs
    };
    scheduler->scheduleUpdateForTarget(a, 0, false);
    scheduler->scheduleUpdateForTarget(b, 0, false);
    scheduler->scheduleUpdateForTarget(p1, 1, false);
    scheduler->scheduleUpdateForTarget(p3, 3, false);

    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "b:update", "c:update", "p1:update", "p3:update",
                                             "p4:update", "p5:update"}));
    hooks = false;
    log.clear();
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"n:update", "a:update", "b:update", "c:update", "d:update",
                                             "p1:update", "p2:update", "p3:update", "p4:update", "p5:update"}));
}

// An update inserts an entry into the middle of its own list and then ticks again: the inner
// tick runs the new entry, and the outer one goes on from where it stood.
TEST_F(SchedulerTest, NestedTickAfterAnInsertionRunsTheNewEntryAndTheOuterWalkGoesOn)
{
    Probe* p1 = probe("p1");
    Probe* p3 = probe("p3");
    bool nested = false;
    p1->onUpdate = [&] {
        if (nested)
            return;
        nested = true;
        scheduler->scheduleUpdateForTarget(probe("p2"), 2, false);
        scheduler->update(0.1f);
    };
    scheduler->scheduleUpdateForTarget(p1, 1, false);
    scheduler->scheduleUpdateForTarget(p3, 3, false);
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"p1:update", "p1:update", "p2:update", "p3:update", "p3:update"}));
    log.clear();
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"p1:update", "p2:update", "p3:update"}));
}

TEST_F(SchedulerTest, SchedulingAnUpdateAgainKeepsThePriorityAndTakesThePausedFlag)
{
    Probe* a = probe("a");
    Probe* b = probe("b");
    scheduler->scheduleUpdateForTarget(a, -1, false);
    scheduler->scheduleUpdateForTarget(b, 0, false);
    scheduler->scheduleUpdateForTarget(a, 10, true);
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:update"}));
    log.clear();
    scheduler->scheduleUpdateForTarget(a, 10, false);
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "b:update"}));
}

TEST_F(SchedulerTest, PausedTargetsRunNeitherUpdatesNorTimersUntilResumed)
{
    Probe* p = probe("p");
    scheduler->scheduleUpdateForTarget(p, 0, false);
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.0f, false);
    scheduler->update(0.1f);
    scheduler->pauseTarget(p);
    EXPECT_TRUE(scheduler->isTargetPaused(p));
    log.clear();
    scheduler->update(0.1f);
    EXPECT_TRUE(log.empty());
    scheduler->resumeTarget(p);
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"p:update", "p:A"}));
    scheduler->pauseTarget(probe("unknown"));  // no entry: ignored
}

TEST_F(SchedulerTest, NewTimerEntryTakesThePausedFlagButAnExistingEntryKeepsItsOwn)
{
    Probe* p = probe("p");
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.0f, true);
    scheduler->scheduleSelector(schedule_selector(Probe::tickB), p, 0.0f, false);
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_TRUE(log.empty());
}

TEST_F(SchedulerTest, UnscheduleAllWithMinPriorityZeroKeepsNegativeUpdatesAndDropsEveryTimer)
{
    Probe* sys = probe("sys");
    Probe* neg = probe("neg");
    Probe* zero = probe("zero");
    Probe* pos = probe("pos");
    scheduler->scheduleUpdateForTarget(sys, kCCPrioritySystem, false);
    scheduler->scheduleUpdateForTarget(neg, -1, false);
    scheduler->scheduleUpdateForTarget(zero, 0, false);
    scheduler->scheduleUpdateForTarget(pos, 3, false);
    Probe* timed = probe("timed");
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), timed, 0.0f, false);

    scheduler->unscheduleAllWithMinPriority(0);
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"sys:update", "neg:update", "sys:update", "neg:update"}));
    EXPECT_EQ(zero->retainCount(), 1u);
    EXPECT_EQ(pos->retainCount(), 1u);
    EXPECT_EQ(timed->retainCount(), 1u);
    EXPECT_EQ(sys->retainCount(), 2u);

    scheduler->unscheduleAll();
    EXPECT_EQ(sys->retainCount(), 1u);
    EXPECT_EQ(neg->retainCount(), 1u);
}

TEST_F(SchedulerTest, UnscheduleAllFromInsideATickIsSafe)
{
    Probe* a = probe("a");
    Probe* b = probe("b");
    a->onA = [&] { scheduler->unscheduleAll(); };
    scheduler->scheduleUpdateForTarget(b, 0, false);
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), a, 0.0f, false);
    scheduler->scheduleSelector(schedule_selector(Probe::tickB), b, 0.0f, false);
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b:update", "b:update", "a:A"}));
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_EQ(b->retainCount(), 1u);
}

// Timer targets tick in the order they were first scheduled, through removals outside a
// tick (which close up the walk once most of it is gone) and inside one (a later target
// unscheduled by an earlier one is skipped; one scheduled again goes last and ticks in the
// same tick).
TEST_F(SchedulerTest, TimerTargetsTickInSchedulingOrderThroughRemovals)
{
    std::vector<Probe*> targets;
    for (int i = 0; i < 6; ++i) {
        targets.push_back(probe("t" + std::to_string(i)));
        scheduler->scheduleSelector(schedule_selector(Probe::tickA), targets.back(), 0.0f, false);
    }
    scheduler->update(0.1f);  // starts the clocks
    for (int i = 1; i <= 4; ++i)
        scheduler->unscheduleAllForTarget(targets[size_t(i)]);
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), targets[1], 0.0f, false);
    targets[0]->onA = [&] {
        scheduler->unscheduleAllForTarget(targets[5]);
        scheduler->unscheduleAllForTarget(targets[2]);  // not scheduled: ignored
        scheduler->scheduleSelector(schedule_selector(Probe::tickB), targets[5], 0.0f, false);
    };
    log.clear();
    scheduler->update(0.1f);  // t1 and t5 only start their new clocks
    EXPECT_EQ(log, (std::vector<std::string>{"t0:A"}));
    targets[0]->onA = nullptr;
    log.clear();
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"t0:A", "t1:A", "t5:B"}));
}

// A target whose only timer repeats forever is ticked from a compact copy of its clock once
// that clock runs. Each change from outside the tick (a new interval, a pause, removals that
// close up the walk's order) takes the clock as the copy has it: every timer below has run
// 0.2 s of its 0.3 s by then, so it fires on the next running tick, not later or earlier.
TEST_F(SchedulerTest, RunningClocksSurviveChangesMadeBetweenTicks)
{
    struct Case {
        const char* change;
        std::function<void(CCScheduler*, std::vector<Probe*>&)> apply;
        int ticksWithoutFiring;
    };
    const Case cases[] = {
        {"none", [](CCScheduler*, std::vector<Probe*>&) {}, 0},
        {"interval lowered", [](CCScheduler* s, std::vector<Probe*>& t) {
             s->scheduleSelector(schedule_selector(Probe::tickA), t.back(), 0.25f, false);
         }, 0},
        {"interval raised", [](CCScheduler* s, std::vector<Probe*>& t) {
             s->scheduleSelector(schedule_selector(Probe::tickA), t.back(), 0.35f, false);
         }, 1},
        {"paused for a tick", [](CCScheduler* s, std::vector<Probe*>& t) {
             s->pauseTarget(t.back());
             s->update(0.1f);
             s->resumeTarget(t.back());
         }, 0},
        {"order closed up", [](CCScheduler* s, std::vector<Probe*>& t) {
             for (size_t i = 0; i + 1 < t.size(); ++i)
                 s->unscheduleAllForTarget(t[i]);
         }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        CCScheduler* s = new CCScheduler();
        std::vector<Probe*> targets;
        for (int i = 0; i < 4; ++i) {
            targets.push_back(probe("t" + std::to_string(i)));
            s->scheduleSelector(schedule_selector(Probe::tickA), targets.back(), 0.3f, false);
        }
        for (int i = 0; i < 3; ++i)
            s->update(0.1f);  // starts the clocks, then 0.2 s
        c.apply(s, targets);
        Probe* last = targets.back();
        for (int i = 0; i < c.ticksWithoutFiring; ++i) {
            s->update(0.1f);
            EXPECT_TRUE(last->firedA.empty());
        }
        s->update(0.1f);
        ASSERT_EQ(last->firedA.size(), 1u);
        EXPECT_NEAR(last->firedA[0], 0.3f + 0.1f * float(c.ticksWithoutFiring), 1e-5f);
        s->release();
    }
}

// The same copy's timer changing its own target from its callback: the rest of the turn
// runs as for any timer, and the target outlives a removal made during its call.
TEST_F(SchedulerTest, RunningTimerChangingItsTargetFromItsCallback)
{
    bool destroyed = false;
    bool destroyedInCallback = true;
    DyingProbe* p = new DyingProbe(&log, &destroyed);
    Probe* q = probe("q");
    int firings = 0;
    p->onA = [&] {
        ++firings;
        if (firings == 1) {
            scheduler->pauseTarget(p);  // this turn ends; the next ticks skip it
        } else if (firings == 2) {
            scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.5f, false);
        } else {
            scheduler->unscheduleSelector(schedule_selector(Probe::tickA), p);
            destroyedInCallback = destroyed;
        }
    };
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), p, 0.0f, false);
    scheduler->scheduleSelector(schedule_selector(Probe::tickA), q, 0.0f, false);
    p->release();  // the scheduler holds the only reference
    scheduler->update(0.1f);  // starts the clocks
    scheduler->update(0.1f);  // p pauses itself
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"dying:A", "q:A", "q:A"}));
    scheduler->resumeTarget(p);
    scheduler->update(0.1f);  // p fires with the 0.1 s since its last firing, takes 0.5 s
    ASSERT_EQ(p->firedA.size(), 2u);
    EXPECT_NEAR(p->firedA[1], 0.1f, 1e-5f);
    for (int i = 0; i < 4; ++i)
        scheduler->update(0.1f);
    EXPECT_EQ(p->firedA.size(), 2u);
    scheduler->update(0.1f);  // 0.5 s: fires and unschedules itself
    EXPECT_EQ(firings, 3);
    EXPECT_FALSE(destroyedInCallback);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(q->firedA.size(), 8u);
}

// A target with eight timers of its own, one selector each.
class ManyTimers : public CCObject {
public:
    std::vector<int> fired;
    std::function<void(int)> onFire;
    void fire(int n)
    {
        fired.push_back(n);
        if (onFire)
            onFire(n);
    }
    void t0(float) { fire(0); }
    void t1(float) { fire(1); }
    void t2(float) { fire(2); }
    void t3(float) { fire(3); }
    void t4(float) { fire(4); }
    void t5(float) { fire(5); }
    void t6(float) { fire(6); }
    void t7(float) { fire(7); }
};

// One target gathers more timers than its first slots hold, loses some from inside a tick
// and gains them back: they fire in scheduling order throughout.
TEST_F(SchedulerTest, ManyTimersOfOneTargetFireInSchedulingOrder)
{
    ManyTimers* m = new ManyTimers();
    const SEL_SCHEDULE selectors[] = {
        schedule_selector(ManyTimers::t0), schedule_selector(ManyTimers::t1), schedule_selector(ManyTimers::t2),
        schedule_selector(ManyTimers::t3), schedule_selector(ManyTimers::t4), schedule_selector(ManyTimers::t5),
        schedule_selector(ManyTimers::t6), schedule_selector(ManyTimers::t7)};
    for (SEL_SCHEDULE selector : selectors)
        scheduler->scheduleSelector(selector, m, 0.0f, false);
    scheduler->update(0.1f);  // starts the clocks
    scheduler->update(0.1f);
    EXPECT_EQ(m->fired, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Timer 1 removes itself and timers 0 and 5; the rest of the tick goes on in order.
    m->onFire = [&](int n) {
        if (n == 1) {
            for (int gone : {1, 0, 5})
                scheduler->unscheduleSelector(selectors[gone], m);
        }
    };
    m->fired.clear();
    scheduler->update(0.1f);
    EXPECT_EQ(m->fired, (std::vector<int>{0, 1, 2, 3, 4, 6, 7}));

    m->onFire = nullptr;
    scheduler->scheduleSelector(selectors[0], m, 0.0f, false);
    m->fired.clear();
    scheduler->update(0.1f);  // timer 0's clock starts
    scheduler->update(0.1f);
    EXPECT_EQ(m->fired, (std::vector<int>{2, 3, 4, 6, 7, 2, 3, 4, 6, 7, 0}));
    EXPECT_EQ(m->retainCount(), 2u);
    scheduler->unscheduleAllForTarget(m);
    EXPECT_EQ(m->retainCount(), 1u);
    m->release();
}

// Many targets at spread priorities, scheduled in priority order and not: the updates run by
// priority, equal priorities in scheduling order.
TEST_F(SchedulerTest, UpdatesScheduledInAndOutOfPriorityOrderRunByPriority)
{
    for (int priority : {-2, -2, -1, 0, 1, 1, 2, 3, -1, 2, -2, 0, 1}) {
        Probe* p = probe(std::to_string(priority) + "#" + std::to_string(probes.size()));
        scheduler->scheduleUpdateForTarget(p, priority, false);
    }
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"-2#0:update", "-2#1:update", "-2#10:update", "-1#2:update",
                                             "-1#8:update", "0#3:update", "0#11:update", "1#4:update",
                                             "1#5:update", "1#12:update", "2#6:update", "2#9:update",
                                             "3#7:update"}));
}

TEST_F(SchedulerTest, MissingTargetsAndSelectorsAreIgnored)
{
    Probe* p = probe("p");
    scheduler->unscheduleSelector(nullptr, p);
    scheduler->unscheduleSelector(schedule_selector(Probe::tickA), nullptr);
    scheduler->unscheduleSelector(schedule_selector(Probe::tickA), p);
    scheduler->unscheduleAllForTarget(nullptr);
    scheduler->unscheduleUpdateForTarget(nullptr);
    scheduler->unscheduleUpdateForTarget(p);
    EXPECT_EQ(p->retainCount(), 1u);
}

} // namespace
