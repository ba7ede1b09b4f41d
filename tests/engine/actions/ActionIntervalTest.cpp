#include <cfloat>

#include "engine/CCArray.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "tests/engine/actions/ActionTestSupport.h"

using namespace engine;
using namespace actiontest;

namespace {

class IntervalTest : public ActionTest {};

TEST_F(IntervalTest, StepTurnsTimeIntoProgressFromZeroToExactlyOne)
{
    Probe* a = Probe::create("A", 1.0f, &trace);
    // The first step ignores its delta time; the last one is clamped to 1.
    EXPECT_EQ(drive(a, {0.3f, 0.5f, 0.75f, 1.0f}), 3);
    EXPECT_EQ(trace, (Trace{"A start", "A 0", "A 0.5", "A 1", "A stop"}));
}

TEST_F(IntervalTest, ZeroDurationBecomesEpsilonAndLastsOneStepAfterTheFirst)
{
    Probe* a = Probe::create("A", 0.0f, &trace);
    EXPECT_EQ(a->getDuration(), FLT_EPSILON);
    EXPECT_EQ(drive(a, {0.016f, 0.016f, 0.016f}), 2);
    EXPECT_EQ(trace, (Trace{"A start", "A 0", "A 1", "A stop"}));

    CCDelayTime* d = CCDelayTime::create(0.0f);
    EXPECT_EQ(drive(d, {0.0f, 0.016f, 0.016f}), 2);
}

TEST_F(IntervalTest, SequenceFinishesTheFirstActionBeforeStartingTheSecond)
{
    CCSequence* s = CCSequence::createWithTwoActions(Probe::create("A", 1.0f, &trace), Probe::create("B", 1.0f, &trace));
    EXPECT_FLOAT_EQ(s->getDuration(), 2.0f);
    EXPECT_EQ(drive(s, {0.0f, 0.5f, 0.6f, 1.0f}), 4);
    EXPECT_EQ(trace, (Trace{"A start", "A 0", "A 0.5", "A 1", "A stop", "B start", "B 0.1", "B 1", "B stop"}));
}

TEST_F(IntervalTest, SequenceFrameLongerThanEverythingRunsBothToTheEnd)
{
    CCSequence* s = CCSequence::createWithTwoActions(Probe::create("A", 1.0f, &trace), Probe::create("B", 1.0f, &trace));
    EXPECT_EQ(drive(s, {0.0f, 5.0f}), 2);
    EXPECT_EQ(trace, (Trace{"A start", "A 0", "A 1", "A stop", "B start", "B 1", "B stop"}));
}

// A sequence running as a part of another is updated again at every step until it is done,
// and then finished with progress 1 before the next part starts.
TEST_F(IntervalTest, NestedSequenceRunsItsPartsInTurn)
{
    CCSequence* inner = CCSequence::createWithTwoActions(Probe::create("A", 1.0f, &trace), Probe::create("B", 1.0f, &trace));
    CCSequence* s = CCSequence::createWithTwoActions(inner, Probe::create("C", 2.0f, &trace));
    EXPECT_EQ(drive(s, {0.0f, 1.0f, 1.0f, 2.0f}), 4);
    EXPECT_EQ(trace, (Trace{"A start", "A 0", "A 1", "A stop", "B start", "B 0", "B 1", "B stop", "C start", "C 0",
                            "C 1", "C stop"}));
}

TEST_F(IntervalTest, SequenceWhoseFirstActionIsInstantRunsItAtTheFirstStep)
{
    CCSequence* s = CCSequence::createWithTwoActions(Fire::create("F", &trace), Probe::create("B", 1.0f, &trace));
    drive(s, {0.0f});
    EXPECT_EQ(trace, (Trace{"F fired", "B start", "B 0"}));
}

TEST_F(IntervalTest, SequenceOfTwoInstantsRunsEachOnce)
{
    CCSequence* s = CCSequence::createWithTwoActions(Fire::create("F", &trace), Fire::create("G", &trace));
    EXPECT_EQ(drive(s, {0.0f, 0.016f, 0.016f}), 2);
    EXPECT_EQ(trace, (Trace{"F fired", "G fired"}));
}

TEST_F(IntervalTest, SequenceSwingingBackBelowTheSplitRunsIntoTheFirstActionAgain)
{
    CCSequence* s = CCSequence::createWithTwoActions(Probe::create("A", 1.0f, &trace), Probe::create("B", 1.0f, &trace));
    s->startWithTarget(nullptr);
    s->update(0.2f);
    s->update(0.7f);
    s->update(0.3f);
    EXPECT_EQ(trace, (Trace{"A start", "A 0.4", "A 1", "A stop", "B start", "B 0.4", "B 0", "B stop", "A start",
                            "A 0.6"}));
}

TEST_F(IntervalTest, OvershootingEaseDrivesASequenceBackIntoItsFirstAction)
{
    // Split at 0.95; the elastic curve is 1.25 at 0.1 and about 0.91 at 0.25.
    CCSequence* s = CCSequence::createWithTwoActions(Probe::create("A", 19.0f, &trace), Probe::create("B", 1.0f, &trace));
    CCEaseElasticOut* ease = CCEaseElasticOut::create(s);
    ease->startWithTarget(nullptr);
    ease->update(0.1f);
    ease->update(0.25f);
    ASSERT_EQ(trace.size(), 9u);
    EXPECT_EQ(Trace(trace.begin(), trace.begin() + 8),
              (Trace{"A start", "A 1", "A stop", "B start", "B 6", "B 0", "B stop", "A start"}));
    EXPECT_EQ(trace[8].substr(0, 5), "A 0.9");
}

TEST_F(IntervalTest, SequenceCreators)
{
    Probe* a = Probe::create("A", 1.0f, &trace);
    Probe* b = Probe::create("B", 2.0f, &trace);
    Probe* c = Probe::create("C", 4.0f, &trace);

    EXPECT_EQ(CCSequence::create(static_cast<CCFiniteTimeAction*>(nullptr)), nullptr);
    EXPECT_EQ(CCSequence::create(CCArray::create()), nullptr);

    CCSequence* single = CCSequence::create(a);
    ASSERT_NE(single, nullptr);
    EXPECT_FLOAT_EQ(single->getDuration(), 1.0f);

    EXPECT_FLOAT_EQ(CCSequence::create(a, b, c)->getDuration(), 7.0f);
    EXPECT_FLOAT_EQ(CCSequence::create(a, b, c, nullptr)->getDuration(), 7.0f);
    // The list ends at its first null.
    EXPECT_FLOAT_EQ(CCSequence::create(a, nullptr, c)->getDuration(), 1.0f);
    EXPECT_FLOAT_EQ(CCSequence::create(CCArray::create(a, b, c))->getDuration(), 7.0f);
    EXPECT_FLOAT_EQ(CCSequence::create(CCArray::create(b))->getDuration(), 2.0f);

    // Folded from the left: ((a, b), c) runs a, b, c in order.
    trace.clear();
    drive(CCSequence::create(CCArray::create(Probe::create("A", 1.0f, &trace), Probe::create("B", 1.0f, &trace),
                                             Probe::create("C", 1.0f, &trace))),
          {0.0f, 10.0f});
    EXPECT_EQ(trace, (Trace{"A start", "A 0", "A 1", "A stop", "B start", "B 1", "B stop", "C start", "C 1",
                            "C stop"}));
}

TEST_F(IntervalTest, SpawnPadsTheShorterActionWithADelay)
{
    CCSpawn* s = CCSpawn::createWithTwoActions(Probe::create("A", 1.0f, &trace), Probe::create("B", 3.0f, &trace));
    EXPECT_FLOAT_EQ(s->getDuration(), 3.0f);
    drive(s, {0.0f, 1.0f});
    EXPECT_EQ(trace, (Trace{"B start", "A start", "A 0", "B 0", "A 1", "A stop", "B 0.3333"}));
    EXPECT_FLOAT_EQ(CCSpawn::create(Probe::create("C", 2.0f, &trace), Probe::create("D", 1.0f, &trace),
                                    Probe::create("E", 5.0f, &trace))
                        ->getDuration(),
                    5.0f);
}

TEST_F(IntervalTest, SpawnOfInstantActionsRunsEachOnce)
{
    CCSpawn* both = CCSpawn::createWithTwoActions(Fire::create("F", &trace), Fire::create("G", &trace));
    EXPECT_EQ(both->getDuration(), FLT_EPSILON);
    EXPECT_EQ(drive(both, {0.0f, 0.016f, 0.016f}), 2);
    EXPECT_EQ(trace, (Trace{"F fired", "G fired"}));

    trace.clear();
    EXPECT_EQ(drive(CCSpawn::create(Fire::create("H", &trace)), {0.0f, 0.016f}), 2);
    EXPECT_EQ(trace, (Trace{"H fired"}));

    // Run again (as inside a repeat), the instant fires again, once.
    trace.clear();
    drive(both, {0.0f, 0.016f});
    EXPECT_EQ(trace, (Trace{"F fired", "G fired"}));
}

TEST_F(IntervalTest, RepeatCarriesTheExcessOfEachRun)
{
    CCRepeat* r = CCRepeat::create(Probe::create("A", 1.0f, &trace), 3);
    EXPECT_FLOAT_EQ(r->getDuration(), 3.0f);
    drive(r, {0.0f, 0.4f, 0.4f, 0.4f, 0.4f});
    // At 1.2 s the second run is 0.2 s old.
    EXPECT_EQ(trace, (Trace{"A start", "A 0", "A 0.4", "A 0.8", "A 1", "A stop", "A start", "A 0.2", "A 0.6"}));

    // The last frame ends every remaining run with progress 1 and a stop.
    trace.clear();
    r->step(10.0f);
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(trace, (Trace{"A 1", "A stop", "A start", "A 1", "A stop"}));
}

TEST_F(IntervalTest, RepeatOfAnInstantActionRunsItTheGivenNumberOfTimes)
{
    struct Case {
        unsigned int times;
        int steps;
    };
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 2}, Case{5, 2}}) {
        SCOPED_TRACE(c.times);
        CCRepeat* r = CCRepeat::create(Fire::create("F", &trace), c.times);
        trace.clear();
        EXPECT_EQ(drive(r, {0.0f, 0.016f, 0.016f}), c.steps);
        EXPECT_EQ(trace.size(), c.times);

        trace.clear();
        CCRepeat* copy = static_cast<CCRepeat*>(r->copy());
        drive(copy, {0.0f, 0.016f});
        copy->release();
        EXPECT_EQ(trace.size(), c.times);

        trace.clear();
        drive(r->reverse(), {0.0f, 0.016f});
        EXPECT_EQ(trace.size(), c.times);
    }
}

