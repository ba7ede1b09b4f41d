// Gauges drawn headless and read back: stretched bars, right fills, frames, the three-part
// gauge over the engine's progress timer, the shake, and the layout-placed timer.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/ui/GameSprite.h"
#include "Classes/ui/GaugeFollower.h"
#include "Classes/ui/ProgressBar.h"
#include "Classes/ui/ProgressBarEx.h"
#include "Classes/ui/ProgressTimer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteFunctions.h"

#include "engine/actions/CCActionProperty.h"
#include "engine/misc_nodes/CCProgressTimer.h"
#include "engine/textures/CCTexture2D.h"

#include "tests/support/FakeClock.h"
#include "tests/support/GLTestSupport.h"

#include <cmath>
#include <vector>

using engine::CCPoint;
using engine::CCSize;
using layertest::LayerScreenTest;

namespace {

constexpr int kGaugeLayer = 20;

// A sprite of a texture of w x h points in one colour.
GameSprite* solidSprite(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    std::vector<std::uint8_t> pixels(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = 255;
    }
    auto* texture = new engine::CCTexture2D();
    texture->initWithData(pixels.data(), engine::RGBA8888, static_cast<unsigned int>(w),
                          static_cast<unsigned int>(h), CCSize(static_cast<float>(w), static_cast<float>(h)));
    texture->autorelease();
    return GameSprite::createWithTexture(texture);
}

class GaugeTest : public LayerScreenTest {
protected:
    static testsupport::RGBA at(int x, int layoutY)
    {
        return testsupport::readPixel(x, static_cast<int>(layertest::kScreenHeight) - 1 - layoutY);
    }
    static bool red(int x, int layoutY)
    {
        const testsupport::RGBA p = at(x, layoutY);
        return p.r > 200 && p.g < 50 && p.b < 50;
    }
    // The first and one past the last red column of the layout row; (-1, -1) when none.
    static std::pair<int, int> redSpan(int layoutY)
    {
        int first = -1;
        int last = -1;
        for (int x = 0; x < static_cast<int>(layertest::kScreenWidth); ++x)
            if (red(x, layoutY)) {
                if (first < 0)
                    first = x;
                last = x + 1;
            }
        return {first, last};
    }
    static void draw() { engine::CCDirector::sharedDirector()->drawScene(); }

    ProgressBar* bar(int imageWidth, float barWidth, bool fromRight)
    {
        ProgressBar* b = ProgressBar::create();
        GameSprite* image = solidSprite(imageWidth, 20, 255, 0, 0);
        GameLayer::shared()->addChildToLayer(kGaugeLayer, 1, image);
        b->setBarImage(image);
        b->setBarSize(CCSize(barWidth, 0));
        b->setFillFromRight(fromRight);
        b->setPosition(10, 100);
        return b;
    }
};

} // namespace

