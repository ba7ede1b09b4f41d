// The on/off switch: its strip drawn through the mask (read back from the framebuffer),
// taps, drags and their release side, the strip's ends, and the disabled look.

#include "tests/extensions/controls/ValueControlTestSupport.h"

#include "engine/textures/CCTexture2D.h"
#include "extensions/GUI/CCControlExtension/CCControlSwitch.h"
#include "extensions/GUI/CCControlExtension/CCControlSwitchSprite.h"

#include "tests/support/GLTestSupport.h"

#include <GLES2/gl2.h>

#include <vector>

using namespace engine;
using namespace engine::extension;
using namespace controltest;
using testsupport::readPixel;

namespace {

// A sprite of one colour; columns below `clearColumns` are fully transparent.
CCSprite* switchTestImage(int w, int h, ccColor4B colour, int clearColumns = 0)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
            p[3] = x < clearColumns ? 0 : colour.a;
        }
    CCTexture2D* texture = new CCTexture2D();
    texture->initWithData(pixels.data(), RGBA8888, w, h, CCSize(w, h));
    CCSprite* sprite = CCSprite::createWithTexture(texture);
    texture->release();
    return sprite;
}

// A 40 x 20 mask whose left 5 columns are clear; red on side, green off side, a 10-point blue
// thumb. Centred on GL (160, 240): the switch covers x 140..180, y 230..250.
class SwitchTest : public GLControlTest {
protected:
    SwitchTest() : GLControlTest(320, 480) {}
    void SetUp() override
    {
        GLControlTest::SetUp();
        control = CCControlSwitch::create(switchTestImage(40, 20, ccc4(255, 255, 255, 255), 5),
                                          switchTestImage(40, 20, ccc4(255, 0, 0, 255)),
                                          switchTestImage(40, 20, ccc4(0, 255, 0, 255)),
                                          switchTestImage(10, 20, ccc4(0, 0, 255, 255)));
        ASSERT_NE(control, nullptr);
        control->setPosition(CCPoint(160, 240));
        control->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), CCControlEventValueChanged);
        scene->addChild(control);
    }
    void draw()
    {
        glViewport(0, 0, 320, 480);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        scene->visit();
    }
    float slider() const { return control->getSwitchSprite()->getSliderXPosition(); }

    CCControlSwitch* control = nullptr;
};

} // namespace

TEST_F(SwitchTest, TheStripShowsThroughTheMaskOnly)
{
    EXPECT_TRUE(control->isOn());
    EXPECT_FLOAT_EQ(control->getSwitchSprite()->getOffPosition(), -35.0f);
    draw();
    EXPECT_EQ(readPixel(142, 240).a, 0) << readPixel(142, 240);  // the mask's clear edge
    EXPECT_EQ(readPixel(160, 240), (testsupport::RGBA{255, 0, 0, 255}));
    EXPECT_EQ(readPixel(178, 240), (testsupport::RGBA{0, 0, 255, 255}));  // the thumb at the seam
    EXPECT_EQ(readPixel(160, 255).a, 0);                                   // above the switch

    control->setOn(false);
    draw();
    EXPECT_EQ(readPixel(165, 240), (testsupport::RGBA{0, 255, 0, 255}));
    EXPECT_EQ(readPixel(142, 240), (testsupport::RGBA{0, 0, 255, 255}));

    control->setEnabled(false);
    draw();
    // Half opacity, blended over the clear background: half the green.
    EXPECT_TRUE(testsupport::pixelNear(readPixel(165, 240), testsupport::RGBA{0, 128, 0, 64}, 2)) << readPixel(165, 240);
}

TEST_F(SwitchTest, ATapTogglesOverAFifthOfASecondAndSendsOnceAtTheStart)
{
    finger.tap(160, 240);
    EXPECT_FALSE(control->isOn());
    EXPECT_EQ(log->calls.size(), 1u);
    EXPECT_FLOAT_EQ(slider(), 0.0f);
    advance(0.1f);
    EXPECT_LT(slider(), -5.0f);
    EXPECT_GT(slider(), -30.0f);
    advance(0.12f);
    EXPECT_FLOAT_EQ(slider(), -35.0f);
    EXPECT_EQ(log->calls.size(), 1u);
}

TEST_F(SwitchTest, TheReleaseSideDecidesADrag)
{
    const struct {
        float from, to;
        bool on;
        float slider;
    } cases[] = {
        {170, 150, false, -35},  // released at x 10 of 40
        {150, 175, true, 0},     // at x 35
        {175, 160, true, 0},     // exactly the middle counts as on
    };
    for (const auto& c : cases) {
        control->setOn(!c.on);
        finger.began(c.from, 240);
        finger.moved(c.to, 240);
        finger.ended(c.to, 240);
        EXPECT_EQ(control->isOn(), c.on) << c.from << " to " << c.to;
        advance(0.25f);
        EXPECT_FLOAT_EQ(slider(), c.slider);
    }
}

TEST_F(SwitchTest, TheStripStopsAtItsEnds)
{
    finger.began(160, 240);
    finger.moved(300, 240);
    EXPECT_FLOAT_EQ(slider(), 0.0f);
    finger.moved(0, 240);
    EXPECT_FLOAT_EQ(slider(), -35.0f);
    finger.ended(0, 240);
}

TEST_F(SwitchTest, ADisabledSwitchRefusesTouchesButKeepsItsState)
{
    control->setEnabled(false);
    EXPECT_EQ(control->getSwitchSprite()->getOpacity(), 128);
    EXPECT_EQ(control->getState(), CCControlStateNormal);
    finger.tap(160, 240);
    EXPECT_TRUE(control->isOn());
    EXPECT_TRUE(log->calls.empty());
}
