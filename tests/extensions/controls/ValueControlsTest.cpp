// Slider, stepper and potentiometer: values from touches, their limits, auto-repeat timing,
// and what disabled controls refuse. Fingers take view points: GL y is 480 − y.

#include "tests/extensions/controls/ValueControlTestSupport.h"

#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/misc_nodes/CCProgressTimer.h"
#include "extensions/GUI/CCControlExtension/CCControlPotentiometer.h"
#include "extensions/GUI/CCControlExtension/CCControlSlider.h"
#include "extensions/GUI/CCControlExtension/CCControlStepper.h"

#include <cmath>

using namespace engine;
using namespace engine::extension;
using namespace controltest;

namespace {

constexpr float kValuePi = 3.14159265358979f;

bool sameColour(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
const ccColor3B kPressedGrey = {166, 166, 166};
const ccColor3B kReleasedWhite = {255, 255, 255};

// A 200-point bar with a 20 x 30 thumb, centred on GL (160, 240): the bar spans x 60..260.
class SliderTest : public GLControlTest {
protected:
    void SetUp() override
    {
        GLControlTest::SetUp();
        slider = CCControlSlider::create(box(200, 20), box(200, 20), box(20, 30));
        ASSERT_NE(slider, nullptr);
        slider->setPosition(CCPoint(160, 240));
        slider->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), CCControlEventValueChanged);
        scene->addChild(slider);
    }
    CCControlSlider* slider = nullptr;
};

class StepperTest : public GLControlTest {
protected:
    void SetUp() override
    {
        GLControlTest::SetUp();
        stepper = CCControlStepper::create(box(40, 30), box(40, 30));
        ASSERT_NE(stepper, nullptr);
        stepper->setPosition(CCPoint(160, 240));  // minus 120..160, plus 160..200
        stepper->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), CCControlEventValueChanged);
        scene->addChild(stepper);
    }
    CCControlStepper* stepper = nullptr;
};

// A knob of 100 x 100 whose centre is GL (160, 240).
class PotentiometerTest : public GLControlTest {
protected:
    void SetUp() override
    {
        GLControlTest::SetUp();
        CCSprite* track = box(100, 100);
        track->setPosition(CCPoint(50, 50));
        CCProgressTimer* arc = CCProgressTimer::create(box(100, 100));
        arc->setPosition(CCPoint(50, 50));
        knob = new CCControlPotentiometer();
        ASSERT_TRUE(knob->initWithTrackSprite(track, arc, box(20, 20)));
        knob->autorelease();
        knob->setPosition(CCPoint(110, 190));
        knob->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), CCControlEventValueChanged);
        scene->addChild(knob);
    }
    // A finger at an angle (degrees clockwise from 12 o'clock) and distance from the centre.
    static CCPoint at(float degrees, float distance = 40)
    {
        const float r = degrees * kValuePi / 180.0f;
        return CCPoint(160 + distance * std::sin(r), 480 - (240 + distance * std::cos(r)));
    }
    void down(float degrees) { finger.began(at(degrees).x, at(degrees).y); }
    void move(float degrees) { finger.moved(at(degrees).x, at(degrees).y); }
    CCControlPotentiometer* knob = nullptr;
};

} // namespace

TEST_F(SliderTest, TouchesGiveZeroUntilTheAllowedBoundsAreSet)
{
    finger.began(160, 240);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f);
    EXPECT_TRUE(slider->isSelected());
    EXPECT_TRUE(sameColour(slider->getThumbSprite()->getColor(), kPressedGrey));
    finger.ended(160, 240);

    slider->setMaximumAllowedValue(1.0f);
    finger.began(160, 240);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.5f);
    finger.moved(210, 240);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.75f);
    finger.ended(0, 0);  // the thumb's place decides, not the finger's
    EXPECT_FLOAT_EQ(slider->getValue(), 0.75f);
    EXPECT_FALSE(slider->isSelected());
    EXPECT_TRUE(sameColour(slider->getThumbSprite()->getColor(), kReleasedWhite));
    // The progress bar reaches the thumb.
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPositionX(), 150.0f);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getTextureRect().size.width, 150.0f);
    slider->setValue(-3.0f);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getTextureRect().size.width, 0.0f);
}

