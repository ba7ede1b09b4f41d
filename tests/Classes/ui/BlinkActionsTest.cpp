// Blinking and hide-and-show actions on nodes of a running scene.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/ui/BlinkActions.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/CCArray.h"
#include "engine/actions/CCActionManager.h"
#include "engine/sprite_nodes/CCSprite.h"

namespace {
class BlinkActionsTest : public layertest::LayerScreenTest {};
} // namespace

TEST_F(BlinkActionsTest, HideShowActionHidesTheNodeForOneAndAHalfSeconds)
{
    runScene();
    engine::CCNode* node = engine::CCNode::create();
    GameLayer::shared()->addChildToLayer(5, 0, node);
    node->runAction(createHideShowAction());
    frames(1);
    EXPECT_FALSE(node->isVisible());
    frames(87);  // 1.47 s
    EXPECT_FALSE(node->isVisible());
    frames(6);  // 1.57 s
    EXPECT_TRUE(node->isVisible());
}

TEST_F(BlinkActionsTest, BlinkFadesOutAfterItsDelayAndBlinkNodesCountsItsNodes)
{
    runScene();
    engine::CCSprite* a = engine::CCSprite::create();
    engine::CCSprite* b = engine::CCSprite::create();
    for (engine::CCNode* node : {static_cast<engine::CCNode*>(a), static_cast<engine::CCNode*>(b)})
        GameLayer::shared()->addChildToLayer(5, 0, node);
    EXPECT_EQ(blinkNodes(engine::CCArray::create(a, b, nullptr)), 2);
    frames(54);  // 0.9 s of the 1 s delay
    EXPECT_EQ(a->getOpacity(), 255);
    frames(24);  // half-way through the 0.6 s fade-out
    EXPECT_LT(b->getOpacity(), 255);
    EXPECT_GT(b->getOpacity(), 0);

    engine::CCSprite* fadeInFirst = engine::CCSprite::create();
    GameLayer::shared()->addChildToLayer(5, 0, fadeInFirst);
    fadeInFirst->setOpacity(0);
    fadeInFirst->runAction(createBlinkAction(1, 0.1f, 0.8f, 0.8f));
    frames(30);
    EXPECT_GT(fadeInFirst->getOpacity(), 0) << "order 1 fades in first";
    EXPECT_EQ(blinkNodes(nullptr), 0);
}

TEST_F(BlinkActionsTest, OnlyAFlaggedHolderBlinks)
{
    runScene();
    engine::CCSprite* flagged = engine::CCSprite::create();
    engine::CCSprite* still = engine::CCSprite::create();
    GameLayer::shared()->addChildToLayer(5, 0, flagged);
    GameLayer::shared()->addChildToLayer(5, 0, still);
    blinkIfFlagged({flagged, true});
    blinkIfFlagged({still, false});
    blinkIfFlagged({nullptr, true});
    frames(78);  // 1.3 s: half-way through the fade-out after the 1 s delay
    EXPECT_LT(flagged->getOpacity(), 255);
    EXPECT_EQ(still->getOpacity(), 255);
}

TEST_F(BlinkActionsTest, TheDelayedBlinkWaitsThenFadesOutFirstForKindOneAndInFirstOtherwise)
{
    runScene();
    engine::CCSprite* outFirst = engine::CCSprite::create();
    engine::CCSprite* inFirst = engine::CCSprite::create();
    inFirst->setOpacity(0);
    for (engine::CCSprite* s : {outFirst, inFirst})
        GameLayer::shared()->addChildToLayer(5, 0, s);
    outFirst->runAction(createDelayedBlinkAction(1));
    inFirst->runAction(createDelayedBlinkAction(0));
    frames(84);  // 1.4 s of the 1.5 s delay
    EXPECT_EQ(outFirst->getOpacity(), 255);
    EXPECT_EQ(inFirst->getOpacity(), 0);
    frames(30);  // 0.4 s into the first 0.7 s fade
    EXPECT_LT(outFirst->getOpacity(), 255);
    EXPECT_GT(outFirst->getOpacity(), 0);
    EXPECT_GT(inFirst->getOpacity(), 0);
    frames(84);  // past the fade and the 1 s wait: the second fade runs
    EXPECT_GT(outFirst->getOpacity(), 0);
    EXPECT_LT(inFirst->getOpacity(), 255);
}
