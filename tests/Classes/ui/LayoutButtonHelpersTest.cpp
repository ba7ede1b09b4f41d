// The scene's layout-placed buttons drawn headless and read back, the content slide from the
// left and the stored selection.

#include "tests/Classes/ui/LayoutScreenTest.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/SceneListHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"

#include "engine/sprite_nodes/CCSprite.h"

using layoutscreen::LayoutScreenTest;

namespace {

constexpr int kLayoutButtonLayer = 30;

class LayoutButtonHelpersTest : public LayoutScreenTest {
protected:
    void SetUp() override
    {
        LayoutScreenTest::SetUp();
        writeSheet("image/ui/test/buttons", 64, 32, spritescreen::kGreen,
                   {{"spot.png", 0, 0, 40, 20}, {"spot_on.png", 0, 0, 40, 20}});
        writeText("layout/buttons.csv", "100,200,40,20,0,spot_off,spot.png\n100,200,40,20,0,spot_on,spot_on.png\n");
        scene->loadLayoutWithOffset("layout/buttons.csv", 0, 0);
        runScene();
    }
};

class SelectionProbeScene : public layoutscreen::LayoutProbeScene {
public:
    bool checkSelection(int a, int, int) override { return a != 7; }
};

TEST_F(LayoutButtonHelpersTest, ASingleImageButtonStandsAtItsEntryMovedByTheOffset)
{
    engine::CCNode* layer = GameLayer::shared()->getLayer(kLayoutButtonLayer);
    SpriteButton* button = scene->addSingleImageLayoutButton(kLayoutButtonLayer, layer, 5, true, "spot_off", 10, -4);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getButtonId(), 5 + scene->getButtonIdBase() + 1);
    EXPECT_FLOAT_EQ(button->getX(), 110);
    EXPECT_FLOAT_EQ(button->getY(), 196);
    EXPECT_EQ(button->getHighlightImage(), nullptr);
    EXPECT_EQ(button->getOverlayImage(), nullptr);
    draw();
    EXPECT_TRUE(isColour(pixel(145, 198), spritescreen::kGreen));
    EXPECT_FALSE(isColour(pixel(105, 210), spritescreen::kGreen)) << "nothing left at the entry's own place";
    EXPECT_FALSE(isColour(pixel(120, 218), spritescreen::kGreen));
    EXPECT_EQ(scene->addSingleImageLayoutButton(kLayoutButtonLayer, layer, 5, true, "no_spot", 0, 0), nullptr);

    SpriteButton* onContent = scene->addLayoutButtonOnContentLayer(2, layer, 6, false, "spot_off", "spot_on", "");
    ASSERT_NE(onContent, nullptr);
    EXPECT_EQ(onContent->getLayerIndex(), scene->getLayerIndex(2));
    EXPECT_FALSE(onContent->isEnabled());
}

TEST_F(LayoutButtonHelpersTest, ContentSlidesInFromTheLeftAndARefusedSelectionIsStored)
{
    const int layer = scene->getLayerIndex(14);
    scene->slideContentInFromLeft();
    EXPECT_LT(GameLayer::shared()->getLayer(layer)->getPositionX(), 0.0f);
    frames(30);
    EXPECT_EQ(GameLayer::shared()->getLayer(layer)->getPositionX(), 0.0f);

    // Made as the fixture makes its scene: the director lets it go when it is purged.
    SelectionProbeScene* probe = new SelectionProbeScene();
    probe->storeSelectionIfAccepted(3, 4, 5);
    EXPECT_EQ(probe->getStoredSelection(0), 0);
    probe->storeSelectionIfAccepted(7, 8, 9);
    EXPECT_EQ(probe->getStoredSelection(0), 7);
    EXPECT_EQ(probe->getStoredSelection(2), 9);
}

TEST_F(LayoutButtonHelpersTest, ItemListTabsLoadTheirTableAndPairsGreyTogether)
{
    writeSheet("image/ui/sort/sort", 32, 32, spritescreen::kBlue, {{"tab_item.png", 0, 0, 20, 10}});
    writeText("layout/item/layout_itemList_Tab.csv", "12,34,100,40,0,item_tab_1,tab_item.png\n");
    loadItemListTabs(scene);
    ASSERT_NE(entry("item_tab_1"), nullptr);
    EXPECT_FLOAT_EQ(entry("item_tab_1")->getX(), 12);

    engine::CCSprite* first = engine::CCSprite::create();
    setPairGrayed(first, nullptr);
    EXPECT_EQ(first->getColor().r, 100);
    EXPECT_EQ(first->getColor().b, 100);
}

} // namespace
