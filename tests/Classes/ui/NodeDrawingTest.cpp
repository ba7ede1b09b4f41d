// Badges, the resistance indicator, outlines and clipping, read back from the framebuffer.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/ui/BadgeFunctions.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/ClippingNode.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/GlDrawRect.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteFunctions.h"

#include "engine/sprite_nodes/CCSpriteBatchNode.h"

using engine::CCPoint;
using spritescreen::SpriteScreenTest;
using testsupport::RGBA;

namespace {

constexpr RGBA kGray{128, 128, 128, 255};

class NodeDrawingTest : public SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        runScene();
    }
};

} // namespace

TEST_F(NodeDrawingTest, BadgeShowsAtMost99OverItsSprite)
{
    writeFont("font/common_num18", "0123456789", spritescreen::kWhite);
    writeSheet("ui/badge", 24, 20, spritescreen::kBlue, {{"badge.png", 0, 0, 24, 20}});
    engine::CCSpriteBatchNode* batch = getOrCreateBatchNode("ui/badge.png", "badges", 6, 0, 0);
    ASSERT_NE(batch, nullptr);
    BitmapLabelEx* label = addBadge(batch, 6, 100, 100, 150, 1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "99");
    draw();
    // The number is centred on (99, 97): glyphs from x 91 to 106, y 92 to 101.
    EXPECT_TRUE(isColour(pixel(92, 93), spritescreen::kWhite));
    EXPECT_TRUE(isColour(pixel(105, 100), spritescreen::kWhite));
    // The badge is centred on (100, 100): from x 88 to 111, y 90 to 109.
    EXPECT_TRUE(isColour(pixel(89, 105), spritescreen::kBlue));
    EXPECT_TRUE(isColour(pixel(110, 91), spritescreen::kBlue));
    EXPECT_FALSE(isColour(pixel(112, 100), spritescreen::kBlue));
}

TEST_F(NodeDrawingTest, CountBadgeReusesItsCachedSprites)
{
    writeFont("font/common_num18", "0123456789", spritescreen::kWhite);
    writeSheet("ui/badge", 24, 20, spritescreen::kBlue, {{"badge.png", 0, 0, 24, 20}});
    engine::CCSpriteBatchNode* batch = getOrCreateBatchNode("ui/badge.png", "badges", 6, 0, 0);
    BitmapLabelEx* first = addCountBadge(batch, 6, 50, 50, 120, 0, "footer");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), "99");
    EXPECT_EQ(addCountBadge(batch, 6, 50, 50, 99, 0, "footer"), first);
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(first->getBatchNode()->getChildrenCount(), 2u);
    EXPECT_NE(UICacheTable::shared()->getNode("footer", "badge99"), nullptr);
}

TEST_F(NodeDrawingTest, ResistanceShowsItsValueInTheFontOfItsSign)
{
    writeFont("font/unit_num18_red", "0123456789%", spritescreen::kRed);
    writeFont("font/unit_num18_green", "0123456789%", spritescreen::kGreen);
    writeSheet("image/ui/unit/unit", 60, 10, kGray,
               {{"unit_resist_normal.png", 0, 0, 10, 10},
                {"unit_resist_low.png", 10, 0, 10, 10},
                {"unit_resist_high.png", 20, 0, 10, 10},
                {"unit_resist_label_-.png", 30, 0, 10, 10},
                {"unit_status_up.png", 40, 0, 10, 10},
                {"unit_status_down.png", 50, 0, 10, 10}});
    writeImage("image/ui/unit/attribute_icon_40.png", 160, 40, spritescreen::kBlue);

    BitmapLabelEx* label = addResistIndicator(2, -20, 7, 0, 50, 50, 1.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "20%");
    EXPECT_EQ(label->getFontFile(), "font/unit_num18_red.fnt");
    std::string sheet = LayoutCacheUtil::makeBatchNodeKey("image/ui/unit/unit.png", 7, 0);
    std::string arrows = LayoutCacheUtil::makeBatchNodeKey("image/ui/unit/unit.png", 7, 2);
    UICacheTable* table = UICacheTable::shared();
    ASSERT_NE(table->getSprite(sheet, "unit_resist_low.png_el_2"), nullptr);
    ASSERT_NE(table->getSprite(arrows, "unit_status_down.png_el_2"), nullptr);
    EXPECT_EQ(table->getSprite(arrows, "unit_status_up.png_el_2"), nullptr);
    draw();
    // The value is centred on (80, 95).
    EXPECT_TRUE(isColour(pixel(80, 95), spritescreen::kRed));

    EXPECT_EQ(addResistIndicator(2, 0, 7, 0, 50, 50, 1.0f), nullptr);
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(table->getSprite(arrows, "unit_status_down.png_el_2")->isVisible());
    EXPECT_FALSE(table->getSprite(sheet, "unit_resist_low.png_el_2")->isVisible());
    ASSERT_NE(table->getSprite(sheet, "unit_resist_label_-.png_el_2"), nullptr);
    draw();
    EXPECT_TRUE(isColour(pixel(80, 95), kGray)) << "the dash stands where the value was";
}

