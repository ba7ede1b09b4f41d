// Buttons, check boxes, sliders, loading bars and image views: press looks, toggles,
// percentages and fitting, drawn headless where the look is the point.

#include "tests/extensions/widgets/WidgetTestSupport.h"

#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"
#include "extensions/GUI/widgets/Button.h"
#include "extensions/GUI/widgets/CheckBox.h"
#include "extensions/GUI/widgets/ImageView.h"
#include "extensions/GUI/widgets/LoadingBar.h"
#include "extensions/GUI/widgets/Slider.h"

using namespace engine;
using namespace engine::ui;
using namespace widgettest;

namespace {

class ControlEvents : public CCObject {
public:
    void onCheck(CCObject*, CheckBoxEventType type) { checks.push_back(int(type)); }
    void onSlide(CCObject*, SliderEventType type) { slides.push_back(int(type)); }
    std::vector<int> checks;
    std::vector<int> slides;
};

class ControlsTest : public ImageWidgetTest {
protected:
    void SetUp() override
    {
        ImageWidgetTest::SetUp();
        writeImage("red.png", 10, 10, kRed);
        writeImage("green.png", 10, 10, kGreen);
        writeImage("blue.png", 10, 10, kBlue);
        events = new ControlEvents();
        events->autorelease();
    }
    Button* sizedButton()
    {
        Button* button = Button::create();
        button->setIgnoreSize(false);
        button->setSize(CCSize(20, 20));
        button->setPosition(CCPoint(32, 32));
        scene->addChild(button);
        return button;
    }
    ControlEvents* events = nullptr;
};

TEST_F(ControlsTest, ButtonWithoutPressedImageGrowsWhileHeldOrTurnsGreyWhenNineSlice)
{
    Button* button = sizedButton();
    button->loadTextureNormal("red.png");
    CCNode* normal = button->getNormalRenderer();
    EXPECT_FLOAT_EQ(normal->getScaleX(), 2.0f);

    button->onTouchBegan(touchAt(32, 32));
    EXPECT_FLOAT_EQ(normal->getScaleX(), 2.1f);
    EXPECT_FLOAT_EQ(normal->getScaleY(), 2.1f);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(button->getClickedRenderer()->isVisible());
    button->onTouchEnded(touchAt(32, 32));
    EXPECT_FLOAT_EQ(normal->getScaleX(), 2.0f);

    button->setScale9Enabled(true);
    EXPECT_NE(dynamic_cast<extension::CCScale9Sprite*>(button->getNormalRenderer()), nullptr);
    button->onTouchBegan(touchAt(32, 32));
    std::vector<uint8_t> f = render(scene);
    EXPECT_EQ(at(f, 32, 32), (RGBA{166, 0, 0, 255}));
    EXPECT_EQ(at(f, 41, 32), (RGBA{166, 0, 0, 255}));  // stretched to 20 x 20
    EXPECT_EQ(at(f, 43, 32), kBlack);
    button->onTouchEnded(touchAt(32, 32));
    f = render(scene);
    EXPECT_EQ(at(f, 32, 32), kRed);
}

TEST_F(ControlsTest, ButtonPressedImageReplacesNormalAndZoomsOverAShortTime)
{
    Button* button = sizedButton();
    button->loadTextures("red.png", "green.png", "blue.png");
    button->setPressedActionEnabled(true);
    button->onTouchBegan(touchAt(32, 32));
    EXPECT_FALSE(button->getNormalRenderer()->isVisible());
    CCNode* clicked = button->getClickedRenderer();
    EXPECT_TRUE(clicked->isVisible());
    EXPECT_EQ(at(render(scene), 32, 32), kGreen);
    frame(0.02f);  // an action's first step starts its clock
    frame(0.025f);
    EXPECT_NEAR(clicked->getScaleX(), 2.05f, 1e-4);
    frame(0.03f);
    EXPECT_FLOAT_EQ(clicked->getScaleX(), 2.1f);

    button->setBright(false);
    EXPECT_EQ(at(render(scene), 32, 32), kBlue);
    EXPECT_EQ(button->getVirtualRenderer(), button->getDisabledRenderer());
    button->loadTextureDisabled("");  // keeps the blue image
    EXPECT_EQ(at(render(scene), 32, 32), kBlue);
}

TEST_F(ControlsTest, NineSliceRefusesToIgnoreSizeAndRestoresTheEarlierSetting)
{
    Button* button = Button::create();
    button->loadTextureNormal("red.png");
    ASSERT_TRUE(button->isIgnoreContentAdaptWithSize());
    EXPECT_FLOAT_EQ(button->getSize().width, 10.0f);
    button->setScale9Enabled(true);
    EXPECT_FALSE(button->isIgnoreContentAdaptWithSize());
    button->setIgnoreSize(true);
    EXPECT_FALSE(button->isIgnoreContentAdaptWithSize());
    button->setScale9Enabled(false);
    EXPECT_TRUE(button->isIgnoreContentAdaptWithSize());

    ImageView* image = ImageView::create();
    image->loadTexture("green.png");
    image->setScale9Enabled(true);
    image->setIgnoreSize(true);
    EXPECT_FALSE(image->isIgnoreContentAdaptWithSize());
    image->setScale9Enabled(false);
    EXPECT_TRUE(image->isIgnoreContentAdaptWithSize());
    EXPECT_EQ(image->getDescription(), "ImageView");
}

TEST_F(ControlsTest, ImageViewIsStretchedToItsSizeAndFlips)
{
    writeImage("zero.png", 1, 1, kRed);
    ImageView* image = ImageView::create();
    image->loadTexture("green.png");
    image->setIgnoreSize(false);
    image->setSize(CCSize(30, 10));
    image->setPosition(CCPoint(32, 32));
    scene->addChild(image);
    std::vector<uint8_t> f = render(scene);
    EXPECT_EQ(at(f, 18, 32), kGreen);
    EXPECT_EQ(at(f, 46, 32), kGreen);
    EXPECT_EQ(at(f, 32, 38), kBlack);
    image->setFlipX(true);
    EXPECT_TRUE(static_cast<CCSprite*>(image->getVirtualRenderer())->isFlipX());
}

// A texture load re-flips only the renderer it loads, so the flags must hold on every renderer
// whatever the order of flips and loads: loads before and after a flip, plain and nine-slice
// (which flips by a negative scale), and renderers remade by a nine-slice switch.
TEST_F(ControlsTest, ButtonRenderersKeepTheFlipsAcrossLoadsAndNineSliceSwitches)
{
    auto flippedX = [](CCNode* renderer) {
        if (auto* sprite = dynamic_cast<CCSprite*>(renderer))
            return sprite->isFlipX();
        return renderer->getScaleX() < 0;
    };
    auto flippedY = [](CCNode* renderer) {
        if (auto* sprite = dynamic_cast<CCSprite*>(renderer))
            return sprite->isFlipY();
        return renderer->getScaleY() < 0;
    };
    Button* button = Button::create();
    button->loadTextureNormal("red.png");
    button->setFlipX(true);
    button->loadTexturePressed("green.png");
    for (CCNode* renderer : {button->getNormalRenderer(), button->getClickedRenderer(), button->getDisabledRenderer()}) {
        EXPECT_TRUE(flippedX(renderer));
        EXPECT_FALSE(flippedY(renderer));
    }
    EXPECT_TRUE(button->getTitleRenderer()->isFlipX());
    button->setFlipY(true);
    button->loadTextureDisabled("blue.png");
    button->loadTextureNormal("blue.png");
    for (CCNode* renderer : {button->getNormalRenderer(), button->getClickedRenderer(), button->getDisabledRenderer()}) {
        EXPECT_TRUE(flippedX(renderer));
        EXPECT_TRUE(flippedY(renderer));
    }
    button->setScale9Enabled(true);
    for (CCNode* renderer : {button->getNormalRenderer(), button->getClickedRenderer(), button->getDisabledRenderer()}) {
        EXPECT_EQ(dynamic_cast<CCSprite*>(renderer), nullptr);
        EXPECT_TRUE(flippedX(renderer));
        EXPECT_TRUE(flippedY(renderer));
    }
    button->setFlipX(false);
    button->setScale9Enabled(false);
    for (CCNode* renderer : {button->getNormalRenderer(), button->getClickedRenderer(), button->getDisabledRenderer()}) {
        EXPECT_FALSE(flippedX(renderer));
        EXPECT_TRUE(flippedY(renderer));
    }
}

TEST_F(ControlsTest, CheckBoxTogglesOnTapsReleasedInside)
{
    CheckBox* box = CheckBox::create();
    box->loadTextures("red.png", "green.png", "blue.png", "red.png", "green.png");
    box->setPosition(CCPoint(32, 32));
    box->addEventListenerCheckBox(events, checkboxselectedeventselector(ControlEvents::onCheck));
    box->addTouchEventListener(recorder, toucheventselector(Recorder::onTouch));
    scene->addChild(box);
    EXPECT_FALSE(box->getSelectedState());
    EXPECT_FALSE(box->getFrontCrossRenderer()->isVisible());

    box->onTouchBegan(touchAt(32, 32));
    box->onTouchEnded(touchAt(32, 32));
    EXPECT_TRUE(box->getSelectedState());
    box->onTouchBegan(touchAt(32, 32));
    box->onTouchEnded(touchAt(32, 32));
    EXPECT_FALSE(box->getSelectedState());
    EXPECT_EQ(events->checks, (std::vector<int>{CheckBoxEventSelected, CheckBoxEventUnselected}));

    // Dragged out before release: no toggle, no event, no cancel.
    box->onTouchBegan(touchAt(32, 32));
    box->onTouchMoved(touchAt(60, 60));
    box->onTouchEnded(touchAt(60, 60));
    EXPECT_FALSE(box->getSelectedState());
    EXPECT_EQ(events->checks.size(), 2u);
    EXPECT_EQ(recorder->touchTypes(box),
              (std::vector<int>{TouchEventBegan, TouchEventEnded, TouchEventBegan, TouchEventEnded, TouchEventBegan,
                                TouchEventMoved}));
}

TEST_F(ControlsTest, DisabledSelectedCheckBoxShowsBothDisabledImages)
{
    CheckBox* box = CheckBox::create();
    box->loadTextures("red.png", "green.png", "blue.png", "red.png", "green.png");
    box->setSelectedState(true);
    box->setBright(false);
    EXPECT_FALSE(box->getBackGroundRenderer()->isVisible());
    EXPECT_TRUE(box->getBackGroundDisabledRenderer()->isVisible());
    EXPECT_TRUE(box->getFrontCrossDisabledRenderer()->isVisible());
    EXPECT_FALSE(box->getFrontCrossRenderer()->isVisible());
}

TEST_F(ControlsTest, SliderPercentFollowsTouchesAndIsClamped)
{
    useScreen(640, 64);
    Slider* slider = Slider::create();
    slider->loadBarTexture("red.png");
    slider->loadProgressBarTexture("green.png");
    slider->loadSlidBallTextures("blue.png", "blue.png", "blue.png");
    slider->setIgnoreSize(false);
    slider->setSize(CCSize(200, 10));
    slider->setPosition(CCPoint(300, 32));
    slider->addEventListenerSlider(events, sliderpercentchangedselector(ControlEvents::onSlide));
    scene->addChild(slider);
    ASSERT_FLOAT_EQ(slider->getBarLength(), 200.0f);

    slider->onTouchBegan(touchAt(300, 32));  // node x 0
    EXPECT_EQ(slider->getPercent(), 50);
    slider->onTouchEnded(touchAt(300, 32));
    slider->onTouchBegan(touchAt(200, 32));  // node x -100
    EXPECT_EQ(slider->getPercent(), 0);
    slider->onTouchMoved(touchAt(450, 32));  // node x 150
    EXPECT_EQ(slider->getPercent(), 100);
    EXPECT_EQ(events->slides.size(), 3u);

    struct Case { int in, stored; float ball; };
    for (Case c : {Case{-5, 0, -100.0f}, Case{250, 100, 100.0f}, Case{25, 25, -50.0f}}) {
        slider->setPercent(c.in);
        EXPECT_EQ(slider->getPercent(), c.stored) << c.in;
        EXPECT_FLOAT_EQ(slider->getSlidBallRenderer()->getPositionX(), c.ball) << c.in;
    }
    // The progress image covers a quarter of the bar, from its left end.
    auto* progress = static_cast<CCSprite*>(slider->getProgressBarRenderer());
    EXPECT_FLOAT_EQ(progress->getTextureRect().size.width, 2.5f);
    EXPECT_FLOAT_EQ(progress->getPositionX(), -100.0f);
}

TEST_F(ControlsTest, LoadingBarIgnoresOutOfRangeValuesAndFillsFromEitherSide)
{
    writeImage("bar.png", 40, 10, kRed);
    LoadingBar* bar = LoadingBar::create();
    bar->setPercent(30);  // no length yet
    EXPECT_EQ(bar->getPercent(), 100);
    bar->loadTexture("bar.png");
    bar->setPosition(CCPoint(32, 32));
    scene->addChild(bar);
    bar->setPercent(50);
    for (int ignored : {101, -1})
        bar->setPercent(ignored);
    EXPECT_EQ(bar->getPercent(), 50);
    std::vector<uint8_t> f = render(scene);
    EXPECT_EQ(at(f, 14, 32), kRed);
    EXPECT_EQ(at(f, 30, 32), kRed);
    EXPECT_EQ(at(f, 34, 32), kBlack);

    bar->setDirection(LoadingBarTypeRight);
    f = render(scene);
    EXPECT_EQ(at(f, 30, 32), kBlack);
    EXPECT_EQ(at(f, 34, 32), kRed);
    EXPECT_EQ(at(f, 50, 32), kRed);

    // Stretched to 60 wide, the half still covers half of it.
    bar->setIgnoreSize(false);
    bar->setSize(CCSize(60, 10));
    f = render(scene);
    EXPECT_EQ(at(f, 4, 32), kBlack);
    EXPECT_EQ(at(f, 36, 32), kRed);
    EXPECT_EQ(at(f, 60, 32), kRed);
}

TEST_F(ControlsTest, ClonesCarryImagesStateAndTitle)
{
    Button* button = Button::create();
    button->setCapInsets(CCRect(2, 2, 6, 6));
    button->setScale9Enabled(true);
    button->loadTextures("red.png", "green.png", "");
    button->setTitleText("go");
    button->setTitleColor(ccColor3B{10, 20, 30});
    auto* copy = dynamic_cast<Button*>(button->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isScale9Enabled());
    auto* nine = dynamic_cast<extension::CCScale9Sprite*>(copy->getNormalRenderer());
    ASSERT_NE(nine, nullptr);
    EXPECT_FLOAT_EQ(nine->getCapInsets().size.width, 6.0f);
    EXPECT_STREQ(copy->getTitleText(), "go");
    EXPECT_EQ(copy->getTitleColor().b, 30);
    EXPECT_EQ(copy->getDescription(), "Button");

    CheckBox* box = CheckBox::create();
    box->loadTextures("red.png", "green.png", "blue.png", "red.png", "green.png");
    box->setSelectedState(true);
    auto* boxCopy = dynamic_cast<CheckBox*>(box->clone());
    ASSERT_NE(boxCopy, nullptr);
    EXPECT_TRUE(boxCopy->getSelectedState());
    EXPECT_TRUE(boxCopy->getFrontCrossRenderer()->isVisible());

    LoadingBar* bar = LoadingBar::create();
    bar->loadTexture("red.png");
    bar->setPercent(40);
    bar->setDirection(LoadingBarTypeRight);
    auto* barCopy = dynamic_cast<LoadingBar*>(bar->clone());
    ASSERT_NE(barCopy, nullptr);
    EXPECT_EQ(barCopy->getPercent(), 40);
    EXPECT_EQ(barCopy->getDirection(), LoadingBarTypeRight);
}

} // namespace