TEST_F(IntervalTest, RepeatForeverRestartsWithinTheSameStep)
{
    CCRepeatForever* r = CCRepeatForever::create(Probe::create("A", 1.0f, &trace));
    EXPECT_EQ(r->getDuration(), 0.0f);
    EXPECT_EQ(drive(r, {0.0f, 1.25f}), 2);
    EXPECT_FALSE(r->isDone());
    EXPECT_EQ(trace, (Trace{"A start", "A 0", "A 1", "A start", "A 0", "A 0.25"}));
    // Its copy goes through the interval rule.
    CCObject* copy = r->copy();
    EXPECT_EQ(static_cast<CCRepeatForever*>(copy)->getDuration(), FLT_EPSILON);
    copy->release();
}

TEST_F(IntervalTest, ReversesRunTheirPartsBackwards)
{
    drive(CCSequence::createWithTwoActions(Probe::create("A", 1.0f, &trace), Probe::create("B", 1.0f, &trace))->reverse(),
          {0.0f, 5.0f});
    EXPECT_EQ(trace, (Trace{"B' start", "B' 0", "B' 1", "B' stop", "A' start", "A' 1", "A' stop"}));

    // The delay added by a spawn moves to the front.
    trace.clear();
    CCFiniteTimeAction* spawn =
        CCSpawn::createWithTwoActions(Probe::create("A", 1.0f, &trace), Probe::create("B", 3.0f, &trace))->reverse();
    EXPECT_FLOAT_EQ(spawn->getDuration(), 3.0f);
    drive(spawn, {0.0f, 1.5f});
    EXPECT_EQ(trace, (Trace{"B' start", "B' 0", "B' 0.5"}));

    CCFiniteTimeAction* repeat = CCRepeat::create(Probe::create("A", 1.0f, &trace), 4)->reverse();
    EXPECT_FLOAT_EQ(repeat->getDuration(), 4.0f);
    EXPECT_FLOAT_EQ(CCDelayTime::create(2.5f)->reverse()->getDuration(), 2.5f);
    EXPECT_NE(dynamic_cast<CCRepeatForever*>(CCRepeatForever::create(Probe::create("A", 1.0f, &trace))->reverse()),
              nullptr);
    EXPECT_NE(dynamic_cast<ExtraAction*>(ExtraAction::create()->reverse()), nullptr);
}

