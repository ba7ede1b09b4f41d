// Scene layout files: root flags, sheets and batches, the nodes of each Layout at its entries
// (drawn and read back), the skip rules with their diagnostics, HD batch names and broken files.

#include "tests/Classes/ui/LayoutScreenTest.h"
#include "tests/Classes/ui/SceneLayoutFixtures.h"

#include "Classes/app/SceneLayoutXml.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabelList.h"

#include "engine/CCDictionary.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <algorithm>
#include <cstring>

using layoutscreen::LayoutScreenTest;
using spritescreen::SheetFrame;

namespace {

class SceneLayoutXmlTest : public LayoutScreenTest {
protected:
    void SetUp() override
    {
        LayoutScreenTest::SetUp();
        writeSheet("image/ui/test/sheet", 64, 32, spritescreen::kBlue, {{"plate.png", 0, 0, 40, 20}});
        writeImage("image/test/pic.png", 30, 30, spritescreen::kGreen);
        writeFont("font/unit_num12", "0123456789", spritescreen::kRed);
        writeText("layout/test/scene_640x960.csv", scenelayoutfixture::kSceneTable);
        runScene();
    }

    bool apply(const std::string& text) { return scene->applySceneLayoutXml(text.data(), text.size()); }
    bool logged(const std::string& text) const
    {
        return std::find(logLines.begin(), logLines.end(), "Scene layout: " + text) != logLines.end();
    }
};

TEST_F(SceneLayoutXmlTest, BuildsTheDeclaredNodesAtTheirEntries)
{
    ASSERT_TRUE(apply(scenelayoutfixture::kSceneFile));
    EXPECT_FALSE(scene->isEnableHeader());
    EXPECT_TRUE(scene->isEnableFooter());
    EXPECT_TRUE(scene->isPushSlideEnable());
    EXPECT_FALSE(scene->isPurgeOnExit());

    auto* batch = dynamic_cast<engine::CCSpriteBatchNode*>(scene->getSceneBatchNodes()->objectForKey("sheet"));
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), GameLayer::shared()->getLayer(scene->getLayerIndex(1)));

    // A batch sprite takes the entry's image; the texture attribute is ignored.
    auto* plate = scene->getLayoutNodeAs<GameSprite>("grp", "plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getParent(), batch);
    EXPECT_EQ(plate->getTag(), 7);
    EXPECT_TRUE(plate->isFlipX());

    // The sprite's own layer is relative to the scene, not to the Layout's.
    auto* picture = scene->getLayoutNodeAs<engine::CCSprite>("grp", "picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), GameLayer::shared()->getLayer(scene->getLayerIndex(2)));

    auto* number = scene->getLayoutNodeAs<BitmapLabelEx>("grp", "number");
    ASSERT_NE(number, nullptr);
    EXPECT_FLOAT_EQ(number->getPositionX(), 120);
    EXPECT_FLOAT_EQ(number->getPositionY(), 210);

    auto* caption = scene->getLayoutNodeAs<StringLabelList>("grp", "caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_FLOAT_EQ(caption->getY(), 300 - 10);  // single line: the entry's point is its middle
    EXPECT_EQ(caption->getParent(), GameLayer::shared()->getLayer(scene->getLayerIndex(5)));

    // A button fails on a batch the scene does not have; the valid one before it stays.
    auto* button = scene->getLayoutNodeAs<SpriteButton>("grp", "button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getButtonId(), 12);
    EXPECT_EQ(button->getSoundId(), -4);
    EXPECT_FLOAT_EQ(button->getX(), 200);
    EXPECT_FLOAT_EQ(button->getY(), 40);
    EXPECT_EQ(button->getLayerIndex(), scene->getLayerIndex(5));
    EXPECT_NE(button->getHighlightImage(), nullptr);

    EXPECT_EQ(scene->getLayoutNode("", "picture"), nullptr);
    EXPECT_EQ(scene->getSceneLayoutNodes()->count(), 5u);

    draw();
    EXPECT_TRUE(isColour(pixel(40, 40), spritescreen::kBlue));
    EXPECT_TRUE(isColour(pixel(115, 115), spritescreen::kGreen));
    EXPECT_FALSE(isColour(pixel(15, 40), spritescreen::kBlue));
}

TEST_F(SceneLayoutXmlTest, SkippedElementsComposeTheirDiagnostics)
{
    ASSERT_TRUE(apply(scenelayoutfixture::kSceneFile));
    for (const char* text : {"Missing 'layoutName' attribute", "Either 'textureName' or 'spriteBatchName' must be valid",
                             "Invalid layout name: nowhere", "Invalid sprite batch: nobatch",
                             "Error parsing <Label>. 'text' attribute is required: caption",
                             "Error parsing <BitmapLabel>. 'text' attribute is required: number",
                             "Invalid button layout. Missing <Idle> element: number",
                             "Invalid sprite sheet: ../secret.plist", "Invalid button image: button"})
        EXPECT_TRUE(logged(text)) << text;
    // The bitmap label checks its entry before its text.
    EXPECT_FALSE(logged("Error parsing <BitmapLabel>. 'text' attribute is required: nowhere"));
}

TEST_F(SceneLayoutXmlTest, LaterNodeOfANameWinsAndAHdBatchIsFoundByItsPlainName)
{
    setHD(true);
    ASSERT_TRUE(apply(R"(<GameScene>
      <SpriteBatch name="sheet" texture="image/ui/test/sheet.png"/>
      <Layout path="layout/test/scene" groupName="g">
        <Sprite layoutName="plate" texture="image/test/pic.png"/>
        <Sprite layoutName="plate" spriteBatch="sheet"/>
      </Layout></GameScene>)"));
    EXPECT_EQ(scene->getSceneBatchNodes()->objectForKey("sheet"), nullptr);
    auto* batch = dynamic_cast<engine::CCSpriteBatchNode*>(scene->getSceneBatchNodes()->objectForKey("sheet_HD"));
    ASSERT_NE(batch, nullptr);
    auto* plate = scene->getLayoutNodeAs<GameSprite>("g", "plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getParent(), batch);
}

TEST_F(SceneLayoutXmlTest, BrokenFilesChangeNothingAndABareRootKeepsTheFlags)
{
    const std::string broken[] = {"", "<GameScene enableHeader=\"false\"><Layout path=", "<Other enableHeader=\"false\"/>",
                                  std::string("<GameScene enableHeader=\"false\"\0>", 33)};
    for (const std::string& text : broken) {
        EXPECT_FALSE(apply(text)) << text;
        EXPECT_TRUE(scene->isEnableHeader()) << text;
    }
    // A document type is passed over: its entities are never declared, let alone fetched.
    ASSERT_TRUE(apply("<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><GameScene>"
                      "<Layout path=\"&e;\" groupName=\"g\"/></GameScene>"));
    EXPECT_EQ(LayoutCacheList::shared()->count(), 0u);
    ASSERT_TRUE(apply("<GameScene/>"));
    EXPECT_TRUE(scene->isEnableHeader());
    EXPECT_TRUE(scene->isEnableFooter());
    EXPECT_TRUE(scene->isPurgeOnExit());
    EXPECT_EQ(LayoutCacheList::shared()->count(), 0u);

    EXPECT_FALSE(scene->loadSceneLayoutXml("scene/absent.xml", false));
    EXPECT_FALSE(scene->loadSceneLayoutXml("../scene/Title.xml", false));
    writeText("scene/Packed.xml", "<GameScene enableFooter=\"false\"/>");
    EXPECT_TRUE(scene->loadSceneLayoutXml("scene/Packed.xml", true));
    EXPECT_FALSE(scene->isEnableFooter());
}

TEST_F(SceneLayoutXmlTest, RootFlagsChangeOnlyWhereSetAndASecondFileReplacesTheBatches)
{
    // Every flag away from its default first, so that "left as it was" shows.
    scene->setEnableFooter(false);
    scene->setPushSlideEnable(true);
    scene->setWorkLayerSlide(true);
    scene->setSubHeaderSlide(true);
    scene->setPurgeOnExit(false);
    ASSERT_TRUE(apply("<GameScene enableHeader=\"false\"/>"));
    EXPECT_FALSE(scene->isEnableHeader());
    EXPECT_FALSE(scene->isEnableFooter());
    EXPECT_TRUE(scene->isPushSlideEnable());
    EXPECT_TRUE(scene->isWorkLayerSlide());
    EXPECT_TRUE(scene->isSubHeaderSlide());
    EXPECT_FALSE(scene->isPurgeOnExit());

    // Integers read as booleans; a text that is none leaves the flag.
    ASSERT_TRUE(apply("<GameScene enableFooter=\"1\" enableHeader=\"maybe\" workLayerSlideFlg=\"0\"/>"));
    EXPECT_TRUE(scene->isEnableFooter());
    EXPECT_FALSE(scene->isEnableHeader());
    EXPECT_FALSE(scene->isWorkLayerSlide());

    ASSERT_TRUE(apply("<GameScene><SpriteBatch name=\"first\" texture=\"image/ui/test/sheet.png\" layer=\"1\"/>"
                      "</GameScene>"));
    ASSERT_NE(scene->getSceneBatchNodes()->objectForKey("first"), nullptr);
    ASSERT_TRUE(apply("<GameScene><SpriteBatch name=\"second\" texture=\"image/ui/test/sheet.png\" layer=\"1\"/>"
                      "</GameScene>"));
    EXPECT_EQ(scene->getSceneBatchNodes()->objectForKey("first"), nullptr);
    EXPECT_NE(scene->getSceneBatchNodes()->objectForKey("second"), nullptr);
    EXPECT_EQ(scene->getSceneBatchNodes()->count(), 1u);
}

TEST(SceneLayoutNames, TouchSoundsAndFontTypes)
{
    const std::pair<const char*, int> sounds[] = {{"SE_TYPE_BUY", -6},    {"SE_TYPE_SLIDE", -5}, {"SE_TYPE_CURSOR", -4},
                                                  {"SE_TYPE_CANCEL", -3}, {"SE_TYPE_OK", -2},    {"SE_TYPE_NONE", -1},
                                                  {"SE_TYPE_CURSORR", -1}, {"", -1}};
    for (const auto& s : sounds)
        EXPECT_EQ(touchSeCode(s.first), s.second) << s.first;
    EXPECT_EQ(touchSeCode(nullptr), -1);

    EXPECT_EQ(fontTypeIndex("FONT_TYPE_UNIT_NUM_12_WHITE"), 0);
    EXPECT_EQ(fontTypeIndex("FONT_TYPE_NO_SUCH"), 0);
    EXPECT_EQ(fontTypeIndex("FONT_TYPE_CURSE_DEATH_TURN"), 32);
    EXPECT_STREQ(fontTypePath(fontTypeIndex("FONT_TYPE_BUNUS_NUM_32")), "font/bonus_num32");
    EXPECT_STREQ(fontTypePath(99), "font/unit_num12");
}

TEST_F(SceneLayoutXmlTest, ASceneBatchNodeIsMadeOnceUnderItsName)
{
    engine::CCSpriteBatchNode* batch = scene->addSceneBatchNode("plates", "image/ui/test/sheet.png", 12, 3);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), GameLayer::shared()->getLayer(12));
    EXPECT_EQ(batch->getZOrder(), 3);
    EXPECT_EQ(scene->getSceneBatchNodes()->objectForKey("plates"), batch);
    // Registered already: the same node, whatever else is asked.
    EXPECT_EQ(scene->addSceneBatchNode("plates", "image/ui/test/other.png", 13, 0), batch);
    EXPECT_EQ(GameLayer::shared()->getLayer(13)->getChildrenCount(), 0u);
    EXPECT_EQ(scene->addSceneBatchNode("missing", "image/ui/test/none.png", 12, 0), nullptr);
    EXPECT_EQ(scene->addSceneBatchNode("outside", "../sheet.png", 12, 0), nullptr);
    EXPECT_EQ(scene->getSceneBatchNodes()->count(), 1u);
}

} // namespace
