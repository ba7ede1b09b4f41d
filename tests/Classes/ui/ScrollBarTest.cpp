// Scroll bars: knob length over ranges and overscroll, the maximum's floor, reversed bars,
// bars without images, scroll limits that pull the value back, and dragging on the bar.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerScroll.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/ScrollBar.h"

#include "engine/actions/CCActionManager.h"

using spritescreen::SpriteScreenTest;
using testsupport::RGBA;

namespace {

constexpr RGBA kTrack{128, 128, 128, 255};
constexpr int kBarLayer = 10;
constexpr int kContentLayer = 20;
// A bar 208 long with caps of 4: an inner track of 208 - 8 - 4 = 196.
constexpr float kBarLength = 208.0f;
constexpr float kInner = 196.0f;

class ScrollBarTest : public SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        runScene();
    }

    void writeBarImages()
    {
        const std::string dir = "image/ui/window/";
        writeImage(dir + "scroll_bg_top.png", 10, 4, kTrack);
        writeImage(dir + "scroll_bg_center.png", 10, 10, kTrack);
        writeImage(dir + "scroll_bg_bottom.png", 10, 4, kTrack);
        writeImage(dir + "scroll_bar_top.png", 10, 3, spritescreen::kBlue);
        writeImage(dir + "scroll_bar_center.png", 10, 10, spritescreen::kBlue);
        writeImage(dir + "scroll_bar_bottom.png", 10, 3, spritescreen::kBlue);
        writeImage(dir + "scroll_handle.png", 6, 6, spritescreen::kWhite);
        writeImage(dir + "scroll_arrow_t.png", 8, 8, spritescreen::kRed);
        writeImage(dir + "scroll_arrow_b.png", 8, 8, spritescreen::kRed);
    }

    static ScrollBar* makeBar(float scrollLength, float value)
    {
        ScrollBar* bar = ScrollBar::create(kBarLayer);
        bar->setBarLength(kBarLength);
        bar->setPosition(300, 100);
        bar->setMax(scrollLength);
        bar->setValue(value);
        bar->updateKnob();
        return bar;
    }
    static int running(engine::CCNode* node)
    {
        return static_cast<int>(node->getActionManager()->numberOfRunningActionsInTarget(node));
    }
};

} // namespace

TEST_F(ScrollBarTest, KnobLengthFollowsTheRangeAndShrinksOnOverscroll)
{
    writeBarImages();
    struct Case {
        const char* what;
        float min, length, value, knob;
    };
    const Case cases[] = {
        {"an empty range: the whole inner track", 1, 5, 1, kInner},
        {"a long range: a fifth", 0, 1004, 0, kInner / 5},
        {"a short range: travel point for point", 0, 104, 0, kInner - 100},
        {"overscrolled by the whole range: a tenth", 0, 1004, 2000, kInner / 10},
        {"pulled above the top by half the range: a tenth", 0, 1004, -100, kInner / 10},
    };
    for (const Case& c : cases) {
        ScrollBar* bar = ScrollBar::create(kBarLayer);
        bar->setBarLength(kBarLength);
        bar->setMin(c.min);
        bar->setMax(c.length);
        bar->setValue(c.value);
        bar->updateKnob();
        EXPECT_NEAR(bar->getKnobLength(), c.knob, 0.001f) << c.what;
        EXPECT_TRUE(bar->isKnobPlaced()) << c.what;
    }
    for (float length : {2.0f, 4.0f, -10.0f}) {
        ScrollBar* bar = ScrollBar::create(kBarLayer);
        bar->setMax(length);
        EXPECT_EQ(bar->getMax(), 1.0f) << length;
    }
}

