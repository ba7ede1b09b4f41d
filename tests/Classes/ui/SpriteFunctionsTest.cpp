// HD-aware sprites: the "_HD" frame rule, sizes set per axis, sprites at layout positions.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/ui/DelayedShowElement.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteFunctions.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

using engine::CCPoint;
using engine::CCSpriteFrameCache;
using spritescreen::SheetFrame;
using spritescreen::SpriteScreenTest;

namespace {

class SpriteFunctionsTest : public SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        writeSheet("ui/icons", 64, 32, spritescreen::kBlue,
                   {{"both.png", 0, 0, 20, 10}, {"both_HD.png", 20, 0, 40, 20}, {"plain.png", 0, 20, 20, 10}});
        runScene();
    }
    static engine::CCSpriteFrame* frame(const char* name)
    {
        return CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName(name);
    }
};

} // namespace

TEST_F(SpriteFunctionsTest, HdRulePrefersTheHdFrameAndScalesAPlainOne)
{
    struct Case {
        bool hd;
        const char* name;
        const char* shown;  // null: no sprite
        float multiplier;
    };
    const Case cases[] = {
        {true, "both.png", "both_HD.png", 1.0f},
        {true, "plain.png", "plain.png", 1.9999875f},
        {true, "none.png", nullptr, 0.0f},
        {false, "both.png", "both.png", 1.0f},
    };
    for (const Case& c : cases) {
        setHD(c.hd);
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(c.name);
        if (!c.shown) {
            EXPECT_EQ(sprite, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(sprite, nullptr) << c.name;
        EXPECT_TRUE(sprite->isFrameDisplayed(frame(c.shown))) << c.name;
        EXPECT_FLOAT_EQ(sprite->getScaleMultiplier(), c.multiplier) << c.name;
        EXPECT_TRUE(sprite->getAnchorPoint().equals(CCPoint(0, 1)));

        GameSprite* other = GameSprite::createWithSpriteFrameName("plain.png");
        setSpriteFrameHd(other, c.name);
        EXPECT_TRUE(other->isFrameDisplayed(frame(c.shown))) << c.name;
        EXPECT_FLOAT_EQ(other->getScaleMultiplier(), c.multiplier) << c.name;
    }
}

TEST_F(SpriteFunctionsTest, SizesApplyPerAxisAndAMatchingWidthKeepsTheScale)
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(4);
    GameSprite* sprite = addSpriteFromFrame(layer, "plain.png", 2, CCPoint(0, 1), 30, 40, -1, 50);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getScaleX(), 1.0f);
    EXPECT_EQ(getScaledHeight(sprite), 50);
    EXPECT_EQ(sprite->getParent(), layer);
    EXPECT_EQ(sprite->getZOrder(), 2);

    setHD(true);
    GameSprite* scaled = GameSprite::createWithSpriteFrameName("plain.png");
    scaled->setScaleX(0.7f);
    float width = scaled->getContentSize().width * scaled->getScaleMultiplier() * 0.7f;
    setNodeWidth(scaled, width);
    EXPECT_EQ(scaled->getScaleX(), 0.7f);

    unsigned int children = GameLayer::shared()->getLayer(6)->getChildrenCount();
    EXPECT_EQ(addSpriteAt("none.png", 6, 0, 10, 10), nullptr);
    EXPECT_EQ(GameLayer::shared()->getLayer(6)->getChildrenCount(), children);
}

TEST_F(SpriteFunctionsTest, LayoutPositionsConvertBothWays)
{
    GameSprite* sprite = addSpriteAt("plain.png", 6, 1, 10, 20);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getPosition().equals(CCPoint(10, layertest::kScreenHeight - 20)));
    EXPECT_NEAR(sprite->getPositionX(), 10.0f, 0.001f);
    EXPECT_NEAR(sprite->getPositionY(), 20.0f, 0.001f);
    sprite->setPositionY(50);
    EXPECT_EQ(sprite->getLayoutX(), 10.0f);
    EXPECT_TRUE(sprite->getPosition().equals(CCPoint(10, layertest::kScreenHeight - 50)));
    draw();
    EXPECT_TRUE(isColour(pixel(15, 55), spritescreen::kBlue));
    EXPECT_FALSE(isColour(pixel(15, 45), spritescreen::kBlue));
}

TEST_F(SpriteFunctionsTest, CachedBatchSpriteReturnsToItsBatchWhenItLeftIt)
{
    engine::CCSpriteBatchNode* batch = getOrCreateBatchNode("ui/icons.png", "icons", 6, 2, 0);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(getOrCreateBatchNode("ui/icons.png", "icons", 6, 2, 0), batch);
    EXPECT_EQ(batch->getParent(), GameLayer::shared()->getLayer(6));
    GameSprite* sprite = getBatchSpriteWithKey("list", "icon", batch, 10, 20);
    ASSERT_NE(sprite, nullptr);
    sprite->setVisible(false);
    batch->removeChild(sprite, false);
    EXPECT_EQ(getBatchSpriteWithKey("list", "icon", batch, 30, 40), sprite);
    EXPECT_EQ(sprite->getParent(), batch);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getLayoutX(), 30.0f);
    EXPECT_EQ(batch->getChildrenCount(), 1u);
}

TEST_F(SpriteFunctionsTest, DelayedElementAppearsOnceWhenItsCountdownRunsOut)
{
    class Element : public DelayedShowElement {
    public:
        Element()
        {
            init();
            autorelease();
        }
        int shows = 0;
        void show(bool visible) override
        {
            ++shows;
            DelayedShowElement::show(visible);
        }
    };
    ScrlLayer* layer = GameLayer::shared()->getLayer(12);
    auto* element = new Element();
    element->setVisible(false);
    element->setFrameCountdown(3);
    element->setLayer(12, 4);
    showWhenDue(element);
    showWhenDue(element);
    EXPECT_EQ(element->shows, 0);
    EXPECT_EQ(element->getParent(), nullptr);
    showWhenDue(element);  // the countdown was 1
    EXPECT_EQ(element->shows, 1);
    EXPECT_TRUE(element->isVisible());
    EXPECT_TRUE(element->isShown());
    EXPECT_EQ(element->getParent(), layer);
    EXPECT_EQ(element->getZOrder(), 4);
    for (int i = 0; i < 3; ++i)
        showWhenDue(element);
    EXPECT_EQ(element->shows, 1);
    EXPECT_EQ(element->getFrameCountdown(), 0);

    // Already placed by its list: shown where it is, not moved to the layer.
    auto* placed = new Element();
    engine::CCNode* holder = engine::CCNode::create();
    holder->addChild(placed);
    placed->setLayer(12, 0);
    showWhenDue(placed);
    EXPECT_EQ(placed->shows, 1);
    EXPECT_EQ(placed->getParent(), holder);
    showWhenDue(nullptr);
}
