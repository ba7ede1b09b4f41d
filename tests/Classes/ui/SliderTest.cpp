// The number slider dressed from the common sheet: fill and knob for values and empty ranges,
// dragging through its touch area, and a slider without one.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ProgressTimer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/Slider.h"
#include "Classes/ui/TouchObject.h"

using spritescreen::SheetFrame;
using spritescreen::SpriteScreenTest;

namespace {

constexpr int kSliderLayer = 30;

class SliderTest : public SpriteScreenTest {
protected:
    // The bar is 212 points wide: a full fill is 200.
    void writeCommonSheet()
    {
        writeSheet("image/ui/common/common", 256, 64, spritescreen::kWhite,
                   {{"num_slider_bg.png", 0, 0, 212, 20},
                    {"num_slider_gauge.png", 0, 20, 200, 14},
                    {"num_slider_frame.png", 0, 34, 216, 28},
                    {"num_slider_handle.png", 220, 0, 20, 20}});
    }
    static float width(engine::CCNode* node) { return node->getContentSize().width * node->getScaleX(); }
};

} // namespace

TEST_F(SliderTest, TheFillAndKnobFollowTheValueAndAnEmptyRangeHidesTheKnob)
{
    runScene();
    writeCommonSheet();
    struct Case {
        float min, max, value;
        float fill;
        bool knobShown;
        float knobX;
    };
    const Case cases[] = {
        {0, 10, 0, 0, true, 40},
        {0, 10, 5, 100, true, 146},
        {1, 5, 5, 200, true, 252},
        {3, 3, 3, 200, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Slider* slider = Slider::create();
        slider->setRange(c.min, c.max);
        slider->setValue(c.value);
        Slider::initNumberSlider(slider, kSliderLayer, 2, nullptr, 40, 100);
        ASSERT_NE(slider->getKnob(), nullptr);
        EXPECT_FLOAT_EQ(width(slider->getFill()), c.fill);
        slider->updateKnob();
        EXPECT_EQ(slider->getKnob()->isVisible(), c.knobShown);
        if (c.knobShown) {
            EXPECT_FLOAT_EQ(slider->getKnob()->getPosition().x, c.knobX);
            // The bar's vertical centre: layout y 110.
            EXPECT_FLOAT_EQ(slider->getKnob()->getPosition().y, layertest::kScreenHeight - 110);
        }
        EXPECT_FLOAT_EQ(slider->valueForX(0), c.min);
        GameLayer::shared()->clearLayer(kSliderLayer, true);
    }
}

TEST_F(SliderTest, ADragThroughTheTouchAreaSetsTheValueAndWithoutOneNothingMoves)
{
    runScene();
    writeCommonSheet();
    layertest::LooseTouch touch;

    Slider* still = Slider::create();
    still->setRange(0, 10);
    Slider::initNumberSlider(still, kSliderLayer, 2, nullptr, 40, 100);
    EXPECT_FALSE(still->onTouchBegan(touch.at(140, 110)));
    EXPECT_FALSE(still->onTouchEnded(touch.at(140, 110)));
    EXPECT_EQ(still->getValue(), 0.0f);

    Slider* slider = Slider::create();
    slider->setRange(0, 10);
    TouchObject* area = createTouchObject(kSliderLayer, 77, 30, 90, 240, 40);
    Slider::initNumberSlider(slider, kSliderLayer, 2, area, 40, 200);
    EXPECT_EQ(slider->getTouchArea(), area);
    EXPECT_FALSE(slider->onTouchBegan(touch.at(140, 300)));
    EXPECT_FALSE(slider->onTouch(touch.at(140, 110)));
    // The track (the frame) starts 2 points left of the bar and is 216 wide.
    EXPECT_TRUE(slider->onTouchBegan(touch.at(146, 110)));
    EXPECT_TRUE(slider->isDragging());
    EXPECT_NEAR(slider->getValue(), 5.0f, 1e-4);
    EXPECT_TRUE(slider->onTouch(touch.at(500, 110)));
    EXPECT_FLOAT_EQ(slider->getValue(), 10.0f);
    EXPECT_TRUE(slider->onTouchEnded(touch.at(0, 110)));
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f);
    EXPECT_FALSE(slider->isDragging());
    EXPECT_FLOAT_EQ(width(slider->getFill()), 0.0f);
    EXPECT_FALSE(slider->onTouchEnded(touch.at(0, 110)));
}

TEST_F(SliderTest, ALayoutTimerSitsAtItsLayoutPointFull)
{
    runScene();
    writeCommonSheet();
    EXPECT_EQ(ProgressTimer::create("no_such_frame.png", 0, 0, kSliderLayer, 0, engine::CCPoint(0, 1)), nullptr);
    ProgressTimer* timer = ProgressTimer::create("num_slider_bg.png", 40, 100, kSliderLayer, 3, engine::CCPoint(0, 1));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getParent(), GameLayer::shared()->getLayer(kSliderLayer));
    EXPECT_EQ(timer->getZOrder(), 3);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100.0f);
    EXPECT_FLOAT_EQ(timer->getLayoutX(), 40.0f);
    EXPECT_TRUE(timer->getPosition().equals(engine::CCPoint(40, layertest::kScreenHeight - 100)));
    timer->setLayoutY(7);
    EXPECT_FLOAT_EQ(timer->getLayoutY(), 7.0f);
    EXPECT_FLOAT_EQ(timer->getPosition().y, layertest::kScreenHeight - 100);
}