TEST_F(NodeDrawingTest, OutlineLinesNestInsideTheRectangle)
{
    // One point is one pixel here, so two lines half a point apart share a pixel row: a frame
    // of n lines is (n + 1) / 2 pixels thick. The outermost line lies on the rectangle's edge,
    // which the rasteriser may put in the pixel row or column just outside.
    const int counts[] = {1, 3, 5};
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(gl_draw_rect_new(8, static_cast<float>(counts[i]), 0x0000FF, 20 + 60 * i, 20, 40, 30), nullptr);
    ASSERT_NE(gl_draw_rect_new(8, 0, 0x00FF00, 20, 100, 40, 30), nullptr);
    draw();
    auto red = [this](int x, int y) { return isColour(pixel(x, y), spritescreen::kRed); };
    for (int i = 0; i < 3; ++i) {
        int left = 20 + 60 * i;
        int top = 0;
        int side = 0;
        for (int d = -3; d < 8; ++d) {
            top += red(left + 20, 20 + d);
            side += red(left + d, 35);
        }
        EXPECT_EQ(top, (counts[i] + 1) / 2) << counts[i];
        EXPECT_EQ(side, (counts[i] + 1) / 2) << counts[i];
        EXPECT_FALSE(red(left - 2, 35)) << "nothing outside the rectangle";
        EXPECT_FALSE(red(left + 20, 35)) << "the inside stays empty";
    }
    for (int y = 95; y < 135; ++y)
        EXPECT_FALSE(isColour(pixel(40, y), spritescreen::kGreen)) << "no lines drawn for a count of 0";
}

TEST_F(NodeDrawingTest, ClippingNodeClipsChildrenPlacedOutsideIt)
{
    writeImage("ui/fill.png", 200, 200, spritescreen::kRed);
    ClippingNode* clip = clipping_node_new();
    ASSERT_NE(clip, nullptr);
    clip->setClipOrigin(CCPoint(50, 50));
    clip->setClipSize(engine::CCSize(40, 30));
    EXPECT_EQ(clip->getPositionX(), 50.0f);
    GameSprite* fill = GameSprite::createWithTexture(loadUiTexture("ui/fill.png"));
    ASSERT_NE(fill, nullptr);
    fill->setPosition(0, 0);
    clip->addChild(fill);
    GameLayer::shared()->addChildToLayer(9, 0, clip);
    draw();
    auto red = [this](int x, int y) { return isColour(pixel(x, y), spritescreen::kRed); };
    EXPECT_TRUE(red(50, 50));
    EXPECT_TRUE(red(89, 79));
    EXPECT_FALSE(red(49, 60));
    EXPECT_FALSE(red(90, 60));
    EXPECT_FALSE(red(60, 49));
    EXPECT_FALSE(red(60, 80));
    EXPECT_FALSE(red(10, 10));
}
