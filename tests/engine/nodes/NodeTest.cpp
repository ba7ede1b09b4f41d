#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCScheduler.h"
#include "engine/math/GL/matrix.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_nodeLog;

class LoggingNode : public CCNode {
public:
    explicit LoggingNode(std::string name) : name(std::move(name)) {}

    void onEnter() override { g_nodeLog.push_back(name + ":onEnter"), CCNode::onEnter(); }
    void onEnterTransitionFinished() override
    {
        g_nodeLog.push_back(name + ":onEnterTransitionFinished");
        CCNode::onEnterTransitionFinished();
    }
    void onExitTransitionStarted() override
    {
        g_nodeLog.push_back(name + ":onExitTransitionStarted");
        CCNode::onExitTransitionStarted();
    }
    void onExit() override { g_nodeLog.push_back(name + ":onExit"), CCNode::onExit(); }
    void cleanup() override { g_nodeLog.push_back(name + ":cleanup"), CCNode::cleanup(); }
    void draw() override { g_nodeLog.push_back(name); }
    void tick(float) { g_nodeLog.push_back(name + ":tick"); }

    std::string name;
};

class NodeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (CCNode* n : nodes)
            n->release();
        CCDirector::sharedDirector()->purgeDirector();
        g_nodeLog.clear();
    }

    LoggingNode* node(const std::string& name)
    {
        LoggingNode* n = new LoggingNode(name);
        nodes.push_back(n);
        return n;
    }

    std::vector<CCNode*> nodes;
};

using Log = std::vector<std::string>;

void expectTransform(const CCAffineTransform& t, float a, float b, float c, float d, float tx, float ty)
{
    EXPECT_NEAR(t.a, a, 1e-5f);
    EXPECT_NEAR(t.b, b, 1e-5f);
    EXPECT_NEAR(t.c, c, 1e-5f);
    EXPECT_NEAR(t.d, d, 1e-5f);
    EXPECT_NEAR(t.tx, tx, 1e-4f);
    EXPECT_NEAR(t.ty, ty, 1e-4f);
}

TEST_F(NodeTest, NodeToParentTransformOfAnchorPositionRotationScaleAndSkew)
{
    CCNode* n = node("n");
    n->setAnchorPoint(CCPoint(0.5f, 0.5f));
    n->setContentSize(CCSize(100.0f, 50.0f));
    n->setPosition(CCPoint(10.0f, 20.0f));
    expectTransform(n->nodeToParentTransform(), 1, 0, 0, 1, -40, -5);

    n->setIgnoreAnchorPointForPosition(true);
    expectTransform(n->nodeToParentTransform(), 1, 0, 0, 1, 10, 20);

    CCNode* r = node("r");
    r->setRotation(90.0f);
    expectTransform(r->nodeToParentTransform(), 0, -1, 1, 0, 0, 0);

    CCNode* s = node("s");
    s->setScaleMultiplier(1.9999875f);
    EXPECT_EQ(s->getScale(), 1.0f);
    expectTransform(s->nodeToParentTransform(), 1.9999875f, 0, 0, 1.9999875f, 0, 0);

    // Skew with an anchor: skew about the origin, then move the anchor to the position.
    CCNode* k = node("k");
    k->setSkewX(45.0f);
    k->setContentSize(CCSize(10.0f, 10.0f));
    k->setAnchorPoint(CCPoint(0.5f, 0.5f));
    expectTransform(k->nodeToParentTransform(), 1, 0, 1, 1, -10, -5);
}

TEST_F(NodeTest, AdditionalTransformTakesPartInTheFirstRebuildAfterItWasSet)
{
    CCNode* n = node("n");
    n->setPosition(CCPoint(1.0f, 2.0f));
    n->setAdditionalTransform(CCAffineTransformMake(2, 0, 0, 2, 5, 0));
    expectTransform(n->nodeToParentTransform(), 2, 0, 0, 2, 7, 4);
    n->setScale(1.0f);  // a rebuild without setting it again drops it
    expectTransform(n->nodeToParentTransform(), 1, 0, 0, 1, 1, 2);
}

TEST_F(NodeTest, AnchorWithinEpsilonOfTheCurrentOneIsNotStored)
{
    CCNode* n = node("n");
    n->setContentSize(CCSize(100.0f, 100.0f));
    n->setAnchorPoint(CCPoint(0.5f, 0.5f));
    n->setAnchorPoint(CCPoint(0.5f, 0.5f + 1e-8f));
    EXPECT_EQ(n->getAnchorPoint().y, 0.5f);
    EXPECT_EQ(n->getAnchorPointInPoints().y, 50.0f);
    n->setContentSize(CCSize(200.0f, 100.0f));
    EXPECT_EQ(n->getAnchorPointInPoints().x, 100.0f);
}

