// The shared scene layers: z-order and offsets, clearing, fades, fill rectangles, touch areas,
// refused indices, slides, and the clip rectangle read back from the framebuffer.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/NodeOpacity.h"
#include "Classes/ui/NodeStatus.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/TouchObject.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/textures/CCTextureCache.h"

#include "tests/support/GLTestSupport.h"

using engine::CCNode;
using engine::CCPoint;
using layertest::LayerScreenTest;

namespace {

// A node class of a later kind that joins the opacity lookup by registering its access.
class TintedNode : public CCNode {
public:
    static TintedNode* create()
    {
        TintedNode* node = new TintedNode();
        node->init();
        node->autorelease();
        return node;
    }
    int tint = 0;
};

bool readTint(CCNode* node, int& opacity)
{
    auto* tinted = dynamic_cast<TintedNode*>(node);
    if (tinted)
        opacity = tinted->tint;
    return tinted != nullptr;
}

bool writeTint(CCNode* node, int opacity)
{
    auto* tinted = dynamic_cast<TintedNode*>(node);
    if (tinted)
        tinted->tint = opacity;
    return tinted != nullptr;
}

class GameLayerTest : public LayerScreenTest {
protected:
    static GameSprite* sprite(int layer, int opacity)
    {
        CCNode* fill = addFillSprite(layer, engine::ccc3(255, 255, 255), 0, opacity, 0, 0, 10, 10);
        // A plain sprite of the fill texture, not registered as a fill rectangle.
        GameSprite* s = GameSprite::createWithTexture(static_cast<GameSprite*>(fill)->getTexture());
        fill->removeFromParentAndCleanup(true);
        s->setOpacity(static_cast<uint8_t>(opacity));
        GameLayer::shared()->addChildToLayer(layer, 0, s);
        return s;
    }
};

} // namespace

