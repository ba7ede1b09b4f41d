// The button on its own: image setters, enabling, attaching, placing, visibility, press look
// and tap effects; the switches and sort-and-filter keys.

#include "tests/Classes/ui/ButtonFixture.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/RepeatableSwitchButton.h"
#include "Classes/ui/SortFilterButton.h"
#include "Classes/ui/SpriteSwitchButton.h"
#include "Classes/ui/SwitchLabelButton.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/TouchObject.h"

#include "engine/CCArray.h"
#include "engine/actions/CCActionManager.h"
#include "engine/sprite_nodes/CCSprite.h"

using buttontest::ButtonSceneTest;
using engine::CCNode;

namespace {
constexpr int kButtonLayer = 12;

engine::ccColor3B colourOf(CCNode* node)
{
    return static_cast<engine::CCSprite*>(node)->getColor();
}
} // namespace

TEST_F(ButtonSceneTest, SettingTheSameImageTwiceKeepsItsRetainCount)
{
    SpriteButton* b = SpriteButton::create();
    CCNode* normal = image(10, 10);
    CCNode* other = image(10, 10);
    const unsigned int base = normal->retainCount();
    b->setNormalImage(normal);
    b->setNormalImage(normal);
    EXPECT_EQ(normal->retainCount(), base + 1);
    b->setNormalImage(other);
    EXPECT_EQ(normal->retainCount(), base);
    b->setOverlayImage(normal);
    b->setOverlayImage(normal);
    EXPECT_EQ(normal->retainCount(), base + 1);
}

TEST_F(ButtonSceneTest, AButtonWithoutHighlightNeverCountsAsPressed)
{
    SpriteButton* plain = createSpriteButton(kButtonLayer, 1, 0, image(40, 40), nullptr, nullptr, nullptr, 10, 10);
    plain->showPressed();
    EXPECT_FALSE(plain->isPressed());
    startScene();
    SpriteButton* b = scene->addSpriteButton(kButtonLayer, 2, image(40, 40), nullptr, nullptr, nullptr, 0, 10, 10);
    finger.tap(20, 20);
    EXPECT_TRUE(scene->pressed.empty());
    (void)b;
}

TEST_F(ButtonSceneTest, DisablingHidesTheTouchAreaAndEnablingRestoresItAndTheWhiteTint)
{
    CCNode* normal = image(40, 40);
    CCNode* overlay = image(20, 20);
    SpriteButton* b = createSpriteButton(kButtonLayer, 3, 0, normal, overlay, image(40, 40), nullptr, 10, 10);
    b->attachToLayer();
    b->setEnabled(false);
    EXPECT_FALSE(b->getTouchArea()->isVisible());
    EXPECT_EQ(colourOf(normal).r, 100);
    EXPECT_EQ(colourOf(overlay).g, 100);
    static_cast<engine::CCSprite*>(normal)->setColor(engine::ccc3(10, 20, 30));
    b->setEnabled(true);
    EXPECT_TRUE(b->getTouchArea()->isVisible());
    EXPECT_EQ(colourOf(normal).r, 255);
    EXPECT_EQ(colourOf(normal).b, 255);
    EXPECT_EQ(colourOf(overlay).r, 255);
}

