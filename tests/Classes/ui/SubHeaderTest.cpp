// The sub-header from the header layout: plate, title label and their placement, the y that
// keeps the layout and the y that moves it, rebuilding on the same layer, and the grey look.

#include "tests/Classes/ui/LayoutScreenTest.h"

#include "Classes/ui/GameSprite.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/UICacheTable.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

using layoutscreen::LayoutScreenTest;

namespace {

constexpr int kSubHeaderTestLayer = 30;

class SubHeaderTest : public LayoutScreenTest {
protected:
    void SetUp() override
    {
        LayoutScreenTest::SetUp();
        writeSheet("image/ui/common/common", 64, 32, spritescreen::kGreen,
                   {{"plate.png", 0, 0, 64, 20}, {"button_middle1.png", 0, 20, 20, 10},
                    {"button_middle2.png", 20, 20, 20, 10}, {"middlebutton_label_return.png", 40, 20, 10, 10}});
        writeSheet("image/ui/quest/quest", 64, 32, spritescreen::kBlue, {{"locationnamebg.png", 0, 0, 64, 20}});
        runScene();
    }
    void writeHeaderTable(bool withBack)
    {
        writeText("layout/header/layout_header_640x960.csv",
                  std::string("0,100,320,40,0,sub_header,plate.png\n") +
                      (withBack ? "10,110,60,30,0,sub_header_back_btn\n" : "") + "80,110,200,30,24,sub_header_label\n");
    }
    static engine::CCSpriteBatchNode* questBatch()
    {
        return UICacheTable::shared()->getBatchNode(
            LayoutCacheUtil::makeBatchNodeKey("image/ui/quest/quest.png", kSubHeaderTestLayer, 0));
    }
};

TEST_F(SubHeaderTest, QuestSubHeaderKeepsTheLayoutAtTheUsualYAndIsBuiltOnceOnItsLayer)
{
    writeHeaderTable(true);
    scene->createQuestSubHeader("Hall", kSubHeaderTestLayer, -2000, 1, 0, 151.0f);
    StringLabelList* title = scene->createQuestSubHeader("Hall", kSubHeaderTestLayer, -2000, 1, 0, 151.0f);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(questBatch(), nullptr);
    EXPECT_EQ(questBatch()->getChildrenCount(), 1u);
    EXPECT_EQ(GameLayer::shared()->getLayer(kSubHeaderTestLayer)->getButtons()->count(), 1u);
    SpriteButton* back = scene->getBackButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getButtonId(), -2000);
    EXPECT_FLOAT_EQ(back->getX(), 10);
    EXPECT_FLOAT_EQ(back->getY(), 110);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_EQ(title->getAlignment(), 4);
    EXPECT_FLOAT_EQ(title->getX(), 80);
    EXPECT_FLOAT_EQ(title->getY(), 110);
    EXPECT_FLOAT_EQ(title->getWidth(), 200);
    EXPECT_EQ(GameScene::getLastSubHeaderLayer(), kSubHeaderTestLayer);
    draw();
    EXPECT_TRUE(isColour(pixel(5, 105), spritescreen::kBlue));
    EXPECT_FALSE(isColour(pixel(5, 95), spritescreen::kBlue));
}

TEST_F(SubHeaderTest, AnotherYMovesThePartsByTheBackButtonsDistance)
{
    writeHeaderTable(true);
    StringLabelList* title = scene->createQuestSubHeader("Hall", kSubHeaderTestLayer, -2000, 1, 0, 200.0f);
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->getY(), 110 - 110 + 200);
    ASSERT_NE(scene->getBackButton(), nullptr);
    EXPECT_FLOAT_EQ(scene->getBackButton()->getY(), 200);
    draw();
    EXPECT_TRUE(isColour(pixel(5, 195), spritescreen::kBlue));
    EXPECT_FALSE(isColour(pixel(5, 105), spritescreen::kBlue));
}

