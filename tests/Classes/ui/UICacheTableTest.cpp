// The UI node cache: getters never create groups, setters replace and release, group
// visibility reaches only the visible kinds.

#include "Classes/ui/UICacheTable.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCNode.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/textures/CCTextureCache.h"

#include "tests/support/GLTestSupport.h"

#include <gtest/gtest.h>

using engine::CCNode;

namespace {

class UICacheTableTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::CCPoolManager::sharedPoolManager()->push();
    }
    void TearDown() override
    {
        UICacheTable::purgeShared();
        engine::CCPoolManager::sharedPoolManager()->pop();
        // The sprites' white texture and shader programs were made in this test's own context,
        // which ends here: later tests must not find them.
        engine::CCTextureCache::purgeSharedTextureCache();
        engine::CCShaderCache::purgeSharedShaderCache();
        GLTest::TearDown();
    }
    UICacheTable* table = UICacheTable::shared();
};

} // namespace

TEST_F(UICacheTableTest, GettersAndHidingOfAnUnknownGroupCreateNothing)
{
    EXPECT_EQ(table->getNode("screen", "title"), nullptr);
    EXPECT_EQ(table->getSprite("screen", "title"), nullptr);
    EXPECT_EQ(table->getLabel("screen", "title"), nullptr);
    EXPECT_EQ(table->getBatchNode("BitmapLabelUtil_0_1_0"), nullptr);
    table->hideGroup("screen");
    EXPECT_FALSE(table->hasGroup("screen"));
    EXPECT_FALSE(table->hasGroup(UICacheTable::kCommonGroup));
    EXPECT_EQ(table->getGroup("screen", false), nullptr);
}

TEST_F(UICacheTableTest, SecondSetUnderAKeyReleasesTheFirst)
{
    CCNode* first = CCNode::create();
    CCNode* second = CCNode::create();
    first->retain();
    table->setNode("screen", "title", first);
    EXPECT_EQ(first->retainCount(), 3u);  // ours, the pool's, the cache's
    table->setNode("screen", "title", second);
    EXPECT_EQ(first->retainCount(), 2u);
    EXPECT_EQ(table->getNode("screen", "title"), second);
    // Storing the object already held keeps it alive.
    table->setNode("screen", "title", second);
    EXPECT_EQ(table->getNode("screen", "title"), second);
    first->release();

    UICache* group = table->getGroup("screen", false);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->getPoint("missing").equals(engine::CCPointZero));
    group->setPoint("corner", engine::CCPoint(3, 4));
    EXPECT_TRUE(group->getPoint("corner").equals(engine::CCPoint(3, 4)));

    table->clear();
    EXPECT_FALSE(table->hasGroup("screen"));
}

TEST_F(UICacheTableTest, HidingAGroupReachesOnlyTheKindsThatTakePart)
{
    CCNode* sprite = engine::CCSprite::create();
    CCNode* node = CCNode::create();
    CCNode* gauge = CCNode::create();
    CCNode* other = CCNode::create();
    table->setSprite("list", "icon", static_cast<engine::CCSprite*>(sprite));
    table->setNode("list", "frame", node);
    table->setEntry("list", UICache::kGauges, "hp", gauge);
    table->setPlainObject("list", "spare", other);
    table->hideGroup("list");
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_TRUE(other->isVisible());
    table->setGroupVisible("list", true);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_TRUE(node->isVisible());
}

TEST_F(UICacheTableTest, PanelOverlaysAndItemArrowsShowAndHideTogether)
{
    CCNode* mask = CCNode::create();
    CCNode* frame = CCNode::create();
    CCNode* otherPanel = CCNode::create();
    CCNode* flush = CCNode::create();
    table->setNode("panel_mask", "2", mask);
    table->setNode("panel_off_frame", "2", frame);
    table->setNode("panel_mask", "3", otherPanel);
    table->setNode("item_arrow_right", "flush", flush);
    setPanelOverlayVisible(table, 2, false);
    EXPECT_FALSE(mask->isVisible());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(otherPanel->isVisible());
    EXPECT_FALSE(table->hasGroup("panel_nothing"));
    setItemArrowVisible(table, false);
    EXPECT_FALSE(flush->isVisible());
    EXPECT_EQ(getCachedNode(table, "panel_mask", "3"), otherPanel);
    EXPECT_EQ(getCachedNode(nullptr, "panel_mask", "3"), nullptr);
}

TEST_F(UICacheTableTest, NamedGettersReadTheirOwnDictionary)
{
    UICache* group = UICache::create();
    CCNode* node = CCNode::create();
    const UICache::Kind kinds[] = {UICache::kEdgeAnimes, UICache::kSpriteButtons, UICache::kNodes, UICache::kCachedNodes};
    for (UICache::Kind kind : kinds) {
        group->setEntry(kind, "gem", node);
        EXPECT_EQ(group->getAnimation("gem") != nullptr, kind == UICache::kEdgeAnimes) << kind;
        EXPECT_EQ(group->getButton("gem") != nullptr, kind == UICache::kSpriteButtons) << kind;
        EXPECT_EQ(group->getNodeB("gem") != nullptr, kind == UICache::kNodes) << kind;
        EXPECT_EQ(group->getNode("gem") != nullptr, kind == UICache::kCachedNodes) << kind;
        group->removeEntry(kind, "gem");
    }
    group->setNode("gem", node);
    EXPECT_EQ(group->getNode("gem"), node);
    group->removeNode("gem");
    EXPECT_EQ(group->getNode("gem"), nullptr);

    // Plain objects go to the object dictionary, replace (and release) an older one, and are
    // not reached by the group's visibility.
    CCNode* first = CCNode::create();
    first->retain();
    group->setObject("gem", first);
    EXPECT_EQ(group->getEntry(UICache::kObjects, "gem"), first);
    EXPECT_EQ(group->getEntry(UICache::kListLabels, "gem"), nullptr);
    group->setObject("gem", node);
    EXPECT_EQ(first->retainCount(), 2u);  // ours and the pool's
    EXPECT_EQ(group->getObject("gem"), node);
    group->setVisible(false);
    EXPECT_TRUE(node->isVisible());
    first->release();
}