TEST_F(SliderTest, BoundsMoveEachOtherApartAndClampTheValue)
{
    slider->setMinimumValue(5.0f);
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), 6.0f);
    EXPECT_FLOAT_EQ(slider->getMinimumAllowedValue(), 5.0f);
    EXPECT_FLOAT_EQ(slider->getValue(), 5.0f);

    CCControlSlider* other = CCControlSlider::create(box(200, 20), box(200, 20), box(20, 30));
    other->setMaximumValue(0.0f);
    EXPECT_FLOAT_EQ(other->getMinimumValue(), -1.0f);
    EXPECT_FLOAT_EQ(other->getMaximumAllowedValue(), 0.0f);

    // setValue sends the event even when nothing changed.
    log->calls.clear();
    slider->setValue(5.0f);
    slider->setValue(5.0f);
    EXPECT_EQ(log->calls.size(), 2u);
}

TEST_F(SliderTest, TheThumbWidensTheTouchAreaAndDisablingDimsIt)
{
    slider->setMaximumAllowedValue(1.0f);
    slider->setValue(0.5f);
    finger.began(50, 240);  // 10 points left of the bar: inside, counts as x 0
    EXPECT_TRUE(slider->isSelected());
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f);
    finger.ended(50, 240);
    finger.began(49, 240);
    EXPECT_FALSE(slider->isSelected());

    slider->setEnabled(false);
    EXPECT_EQ(slider->getThumbSprite()->getOpacity(), 128);
    log->calls.clear();
    finger.began(160, 240);
    EXPECT_FALSE(slider->isSelected());
    EXPECT_TRUE(log->calls.empty());
    slider->setEnabled(true);
    EXPECT_EQ(slider->getThumbSprite()->getOpacity(), 255);
}

TEST_F(SliderTest, ACancelledTouchEndsTheDrag)
{
    slider->setMaximumAllowedValue(1.0f);
    finger.began(110, 240);
    ASSERT_TRUE(slider->isSelected());
    finger.cancelled(110, 240);
    EXPECT_FALSE(slider->isSelected());
    EXPECT_TRUE(sameColour(slider->getThumbSprite()->getColor(), kReleasedWhite));
    EXPECT_FLOAT_EQ(slider->getValue(), 0.25f);
}

TEST_F(SliderTest, MissingImagesGiveNoSlider)
{
    EXPECT_EQ(CCControlSlider::create("no-such-bar.png", "no-such-progress.png", "no-such-thumb.png"), nullptr);
}

TEST_F(StepperTest, HoldingPlusRepeatsSlowlyThenAtFullRate)
{
    finger.began(180, 240);
    EXPECT_EQ(stepper->getTouchedPart(), kCCControlStepperPartPlus);
    tick(0.0f);  // the frame the timer starts on
    tick(0.45f);
    EXPECT_EQ(stepper->getValue(), 1.0);
    // Every third tick of 0.15 s steps until the twelfth, then every tick.
    const double expected[] = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 6, 7};
    for (double value : expected) {
        tick(0.15f);
        EXPECT_EQ(stepper->getValue(), value);
    }
    finger.ended(180, 240);
    EXPECT_EQ(stepper->getValue(), 8.0);
    tick(0.15f);
    EXPECT_EQ(stepper->getValue(), 8.0);
    EXPECT_EQ(log->calls.size(), 8u);
}

TEST_F(StepperTest, ATapStepsOnceOnRelease)
{
    finger.began(180, 240);
    tick(0.0f);
    tick(0.44f);
    EXPECT_EQ(stepper->getValue(), 0.0);
    finger.ended(180, 240);
    EXPECT_EQ(stepper->getValue(), 1.0);
    EXPECT_EQ(log->calls.size(), 1u);
}