TEST_F(ButtonSceneTest, AttachingTwiceAttachesOnceAndLayoutPlacesTheImagesAndTheTouchArea)
{
    CCNode* normal = image(40, 30);
    CCNode* overlay = image(10, 10);
    CCNode* highlight = image(40, 30);
    SpriteButton* b = createSpriteButton(kButtonLayer, 4, 3, normal, overlay, highlight, nullptr, 100, 50);
    b->setOverlayOffset(5, -2);
    ScrlLayer* layer = GameLayer::shared()->getLayer(kButtonLayer);
    const unsigned int before = layer->getChildrenCount();
    b->attachToLayer();
    b->attachToLayer();
    // Normal, overlay, highlight and the touch area.
    EXPECT_EQ(layer->getChildrenCount(), before + 3);
    EXPECT_EQ(normal->getParent(), layer);
    EXPECT_EQ(normal->getZOrder(), 3);
    EXPECT_EQ(highlight->getZOrder(), 4);
    EXPECT_EQ(layer->getButtons()->count(), 1u);
    // Centred on the layout rectangle (100, 50, 40, 30): engine (120, 480 - 65).
    const engine::CCPoint c = normal->getPosition();
    const engine::CCPoint a = normal->getAnchorPoint();
    EXPECT_FLOAT_EQ(c.x - (a.x - 0.5f) * 40, 120.0f);
    EXPECT_FLOAT_EQ(c.y - (a.y - 0.5f) * 30, 415.0f);
    EXPECT_FLOAT_EQ(overlay->getPosition().x, c.x + 5);
    EXPECT_FLOAT_EQ(overlay->getPosition().y, c.y - 2);
    EXPECT_TRUE(highlight->getPosition().equals(c));
    EXPECT_FALSE(highlight->isVisible());
    // The touch area: bottom-left corner in engine coordinates.
    EXPECT_TRUE(b->getTouchArea()->getPosition().equals(engine::CCPoint(100, 400)));
    EXPECT_FLOAT_EQ(b->getTouchArea()->getWidth(), 40.0f);
    b->setButtonPosition(0, 0);
    EXPECT_TRUE(b->getTouchArea()->getPosition().equals(engine::CCPoint(0, 450)));
    EXPECT_EQ(b->getHeight(), 30);
}

TEST_F(ButtonSceneTest, HidingHidesThePressedLookAndShowingNeverShowsIt)
{
    CCNode* normal = image(40, 40);
    CCNode* highlight = image(40, 40);
    SpriteButton* b = createSpriteButton(kButtonLayer, 5, 0, normal, nullptr, highlight, nullptr, 10, 10);
    b->attachToLayer();
    b->showPressed();
    b->setVisible(false);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_FALSE(highlight->isVisible());
    b->setVisible(true);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(highlight->isVisible());
}

