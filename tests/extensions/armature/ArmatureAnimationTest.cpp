// The animation player: defaults from the movement, hiding bones without a track, seeking,
// speed, movement lists and event delivery.

#include "tests/extensions/armature/ArmatureEventLog.h"
#include "tests/extensions/armature/ArmatureRuntimeFixture.h"

namespace armaturetest {
namespace {

class ArmatureAnimationTest : public ArmatureRuntimeTest {
protected:
    // One bone with events on its key frames at 0, 10, 20 and 30; "ring" plays once,
    // "echo" is a second play-once movement, "loop" loops.
    static ArmFile chime()
    {
        ArmFile f;
        f.name = "chime";
        f.version = 0.3f;
        f.bones = {armBone("stem", "", {"red.png"})};
        const ArmTrack ring = armTrack("stem", {armFrame(10, 0, 0, 0, "one"), armFrame(10, 10, 0, 0, "two"),
                                                armFrame(10, 20, 0, 0, "three"), armFrame(1, 30, 0, 0, "four")});
        f.movements = {armMovement("ring", 31, false, {ring}), armMovement("echo", 11, false, {armTrack("stem", {armFrame(10, 0), armFrame(1, 5)})}),
                       armMovement("loop", 11, true, {armTrack("stem", {armFrame(10, 0), armFrame(1, 5)})}, 0, 6)};
        return f;
    }
};

TEST_F(ArmatureAnimationTest, PlayTakesUnsetValuesFromTheMovement)
{
    load(chime());
    CCArmature* a = CCArmature::create("chime");
    ASSERT_NE(a, nullptr);
    CCArmatureAnimation* animation = a->getAnimation();
    animation->play("ring");
    EXPECT_EQ(animation->getDurationTween(), 31);  // durationTween 0 in the data
    // No transition: the first pose's update already ends it.
    EXPECT_EQ(animation->getLoopType(), PlayOnce);
    animation->play("loop", 0);
    EXPECT_EQ(animation->getDurationTween(), 6);
    EXPECT_EQ(animation->getLoopType(), LoopFront);
    animation->play("loop", 0, 0, 0);
    EXPECT_EQ(animation->getDurationTween(), 11);
    EXPECT_EQ(animation->getLoopType(), PlayOnce);
}

TEST_F(ArmatureAnimationTest, UnknownMovementsAndIndexesAreIgnored)
{
    load(chime());
    CCArmature* a = CCArmature::create("chime");
    ASSERT_NE(a, nullptr);
    CCArmatureAnimation* animation = a->getAnimation();
    animation->play("echo", 0);
    animation->play("nothing");
    animation->playWithIndex(3);
    animation->playWithIndex(-1);
    animation->playWithIndexes({0, 7});
    EXPECT_EQ(animation->getCurrentMovementID(), "echo");
    animation->playWithIndex(0);
    EXPECT_EQ(animation->getCurrentMovementID(), "ring");
}

TEST_F(ArmatureAnimationTest, ABoneWithoutATrackHidesUnlessItKeepsItsDisplay)
{
    load(trellis());
    CCArmature* a = CCArmature::create("trellis");
    ASSERT_NE(a, nullptr);
    a->getAnimation()->play("sway", 0);
    EXPECT_NE(a->getBone("bud")->getDisplayRenderNode(), nullptr);
    a->getAnimation()->play("rest", 0);  // no track for the bud
    EXPECT_EQ(a->getBone("bud")->getDisplayRenderNode(), nullptr);

    a->getAnimation()->play("sway", 0);
    a->getBone("bud")->setIgnoreMovementBoneData(true);
    a->getAnimation()->play("rest", 0);
    EXPECT_NE(a->getBone("bud")->getDisplayRenderNode(), nullptr);
}

TEST_F(ArmatureAnimationTest, ASeekFromAFrameEventReportsNoFramesItPasses)
{
    load(chime());
    CCArmature* a = CCArmature::create("chime");
    ASSERT_NE(a, nullptr);
    ArmatureEventLog log;
    log.listen(a->getAnimation());
    a->getAnimation()->play("ring", 0);
    log.events.clear();
    log.onFrameHook = [a](const std::string& name) {
        if (name == "two")
            a->getAnimation()->gotoAndPlay(25);
    };
    for (int i = 0; i < 12; ++i)
        a->update(1.0f / 60.0f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"two 10 10"}));
    EXPECT_NEAR(a->getBone("stem")->getTweenData()->x, 26.5f, 1.0f);
}