TEST_F(IntervalTest, CompositeWithAnIrreversibleChildHasNoReverse)
{
    Probe* a = Probe::create("A", 1.0f, &trace);
    EXPECT_EQ(OneWay::create(1.0f)->reverse(), nullptr);
    EXPECT_EQ(CCSequence::createWithTwoActions(a, OneWay::create(1.0f))->reverse(), nullptr);
    EXPECT_EQ(CCSpawn::createWithTwoActions(OneWay::create(1.0f), a)->reverse(), nullptr);
    EXPECT_EQ(CCRepeat::create(OneWay::create(1.0f), 2)->reverse(), nullptr);
    EXPECT_EQ(CCRepeatForever::create(OneWay::create(1.0f))->reverse(), nullptr);
}

TEST_F(IntervalTest, CopiesKeepTagAndDurationAndRunOnTheirOwn)
{
    CCSequence* s = CCSequence::createWithTwoActions(Probe::create("A", 1.0f, &trace), Probe::create("B", 2.0f, &trace));
    s->setTag(7);
    drive(s, {0.0f, 0.5f});
    CCSequence* copy = static_cast<CCSequence*>(s->copy());
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_FLOAT_EQ(copy->getDuration(), 3.0f);
    EXPECT_EQ(copy->getTarget(), nullptr);
    trace.clear();
    copy->startWithTarget(nullptr);
    copy->step(0.0f);
    EXPECT_EQ(trace, (Trace{"A start", "A 0"}));
    copy->release();

    ExtraAction* extra = ExtraAction::create();
    extra->setTag(3);
    CCObject* extraCopy = extra->copy();
    EXPECT_EQ(static_cast<ExtraAction*>(extraCopy)->getTag(), kCCActionTagInvalid);
    extraCopy->release();

    CCDelayTime* delay = CCDelayTime::create(0.0f);
    CCObject* delayCopy = delay->copy();
    EXPECT_EQ(static_cast<CCDelayTime*>(delayCopy)->getDuration(), FLT_EPSILON);
    delayCopy->release();
}

TEST_F(IntervalTest, CompositesHoldTheirChildren)
{
    Probe* a = Probe::create("A", 1.0f, &trace);
    a->retain();
    unsigned int before = a->retainCount();
    CCSequence* s = new CCSequence();
    s->initWithTwoActions(a, Probe::create("B", 1.0f, &trace));
    EXPECT_EQ(a->retainCount(), before + 1);
    s->release();
    EXPECT_EQ(a->retainCount(), before);
    a->release();
}

} // namespace
