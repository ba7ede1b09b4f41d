// Taking a unit widget's parts off the screen: each from the batch node it was drawn into,
// the expedition mark from the z-order 15 batch whatever the widget's z-order, and nothing on
// a second call.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/TouchObject.h"
#include "Classes/unit/UnitUI.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

using spritescreen::SpriteScreenTest;

namespace {

constexpr int kUnitLayer = 40;
constexpr int kUnitZ = 3;

class UnitUIDetachTest : public SpriteScreenTest {
protected:
    engine::CCSpriteBatchNode* batch(const std::string& image, int zOrder)
    {
        return LayoutCacheUtil::getBatchNode(image, kUnitLayer, zOrder, 0);
    }
    GameSprite* spriteIn(engine::CCSpriteBatchNode* b)
    {
        GameSprite* s = addBatchTextureSprite(b, engine::CCPoint(0, 1), 0, 0);
        parts.push_back(s);
        return s;
    }
    std::vector<engine::CCNode*> parts;
};

} // namespace

TEST_F(UnitUIDetachTest, EveryPartLeavesItsBatchOrLayerAndASecondCallRemovesNothing)
{
    runScene();
    for (const char* image : {"image/ui/unit/unit_charastand.png", "image/ui/unit/unit.png",
                              "image/ui/unit/dummy_new.png", "image/ui/expedition/Expedition.png",
                              "image/ui/common/common.png"})
        writeImage(image, 4, 4, spritescreen::kWhite);
    engine::CCSpriteBatchNode* stand = batch("image/ui/unit/unit_charastand.png", kUnitZ);
    engine::CCSpriteBatchNode* unit = batch("image/ui/unit/unit.png", kUnitZ + 1);
    engine::CCSpriteBatchNode* upper = batch("image/ui/unit/unit.png", kUnitZ + 15);
    engine::CCSpriteBatchNode* expedition = batch("image/ui/expedition/Expedition.png", 15);
    engine::CCSpriteBatchNode* ownZExpedition = batch("image/ui/expedition/Expedition.png", kUnitZ + 15);
    ASSERT_NE(stand, nullptr);
    ASSERT_NE(expedition, ownZExpedition);

    UnitUI* widget = UnitUI::create();
    UnitUI::Parts& p = widget->parts();
    p.standFrame = spriteIn(stand);
    p.standFramePressed = spriteIn(stand);
    p.sprites[0] = spriteIn(unit);
    p.sprites[1] = spriteIn(upper);
    p.sprites[4] = spriteIn(unit);
    p.labelSprite = spriteIn(upper);
    p.newMark = spriteIn(batch("image/ui/unit/dummy_new.png", kUnitZ + 14));
    p.expeditionMark = spriteIn(expedition);
    p.commonMark = spriteIn(batch("image/ui/common/common.png", kUnitZ + 11));
    p.lastSprite = spriteIn(upper);
    engine::CCNode* onLayer = engine::CCNode::create();
    GameLayer::shared()->addChildToLayer(kUnitLayer, 0, onLayer);
    p.layerNode = onLayer;
    parts.push_back(onLayer);
    engine::CCArray* array = engine::CCArray::create();
    for (int i = 0; i < 2; ++i)
        array->addObject(spriteIn(upper));
    widget->setSpriteArray(array);
    // A stray sprite in the wrong z-order's batch stays.
    GameSprite* stray = addBatchTextureSprite(ownZExpedition, engine::CCPoint(0, 1), 0, 0);

    SpriteButton* button = SpriteButton::create(0, kUnitLayer, 88, 0, addBatchTextureSprite(stand, {0, 1}, 0, 0),
                                                10, 10);
    button->updateTouchArea();
    button->attachToLayer();
    widget->setButton(button);
    ScrlLayer* layer = GameLayer::shared()->getLayer(kUnitLayer);
    ASSERT_EQ(layer->getButtons()->count(), 1u);

    UnitUI::detachParts(widget, kUnitLayer, kUnitZ);
    for (engine::CCNode* part : parts)
        EXPECT_EQ(part->getParent(), nullptr);
    EXPECT_EQ(stray->getParent(), ownZExpedition);
    EXPECT_EQ(layer->getButtons()->count(), 0u);
    EXPECT_EQ(button->getTouchArea()->getParent(), nullptr);
    EXPECT_EQ(widget->getButton(), nullptr);
    EXPECT_EQ(widget->getSpriteArray(), nullptr);
    EXPECT_EQ(p.standFrame, nullptr);
    EXPECT_EQ(p.expeditionMark, nullptr);
    EXPECT_EQ(p.layerNode, nullptr);
    EXPECT_EQ(p.lastSprite, nullptr);

    const unsigned int children = layer->getChildrenCount();
    UnitUI::detachParts(widget, kUnitLayer, kUnitZ);
    EXPECT_EQ(layer->getChildrenCount(), children);
}