TEST_F(GaugeTest, BarsStretchInProportionAndFillFromEitherEnd)
{
    runScene();
    struct Case {
        const char* name;
        int imageWidth;
        float barWidth;
        bool fromRight;
        float percent;
        std::pair<int, int> span;
    };
    const Case cases[] = {
        {"negative is empty", 200, 300, false, -5, {-1, -1}},
        {"zero is empty", 200, 0, false, 0, {-1, -1}},
        {"half of a 300-point bar", 200, 300, false, 50, {10, 160}},
        {"full keeps the image width", 200, 0, false, 100, {10, 210}},
        {"above 100 stretches", 100, 0, false, 250, {10, 260}},
        {"a quarter from the right", 200, 0, true, 25, {160, 210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressBar* b = bar(c.imageWidth, c.barWidth, c.fromRight);
        b->setProgress(c.percent);
        draw();
        EXPECT_EQ(redSpan(110), c.span);
        GameLayer::shared()->clearLayer(kGaugeLayer, true);
    }
}

TEST_F(GaugeTest, WithoutWantedSizesTheFrameAndBarKeepTheirImageSizes)
{
    runScene();
    ProgressBar* b = bar(200, 0, false);
    GameSprite* frame = solidSprite(220, 30, 0, 0, 255);
    GameLayer::shared()->addChildToLayer(kGaugeLayer, 0, frame);
    b->setFrameImage(frame);
    b->setBarOffset(CCPoint(10, 5));
    b->setProgress(100);
    EXPECT_FLOAT_EQ(frame->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(frame->getScaleY(), 1.0f);
    draw();
    EXPECT_EQ(redSpan(110), std::make_pair(20, 220));
    EXPECT_EQ(at(12, 101).b, 255);
    EXPECT_EQ(at(225, 110).b, 255);
    EXPECT_EQ(at(235, 110).b, 0);

    b->setFrameSize(CCSize(110, 0));
    b->setProgress(100);
    EXPECT_FLOAT_EQ(frame->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(frame->getScaleY(), 1.0f);
    b->grayOut();
    EXPECT_EQ(frame->getColor().r, 100);
    EXPECT_EQ(static_cast<GameSprite*>(b->getBarImage())->getColor().g, 100);
    b->restoreColor();
    EXPECT_EQ(frame->getColor().r, 255);
    b->setBarVisible(false);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(b->getBarImage()->isVisible());
}

TEST_F(GaugeTest, AShakeMovesTheBarForItsFramesAndTheNextProgressPutsItBack)
{
    runScene();
    ProgressBar* b = bar(100, 0, false);
    b->setProgress(100);
    const CCPoint home = b->getBarImage()->getPosition();
    b->shake(2, 3.9f, 0);
    // Steps while frames are left and one more when the count reached 0.
    int steps = 0;
    CCPoint last = home;
    for (; steps < 10 && b->isShaking(); ++steps) {
        b->draw();
        const CCPoint now = b->getBarImage()->getPosition();
        EXPECT_LE(std::abs(now.x - last.x), 3.0f);
        EXPECT_EQ(now.y, home.y);
        last = now;
    }
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(b->isShaking());
    b->setProgress(100);
    EXPECT_TRUE(b->getBarImage()->getPosition().equals(home));
}

TEST_F(GaugeTest, TheThreePartGaugeAttachesOnceAndShowsItsShare)
{
    runScene();
    ProgressBarEx* gauge = ProgressBarEx::create();
    GameSprite* frame = solidSprite(120, 30, 0, 0, 255);
    GameSprite* cover = solidSprite(10, 10, 0, 255, 0);
    gauge->setFrameImage(frame);
    gauge->setCoverImage(cover);
    gauge->setGaugeImage(solidSprite(100, 20, 255, 0, 0));
    gauge->setGaugeOffset(CCPoint(10, 5));
    gauge->setCoverOffset(CCPoint(0, 0));
    gauge->setPosition(20, 200);
    ScrlLayer* layer = GameLayer::shared()->getLayer(kGaugeLayer);
    gauge->attachToLayer(kGaugeLayer, 4);
    gauge->attachToLayer(kGaugeLayer, 4);
    EXPECT_EQ(layer->getChildrenCount(), 3u);
    EXPECT_EQ(frame->getZOrder(), 4);
    EXPECT_EQ(gauge->getGauge()->getZOrder(), 5);
    EXPECT_EQ(cover->getZOrder(), 6);
    frame->setAnchorPoint(CCPoint(0, 1));
    cover->setAnchorPoint(CCPoint(0, 1));
    gauge->setProgress(40);
    draw();
    EXPECT_EQ(redSpan(215), std::make_pair(30, 70));
    gauge->setProgress(-20);
    EXPECT_FLOAT_EQ(gauge->getGauge()->getPercentage(), 0.0f);
    gauge->setFillFromRight(true);
    gauge->setProgress(25);
    draw();
    EXPECT_EQ(redSpan(215), std::make_pair(105, 130));
}

TEST_F(GaugeTest, ASizedSpriteScalesOnlyTheAxesNotYetAtTheirSize)
{
    engine::CCTexture2D* texture = solidSprite(30, 20, 1, 2, 3)->getTexture();
    GameSprite* sprite = createSizedSprite(texture, 30, 50);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 2.5f);
    EXPECT_EQ(createSizedSprite(nullptr, 1, 1), nullptr);
}

TEST_F(GaugeTest, FollowerDrainsTheGaugeAsTheNodeMovesAndStopsWithIt)
{
    // The move advances only by the stepped frames: a draw on a loaded machine must not add
    // its own wall-clock time.
    testsupport::FakeClock clock;
    struct ClockGuard {
        explicit ClockGuard(engine::CCClock* c) { engine::CCDirector::sharedDirector()->setClock(c); }
        ~ClockGuard() { engine::CCDirector::sharedDirector()->setClock(nullptr); }
    } guard(&clock);
    engine::CCScene* scene = runScene();
    ProgressBar* b = bar(200, 0, false);
    engine::CCNode* runner = engine::CCNode::create();
    scene->addChild(runner);
    runner->runAction(engine::CCMoveTo::create(1.0f, CCPoint(200, 0)));
    GaugeFollower* follower = GaugeFollower::create(runner, b, 0, 200);
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(GaugeFollower::create(nullptr, b, 0, 200), nullptr);
    follower->start();
    frames(1);
    draw();
    EXPECT_EQ(redSpan(110).first, 10);
    EXPECT_GE(redSpan(110).second, 200) << "nearly full at the start";

    frames(29);  // half way
    draw();
    const std::pair<int, int> half = redSpan(110);
    EXPECT_EQ(half.first, 10);
    EXPECT_NEAR(half.second, 110, 5);

    frames(40);  // the move is over: empty, and the follower has stopped
    draw();
    EXPECT_EQ(redSpan(110), std::make_pair(-1, -1));
    EXPECT_FALSE(follower->isFollowing());
    b->setProgress(50);
    frames(2);
    draw();
    EXPECT_EQ(redSpan(110), std::make_pair(10, 110)) << "a stopped follower leaves the gauge alone";
}
