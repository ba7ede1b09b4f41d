#include "tests/engine/sprites/SpriteTestFixture.h"

#include "engine/menu_nodes/CCMenuItemImage.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace spritetest;

namespace {

using MenuItemImageTest = SpriteTest;

TEST_F(MenuItemImageTest, StartsEmptyAndEnabledThenShowsItsFrames)
{
    CCMenuItemImage* item = CCMenuItemImage::create();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getChildrenCount(), 0u);

    // Red on the left half of the sheet, green on the right.
    Pixels sheet(16, 8, kRed);
    sheet.fill(8, 0, 8, 8, kGreen);
    CCTexture2D* texture = straightTexture(sheet);
    item->setNormalSpriteFrame(CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 8, 8)));
    item->setSelectedSpriteFrame(CCSpriteFrame::createWithTexture(texture, CCRect(8, 0, 8, 8)));
    item->setDisabledSpriteFrame(nullptr);
    ASSERT_NE(dynamic_cast<CCSprite*>(item->getNormalImage()), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    EXPECT_TRUE(item->getContentSize().equals(CCSize(8, 8)));

    item->setPosition(CCPoint(20, 20));
    EXPECT_TRUE(testsupport::pixelNear(at(render(item), 20, 20), kRed, 2));
    item->selected();
    EXPECT_TRUE(testsupport::pixelNear(at(render(item), 20, 20), kGreen, 2));
    item->unselected();
    // No disabled image: a disabled item keeps its normal look.
    item->setEnabled(false);
    EXPECT_TRUE(testsupport::pixelNear(at(render(item), 20, 20), kRed, 2));
    EXPECT_TRUE(testsupport::pixelNear(at(render(item), 30, 30), kBlack, 0));
}

} // namespace
