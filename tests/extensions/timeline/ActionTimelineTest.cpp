// Playing timelines on node trees: the frame clock, the key-frame searches, the frame kinds'
// values, and the cache that reads animations and hands out clones.

#include "tests/extensions/timeline/TimelineFixtures.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCNode.h"
#include "engine/CCNodeRGBA.h"
#include "extensions/timeline/ActionTimeline.h"
#include "extensions/timeline/ActionTimelineCache.h"
#include "extensions/timeline/ColorFrame.h"
#include "extensions/timeline/EventFrame.h"
#include "extensions/timeline/FrameCreateCallFunc.h"
#include "extensions/timeline/PositionFrame.h"
#include "extensions/timeline/RotationFrame.h"
#include "extensions/timeline/Timeline.h"
#include "extensions/timeline/TimelineActionData.h"
#include "platform/ResourceRoot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace engine;
using namespace studio::timeline;

namespace {

// A key frame that records what the timeline asks of it.
class RecordingFrame : public Frame {
public:
    static RecordingFrame* create(int index, std::vector<std::string>* log)
    {
        auto* frame = new RecordingFrame();
        frame->setFrameIndex(index);
        frame->m_log = log;
        frame->autorelease();
        return frame;
    }
    void onEnter(Frame* next) override
    {
        m_log->push_back("enter " + std::to_string(getFrameIndex()) + ">" + std::to_string(next->getFrameIndex()));
    }
    void apply(float percent) override { lastPercent = percent; }
    Frame* clone() override { return create(getFrameIndex(), m_log); }

    float lastPercent = -1;

private:
    std::vector<std::string>* m_log = nullptr;
};

// Receives event frames.
class EventListener : public CCObject {
public:
    void onFrame(Frame* frame) { events.push_back(static_cast<EventFrame*>(frame)->getEvent()); }
    std::vector<std::string> events;
};

class ActionTimelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setResourceRoot(dir.path());
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->push();
    }
    void TearDown() override
    {
        ActionTimelineCache::destroyInstance();
        CCPoolManager::sharedPoolManager()->pop();
        CCDirector::sharedDirector()->purgeDirector();
        CCFileUtils::purgeFileUtils();
        platform::setResourceRoot("");
    }

    // A node marked with the tag, under the parent when one is given.
    CCNodeRGBA* tagged(int tag, CCNode* parent = nullptr)
    {
        auto* node = new CCNodeRGBA();
        node->init();
        node->autorelease();
        node->setUserObject(TimelineActionData::create(tag));
        if (parent != nullptr) parent->addChild(node);
        return node;
    }
    Timeline* recordingTimeline(std::initializer_list<int> indices)
    {
        Timeline* timeline = Timeline::create();
        for (int index : indices) timeline->addFrame(RecordingFrame::create(index, &log));
        return timeline;
    }
    void writeFile(const std::string& name, const std::string& text) { std::ofstream(dir.file(name)) << text; }
    ActionTimeline* load(const std::string& text)
    {
        return ActionTimelineCache::sharedActionTimelineCache()->loadAnimationActionWithContent("inline.json", text);
    }

    testsupport::TempDir dir;
    std::vector<std::string> log;
};

TEST_F(ActionTimelineTest, PlayingReachesTheEndFrameAfterOneSecondThenWrapsOrStops)
{
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        ActionTimeline* action = ActionTimeline::create();
        action->setDuration(60);
        action->addTimeline(recordingTimeline({0, 30}));
        action->gotoFrameAndPlay(0, loop);

        int steps = 0;
        while (action->getCurrentFrame() < 60 && steps < 70) {
            action->step(1.0f / 60);
            ++steps;
        }
        EXPECT_EQ(action->getCurrentFrame(), 60);
        EXPECT_NEAR(steps, 60, 1);  // one second, give or take the rounding of the sums
        action->step(1.0f / 60);    // past the end at the latest now
        if (loop) {
            EXPECT_TRUE(action->isPlaying());
            EXPECT_LT(action->getTime(), 1.5 * action->getFrameInterval());  // back at the start
            action->step(1.0f / 60);
            EXPECT_LE(action->getCurrentFrame(), 2);
        } else {
            EXPECT_FALSE(action->isPlaying());
            EXPECT_DOUBLE_EQ(action->getTime(), 60.0 * action->getFrameInterval());
            const int last = action->getCurrentFrame();
            action->step(1.0f / 60);
            EXPECT_EQ(action->getCurrentFrame(), last);  // stopped where it was
        }
    }
}