TEST_F(ArmatureAnimationTest, SeekingOutsideTheMovementDoesNothing)
{
    load(chime());
    CCArmature* a = CCArmature::create("chime");
    ASSERT_NE(a, nullptr);
    a->getAnimation()->play("ring", 0);
    a->update(5.0f / 60.0f);
    const float frame = a->getAnimation()->getCurrentFrame();
    const float x = a->getBone("stem")->getTweenData()->x;
    for (int index : {-1, 31, 40}) {
        a->getAnimation()->gotoAndPlay(index);
        EXPECT_EQ(a->getAnimation()->getCurrentFrame(), frame) << index;
        EXPECT_EQ(a->getBone("stem")->getTweenData()->x, x) << index;
    }
    a->getAnimation()->gotoAndPause(30);
    EXPECT_FLOAT_EQ(a->getBone("stem")->getTweenData()->x, 30.0f);
    EXPECT_TRUE(a->getAnimation()->isPause());
}

TEST_F(ArmatureAnimationTest, SpeedScaleMultipliesTheMovementScaleForClockAndTweens)
{
    load(chime());
    manager()->getAnimationData("chime")->getMovement("loop")->scale = 0.5f;
    CCArmature* a = CCArmature::create("chime");
    ASSERT_NE(a, nullptr);
    CCArmatureAnimation* animation = a->getAnimation();
    animation->play("loop");
    EXPECT_FLOAT_EQ(animation->getProcessScale(), 0.5f);
    animation->setSpeedScale(2.0f);
    EXPECT_FLOAT_EQ(animation->getProcessScale(), 1.0f);
    EXPECT_FLOAT_EQ(a->getBone("stem")->getTween()->getProcessScale(), 1.0f);
}

TEST_F(ArmatureAnimationTest, AMovementListWithoutLoopPlaysEachNameOnceInOrder)
{
    load(chime());
    CCArmature* a = CCArmature::create("chime");
    ASSERT_NE(a, nullptr);
    ArmatureEventLog log;
    log.listen(a->getAnimation());
    a->getAnimation()->playWithNames({"echo", "ring"}, 0, false);
    for (int i = 0; i < 40; ++i)
        a->update(0.1f);
    std::vector<std::string> movements;
    for (const std::string& e : log.events)
        if (e.rfind("start", 0) == 0 || e.rfind("complete", 0) == 0 || e.rfind("loop", 0) == 0)
            movements.push_back(e);
    EXPECT_EQ(movements, (std::vector<std::string>{"start echo", "complete echo", "start ring", "complete ring"}));
}

TEST_F(ArmatureAnimationTest, EventsArriveAfterThePoseOfTheirFrameAndFramesBeforeMovements)
{
    load(chime());
    CCArmature* a = CCArmature::create("chime");
    ASSERT_NE(a, nullptr);
    ArmatureEventLog log;
    log.listen(a->getAnimation());
    a->getAnimation()->play("ring", 0);
    float poseAtEvent = -1;
    log.onFrameHook = [&](const std::string& name) {
        if (name == "four")
            poseAtEvent = a->getBone("stem")->getTweenData()->x;
    };
    log.events.clear();
    a->update(0.9f);
    EXPECT_FLOAT_EQ(poseAtEvent, 30.0f);
    ASSERT_GE(log.events.size(), 2u);
    EXPECT_EQ(log.events.back(), "complete ring");
    EXPECT_EQ(log.events[log.events.size() - 2], "four 30 30");
}

TEST_F(ArmatureAnimationTest, TheDispatcherCallsEachListenerUntilItIsRemoved)
{
    load(chime());
    CCArmature* a = CCArmature::create("chime");
    ASSERT_NE(a, nullptr);
    ArmatureEventLog first, second;
    auto* dispatcher = new ArmatureMovementDispatcher();
    a->getAnimation()->setMovementEventCallFunc(dispatcher,
                                                movementEvent_selector(ArmatureMovementDispatcher::animationEvent));
    dispatcher->addAnimationEventCallBack(&first, movementEvent_selector(ArmatureEventLog::onMovement));
    dispatcher->addAnimationEventCallBack(&second, movementEvent_selector(ArmatureEventLog::onMovement));
    a->getAnimation()->play("echo", 0);
    dispatcher->removeAnimationEventCallBack(&first, movementEvent_selector(ArmatureEventLog::onMovement));
    a->update(1.0f);
    a->update(1.0f);
    EXPECT_EQ(first.events, (std::vector<std::string>{"start echo"}));
    EXPECT_EQ(second.events, (std::vector<std::string>{"start echo", "complete echo"}));
    EXPECT_EQ(dispatcher->listenerCount(), 1u);
    dispatcher->release();
}

}  // namespace
}  // namespace armaturetest