TEST_F(ButtonSceneTest, ScalingAppliesToTheImagesAndThePopReturnsToIt)
{
    CCNode* normal = image(40, 40);
    CCNode* overlay = image(20, 20);
    startScene();
    SpriteButton* b = createSpriteButton(kButtonLayer, 6, 0, normal, overlay, nullptr, nullptr, 10, 10);
    b->attachToLayer();
    b->setScale(2.0f);
    EXPECT_FLOAT_EQ(normal->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(overlay->getScaleY(), 2.0f);
    EXPECT_FLOAT_EQ(b->getScaleX(), 1.0f);
    b->setTapEffectKind(SpriteButton::kEffectPop);
    b->playTapEffect();
    // The first step only starts the action.
    normal->getActionManager()->update(0.0f);
    normal->getActionManager()->update(0.1f);
    EXPECT_NEAR(normal->getScaleX(), 2.1f, 1e-4);
    normal->getActionManager()->update(0.1f);
    normal->getActionManager()->update(0.01f);
    EXPECT_NEAR(normal->getScaleX(), 2.0f, 1e-4);
    b->setTapEffectDisabled(true);
    b->playTapEffect();
    EXPECT_EQ(normal->getActionManager()->numberOfRunningActionsInTarget(normal), 0u);
}

TEST_F(ButtonSceneTest, ARepeatableSwitchCyclesItsStatesAndWithoutStatesStepsUp)
{
    RepeatableSwitchButton* b = RepeatableSwitchButton::create(kButtonLayer, 0, 20, 10, 10);
    CCNode* images[3] = {image(30, 30), image(30, 30), image(30, 30)};
    CCNode* overlays[3] = {image(10, 10), image(10, 10), image(10, 10)};
    b->setupImageSwitch(images[0], overlays[0]);
    b->addImageState(images[1], overlays[1]);
    b->addImageState(images[2], overlays[2]);
    b->setState(0);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        b->playTapEffect();
        seen.push_back(b->getState());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(b->getNormalImage(), images[1]);
    EXPECT_EQ(b->getOverlayImage(), overlays[1]);
    EXPECT_TRUE(images[1]->isVisible());
    EXPECT_FALSE(images[0]->isVisible());
    // The pressed look is a flag of its own.
    b->showPressed();
    EXPECT_TRUE(b->isPressed());
    b->hidePressed();
    EXPECT_FALSE(b->isPressed());

    RepeatableSwitchButton* bare = RepeatableSwitchButton::create(kButtonLayer, 0, 21, 10, 10);
    bare->playTapEffect();
    bare->playTapEffect();
    EXPECT_EQ(bare->getState(), 2);
}

TEST_F(ButtonSceneTest, SortKeysOnlySwitchOnSilentlyAndFilterKeysToggleWithTheirPartner)
{
    SortFilterButton* sort = SortFilterButton::create(0, kButtonLayer, 0, 30, 8, 1, false, 10, 10);
    EXPECT_NE(sort->playSound(), 0u);
    sort->playTapEffect();
    EXPECT_EQ(sort->getState(), 1);
    EXPECT_EQ(sort->playSound(), 0u);
    sort->playTapEffect();
    EXPECT_EQ(sort->getState(), 1);
    EXPECT_EQ(starts("sys0.wav"), 1);

    SortFilterButton* filter = SortFilterButton::create(1, kButtonLayer, 0, 31, 4, false, 10, 10);
    SortFilterButton* partner = SortFilterButton::create(1, kButtonLayer, 0, 32, 2, false, 10, 10);
    EXPECT_EQ(filter->getFilterGroup(), -1);
    filter->setPairedButton(partner);
    partner->setPairedButton(filter);
    partner->setState(1);
    sink.clear();
    for (int i = 0; i < 2; ++i) {
        filter->playSound();
        filter->playTapEffect();
        EXPECT_EQ(partner->getState(), 1 - filter->getState());
    }
    EXPECT_EQ(filter->getState(), 0);
    EXPECT_EQ(sink.starts().size(), 2u);
    EXPECT_EQ(starts("sys0.wav"), 1);
    EXPECT_EQ(starts("sys1.wav"), 1);
    EXPECT_NE(sink.starts()[0].find("sys0.wav"), std::string::npos);
}

TEST_F(ButtonSceneTest, ASpriteSwitchOnlyChangesFromTheOtherState)
{
    SpriteSwitchButton::Option on;
    on.touchId = 41;
    on.selected = image(50, 20);
    on.unselected = image(50, 20);
    on.selectedLabel = image(10, 10);
    on.unselectedLabel = image(10, 10);
    SpriteSwitchButton::Option off = on;
    off.touchId = 42;
    off.selected = image(50, 20);
    off.unselected = image(50, 20);
    off.selectedLabel = image(10, 10);
    off.unselectedLabel = image(10, 10);
    off.x = 60;
    SpriteSwitchButton* sw = SpriteSwitchButton::create();
    sw->setup(kButtonLayer, 1, on, off, 1.0f);
    EXPECT_TRUE(on.selected->isVisible());
    EXPECT_FALSE(off.selected->isVisible());
    EXPECT_NE(GameLayer::shared()->findNodeByTag(42), nullptr);
    sw->switchOn();
    EXPECT_EQ(sw->getState(), 1);
    EXPECT_TRUE(on.selected->isVisible());
    sw->switchOff();
    EXPECT_EQ(sw->getState(), 0);
    EXPECT_TRUE(off.selected->isVisible());
    EXPECT_TRUE(off.selectedLabel->isVisible());
    EXPECT_FALSE(on.selected->isVisible());
    EXPECT_TRUE(on.unselected->isVisible());
    EXPECT_TRUE(on.unselectedLabel->isVisible());
    EXPECT_FALSE(off.unselected->isVisible());
}

TEST_F(ButtonSceneTest, ASwitchLabelGivesTheShownLabelToTheButton)
{
    SpriteButton* b = createSpriteButton(kButtonLayer, 50, 0, image(40, 40), nullptr, nullptr, nullptr, 0, 0);
    CCNode* first = image(10, 10);
    CCNode* second = image(10, 10);
    SwitchLabelButton* holder = SwitchLabelButton::create(b, first, second, 1);
    EXPECT_EQ(b->getOverlayImage(), second);
    EXPECT_FALSE(first->isVisible());
    holder->select(0);
    EXPECT_EQ(b->getOverlayImage(), first);
    EXPECT_FALSE(second->isVisible());
}