TEST_F(ActionTimelineTest, NothingStepsWithoutDurationOrTimelines)
{
    ActionTimeline* action = ActionTimeline::create();
    action->addTimeline(recordingTimeline({0}));
    action->gotoFrameAndPlay(0);
    EXPECT_EQ(action->getEndFrame(), 0);  // the duration is the end frame
    action->step(0.5f);
    EXPECT_EQ(action->getTime(), 0.0);

    ActionTimeline* empty = ActionTimeline::create();
    empty->setDuration(10);
    empty->gotoFrameAndPlay(0);
    empty->step(0.5f);
    EXPECT_EQ(empty->getTime(), 0.0);
}

TEST_F(ActionTimelineTest, SetCurrentFrameOutsideTheRangeChangesNothing)
{
    ActionTimeline* action = ActionTimeline::create();
    action->setDuration(30);
    action->gotoFrameAndPlay(5, 20, 7, false);
    for (const int outside : {4, 21, -1}) {
        action->setCurrentFrame(outside);
        EXPECT_EQ(action->getCurrentFrame(), 7);
        EXPECT_DOUBLE_EQ(action->getTime(), 7.0 * action->getFrameInterval());
    }
    action->setCurrentFrame(20);
    EXPECT_EQ(action->getCurrentFrame(), 20);
    EXPECT_DOUBLE_EQ(action->getTime(), 20.0 * action->getFrameInterval());

    action->gotoFrameAndPause(12);
    EXPECT_FALSE(action->isPlaying());
    EXPECT_EQ(action->getStartFrame(), 12);
    EXPECT_EQ(action->getCurrentFrame(), 12);
}

TEST_F(ActionTimelineTest, AddingATimelineTwiceKeepsOneAndRemovingClearsItsAction)
{
    ActionTimeline* action = ActionTimeline::create();
    Timeline* timeline = recordingTimeline({0});
    timeline->setActionTag(4);
    action->addTimeline(timeline);
    action->addTimeline(timeline);
    EXPECT_EQ(action->getTimelines()->count(), 1u);
    EXPECT_EQ(timeline->getActionTimeline(), action);

    action->removeTimeline(timeline);
    EXPECT_EQ(action->getTimelines()->count(), 0u);
    EXPECT_EQ(timeline->getActionTimeline(), nullptr);
    action->removeTimeline(timeline);  // not there: nothing
}

TEST_F(ActionTimelineTest, SteppingBeforeTheFirstKeyFrameAppliesTheShareOfTheWayToIt)
{
    Timeline* timeline = recordingTimeline({10, 20});
    timeline->stepToFrame(4);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 10>10"}));
    EXPECT_EQ(timeline->getCurrentKeyFrameIndex(), 0);
    EXPECT_EQ(timeline->getBetweenDuration(), 10);
    EXPECT_FLOAT_EQ(static_cast<RecordingFrame*>(timeline->getCurrentKeyFrame())->lastPercent, 0.4f);
}

