// Progress timers: percentage handling, the radial fan and the bars, drawn and read back.

#include "tests/engine/sprites/SpriteTestFixture.h"

#include "engine/misc_nodes/CCProgressTimer.h"
#include "engine/sprite_nodes/CCSprite.h"

using namespace engine;
using namespace spritetest;

namespace {

class ProgressTimerTest : public SpriteTest {
protected:
    // A timer over a white 32x32 sprite, centred in the frame (covering 16..48 both ways).
    CCProgressTimer* timer()
    {
        CCSprite* sprite = CCSprite::createWithTexture(straightTexture(Pixels(32, 32, kWhite)));
        CCProgressTimer* t = CCProgressTimer::create(sprite);
        t->setPosition(CCPoint(32, 32));
        return t;
    }

    // Which quadrants around the centre are drawn: top-left, top-right, bottom-left, bottom-right.
    std::vector<bool> quadrants(CCProgressTimer* t)
    {
        const auto frame = render(t);
        return {!(at(frame, 24, 40) == kBlack), !(at(frame, 40, 40) == kBlack), !(at(frame, 24, 24) == kBlack),
                !(at(frame, 40, 24) == kBlack)};
    }
};

} // namespace

TEST_F(ProgressTimerTest, PercentageIsClampedAndUnchangedValuesBuildNothing)
{
    CCProgressTimer* t = timer();
    t->setPercentage(150);
    EXPECT_EQ(t->getPercentage(), 100.0f);
    t->setPercentage(-5);
    EXPECT_EQ(t->getPercentage(), 0.0f);

    t->setPercentage(40);
    t->setType(kCCProgressTimerTypeBar);
    EXPECT_EQ(t->getVertexData(), nullptr) << "a new type drops the shape";
    t->setPercentage(40);
    EXPECT_EQ(t->getVertexData(), nullptr) << "the same value builds nothing";

    t->setMidpoint(CCPoint(2, -1));
    EXPECT_TRUE(t->getMidpoint().equals(CCPoint(1, 0)));
}

TEST_F(ProgressTimerTest, RadialFanVertexCounts)
{
    CCProgressTimer* t = timer();
    t->setPercentage(100);
    EXPECT_EQ(t->getVertexDataCount(), 7);
    t->setPercentage(0);
    EXPECT_EQ(t->getVertexDataCount(), 3);

    t->setPercentage(25);
    ASSERT_EQ(t->getVertexDataCount(), 4);
    const ccV2F_C4B_T2F* v = t->getVertexData();
    const float expected[4][2] = {{16, 16}, {16, 32}, {32, 32}, {32, 16}};  // centre, top, corner, hit
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].vertices.x, expected[i][0], 1e-4) << i;
        EXPECT_NEAR(v[i].vertices.y, expected[i][1], 1e-4) << i;
    }
}

TEST_F(ProgressTimerTest, RadialQuarterCoversOneQuadrant)
{
    CCProgressTimer* t = timer();
    t->setPercentage(25);
    EXPECT_EQ(quadrants(t), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    t->setPercentage(75);
    EXPECT_EQ(quadrants(t), (std::vector<bool>{false, true, true, true}));

    CCProgressTimer* reversed = timer();
    reversed->setReverseProgress(true);
    reversed->setPercentage(25);
    EXPECT_EQ(quadrants(reversed), (std::vector<bool>{true, false, false, false}));
}

TEST_F(ProgressTimerTest, BarsGrowFromTheirMidpointAlongTheirDirection)
{
    struct Case {
        const char* what;
        CCPoint midpoint;
        CCPoint rate;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"from the left", CCPoint(0, 0.5f), CCPoint(1, 0), {true, false, true, false}},
        {"from the right", CCPoint(1, 0.5f), CCPoint(1, 0), {false, true, false, true}},
        {"from the bottom", CCPoint(0.5f, 0), CCPoint(0, 1), {false, false, true, true}},
    };
    for (const Case& c : cases) {
        CCProgressTimer* t = timer();
        t->setType(kCCProgressTimerTypeBar);
        t->setMidpoint(c.midpoint);
        t->setBarChangeRate(c.rate);
        t->setPercentage(50);
        EXPECT_EQ(quadrants(t), c.shown) << c.what;
    }
}

TEST_F(ProgressTimerTest, ReversedBarShowsTheOutsideInTwoStrips)
{
    CCProgressTimer* t = timer();
    t->setType(kCCProgressTimerTypeBar);
    t->setReverseProgress(true);
    t->setBarChangeRate(CCPoint(1, 0));
    t->setPercentage(50);
    EXPECT_EQ(t->getVertexDataCount(), 8);
    const auto frame = render(t);
    EXPECT_EQ(at(frame, 18, 32), kWhite);
    EXPECT_EQ(at(frame, 32, 32), kBlack) << "the middle half is cut out";
    EXPECT_EQ(at(frame, 46, 32), kWhite);
    EXPECT_EQ(g_uNumberOfDraws, 2u);
    EXPECT_EQ(testsupport::GLCallCounter::count("glDrawArrays"), 2);
}

TEST_F(ProgressTimerTest, ColourAndSizeComeFromTheSprite)
{
    CCSprite* sprite = CCSprite::createWithTexture(straightTexture(Pixels(32, 32, kWhite)));
    sprite->setScaleMultiplier(2);
    CCProgressTimer* t = CCProgressTimer::create(sprite);
    EXPECT_TRUE(t->getContentSize().equals(CCSize(64, 64)));

    CCProgressTimer* tinted = timer();
    tinted->setPercentage(100);
    tinted->setColor(ccColor3B{255, 0, 0});
    EXPECT_EQ(tinted->getColor(), (ccColor3B{255, 0, 0}));
    EXPECT_EQ(at(render(tinted), 32, 32), kRed);
}
