// Layout entries from a layout table, sprites placed at them, and a gauge sprite whose drawn
// width follows its percentage.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"

using spritescreen::SpriteScreenTest;

namespace {

class LayoutCacheTest : public SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        writeSheet("ui/gauge", 64, 16, spritescreen::kGreen, {{"bar.png", 0, 0, 40, 8}});
        // Rows: x, y, width, height, font size, name, image.
        writeText("layout/meter.csv", "10.7,20.2,40,8,12,meter,bar.png\r\n"
                                      "\n"
                                      "1,2,3,4,5\n"
                                      "30,40,0,0,9,meter\n"
                                      "12.9,60.9,0,0,0,cap\n");
        runScene();
        list = LayoutCacheList::create();
        list->addTable("layout/meter.csv");
    }
    LayoutCacheList* list = nullptr;
};

} // namespace

TEST_F(LayoutCacheTest, TableRowsBecomeEntriesByNameWithALaterRowWinning)
{
    // The blank line and the row of five tokens (no name) are passed over, never stored under "".
    EXPECT_EQ(list->getEntries()->count(), 2u);
    EXPECT_EQ(list->getEntries()->objectForKey(""), nullptr);
    LayoutCache* meter = list->getObject("meter");
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->getX(), 30.0f);
    EXPECT_EQ(meter->getFontSize(), 9);
    EXPECT_EQ(meter->getImageName(), "") << "the later row replaced the one with the image";
    meter->setFontSize(70000);
    EXPECT_EQ(meter->getFontSize(), 70000 - 65536) << "font sizes are 16 bits";
    // Coordinates are cut toward zero after the offset is added.
    ASSERT_NE(list->getObject("cap"), nullptr);
    EXPECT_EQ(list->getObject("cap")->getX(), 12.0f);
    EXPECT_EQ(list->getObject("cap")->getY(), 60.0f);
    LayoutCacheList* moved = LayoutCacheList::create();
    moved->addTable("layout/meter.csv", 5.0f, -100.0f);
    EXPECT_EQ(moved->getObject("cap")->getX(), 17.0f);
    EXPECT_EQ(moved->getObject("cap")->getY(), -39.0f);
    moved->addTable("layout/absent.csv");
    EXPECT_EQ(moved->count(), 2u);

    LayoutCache* fresh = LayoutCache::create();
    EXPECT_EQ(fresh->getWidth(), 0.0f);
    EXPECT_EQ(fresh->getImageName(), "");
}

TEST_F(LayoutCacheTest, SpriteAtAnUnknownOrEmptyEntryIsNullAndAddsNothing)
{
    engine::CCNode* parent = GameLayer::shared()->getLayer(6);
    const unsigned int before = parent->getChildrenCount();
    EXPECT_EQ(LayoutCacheList::createSpriteAtLayoutPoint(list, parent, "missing", "bar.png", 0, 0, 1, 1.0f), nullptr);
    EXPECT_EQ(LayoutCacheList::createSpriteAtLayoutPoint(list, parent, "", "bar.png", 0, 0, 1, 1.0f), nullptr);
    EXPECT_EQ(LayoutCacheList::addGaugeSprite(list, parent, "missing", "bar.png", 0, 0, 1, 50.0f), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), before);

    GameSprite* sprite = LayoutCacheList::createSpriteAtLayoutPoint(list, parent, "cap", "bar.png", 3.9f, 0.5f, 2, 0.5f);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), parent);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 15.0f);
    EXPECT_NEAR(sprite->getPositionY(), 60.0f, 0.001f);
    EXPECT_EQ(sprite->getScale(), 0.5f);
}

TEST_F(LayoutCacheTest, GaugeAtFiftyPercentDrawsHalfItsWidthAndFullHeight)
{
    engine::CCNode* parent = GameLayer::shared()->getLayer(6);
    // Entry "meter" is at (30, 40); the offsets move it to (50, 100).
    GameSprite* gauge = LayoutCacheList::addGaugeSprite(list, parent, "meter", "bar.png", 20.4f, 60.0f, 1, 50.0f);
    ASSERT_NE(gauge, nullptr);
    draw();
    // The 40 x 8 bar covers x 50..69 and y 100..107 (layout points, anchor top left).
    EXPECT_TRUE(isColour(pixel(51, 101), spritescreen::kGreen));
    EXPECT_TRUE(isColour(pixel(68, 106), spritescreen::kGreen));
    EXPECT_FALSE(isColour(pixel(71, 101), spritescreen::kGreen));
    EXPECT_FALSE(isColour(pixel(51, 109), spritescreen::kGreen));
}