TEST_F(SubHeaderTest, WithoutTheBackButtonTheTitleTakesItsRoom)
{
    writeHeaderTable(true);
    StringLabelList* title = scene->createQuestSubHeader("Hall", kSubHeaderTestLayer, -2000, 0, 0, 151.0f);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(scene->getBackButton(), nullptr);
    EXPECT_EQ(title->getAlignment(), 5);
    EXPECT_FLOAT_EQ(title->getX(), 10);
    EXPECT_FLOAT_EQ(title->getWidth(), 200 + 80 - 10);
}

TEST_F(SubHeaderTest, ALayoutWithoutBackButtonKeepsTheLabelBox)
{
    writeHeaderTable(false);
    StringLabelList* title = scene->createQuestSubHeader("Hall", kSubHeaderTestLayer, -2000, 0, 0, 151.0f);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getAlignment(), 4);
    EXPECT_FLOAT_EQ(title->getX(), 80);
}

TEST_F(SubHeaderTest, SceneSubHeaderPlacesPlateAndLabelAndGreysThem)
{
    writeHeaderTable(true);
    scene->createSubHeader("Hall", kSubHeaderTestLayer, -2000, true, false, 0, 151.0f);
    auto* plate = dynamic_cast<GameSprite*>(scene->getSubHeaderTitle());
    auto* label = dynamic_cast<StringLabel*>(scene->getSubHeaderLabel());
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(plate->getPositionY(), 100);
    EXPECT_FLOAT_EQ(label->getY(), 125);  // the middle of the label box
    draw();
    EXPECT_TRUE(isColour(pixel(5, 105), spritescreen::kGreen));

    GameLayer::shared()->clearLayer(kSubHeaderTestLayer, true);
    scene->createSubHeader("Hall", kSubHeaderTestLayer, -2000, true, true, 0, 300.0f);
    plate = dynamic_cast<GameSprite*>(scene->getSubHeaderTitle());
    label = dynamic_cast<StringLabel*>(scene->getSubHeaderLabel());
    ASSERT_NE(plate, nullptr);
    EXPECT_FLOAT_EQ(plate->getPositionY(), 100 - 110 + 300);
    EXPECT_FLOAT_EQ(label->getY(), 125 - 110 + 300);
    ASSERT_NE(scene->getBackButton(), nullptr);
    EXPECT_FLOAT_EQ(scene->getBackButton()->getY(), 300);
    EXPECT_FALSE(scene->getBackButton()->isEnabled());
    EXPECT_EQ(plate->getColor().r, 100);
    scene->setSubHeaderTitleGray(false);
    EXPECT_EQ(plate->getColor().r, 255);

    // The whole header greyed and back: the back button, the plate and the title's opacity.
    scene->setHeaderGrayed(true);
    EXPECT_FALSE(scene->getBackButton()->isEnabled());
    EXPECT_EQ(plate->getColor().r, 100);
    EXPECT_EQ(label->getOpacity(), 96);
    scene->setHeaderGrayed(false);
    EXPECT_TRUE(scene->getBackButton()->isEnabled());
    EXPECT_EQ(plate->getColor().r, 255);
    EXPECT_EQ(label->getOpacity(), 255);
}

} // namespace

namespace {

TEST_F(SubHeaderTest, LayoutButtonIsMadeOfItsEntriesSprites)
{
    writeText("layout/buttons.csv", "30,40,20,10,0,ok_normal,button_middle1.png\n30,40,20,10,0,ok_pressed,button_middle2.png\n"
                                    "32,42,10,10,0,ok_label,middlebutton_label_return.png\n");
    scene->loadLayoutWithOffset("layout/buttons.csv", 0, 0);
    engine::CCSpriteBatchNode* batch =
        LayoutCacheUtil::getBatchNode("image/ui/common/common.png", kSubHeaderTestLayer, 0, 0);
    ASSERT_NE(batch, nullptr);
    SpriteButton* button =
        scene->addLayoutButton(kSubHeaderTestLayer, batch, 5, false, "ok_normal", "ok_pressed", "ok_label");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getButtonId(), 6);
    EXPECT_FLOAT_EQ(button->getX(), 30);
    EXPECT_FLOAT_EQ(button->getY(), 40);
    EXPECT_NE(button->getOverlayImage(), nullptr);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(scene->addLayoutButton(kSubHeaderTestLayer, batch, 5, true, "absent", "ok_pressed", ""), nullptr);
}

} // namespace
