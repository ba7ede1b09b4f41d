#include "engine/CCDirector.h"
#include "engine/CCNodeRGBA.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CascadeTest : public ::testing::Test {
protected:
    void TearDown() override { CCDirector::sharedDirector()->purgeDirector(); }

    // Autoreleased; the director's teardown drains the pool.
    static CCNodeRGBA* rgba(bool cascade)
    {
        CCNodeRGBA* n = CCNodeRGBA::create();
        n->setCascadeOpacityEnabled(cascade);
        n->setCascadeColorEnabled(cascade);
        return n;
    }
};

::testing::AssertionResult colorIs(const ccColor3B& c, int r, int g, int b)
{
    if (c.r == r && c.g == g && c.b == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

TEST_F(CascadeTest, ChildOfACascadingParentTakesTheModulatedValueTruncated)
{
    CCNodeRGBA* parent = rgba(true);
    CCNodeRGBA* child = rgba(true);
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(ccColor3B{128, 128, 128});
    child->setOpacity(128);
    child->setColor(ccColor3B{255, 0, 100});
    EXPECT_EQ(child->getDisplayedOpacity(), 64);  // 128 * 128 / 255 = 64.25
    EXPECT_EQ(child->getOpacity(), 128);
    EXPECT_TRUE(colorIs(child->getDisplayedColor(), 128, 0, 50));
    EXPECT_TRUE(colorIs(child->getColor(), 255, 0, 100));

    // The parent's setter pushes its new value down.
    parent->setOpacity(255);
    parent->setColor(ccColor3B{255, 255, 255});
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_TRUE(colorIs(child->getDisplayedColor(), 255, 0, 100));
}

TEST_F(CascadeTest, NodeWithCascadingOffShowsItsOwnValue)
{
    CCNodeRGBA* parent = rgba(true);
    CCNodeRGBA* child = rgba(false);
    parent->addChild(child);
    parent->setOpacity(50);
    child->setOpacity(100);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
}

TEST_F(CascadeTest, CascadeReachesAGrandchildOnlyThroughACascadingChild)
{
    CCNodeRGBA* root = rgba(true);
    CCNodeRGBA* blocking = rgba(false);
    CCNodeRGBA* below = rgba(true);
    root->addChild(blocking);
    blocking->addChild(below);
    root->setOpacity(51);
    EXPECT_EQ(blocking->getDisplayedOpacity(), 51);  // takes it ...
    EXPECT_EQ(below->getDisplayedOpacity(), 255);    // ... but does not pass it on

    // A plain node in between is skipped, and nothing below it is reached.
    CCNodeRGBA* root2 = rgba(true);
    CCNode* plain = CCNode::create();
    CCNodeRGBA* under = rgba(true);
    root2->addChild(plain);
    plain->addChild(under);
    root2->setColor(ccColor3B{0, 0, 0});
    EXPECT_TRUE(colorIs(under->getDisplayedColor(), 255, 255, 255));
}

TEST_F(CascadeTest, SwitchingCascadeOnAloneChangesNothingUntilTheNextSet)
{
    CCNodeRGBA* parent = rgba(true);
    CCNodeRGBA* child = rgba(false);
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_FALSE(child->isOpacityModifyRGB());
}

} // namespace