TEST_F(ActionTimelineTest, SteppingAcrossKeyFramesEntersEachOnceThenTheLastOnEveryStep)
{
    Timeline* timeline = recordingTimeline({0, 10, 20});
    for (int frame = 0; frame < 20; ++frame) timeline->stepToFrame(frame);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 0>10", "enter 10>20"}));
    auto* second = static_cast<RecordingFrame*>(timeline->getCurrentKeyFrame());
    EXPECT_FLOAT_EQ(second->lastPercent, 0.9f);

    timeline->stepToFrame(20);
    timeline->stepToFrame(21);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log.back(), "enter 20>20");

    // Wrapping back to the start walks on from the last stretch to the first.
    timeline->stepToFrame(3);
    EXPECT_EQ(log.back(), "enter 0>10");
}

TEST_F(ActionTimelineTest, JumpsEnterAKeyFrameOnlyWhenItChanges)
{
    Timeline* timeline = recordingTimeline({5, 10, 20});
    timeline->gotoFrame(12);
    timeline->gotoFrame(15);  // same stretch: applied, not entered
    EXPECT_EQ(log, (std::vector<std::string>{"enter 10>20"}));

    timeline->gotoFrame(2);  // before the first: the first towards itself
    timeline->gotoFrame(7);  // from before the first into its stretch: entered again
    timeline->gotoFrame(30);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 10>20", "enter 5>5", "enter 5>10", "enter 20>20"}));
    EXPECT_FLOAT_EQ(static_cast<RecordingFrame*>(timeline->getCurrentKeyFrame())->lastPercent, 0.0f);
}

TEST_F(ActionTimelineTest, TweenedRotationIsHalfWayAtHalfTheStretchAndAStepFrameHolds)
{
    for (const bool tween : {true, false}) {
        SCOPED_TRACE(tween ? "tweened" : "held");
        CCNodeRGBA* node = tagged(1);
        Timeline* timeline = Timeline::create();
        RotationFrame* first = RotationFrame::create();
        first->setTween(tween);
        RotationFrame* second = RotationFrame::create();
        second->setFrameIndex(10);
        second->setRotation(90);
        timeline->addFrame(first);
        timeline->addFrame(second);
        timeline->setNode(node);

        timeline->gotoFrame(5);
        EXPECT_FLOAT_EQ(node->getRotation(), tween ? 45.0f : 0.0f);
        timeline->gotoFrame(10);
        EXPECT_FLOAT_EQ(node->getRotation(), 90.0f);
    }
}

TEST_F(ActionTimelineTest, StartingAnActionBindsTaggedNodesAndPlaysTheFile)
{
    ActionTimeline* cached = load(timelinetest::walkAnimation());
    EXPECT_EQ(cached->getDuration(), 60);
    EXPECT_FLOAT_EQ(cached->getTimeSpeed(), 1.0f);           // "speed" missing
    EXPECT_EQ(cached->getTimelines()->count(), 3u);         // unknown and missing types dropped

    CCNode* root = tagged(0);
    CCNodeRGBA* walker = tagged(1, root);
    CCNodeRGBA* blinker = tagged(2, tagged(9, root));  // deeper, under an unanimated node
    ActionTimeline* action = cached->clone();
    action->startWithTarget(root);
    action->gotoFrameAndPlay(0, false);
    for (int i = 0; i < 30; ++i) action->step(1.0f / 60);

    const int frame = action->getCurrentFrame();
    ASSERT_GE(frame, 29);
    ASSERT_LE(frame, 30);
    EXPECT_NEAR(walker->getPosition().x, float(frame), 1e-3);
    EXPECT_NEAR(walker->getPosition().y, frame / 2.0f, 1e-3);
    EXPECT_NEAR(walker->getRotation(), frame * 3.0f, 1e-3);
    EXPECT_FALSE(blinker->isVisible());
}