TEST_F(StepperTest, MinusAtTheMinimumNeverRepeatsButTheReleaseStillSends)
{
    finger.began(140, 240);
    EXPECT_EQ(stepper->getTouchedPart(), kCCControlStepperPartNone);
    tick(0.0f);
    for (int i = 0; i < 20; ++i)
        tick(0.15f);
    EXPECT_TRUE(log->calls.empty());
    finger.ended(140, 240);
    EXPECT_EQ(stepper->getValue(), 0.0);
    EXPECT_EQ(log->calls.size(), 1u);
    // The minus label shows the end is reached.
    EXPECT_TRUE(sameColour(stepper->getMinusLabel()->getColor(), ccColor3B{147, 147, 147}));
}

TEST_F(StepperTest, WrappingJumpsToTheOtherEndAndLeavesTheLabelsAlone)
{
    stepper->setValue(100);
    EXPECT_TRUE(sameColour(stepper->getPlusLabel()->getColor(), ccColor3B{147, 147, 147}));
    stepper->setWraps(true);
    EXPECT_TRUE(sameColour(stepper->getPlusLabel()->getColor(), ccColor3B{55, 55, 55}));
    stepper->setValue(101);
    EXPECT_EQ(stepper->getValue(), 0.0);
    stepper->setValue(-1);
    EXPECT_EQ(stepper->getValue(), 100.0);
    EXPECT_TRUE(sameColour(stepper->getPlusLabel()->getColor(), ccColor3B{55, 55, 55}));
    EXPECT_TRUE(sameColour(stepper->getMinusLabel()->getColor(), ccColor3B{55, 55, 55}));
}

TEST_F(PotentiometerTest, AQuarterTurnClockwiseGivesAQuarter)
{
    down(0);
    EXPECT_TRUE(knob->isSelected());
    move(45);
    move(90);
    EXPECT_NEAR(knob->getValue(), 0.25f, 1e-5f);
    EXPECT_NEAR(knob->getProgressTimer()->getPercentage(), 25.0f, 1e-3f);
    EXPECT_NEAR(knob->getThumbSprite()->getRotation(), 90.0f, 1e-3f);
    finger.ended(at(90).x, at(90).y);
    EXPECT_FALSE(knob->isSelected());
    EXPECT_NEAR(knob->getValue(), 0.25f, 1e-5f);
}

TEST_F(PotentiometerTest, CrossingSixOClockTurnsOnlyByTheAngleMoved)
{
    knob->setValue(0.5f);
    down(170);
    move(190);  // clockwise over 6 o'clock by 20 degrees
    EXPECT_NEAR(knob->getValue(), 0.5f + 20.0f / 360.0f, 1e-5f);
    move(165);  // back anticlockwise by 25
    EXPECT_NEAR(knob->getValue(), 0.5f - 5.0f / 360.0f, 1e-5f);
}

TEST_F(PotentiometerTest, TheMinimumHoldsAnticlockwiseAndStillSends)
{
    down(90);
    log->calls.clear();
    move(60);
    move(30);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.0f);
    EXPECT_EQ(log->calls.size(), 2u);

    knob->setMinimumValue(5.0f);
    EXPECT_FLOAT_EQ(knob->getMaximumValue(), 6.0f);
    EXPECT_FLOAT_EQ(knob->getValue(), 6.0f);
}

TEST_F(PotentiometerTest, OnlyTouchesInsideTheCircleOfAnEnabledKnobAreClaimed)
{
    const CCPoint corner(115, 480 - 195);  // inside the square, 63.6 points from the centre
    finger.began(corner.x, corner.y);
    EXPECT_FALSE(knob->isSelected());
    finger.ended(corner.x, corner.y);

    knob->setEnabled(false);
    EXPECT_EQ(knob->getThumbSprite()->getOpacity(), 128);
    down(0);
    EXPECT_FALSE(knob->isSelected());
}