TEST_F(GameLayerTest, EveryLayerSitsAtItsIndexWithTheSystemBarOffset)
{
    struct Case {
        int screenKind;
        float offset;
    };
    for (const Case& c : {Case{-1, 0.0f}, Case{2, 0.0f}, Case{3, -36.0f}, Case{9, -36.0f}}) {
        SCOPED_TRACE(c.screenKind);
        GameLayer::purgeShared();
        UserState::shared()->setScreenKind(c.screenKind);
        engine::CCScene* scene = engine::CCScene::create();
        GameLayer* layers = GameLayer::shared();
        layers->attachToScene(scene);
        ASSERT_EQ(scene->getChildrenCount(), 84u);
        EXPECT_EQ(getUsableWinHeight(), c.offset != 0.0f ? 444 : 480);
        for (int i = 0; i < 84; ++i) {
            ScrlLayer* layer = layers->getLayer(i);
            EXPECT_EQ(layer->getParent(), scene);
            EXPECT_EQ(layer->getZOrder(), i);
            EXPECT_EQ(layer->getPositionY(), i == 83 ? 0.0f : c.offset) << i;
        }
        // The black bar background only when the bar moves the layers.
        ScrlLayer* bar = layers->getLayer(83);
        ASSERT_EQ(bar->getChildrenCount(), c.offset != 0.0f ? 1u : 0u);
        if (c.offset != 0.0f) {
            CCNode* fill = static_cast<CCNode*>(bar->getChildren()->objectAtIndex(0));
            EXPECT_EQ(getNodeOpacity(fill), 255);
            EXPECT_FLOAT_EQ(fill->getBoundingBox().size.height, 36.0f);
            EXPECT_FLOAT_EQ(fill->getBoundingBox().origin.y, layertest::kScreenHeight - 36.0f);
        }
        layers->removeAllLayersFromScene(scene);
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

TEST_F(GameLayerTest, ClearingKeepsBackgroundChromeAndSystemBar)
{
    GameLayer* layers = GameLayer::shared();
    for (int i = 0; i < 84; ++i)
        layers->addChildToLayerDefaultZ(i, CCNode::create());
    layers->getLayer(5)->setVisible(false);
    layers->clearAllLayers();
    for (int i = 0; i < 84; ++i) {
        bool kept = i == 1 || i >= 72;
        EXPECT_EQ(layers->getLayer(i)->getChildrenCount(), kept ? 1u : 0u) << i;
    }
    EXPECT_TRUE(layers->getLayer(5)->isVisible());

    layers->clearLayer(83, true);
    EXPECT_EQ(layers->getLayer(83)->getChildrenCount(), 1u);
    layers->clearLayers(75, 74, true);
    EXPECT_EQ(layers->getLayer(74)->getChildrenCount(), 1u);
    layers->clearLayers(74, 74, true);
    EXPECT_EQ(layers->getLayer(74)->getChildrenCount(), 0u);
    EXPECT_FALSE(layers->hasFooter());
}

TEST_F(GameLayerTest, FadeInRaisesEachNodeToItsRecordedTarget)
{
    GameLayer* layers = GameLayer::shared();
    GameSprite* opaque = sprite(3, 255);
    GameSprite* half = sprite(3, 128);
    CCNode* unknown = CCNode::create();
    layers->addChildToLayer(3, 0, unknown);
    EXPECT_EQ(getNodeOpacity(unknown), -1);
    EXPECT_EQ(getNodeOpacity(nullptr), -1);

    layers->recordTargetOpacities();
    ASSERT_EQ(layers->getNodeStatuses()->count(), 1u);  // the node at 255 gets no record
    EXPECT_EQ(static_cast<NodeStatus*>(layers->getNodeStatuses()->objectAtIndex(0))->node, half);

    layers->hideLayerForFadeIn(3);
    EXPECT_TRUE(layers->isFaded());
    EXPECT_TRUE(layers->needsFadeIn());
    int steps = 0;
    while (!layers->fadeInLayerStep(3, 20) && steps < 100)
        ++steps;
    EXPECT_EQ(steps + 1, 13);
    EXPECT_EQ(opaque->getOpacity(), 255);
    EXPECT_EQ(half->getOpacity(), 128);
    EXPECT_FALSE(layers->isFaded());
    EXPECT_FALSE(layers->needsFadeIn());
}

TEST_F(GameLayerTest, LaterNodeClassesJoinTheOpacityLookup)
{
    TintedNode* node = TintedNode::create();
    GameLayer::shared()->addChildToLayer(7, 0, node);
    // Unknown until its class registers, even after the lookup has met the class once.
    EXPECT_EQ(getNodeOpacity(node), -1);
    EXPECT_TRUE(GameLayer::shared()->fadeInLayerStep(7, 20));
    registerNodeOpacityAccess(&readTint, &writeTint);
    EXPECT_EQ(getNodeOpacity(node), 0);
    EXPECT_FALSE(GameLayer::shared()->fadeInLayerStep(7, 200));
    EXPECT_TRUE(GameLayer::shared()->fadeInLayerStep(7, 200));
    EXPECT_EQ(node->tint, 255);
}

TEST_F(GameLayerTest, TouchTestsCountEdgesAsInside)
{
    layertest::LooseTouch touch;
    engine::CCRect rect(10, 20, 30, 40);
    struct Case {
        float x, y;
        bool inside;
    };
    for (const Case& c : {Case{10, 20, true}, Case{40, 60, true}, Case{9.9f, 30, false}, Case{20, 60.1f, false}})
        EXPECT_EQ(isTouchInRect(touch.at(c.x, c.y), rect), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(isTouchInRect(nullptr, rect));
    EXPECT_TRUE(isTouchInScreen(touch.at(320, 480)));
    EXPECT_FALSE(isTouchInScreen(touch.at(321, 10)));
}

TEST_F(GameLayerTest, FillRectanglesJumpAndSpritesStopAtTheirMaximum)
{
    GameLayer* layers = GameLayer::shared();
    CCNode* fill = layers->getOrCreateFillRect("veil", 4, 0, 0, engine::ccc3(0, 0, 0), 0, 0, 50, 50);
    GameSprite* capped = sprite(4, 0);
    capped->setMaxOpacity(50);
    EXPECT_FALSE(layers->fadeInLayerStep(4, 20));
    EXPECT_EQ(getNodeOpacity(fill), 255);
    EXPECT_EQ(capped->getOpacity(), 20);
    EXPECT_FALSE(layers->fadeInLayerStep(4, 20));
    EXPECT_TRUE(layers->fadeInLayerStep(4, 20));
    EXPECT_EQ(capped->getOpacity(), 50);
}

TEST_F(GameLayerTest, LayerRangesShowAndHideInclusiveAndAReversedRangeNothing)
{
    GameLayer* layers = GameLayer::shared();
    layers->setLayersVisible(20, 22, false);
    for (int i = 19; i <= 23; ++i)
        EXPECT_EQ(layers->getLayer(i)->isVisible(), i < 20 || i > 22) << i;
    layers->setLayersVisible(22, 20, true);
    for (int i = 20; i <= 22; ++i)
        EXPECT_FALSE(layers->getLayer(i)->isVisible()) << i;
    layers->setLayersVisible(21, 21, true);
    EXPECT_TRUE(layers->getLayer(21)->isVisible());
    EXPECT_FALSE(layers->getLayer(22)->isVisible());
}

TEST_F(GameLayerTest, LayerWalksSkipBackgroundHeaderFooterAndSystemBar)
{
    GameLayer* layers = GameLayer::shared();
    std::vector<GameSprite*> sprites;
    for (int i : {1, 2, 72, 74, 83})
        sprites.push_back(sprite(i, 0));
    EXPECT_TRUE(layers->fadeInLayerStep(83, 20));
    EXPECT_EQ(sprites[4]->getOpacity(), 0);
    while (!layers->fadeInLayersStep(51)) {
    }
    EXPECT_EQ(sprites[0]->getOpacity(), 0);
    EXPECT_EQ(sprites[1]->getOpacity(), 255);
    EXPECT_EQ(sprites[2]->getOpacity(), 0);
    EXPECT_EQ(sprites[3]->getOpacity(), 0);
    EXPECT_EQ(sprites[4]->getOpacity(), 0);

    int steps = 1;
    while (!layers->fadeOutLayersStep(100))
        ++steps;
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(sprites[1]->getOpacity(), 0);
}

TEST_F(GameLayerTest, BatchNodeReportsItsHighestChildAndFadesAllChildren)
{
    GameSprite* probe = sprite(6, 255);
    engine::CCSpriteBatchNode* batch = engine::CCSpriteBatchNode::createWithTexture(probe->getTexture());
    probe->removeFromParentAndCleanup(true);
    EXPECT_EQ(getNodeOpacity(batch), -1);  // nothing to fade holds no fade up
    engine::CCSprite* a = engine::CCSprite::createWithTexture(batch->getTexture());
    engine::CCSprite* b = engine::CCSprite::createWithTexture(batch->getTexture());
    a->setOpacity(40);
    b->setOpacity(90);
    batch->addChild(a);
    batch->addChild(b);
    EXPECT_EQ(getNodeOpacity(batch), 90);
    setNodeOpacity(batch, 10);
    EXPECT_EQ(a->getOpacity(), 10);
    EXPECT_EQ(b->getOpacity(), 10);
}

TEST_F(GameLayerTest, NamedFillRectanglesComeBackAndGoPerLayer)
{
    GameLayer* layers = GameLayer::shared();
    CCNode* first = layers->getOrCreateFillRect("shade", 10, 0, 100, engine::ccc3(9, 9, 9), 0, 0, 20, 20);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(layers->getOrCreateFillRect("shade", 11, 0, 50, engine::ccc3(1, 1, 1), 5, 5, 5, 5), first);
    EXPECT_EQ(layers->getNamedNode("shade"), first);
    CCNode* other = layers->addDimRect("dim", 12, 0, 0, 0, 20, 20);
    EXPECT_EQ(getNodeOpacity(other), 180);

    layers->removeFillRects(10);
    EXPECT_EQ(layers->getNamedNode("shade"), nullptr);
    EXPECT_EQ(layers->getLayer(10)->getChildrenCount(), 0u);
    EXPECT_EQ(layers->getNamedNode("dim"), other);
    EXPECT_TRUE(layers->containsNode(12, other));

    layers->removeNamedNode("dim");
    EXPECT_EQ(layers->getNamedNode("dim"), nullptr);
    EXPECT_FALSE(layers->containsNode(12, other));
}

TEST_F(GameLayerTest, TouchAreaReplacesAnOlderNodeOfItsTag)
{
    GameLayer* layers = GameLayer::shared();
    CCNode* older = CCNode::create();
    older->setTag(77);
    layers->addChildToLayer(20, 0, older);
    TouchObject* area = createTouchObject(30, 77, 10, 20, 100, 40);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(layers->getLayer(20)->getChildrenCount(), 0u);
    int found = -2;
    EXPECT_EQ(layers->findNodeByTag(77, &found), area);
    EXPECT_EQ(found, 30);
    // Bottom-left corner in engine coordinates.
    EXPECT_EQ(area->getPosition().x, 10.0f);
    EXPECT_EQ(area->getPosition().y, layertest::kScreenHeight - 20.0f - 40.0f);
    NodeStatus* status = layers->findNodeStatusByTag(77);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->layerIndex, 30);
    EXPECT_EQ(layers->findNodeByTag(78, &found), nullptr);
    EXPECT_EQ(found, -1);
}

TEST_F(GameLayerTest, IndicesOutsideTheLayersAreRefusedWithOneLine)
{
    GameLayer* layers = GameLayer::shared();
    CCNode* node = CCNode::create();
    for (int index : {-1, 84, 1000}) {
        SCOPED_TRACE(index);
        logLines.clear();
        EXPECT_EQ(layers->getLayer(index), nullptr);
        EXPECT_EQ(logLines.size(), 1u);
        layers->addChildToLayer(index, 0, node);
        layers->clearLayer(index, true);
        EXPECT_TRUE(layers->fadeInLayerStep(index, 20));
        EXPECT_EQ(createTouchObject(index, 5, 0, 0, 1, 1), nullptr);
        EXPECT_EQ(node->getParent(), nullptr);
    }
}

TEST_F(GameLayerTest, SlidesMoveOnlySlideEnabledLayers)
{
    runScene();
    GameLayer* layers = GameLayer::shared();
    layers->setLayerSlideEnabled(8, false);
    layers->moveLayerFromTo(8, CCPoint(100, 0), CCPoint(0, 0), 0.1f, 0, 0, 1);
    EXPECT_FALSE(layers->hasRunningActions(8));
    EXPECT_EQ(layers->getLayer(8)->getPositionX(), 0.0f);

    layers->moveLayerFromTo(9, CCPoint(200, 0), CCPoint(0, 0), slideDuration(CCPoint(200, 0), CCPoint(0, 0)), 0, 0,
                            1);
    EXPECT_TRUE(layers->hasRunningActions(9));
    EXPECT_EQ(layers->getLayer(9)->getPositionX(), 200.0f);
    frames(40);
    EXPECT_FALSE(layers->hasRunningActions(9));
    EXPECT_EQ(layers->getLayer(9)->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(slideDuration(CCPoint(0, 0), CCPoint(0, 154)), 0.308f);
    EXPECT_EQ(slideDuration(CCPoint(0, 0), CCPoint(10, 10)), 0.0f);
}

TEST_F(GameLayerTest, ClipRectangleHidesEverythingOutsideIt)
{
    runScene();
    GameLayer* layers = GameLayer::shared();
    // A full-screen red fill clipped to a 100 x 50 box at layout (40, 60).
    ASSERT_NE(addFillSprite(5, engine::ccc3(255, 0, 0), 0, 255, 0, 0, 320, 480), nullptr);
    layers->setLayerClipRect(5, 40, 60, 100, 50);
    engine::CCDirector::sharedDirector()->drawScene();
    auto red = [](int x, int layoutY) {
        testsupport::RGBA p = testsupport::readPixel(x, static_cast<int>(layertest::kScreenHeight) - 1 - layoutY);
        return p.r == 255 && p.g == 0 && p.b == 0;
    };
    EXPECT_TRUE(red(41, 61));
    EXPECT_TRUE(red(139, 109));
    EXPECT_FALSE(red(39, 80));
    EXPECT_FALSE(red(141, 80));
    EXPECT_FALSE(red(80, 59));
    EXPECT_FALSE(red(80, 111));
    EXPECT_FALSE(red(5, 5));
}