TEST_F(ActionTimelineTest, ClonesAnimateTwoTreesIndependentlyAndTheFileIsParsedOnce)
{
    writeFile("walk.json", timelinetest::walkAnimation());
    ActionTimelineCache* cache = ActionTimelineCache::sharedActionTimelineCache();
    ActionTimeline* one = cache->getActionClone("walk.json");
    std::filesystem::remove(dir.file("walk.json"));  // a second read would find nothing
    ActionTimeline* two = cache->getActionClone("walk.json");
    ASSERT_NE(one, two);
    EXPECT_EQ(two->getTimelines()->count(), 3u);
    EXPECT_EQ(cache->loadAnimationActionWithFile("walk.json"), cache->loadAnimationActionWithFile("walk.json"));
    EXPECT_NE(one->getTimelines()->objectAtIndex(0), two->getTimelines()->objectAtIndex(0));

    CCNode* rootA = tagged(0);
    CCNodeRGBA* a = tagged(1, rootA);
    CCNode* rootB = tagged(0);
    CCNodeRGBA* b = tagged(1, rootB);
    one->startWithTarget(rootA);
    two->startWithTarget(rootB);
    one->gotoFrameAndPause(60);
    two->gotoFrameAndPause(30);
    EXPECT_FLOAT_EQ(a->getPosition().x, 60.0f);
    EXPECT_FLOAT_EQ(b->getPosition().x, 30.0f);
}

TEST_F(ActionTimelineTest, AnUnreadableOrDamagedFileCachesAnEmptyAction)
{
    ActionTimelineCache* cache = ActionTimelineCache::sharedActionTimelineCache();
    const std::string walk = timelinetest::walkAnimation();
    writeFile("cut.json", walk.substr(0, walk.size() / 2));
    for (const char* name : {"missing.json", "cut.json"}) {
        SCOPED_TRACE(name);
        ActionTimeline* action = cache->loadAnimationActionWithFile(name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->getDuration(), 0);
        EXPECT_EQ(action->getTimelines()->count(), 0u);
        writeFile(name, walk);  // cached: not read again
        EXPECT_EQ(cache->loadAnimationActionWithFile(name), action);
        EXPECT_EQ(cache->getActionClone(name)->getTimelines()->count(), 0u);
    }
}

TEST_F(ActionTimelineTest, ReadersUseTheFilesDefaultsForEveryFrameType)
{
    ActionTimeline* action = load(timelinetest::everyFrameAnimation())->clone();
    EXPECT_FLOAT_EQ(action->getTimeSpeed(), 0.5f);
    CCNode* root = tagged(0);
    CCNodeRGBA* node = tagged(3, root);
    CCNodeRGBA* skewed = tagged(4, root);
    tagged(5, root)->setZOrder(4);  // a sibling, so that the z order has somewhere to go
    EventListener listener;
    action->setFrameEventCallFunc(&listener, static_cast<SEL_FrameEventCallFunc>(&EventListener::onFrame));
    action->startWithTarget(root);
    action->gotoFrameAndPause(0);

    EXPECT_TRUE(node->isVisible());
    EXPECT_FLOAT_EQ(node->getPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.0f);  // "x" and "y" missing: 0, not 1
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.0f);
    EXPECT_FLOAT_EQ(node->getRotation(), 12.0f);
    EXPECT_FLOAT_EQ(node->getSkewX(), 7.0f);
    EXPECT_FLOAT_EQ(node->getSkewY(), 8.0f);
    EXPECT_FLOAT_EQ(skewed->getRotationX(), 30.0f);
    EXPECT_FLOAT_EQ(skewed->getRotationY(), 40.0f);
    EXPECT_TRUE(node->getAnchorPoint().equals(CCPoint(0.25f, 0.75f)));
    EXPECT_EQ(node->getOpacity(), 0);  // "alpha" missing: transparent
    EXPECT_EQ(node->getColor().r, 300 & 0xFF);
    EXPECT_EQ(node->getColor().g, 20);
    EXPECT_EQ(node->getZOrder(), 9);
    EXPECT_EQ(listener.events, (std::vector<std::string>{"ping"}));

    action->clearFrameEventCallFunc();
    action->gotoFrameAndPause(0);  // same key frames: not entered again, and nobody listens
    EXPECT_EQ(listener.events.size(), 1u);
}

