// The frame clock and the bone tweens: elapsed time into frames, loop states, key-frame search,
// frame events and the end of a track.

#include "tests/extensions/armature/ArmatureEventLog.h"
#include "tests/extensions/armature/ArmatureRuntimeFixture.h"

namespace armaturetest {
namespace {

TEST(ArmatureClock, ElapsedSecondsBecomeScaledFramesAndLongFramesAreDropped)
{
    for (float scale : {1.0f, 0.5f, 2.0f}) {
        CCProcessBase clock;
        clock.setRawDuration(100);
        clock.play(1000, 0, 0, 0);
        clock.setProcessScale(scale);
        clock.update(1.5f);
        EXPECT_EQ(clock.getCurrentFrame(), 0.0f) << scale;
        EXPECT_EQ(clock.getCurrentPercent(), 0.0f) << scale;
        clock.update(1.0f);
        EXPECT_FLOAT_EQ(clock.getCurrentFrame(), scale * (1.0f / 0.016666668f)) << scale;
        EXPECT_LT(clock.getCurrentFrame(), scale * 60.0f) << scale;
    }
}

TEST(ArmatureClock, NoDurationNeverAdvancesAndNoTransitionEndsAtOnce)
{
    CCProcessBase empty;
    empty.play(10, 0, 0, 0);
    empty.update(0.5f);
    EXPECT_EQ(empty.getCurrentPercent(), 0.0f);
    EXPECT_EQ(empty.getCurrentFrame(), 0.0f);

    CCProcessBase instant;
    instant.setRawDuration(10);
    instant.play(0, 0, 0, 0);
    instant.update(0.001f);
    EXPECT_EQ(instant.getCurrentPercent(), 1.0f);
}

class ArmatureTweenTest : public ArmatureRuntimeTest {
protected:
    // One bone "stem" showing red, with the given movements.
    static ArmFile single(std::vector<ArmMovement> movements)
    {
        ArmFile f;
        f.name = "sprig";
        // From this version tracks keep their own frame positions and no closing frame.
        f.version = 0.3f;
        f.bones = {armBone("stem", "", {"red.png"})};
        f.movements = std::move(movements);
        f.textures = {ArmTexture{"red", 8, 8, 0.5f, 0.5f, {}}};
        return f;
    }
    static float stemX(CCArmature* a) { return a->getBone("stem")->getTweenData()->x; }
};

TEST_F(ArmatureTweenTest, FrameEventsFireForEveryKeyFramePassedWithTheTruncatedPlayTime)
{
    load(single({armMovement("ring", 31, false,
                             {armTrack("stem", {armFrame(10, 0, 0, 0, "one"), armFrame(10, 10, 0, 0, "two"),
                                                armFrame(10, 20, 0, 0, "three"), armFrame(1, 30, 0, 0, "four")})})}));
    CCArmature* a = CCArmature::create("sprig");
    ASSERT_NE(a, nullptr);
    ArmatureEventLog log;
    log.listen(a->getAnimation());
    a->getAnimation()->play("ring");
    EXPECT_EQ(log.events, (std::vector<std::string>{"one 0 0", "start ring"}));
    log.events.clear();

    a->update(25.5f / 60.0f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"two 10 24", "three 20 24"}));
    EXPECT_NEAR(stemX(a), 20.0f + 10.0f * (30.0f * 25.5f / 31.0f - 20.0f) / 10.0f, 1e-3f);
    log.events.clear();

    // Past the last key frame the pose stops changing and the movement completes once.
    for (int i = 0; i < 10; ++i)
        a->update(0.1f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"four 30 30", "complete ring"}));
    EXPECT_FLOAT_EQ(stemX(a), 30.0f);
    EXPECT_TRUE(a->getAnimation()->isComplete());
}

TEST_F(ArmatureTweenTest, OneKeyFrameJumpsOrBlendsAndNeverCompletes)
{
    load(single({armMovement("home", 11, true, {armTrack("stem", {armFrame(10, 0), armFrame(1, 0)})}),
                 armMovement("still", 5, false, {armTrack("stem", {armFrame(5, 40)})})}));
    CCArmature* a = CCArmature::create("sprig");
    ASSERT_NE(a, nullptr);
    a->getAnimation()->play("still", 0);
    EXPECT_FLOAT_EQ(stemX(a), 40.0f);

    a->getAnimation()->play("home", 0);
    EXPECT_FLOAT_EQ(stemX(a), 0.0f);
    a->getAnimation()->play("still", 10);
    EXPECT_FLOAT_EQ(stemX(a), 0.0f);
    CCTween* tween = a->getBone("stem")->getTween();
    EXPECT_EQ(tween->getLoopType(), SingleFrame);
    a->update(5.0f / 60.0f);
    const float halfway = stemX(a);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 40.0f);
    for (int i = 0; i < 20; ++i)
        a->update(0.1f);
    EXPECT_FLOAT_EQ(stemX(a), 40.0f);
    EXPECT_FALSE(tween->isComplete());
}

TEST_F(ArmatureTweenTest, AHiddenKeyFrameIsNeverMovedTowards)
{
    load(single({armMovement("blink", 21, true,
                             {armTrack("stem", {armFrame(10, 0, 0, 0), armFrame(10, 50, 0, -1), armFrame(1, 0, 0, 0)})})}));
    CCArmature* a = CCArmature::create("sprig");
    ASSERT_NE(a, nullptr);
    a->getAnimation()->play("blink", 0);
    a->update(5.0f / 60.0f);
    EXPECT_FLOAT_EQ(stemX(a), 0.0f);
    EXPECT_NE(a->getBone("stem")->getDisplayRenderNode(), nullptr);
    // Into the hidden segment: the bone stands at the next shown key frame and shows nothing.
    a->update(10.0f / 60.0f);
    EXPECT_FLOAT_EQ(stemX(a), 0.0f);
    EXPECT_EQ(a->getBone("stem")->getDisplayRenderNode(), nullptr);
}

TEST_F(ArmatureTweenTest, AMovementOfNoDurationNeverAdvancesNorReports)
{
    load(single({armMovement("flat", 0, false, {armTrack("stem", {armFrame(1, 12), armFrame(1, 30)})})}));
    CCArmature* a = CCArmature::create("sprig");
    ASSERT_NE(a, nullptr);
    ArmatureEventLog log;
    log.listen(a->getAnimation());
    a->getAnimation()->play("flat", 0);
    EXPECT_FLOAT_EQ(stemX(a), 12.0f);
    for (int i = 0; i < 10; ++i)
        a->update(0.1f);
    EXPECT_FLOAT_EQ(stemX(a), 12.0f);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(a->getAnimation()->getCurrentFrame(), 0.0f);
}

TEST_F(ArmatureTweenTest, ATrackWithoutKeyFramesIsIgnored)
{
    load(single({armMovement("home", 11, true, {armTrack("stem", {armFrame(10, 3), armFrame(1, 3)})})}));
    CCArmature* a = CCArmature::create("sprig");
    ASSERT_NE(a, nullptr);
    CCTween* tween = a->getBone("stem")->getTween();
    auto* empty = CCMovementBoneData::create();
    empty->duration = 10;
    tween->play(empty, 0, 10, 1, 0);
    EXPECT_NE(tween->getMovementBoneData(), empty);
    EXPECT_FLOAT_EQ(stemX(a), 3.0f);
}

}  // namespace
}  // namespace armaturetest