TEST_F(ScrollBarTest, KnobStandsAtTheValueAndAReversedBarRunsFromTheBottom)
{
    writeBarImages();
    ScrollBar* bar = makeBar(1004, 0);
    EXPECT_EQ(bar->getKnobTop()->getLayoutY(), 102.0f);
    draw();
    EXPECT_TRUE(isColour(pixel(305, 110), spritescreen::kBlue));
    EXPECT_TRUE(isColour(pixel(305, 250), kTrack));

    bar->setValue(500);
    bar->updateKnob();
    EXPECT_NEAR(bar->getKnobTop()->getLayoutY(), 100 + (kBarLength - kInner / 5) / 2 + 2, 0.01f);

    ScrollBar* reversed = ScrollBar::create(kBarLayer);
    reversed->setReversed(true);
    reversed->setBarLength(kBarLength);
    reversed->setPosition(200, 100);
    reversed->setMax(1004);
    reversed->setValue(-250);
    EXPECT_EQ(reversed->getValue(), 250.0f);
    reversed->updateKnob();
    EXPECT_NEAR(reversed->getKnobTop()->getLayoutY(), 100 + (kBarLength - kInner / 5) * 0.75f + 2, 0.01f);
}

TEST_F(ScrollBarTest, BarWithoutImagesDoesNothing)
{
    ScrollBar* bar = makeBar(1004, 300);
    EXPECT_EQ(bar->getTrackMiddle(), nullptr);
    EXPECT_EQ(bar->getKnobLength(), 0.0f);
    EXPECT_FALSE(bar->isKnobPlaced());
    bar->setAllVisible(false);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->getClampedValue(), 300.0f);
}

TEST_F(ScrollBarTest, ScrollLimitPullsAValueBeyondTheNewMaximumBack)
{
    writeBarImages();
    ScrollBar* bar = setupLayerScroll(kContentLayer, kBarLayer, true, false, 300, 100, kBarLength, 1004);
    ASSERT_NE(bar, nullptr);
    ScrlLayer* layer = GameLayer::shared()->getLayer(kContentLayer);
    EXPECT_EQ(layer->getScrollBar(), bar);
    EXPECT_EQ(bar->getMax(), 1000.0f);
    layer->setScrollPosition(engine::CCPoint(0, 900));
    EXPECT_EQ(bar->getValue(), 900.0f);

    GameLayer::shared()->setScrollLimit(kContentLayer, true, false, 504);
    EXPECT_EQ(bar->getMax(), 500.0f);
    EXPECT_EQ(layer->getScrollY(), 500.0f);
    EXPECT_EQ(bar->getValue(), 500.0f);

    GameLayer::shared()->setScrollLimit(kContentLayer, true, false, 600);
    EXPECT_EQ(layer->getScrollY(), 500.0f) << "a value inside the new range stays";
    GameLayer::shared()->setScrollLimit(kContentLayer, true, false, 3);
    EXPECT_EQ(bar->getMax(), 1.0f);
    EXPECT_EQ(setupLayerScroll(kContentLayer, kBarLayer, true, false, 0, 0, 10, 1004), bar) << "one bar per layer";
}

TEST_F(ScrollBarTest, TouchThatBeginsOnTheBarMovesTheContentToItsValue)
{
    writeBarImages();
    ScrollBar* bar = setupLayerScroll(kContentLayer, kBarLayer, true, false, 300, 100, kBarLength, 1000);
    ScrlLayer* layer = GameLayer::shared()->getLayer(kContentLayer);
    layertest::LooseTouch touch;
    ASSERT_TRUE(layer->onTouchBegan(touch.at(305, 200)));
    // Half the knob above the finger: (200 - 100 - 39.2 / 2) of the 168.8 points of travel.
    float expected = 996.0f / (kBarLength - kInner / 5) * (100.0f - kInner / 10);
    EXPECT_NEAR(bar->getValue(), expected, 0.01f);
    EXPECT_NEAR(layer->getScrollY(), expected, 0.01f);
    EXPECT_TRUE(bar->getTopArrow()->isVisible());
    EXPECT_GT(running(bar->getTopArrow()), 0) << "the arrows blink while the finger is down";
    layer->onTouchEnded(touch.at(305, 200));
    EXPECT_FALSE(bar->getTopArrow()->isVisible());
    EXPECT_EQ(running(bar->getBottomArrow()), 0);
    layer->onTouchBegan(touch.at(250, 300));
    EXPECT_NEAR(bar->getValue(), expected, 0.01f) << "beside the bar the touch is the layer's own";
    EXPECT_EQ(bar->getLastTouchPhase(), 3);
}
