// One-call node builders on the shared layers: named and numbered fill rectangles, image
// sprites at a given size, element icon cells, the orb gauge, node groups and boxed labels.

#include "Classes/net/UserPointBase.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayerNodeGroup.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/UIFooter.h"

#include "tests/Classes/ui/SpriteScreenTest.h"
#include "tests/Classes/ui/labels/LabelTestSupport.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSprite.h"

using engine::ccColor3B;
using spritescreen::SpriteScreenTest;

namespace {

class LayerNodeBuildersTest : public SpriteScreenTest {
protected:
    void SetUp() override
    {
        labeltest::useTestFontAliases();
        SpriteScreenTest::SetUp();
        writeImage("fill.png", 4, 4, spritescreen::kWhite);
        runScene();
    }
};

} // namespace

TEST_F(LayerNodeBuildersTest, FillRectsShareANameAndUnnamedOnesTakeConsecutiveKeys)
{
    GameLayer* layers = GameLayer::shared();
    engine::CCNode* a = layers->addFillRect("veil", 3, ccColor3B{1, 2, 3}, 0, 100, 0, 0, 10, 10);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(layers->addFillRect("veil", 3, ccColor3B{9, 9, 9}, 0, 50, 5, 5, 20, 20), a);

    engine::CCNode* first = layers->addFillRect("", 3, ccColor3B{0, 0, 0}, 0, 255, 0, 0, 10, 10);
    engine::CCNode* second = addDimRect(3, 0, 0, 0, 10, 10);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(layers->getNamedNode("0"), first);
    EXPECT_EQ(layers->getNamedNode("1"), second);
    EXPECT_EQ(second->getParent(), layers->getLayer(3));
}

TEST_F(LayerNodeBuildersTest, ImageSpriteScalesOnlyTheGivenSides)
{
    writeImage("image/ui/panel.png", 40, 20, spritescreen::kRed);
    engine::CCSprite* sprite = addImageSprite("image/ui/panel.png", 4, 2, engine::CCPoint(0, 1), 10, 10, -1, 50);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getContentSize().width * sprite->getScaleX(), 40.f);
    EXPECT_FLOAT_EQ(sprite->getContentSize().height * sprite->getScaleY(), 50.f);
    EXPECT_EQ(sprite->getParent(), GameLayer::shared()->getLayer(4));
    EXPECT_EQ(addImageSprite("image/ui/missing.png", 4, 2, engine::CCPoint(0, 1), 0, 0, -1, -1), nullptr);
}

TEST_F(LayerNodeBuildersTest, ElementIconsCutTheirCellAndTintByState)
{
    writeImage("image/ui/unit/attribute_icon_40.png", 240, 40, spritescreen::kWhite);
    const struct {
        int element;
        bool active;
        float cellX;
        GLubyte grey;
    } cases[] = {{1, true, 0, 255}, {3, false, 80, 100}};
    for (const auto& c : cases) {
        engine::CCSprite* icon = createElementIcon(c.element, c.active, 5, 1, 20, 20, 0.5f);
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getTextureRect().origin.x, c.cellX);
        EXPECT_FLOAT_EQ(icon->getTextureRect().size.width, 40.f);
        EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 30.f);
        EXPECT_EQ(icon->getColor().g, c.grey);
    }
}

TEST_F(LayerNodeBuildersTest, OrbGaugeShowsCurrentOrbsCountdownAndMarks)
{
    UserPointBase counter(1);
    counter.setMaxCount(5);
    counter.setCount(2);
    counter.setRemainSeconds(125);
    OrbGauge gauge;
    gauge.counter = &counter;
    gauge.countdownLabel = StringLabel::create("", ccColor3B{255, 255, 255}, 1, "", 12, 0, 0, 0, 0);
    for (int i = 0; i < 5; ++i) gauge.icons.push_back(engine::CCSprite::create());
    gauge.notFullMark = engine::CCSprite::create();
    gauge.fullMark = engine::CCSprite::create();

    updateOrbGauge(gauge);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(gauge.icons[static_cast<size_t>(i)]->isVisible(), i < 2) << i;
    EXPECT_TRUE(gauge.countdownLabel->isVisible());
    EXPECT_STREQ(gauge.countdownLabel->getString(), "2:05");
    EXPECT_TRUE(gauge.notFullMark->isVisible());
    EXPECT_FALSE(gauge.fullMark->isVisible());

    counter.setCount(5);
    updateOrbGauge(gauge);
    EXPECT_FALSE(gauge.countdownLabel->isVisible());
    EXPECT_FALSE(gauge.notFullMark->isVisible());
    EXPECT_TRUE(gauge.fullMark->isVisible());
}

TEST_F(LayerNodeBuildersTest, NodeGroupClearsTwiceHarmlessly)
{
    LayerNodeGroup group;
    group.layerIndex = 6;
    group.nodes = engine::CCArray::create();
    group.nodes->retain();
    engine::CCSprite* a = engine::CCSprite::create();
    engine::CCSprite* b = engine::CCSprite::create();
    GameLayer::shared()->addChildToLayer(6, 0, a);
    GameLayer::shared()->addChildToLayer(6, 0, b);
    group.nodes->addObject(a);
    group.first = b;
    b->retain();
    group.clear();
    EXPECT_EQ(GameLayer::shared()->getLayer(6)->getChildrenCount(), 0u);
    EXPECT_EQ(group.nodes, nullptr);
    EXPECT_EQ(group.first, nullptr);
    group.clear();
}

TEST_F(LayerNodeBuildersTest, BoxedAndCallbackListsFollowTheirPositionAndFooterTakesGuideText)
{
    StringLabelList* boxed =
        createBoxedStringLabel(7, "dara voss", ccColor3B{255, 255, 255}, 5, 20, 4, true, true, 10, 20, 200, 60);
    EXPECT_EQ(boxed->getJoinedText(), "dara voss");
    const engine::CCRect bounds = getLinesBounds(boxed);
    EXPECT_FLOAT_EQ(bounds.origin.x, 10.f);
    EXPECT_GT(bounds.size.width, 0.f);
    EXPECT_GT(bounds.size.height, 0.f);

    int calls = 0;
    const std::int64_t packed = (std::int64_t{1} << 32) | 9;
    StringLabelList* called = createCallbackStringLabel(
        [&calls](LabelLayout& layout, float) {
            ++calls;
            return buildLabelLines(layout);
        },
        7, "tal", ccColor3B{255, 255, 255}, 1, 18, 0, 0, 100, 40, packed);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(called->getWrap());
    EXPECT_FLOAT_EQ(called->getLineSpacing(), 5.f);
    EXPECT_EQ(called->getFontSize(), 14);

    UIFooter footer;
    footer.setGuideText("ignored without a label");
    footer.setGuideLabel(boxed);
    footer.setGuideText("pelt");
    EXPECT_EQ(boxed->getJoinedText(), "pelt");
}

TEST_F(LayerNodeBuildersTest, TheFooterGuideShowsAndHidesOnlyWithBothParts)
{
    StringLabelList* label =
        createBoxedStringLabel(7, "guide", ccColor3B{255, 255, 255}, 5, 20, 4, true, true, 10, 20, 200, 60);
    engine::CCNode* node = engine::CCNode::create();
    UIFooter footer;
    footer.setGuideLabel(label);
    footer.setGuideVisible(false);
    EXPECT_TRUE(label->isVisible());
    footer.setGuideNode(node);
    footer.setGuideVisible(false);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(node->isVisible());
    footer.setGuideVisible(true);
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(node->isVisible());
}
