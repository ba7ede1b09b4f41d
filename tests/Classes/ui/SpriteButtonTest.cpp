// The button on its own: image setters, enabling, attaching, placing, visibility, press look
// and tap effects; the switches and sort-and-filter keys.

#include "tests/Classes/ui/ButtonFixture.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/TouchObject.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSprite.h"

using buttontest::ButtonSceneTest;
using engine::CCNode;

namespace {
constexpr int kLayer = 12;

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
    SpriteButton* plain = createSpriteButton(kLayer, 1, 0, image(40, 40), nullptr, nullptr, nullptr, 10, 10);
    plain->showPressed();
    EXPECT_FALSE(plain->isPressed());
    startScene();
    SpriteButton* b = scene->addSpriteButton(kLayer, 2, image(40, 40), nullptr, nullptr, nullptr, 0, 10, 10);
    finger.tap(20, 20);
    EXPECT_TRUE(scene->pressed.empty());
    (void)b;
}

TEST_F(ButtonSceneTest, DisablingHidesTheTouchAreaAndEnablingRestoresItAndTheWhiteTint)
{
    CCNode* normal = image(40, 40);
    CCNode* overlay = image(20, 20);
    SpriteButton* b = createSpriteButton(kLayer, 3, 0, normal, overlay, image(40, 40), nullptr, 10, 10);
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
    SpriteButton* b = createSpriteButton(kLayer, 4, 3, normal, overlay, highlight, nullptr, 100, 50);
    b->setOverlayOffset(5, -2);
    ScrlLayer* layer = GameLayer::shared()->getLayer(kLayer);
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
    SpriteButton* b = createSpriteButton(kLayer, 5, 0, normal, nullptr, highlight, nullptr, 10, 10);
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
    SpriteButton* b = createSpriteButton(kLayer, 6, 0, normal, overlay, nullptr, nullptr, 10, 10);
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