TEST_F(ActionTimelineTest, FramesWithoutANodeOrWithoutColourSupportTouchNothing)
{
    // A timeline whose tag matches no node.
    ActionTimeline* action = load(timelinetest::walkAnimation())->clone();
    CCNode* root = tagged(7);
    action->startWithTarget(root);
    action->gotoFrameAndPlay(0);
    for (int i = 0; i < 90; ++i) action->step(1.0f / 60);
    EXPECT_FLOAT_EQ(root->getPosition().x, 0.0f);

    // A colour frame on a plain node.
    auto* plain = new CCNode();
    plain->init();
    plain->autorelease();
    Timeline* timeline = Timeline::create();
    ColorFrame* colour = ColorFrame::create();
    colour->setAlpha(10);
    timeline->addFrame(colour);
    timeline->setNode(plain);
    timeline->gotoFrame(0);
    timeline->stepToFrame(3);
    SUCCEED();
}

TEST_F(ActionTimelineTest, ClonesCopyValuesButNoNodeAndRunThroughTheActionManager)
{
    PositionFrame* frame = PositionFrame::create();
    frame->setPosition(CCPoint(3, 4));
    frame->setFrameIndex(8);
    frame->setTween(false);
    frame->setNode(tagged(1));
    auto* copy = static_cast<PositionFrame*>(frame->clone());
    EXPECT_TRUE(copy->getPosition().equals(CCPoint(3, 4)));
    EXPECT_EQ(copy->getFrameIndex(), 8);
    EXPECT_FALSE(copy->isTween());
    EXPECT_EQ(copy->getNode(), nullptr);
    EXPECT_EQ(copy->getTimeline(), nullptr);

    EXPECT_EQ(FrameCreateCallFunc::create(nullptr, nullptr), nullptr);

    // On a running node the action manager steps it and never finishes it.
    CCNode* root = tagged(0);
    CCNodeRGBA* walker = tagged(1, root);
    ActionTimeline* action = load(timelinetest::walkAnimation())->clone();
    root->onEnter();
    root->runAction(action);
    action->gotoFrameAndPlay(0);
    for (int i = 0; i < 120; ++i) CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60);
    EXPECT_EQ(root->getRunningActionCount(), 1u);
    EXPECT_TRUE(action->isPlaying());
    EXPECT_GT(walker->getPosition().x, 0.0f);
    root->onExit();
    root->stopAllActions();
}

TEST_F(ActionTimelineTest, DisorderedAndExtremeKeyFramesEndEverySearch)
{
    ActionTimeline* action = load(timelinetest::disorderedAnimation())->clone();
    CCNode* root = tagged(0);
    tagged(1, root);
    action->startWithTarget(root);
    action->gotoFrameAndPlay(0);
    for (int i = 0; i < 20; ++i) action->step(1.0f / 60);
    for (const int frame : {-5, 0, 11, 49, 51, 2147483647, -2147483647 - 1}) {
        action->gotoFrame(frame);
        action->stepToFrame(frame);
    }
    // Every search ended (the test returns) and the action still stands inside its frames.
    EXPECT_GE(action->getCurrentFrame(), action->getStartFrame());
    EXPECT_LE(action->getCurrentFrame(), action->getEndFrame());
}

TEST_F(ActionTimelineTest, DestroyingTheCacheTwiceIsHarmlessAndANewOneStartsEmpty)
{
    writeFile("walk.json", timelinetest::walkAnimation());
    ActionTimelineCache* first = ActionTimelineCache::sharedActionTimelineCache();
    ActionTimeline* clone = first->getActionClone("walk.json");
    ActionTimelineCache::destroyInstance();
    ActionTimelineCache::destroyInstance();
    EXPECT_EQ(clone->getTimelines()->count(), 3u);  // clones outlive the cache
    std::filesystem::remove(dir.file("walk.json"));
    EXPECT_EQ(ActionTimelineCache::sharedActionTimelineCache()->getActionClone("walk.json")->getTimelines()->count(), 0u);
}

}  // namespace