TEST_F(NodeTest, WorldTransformsConvertBetweenSpacesThroughEveryAncestor)
{
    CCNode* root = node("root");
    CCNode* mid = node("mid");
    CCNode* leaf = node("leaf");
    root->setPosition(CCPoint(100.0f, 0.0f));
    mid->setScale(2.0f);
    mid->setPosition(CCPoint(0.0f, 10.0f));
    leaf->setPosition(CCPoint(3.0f, 4.0f));
    root->addChild(mid);
    mid->addChild(leaf);

    CCPoint world = leaf->convertToWorldSpace(CCPoint(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(world.x, 108.0f);
    EXPECT_FLOAT_EQ(world.y, 20.0f);
    CCPoint back = leaf->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 1.0f, 1e-5f);

    leaf->setContentSize(CCSize(10.0f, 5.0f));
    CCRect box = leaf->getBoundingBox();
    EXPECT_TRUE(box.equals(CCRect(3.0f, 4.0f, 10.0f, 5.0f)));
}

TEST_F(NodeTest, ChildrenVisitInZOrderThenArrivalWithNegativeZBeforeTheParent)
{
    LoggingNode* parent = node("parent");
    parent->addChild(node("a"), 0);
    parent->addChild(node("b"), 0);
    parent->addChild(node("c"), -1);
    parent->addChild(node("d"), 2);
    parent->visit();
    EXPECT_EQ(g_nodeLog, (Log{"c", "parent", "a", "b", "d"}));

    // Re-ordering to the same z moves a child behind its equal siblings.
    parent->reorderChild(nodes[1], 0);
    g_nodeLog.clear();
    parent->visit();
    EXPECT_EQ(g_nodeLog, (Log{"c", "parent", "b", "a", "d"}));

    // After a visit every stamp is 0, so a new child sorts behind its equal-z siblings.
    for (CCNode* n : nodes)
        EXPECT_EQ(n->getOrderOfArrival(), 0u);
    LoggingNode* late = node("late");
    parent->addChild(late, 0);
    EXPECT_GE(late->getOrderOfArrival(), 1u);
    g_nodeLog.clear();
    parent->visit();
    EXPECT_EQ(g_nodeLog, (Log{"c", "parent", "b", "a", "late", "d"}));

    // setZOrder goes through the parent.
    nodes[4]->setZOrder(-5);
    g_nodeLog.clear();
    parent->visit();
    EXPECT_EQ(g_nodeLog, (Log{"d", "c", "parent", "b", "a", "late"}));
}

// Keeps the model-view matrix it was drawn with.
class MatrixNode : public CCNode {
public:
    void draw() override { kmGLGetMatrix(KM_GL_MODELVIEW, &drawn); }
    kmMat4 drawn{};
};

TEST_F(NodeTest, EachNodeDrawsWithItsWorldTransformAndTheVisitLeavesTheStackAsItWas)
{
    MatrixNode* root = new MatrixNode();
    MatrixNode* middle = new MatrixNode();
    MatrixNode* leaf = new MatrixNode();
    nodes.insert(nodes.end(), {root, middle, leaf});
    root->setPosition(CCPoint(10, 20));
    root->setRotation(90);
    // The middle node has a camera, which it applies about its anchor point.
    middle->setContentSize(CCSize(8, 6));
    middle->setAnchorPoint(CCPoint(0.5f, 0.5f));
    middle->setPosition(CCPoint(3, 4));
    middle->setScale(2);
    middle->setVertexZ(1.5f);
    middle->getCamera();
    leaf->setPosition(CCPoint(-1, 2));
    leaf->setVertexZ(-4);
    root->addChild(middle);
    middle->addChild(leaf);

    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
    kmGLPushMatrix();
    kmMat4 outer;
    kmMat4Identity(&outer);
    outer.mat[12] = 100;  // the caller's own matrix, under the tree's
    kmGLLoadMatrix(&outer);
    root->visit();

    float z = 0;
    for (MatrixNode* n : {root, middle, leaf}) {
        z += n->getVertexZ();
        const CCAffineTransform t = n->nodeToWorldTransform();
        const kmMat4& m = n->drawn;
        EXPECT_NEAR(m.mat[0], t.a, 1e-5f);
        EXPECT_NEAR(m.mat[1], t.b, 1e-5f);
        EXPECT_NEAR(m.mat[4], t.c, 1e-5f);
        EXPECT_NEAR(m.mat[5], t.d, 1e-5f);
        EXPECT_NEAR(m.mat[12], t.tx + 100, 1e-4f);
        EXPECT_NEAR(m.mat[13], t.ty, 1e-4f);
        EXPECT_NEAR(m.mat[14], z, 1e-5f);
    }
    kmMat4 after;
    kmGLGetMatrix(KM_GL_MODELVIEW, &after);
    EXPECT_EQ(0, std::memcmp(&after, &outer, sizeof(after)));
    kmGLPopMatrix();
    kmGLGetMatrix(KM_GL_MODELVIEW, &after);
    EXPECT_EQ(after.mat[12], 0.0f);
}

TEST_F(NodeTest, InvisibleNodeHidesItsSubtreeButItsTimersKeepRunning)
{
    LoggingNode* parent = node("parent");
    LoggingNode* hidden = node("hidden");
    LoggingNode* child = node("child");
    parent->addChild(hidden);
    hidden->addChild(child);
    parent->onEnter();
    child->schedule(schedule_selector(LoggingNode::tick));
    hidden->setVisible(false);

    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    scheduler->update(0.1f);
    g_nodeLog.clear();
    scheduler->update(0.1f);
    parent->visit();
    EXPECT_EQ(g_nodeLog, (Log{"child:tick", "parent"}));
    parent->onExit();
    parent->cleanup();
}

TEST_F(NodeTest, TagsFindAndRemoveChildren)
{
    CCNode* parent = node("parent");
    CCNode* a = node("a");
    CCNode* b = node("b");
    parent->addChild(a, 0, 7);
    parent->addChild(b, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByTag(8);  // absent: nothing
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildByTag(7), b);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(a->retainCount(), 1u);

    CCNode* stranger = node("stranger");
    parent->removeChild(stranger);  // not a child: nothing
    stranger->removeFromParent();   // no parent: nothing
    EXPECT_EQ(node("empty")->getChildByTag(-1), nullptr);
}

TEST_F(NodeTest, AddingToAndRemovingFromARunningNodeCascadesEnterAndExit)
{
    LoggingNode* root = node("root");
    root->onEnter();
    g_nodeLog.clear();

    LoggingNode* child = node("child");
    child->addChild(node("grandchild"));
    root->addChild(child);
    EXPECT_EQ(g_nodeLog, (Log{"child:onEnter", "grandchild:onEnter", "child:onEnterTransitionFinished",
                          "grandchild:onEnterTransitionFinished"}));
    EXPECT_TRUE(nodes[2]->isRunning());

    g_nodeLog.clear();
    root->removeChild(child);
    EXPECT_EQ(g_nodeLog, (Log{"child:onExitTransitionStarted", "grandchild:onExitTransitionStarted", "child:onExit",
                          "grandchild:onExit", "child:cleanup", "grandchild:cleanup"}));
    EXPECT_FALSE(child->isRunning());
    root->onExit();
}

TEST_F(NodeTest, TimersOfANodeArePausedUntilItRunsAndEndWithCleanup)
{
    LoggingNode* root = node("root");
    LoggingNode* n = node("n");
    n->schedule(schedule_selector(LoggingNode::tick));
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_TRUE(g_nodeLog.empty());

    // Entering starts it: the first tick after that starts its clock.
    root->onEnter();
    root->addChild(n);
    g_nodeLog.clear();
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_EQ(g_nodeLog, (Log{"n:tick", "n:tick"}));

    // Removed without cleanup: kept, paused; back in the tree: running again.
    root->removeChild(n, false);
    g_nodeLog.clear();
    scheduler->update(0.1f);
    EXPECT_TRUE(g_nodeLog.empty());
    root->addChild(n);
    g_nodeLog.clear();
    scheduler->update(0.1f);
    EXPECT_EQ(g_nodeLog, (Log{"n:tick"}));

    // With cleanup: gone, and the scheduler's reference with it.
    root->removeChild(n);
    EXPECT_EQ(n->retainCount(), 1u);
    root->onExit();
}

TEST_F(NodeTest, RemoveAllChildrenDetachesEachAndKeepsTheArray)
{
    LoggingNode* root = node("root");
    root->addChild(node("a"));
    root->addChild(node("b"));
    root->onEnter();
    g_nodeLog.clear();
    root->removeAllChildrenWithCleanup(false);
    EXPECT_EQ(g_nodeLog, (Log{"a:onExitTransitionStarted", "a:onExit", "b:onExitTransitionStarted", "b:onExit"}));
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_NE(root->getChildren(), nullptr);
    EXPECT_EQ(nodes[1]->getParent(), nullptr);
    root->onExit();
}

TEST_F(NodeTest, DestroyedParentOrphansItsChildrenWithoutExitCalls)
{
    CCNode* parent = new LoggingNode("parent");
    LoggingNode* child = node("child");
    parent->addChild(child);
    g_nodeLog.clear();
    parent->release();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->retainCount(), 1u);
    EXPECT_TRUE(g_nodeLog.empty());
}

TEST_F(NodeTest, CreateAutoreleasesAndSetSchedulerMovesTheTimers)
{
    CCNode* n = CCNode::create();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getTag(), -1);
    EXPECT_EQ(n->getScheduler(), CCDirector::sharedDirector()->getScheduler());

    LoggingNode* m = node("m");
    m->onEnter();
    m->scheduleUpdate();
    CCScheduler* other = new CCScheduler();
    m->setScheduler(other);
    EXPECT_EQ(m->retainCount(), 1u);  // the director's scheduler let go of it
    EXPECT_EQ(other->retainCount(), 2u);
    m->onExit();
    m->setScheduler(CCDirector::sharedDirector()->getScheduler());
    other->release();
}

} // namespace
