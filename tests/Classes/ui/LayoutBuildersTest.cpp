// Builders at layout entries and the small routines beside them: label boxes by alignment,
// sprites of entries, the decoration indicators, the pop action of bitmap labels, number texts,
// patterns, the bounce curve, parameter dictionaries and the XML-to-dictionary converter.

#include "tests/Classes/ui/LayoutScreenTest.h"

#include "Classes/home/InformationParameter.h"
#include "Classes/net/ProtectedValue.h"
#include "Classes/net/TextCipher.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutDecorations.h"
#include "Classes/ui/NodeRoutines.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/util/TextPattern.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

using layoutscreen::LayoutScreenTest;

namespace {

class LayoutBuildersTest : public LayoutScreenTest {
protected:
    void SetUp() override
    {
        LayoutScreenTest::SetUp();
        writeSheet("image/ui/test/parts", 64, 32, spritescreen::kBlue,
                   {{"part.png", 0, 0, 20, 10}, {"event_play.png", 20, 0, 10, 10}, {"event_pause.png", 30, 0, 10, 10},
                    {"btn1.png", 0, 10, 20, 10}, {"btn2.png", 20, 10, 20, 10}, {"mark.png", 40, 10, 8, 8}});
        writeText("layout/parts.csv", "40,50,60,30,16,framed,part.png\n100,120,40,20,0,pause_icon\n"
                                      "10,20,100,50,0,base_frame1_num1\n5,6,7,8,0,reward_karma\n");
        scene->loadLayoutWithOffset("layout/parts.csv", 0, 0);
        runScene();
    }
    static ScrlLayer* layer(int index) { return GameLayer::shared()->getLayer(index); }
};

TEST_F(LayoutBuildersTest, StringLabelBoxStandsOnThePointOfItsAlignment)
{
    const float width = measureTextWidth("Sample words", 20);
    ASSERT_GT(width, 0);
    StringLabelList* centred = createStringLabel(10, "Sample words", engine::ccColor3B{255, 255, 255}, 5, 20, 3, 0,
                                                 false, 160, 240);
    ASSERT_NE(centred, nullptr);
    EXPECT_FLOAT_EQ(centred->getX(), 160 - width / 2);
    EXPECT_FLOAT_EQ(centred->getY(), 240 - 10);
    EXPECT_EQ(centred->getZOrder(), 3);
    StringLabelList* topLeft = createStringLabel(10, "Sample words", engine::ccColor3B{255, 255, 255}, 1, 20, 0, 0,
                                                 false, 160, 240);
    EXPECT_FLOAT_EQ(topLeft->getX(), 160);
    EXPECT_FLOAT_EQ(topLeft->getY(), 240);
    EXPECT_TRUE(alignedBoxOrigin(9, 100, 100, 40, 20).equals(engine::CCPoint(60, 80)));
    EXPECT_TRUE(alignedBoxOrigin(0, 100, 100, 40, 20).equals(engine::CCPoint(100, 100)));

    // The entry gives the box and the font size of a layout label.
    StringLabelList* boxed = addLayoutLabel("framed", 10, "Sample words", "", engine::ccColor3B{255, 0, 0}, 5, 0, 1,
                                            0, 0);
    ASSERT_NE(boxed, nullptr);
    EXPECT_FLOAT_EQ(boxed->getX(), 40);
    EXPECT_FLOAT_EQ(boxed->getWidth(), 60);
    EXPECT_EQ(addLayoutLabel("absent", 10, "x", "", engine::ccColor3B{}, 5, 0, 1, 0, 0), nullptr);

    // The aligned form stands on its point like createStringLabel; the boxed form fills its box
    // and takes the z-order, whatever option it is given.
    StringLabelList* aligned =
        createAlignedStringLabelWithFont(10, "Sample words", "", engine::ccColor3B{255, 255, 255}, 5, 20, 4, true, 160, 240);
    ASSERT_NE(aligned, nullptr);
    EXPECT_FLOAT_EQ(aligned->getX(), 160 - width / 2);
    EXPECT_FLOAT_EQ(aligned->getY(), 240 - 10);
    EXPECT_EQ(aligned->getZOrder(), 4);
    for (int option : {0, 1}) {
        StringLabelList* inBox = createBoxedStringLabelWithFont(10, "Sample words", "", engine::ccColor3B{0, 0, 255}, 1,
                                                                20, 6, 0, 30, 40, 200, 60, option);
        ASSERT_NE(inBox, nullptr) << option;
        EXPECT_FLOAT_EQ(inBox->getX(), 30) << option;
        EXPECT_FLOAT_EQ(inBox->getWidth(), 200) << option;
        EXPECT_EQ(inBox->getZOrder(), 6) << option;
    }
}

TEST_F(LayoutBuildersTest, SpritesFillTheirEntryOrAreNotMade)
{
    GameSprite* sprite = addSpriteFromLayoutKey("framed", layer(10), 2);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(sprite->getPositionX(), 40, 1e-3);
    EXPECT_NEAR(sprite->getPositionY(), 50, 1e-3);
    EXPECT_EQ(sprite->getParent(), layer(10));
    EXPECT_EQ(addSpriteFromLayoutKey("absent", layer(10), 2), nullptr);
    EXPECT_EQ(addSpriteFromLayoutKey("", layer(10), 2), nullptr);
    EXPECT_EQ(addImageFromLayoutKey("../outside.png", "framed", 10, 0), nullptr);
    draw();
    EXPECT_TRUE(isColour(pixel(95, 75), spritescreen::kBlue));  // stretched to 60 x 30
    EXPECT_FALSE(isColour(pixel(101, 75), spritescreen::kBlue));
}

TEST_F(LayoutBuildersTest, NewsSubHeaderFollowsTheNewsMode)
{
    writeText("layout/news.csv", "200,300,20,10,0,info_list_subheader_bg,part.png\n"
                                 "200,400,20,10,0,info_list_title_subheader_offset,part.png\n");
    scene->loadLayoutWithOffset("layout/news.csv", 0, 0);
    ScrlLayer* content4 = layer(scene->getLayerIndex(4));
    ASSERT_TRUE(content4->isSlideEnabled());

    GameSprite* plain = addInfoListSubHeader(scene, layer(10));
    ASSERT_NE(plain, nullptr);
    EXPECT_NEAR(plain->getPositionY(), 300, 1e-3);
    EXPECT_TRUE(content4->isSlideEnabled());
    draw();
    EXPECT_TRUE(isColour(pixel(210, 305), spritescreen::kBlue));
    EXPECT_FALSE(isColour(pixel(210, 405), spritescreen::kBlue));
    plain->removeFromParentAndCleanup(true);

    InformationParameter::shared()->setMode(2);
    GameSprite* offset = addInfoListSubHeader(scene, layer(10));
    InformationParameter::shared()->setMode(0);
    ASSERT_NE(offset, nullptr);
    EXPECT_FALSE(content4->isSlideEnabled());
    content4->setSlideEnabled(true);
    draw();
    EXPECT_TRUE(isColour(pixel(210, 405), spritescreen::kBlue));
    EXPECT_FALSE(isColour(pixel(210, 305), spritescreen::kBlue));
}

TEST_F(LayoutBuildersTest, PauseIndicatorClearsNoLayerAndPlayClearsTheFirst)
{
    GameSprite* marker = addSpriteFromLayoutKey("framed", layer(20), 0);
    bool paused = false;
    PlaybackIndicatorTarget target{scene, 20, 21, &paused};
    engine::CCSprite* pause = showPauseIndicator(target);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(GameLayer::shared()->containsNode(20, marker));
    EXPECT_EQ(pause->getParent(), layer(21));
    EXPECT_FLOAT_EQ(pause->getScale(), 2.0f);
    EXPECT_EQ(pause->getOpacity(), 96);
    frames(40);
    EXPECT_TRUE(paused);

    engine::CCSprite* play = showPlayIndicator(target);
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(GameLayer::shared()->containsNode(20, marker));
    EXPECT_FLOAT_EQ(static_cast<GameSprite*>(play)->getPositionX(), 150);
}

TEST_F(LayoutBuildersTest, DecorationsOfEntries)
{
    EXPECT_TRUE(rewardKarmaPosition().equals(engine::CCPoint(12, 6)));
    EXPECT_EQ(addImageButtonFromLayout(scene, layer(12), "", "btn", "mark", 12, 0, 4), nullptr);
    EXPECT_EQ(addImageButtonFromLayout(scene, layer(12), "absent", "btn", "mark", 12, 0, 4), nullptr);
    SpriteButton* button = addImageButtonFromLayout(scene, layer(12), "framed", "btn", "mark", 12, 1, 4);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getButtonId(), 4);
    EXPECT_FLOAT_EQ(button->getX(), 40);
    ASSERT_NE(button->getOverlayImage(), nullptr);
    EXPECT_EQ(button->getOverlayImage()->getZOrder(), 2);

    writeFont("font/common_num24", "0123456789%", spritescreen::kRed);
    auto* percent = dynamic_cast<BitmapLabelEx*>(addFullPercentLabel(13));
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->getString(), "100%");
    EXPECT_FLOAT_EQ(percent->getPositionX(), 10 + 100 - 10);
    EXPECT_FLOAT_EQ(percent->getPositionY(), 20 + 50 - 3);
    LayoutCacheList::shared()->removeEntry("base_frame1_num1");
    EXPECT_EQ(addFullPercentLabel(13), nullptr);
}

TEST_F(LayoutBuildersTest, PopActionMovesGlyphsApartOnlyWhenThereAreSeveral)
{
    writeFont("font/unit_num12", "0123456789", spritescreen::kRed);
    BitmapLabelEx* one = createNumberLabel(0, 14, "7", engine::CCPoint(0, 1), 0, 50, 50, 1.0f);
    BitmapLabelEx* three = createNumberLabel(0, 14, "123", engine::CCPoint(0, 1), 0, 50, 100, 1.0f);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(three, nullptr);
    auto glyph = [](BitmapLabelEx* label, unsigned i) {
        return static_cast<engine::CCNode*>(label->getGlyphs()->objectAtIndex(i));
    };
    const float oneX = glyph(one, 0)->getPosition().x;
    const float firstX = glyph(three, 0)->getPosition().x;
    const float lastX = glyph(three, 2)->getPosition().x;
    ASSERT_NE(one->runPopAction(0.1f, 2.0f, 0.1f, 1.0f), nullptr);
    ASSERT_NE(three->runPopAction(0.1f, 2.0f, 0.1f, 1.0f), nullptr);
    frames(6);  // the grown state
    EXPECT_FLOAT_EQ(glyph(one, 0)->getPosition().x, oneX);
    EXPECT_GT(glyph(one, 0)->getScale(), 1.5f);
    // Glyphs 8 wide grown to 16: e = 8, f = 8; the first moves by -8, the last by +8.
    EXPECT_NEAR(glyph(three, 0)->getPosition().x, firstX - 8, 1.5f);
    EXPECT_NEAR(glyph(three, 2)->getPosition().x, lastX + 8, 1.5f);
    frames(12);
    EXPECT_NEAR(glyph(three, 2)->getPosition().x, lastX, 0.01f);
    EXPECT_NEAR(glyph(one, 0)->getScale(), 1.0f, 0.01f);
}

TEST(LayoutRoutines, NumberTextsPatternsAndTheBounceCurve)
{
    std::vector<std::string> texts{"10", "-3", "7"};
    decrementNumberText(texts, 0, 4);
    decrementNumberText(texts, 1, 2);
    decrementNumberText(texts, 3, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"6", "-5", "7"}));

    EXPECT_TRUE(matchesPattern("Crystal Cave", "cave$"));
    EXPECT_TRUE(matchesPattern("crystal", "^CRY"));
    EXPECT_FALSE(matchesPattern("crystal", "stone"));
    EXPECT_FALSE(matchesPattern("crystal", "(unclosed"));

    EXPECT_FLOAT_EQ(bounceOutTime(0.0f), 0.0f);
    EXPECT_NEAR(bounceOutTime(1.0f), 1.0f, 1e-5);
    EXPECT_NEAR(bounceOutTime(1.5f / 2.75f), 0.75f, 1e-5);
    EXPECT_NEAR(bounceOutTime(2.25f / 2.75f), 0.9375f, 1e-5);

    EXPECT_FALSE(isSafeResourceName(""));
    EXPECT_FALSE(isSafeResourceName("a/../b.png"));
    EXPECT_FALSE(isSafeResourceName(".."));
    EXPECT_FALSE(isSafeResourceName("/abs.png"));
    EXPECT_FALSE(isSafeResourceName("a\\\\b.png"));
    EXPECT_TRUE(isSafeResourceName("image/ui/a..b.png"));
}

TEST(LayoutRoutines, ParameterDictionariesAndIntegers)
{
    engine::CCDictionary* params = engine::CCDictionary::create();
    setStringParam(params, "name", "Vale");
    setIntParam(params, "count", 3);
    setIntParam(params, "count", 4);
    setFloatParam(params, "rate", 0.5f);
    setBoolParam(params, "on", true);
    EXPECT_EQ(params->count(), 4u);
    EXPECT_EQ(static_cast<engine::CCInteger*>(params->objectForKey("count"))->getValue(), 4);
    int seen = 0;
    EXPECT_EQ(forEachStringKeyedValue(params, [&](engine::CCObject* value) { seen += value != nullptr; }), 4u);
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(forEachStringKeyedValue(params, nullptr), 0u);

    engine::CCArray* integers = engine::CCArray::create();
    integers->addObject(engine::CCInteger::create(5));
    decrementIntegerAt(integers, 0);
    decrementIntegerAt(integers, 1);
    EXPECT_EQ(static_cast<engine::CCInteger*>(integers->objectAtIndex(0))->getValue(), 4);
    EXPECT_NE(getObjectId(integers), getObjectId(params));
}

TEST(LayoutRoutines, XmlBecomesNestedDictionaries)
{
    engine::CCDictionary* result = dictionaryFromXml(
        "<root><item><id>1</id><name>Ash</name></item><item><id>2</id><name>Elm</name></item>"
        "<group><entry><v>x</v></entry></group></root>");
    auto* roots = dynamic_cast<engine::CCArray*>(result->objectForKey("root"));
    ASSERT_NE(roots, nullptr);
    ASSERT_EQ(roots->count(), 1u);
    auto* root = static_cast<engine::CCDictionary*>(roots->objectAtIndex(0));
    auto* items = dynamic_cast<engine::CCArray*>(root->objectForKey("item"));
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->count(), 2u);
    EXPECT_STREQ(static_cast<engine::CCDictionary*>(items->objectAtIndex(1))->valueForKey("name")->getCString(), "Elm");
    auto* groups = dynamic_cast<engine::CCArray*>(root->objectForKey("group"));
    ASSERT_NE(groups, nullptr);
    auto* entries = dynamic_cast<engine::CCArray*>(
        static_cast<engine::CCDictionary*>(groups->objectAtIndex(0))->objectForKey("entry"));
    ASSERT_NE(entries, nullptr);
    EXPECT_STREQ(static_cast<engine::CCDictionary*>(entries->objectAtIndex(0))->valueForKey("v")->getCString(), "x");
    EXPECT_EQ(dictionaryFromXml("<broken>")->count(), 0u);
}

TEST_F(LayoutBuildersTest, CompositeKeysJoinWithAnUnderscoreAndReplace)
{
    GameSprite* first = addSpriteFromLayoutKey("framed", layer(10), 0);
    GameSprite* second = addSpriteFromLayoutKey("framed", layer(10), 0);
    scene->setObjectForCompositeKey("a", "b", first);
    scene->setObjectForCompositeKey("a", "b", second);
    EXPECT_EQ(scene->getSceneLayoutNodes()->objectForKey("a_b"), second);
    EXPECT_EQ(scene->getSceneLayoutNodes()->count(), 1u);
}

} // namespace

namespace {

TEST(LayoutRoutines, ProtectedIntReadsUnderItsRecordsId)
{
    std::string stored;
    encryptAes256Base64("1234", "77", stored);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(readProtectedInt(77, stored), 1234);
    EXPECT_EQ(readProtectedInt(78, stored), 0);
    EXPECT_EQ(readProtectedInt(77, "not a cipher text"), 0);
}

} // namespace

namespace {

TEST_F(LayoutBuildersTest, SlidingNumberArrivesAtTheEntrysPointAndCachedNodesFollowEntries)
{
    writeFont("font/common_num24", "0123456789", spritescreen::kRed);
    LabelSlideHolder* holder = new LabelSlideHolder();
    BitmapLabelEx* label = addSlidingNumberLabelRight(holder, 15, "framed", 42);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "42");
    EXPECT_TRUE(holder->sliding);
    EXPECT_FLOAT_EQ(holder->targetX, 100);
    EXPECT_FLOAT_EQ(holder->targetY, 65);
    frames(40);
    EXPECT_FALSE(holder->sliding);
    EXPECT_EQ(addSlidingNumberLabel(holder, 15, "absent", 1, engine::CCPoint(0, 1)), nullptr);
    holder->release();

    // A number at an entry stands on the point its anchor names: the centre of (40, 50, 60, 30).
    BitmapLabelEx* centred = addLayoutNumberLabelWithFont("framed", 16, 14, "7", engine::CCPoint(0.5f, 0.5f), 2, 1.0f);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(centred->getString(), "7");
    // Its glyphs are in the font's batch node, prepared on the layer.
    engine::CCSpriteBatchNode* glyphs = BitmapLabelUtil::getBatchNode(16, 14, 2, 0);
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(glyphs->getParent(), GameLayer::shared()->getLayer(14));
    EXPECT_GT(glyphs->getChildrenCount(), 0u);
    const engine::CCPoint expected =
        BitmapLabelUtil::createLabelInRect(16, 14, "7", engine::CCPoint(0.5f, 0.5f), 2, 40, 50, 60, 30, 1.0f)
            ->getPosition();
    EXPECT_TRUE(centred->getPosition().equals(expected));
    EXPECT_EQ(addLayoutNumberLabelWithFont("absent", 16, 14, "7", engine::CCPoint(0, 1), 2, 1.0f), nullptr);
    EXPECT_EQ(addLayoutNumberLabelWithFont("framed", 99, 14, "7", engine::CCPoint(0, 1), 2, 1.0f), nullptr);

    engine::CCNode* cached = engine::CCNode::create();
    UICacheTable::shared()->setNode("panel", "mark", cached);
    EXPECT_EQ(moveCachedNodeToLayoutX("panel", "mark", "framed", 5), cached);
    EXPECT_FLOAT_EQ(cached->getPositionX(), 45);
    EXPECT_EQ(moveCachedNodeToLayoutX("panel", "none", "framed", 5), nullptr);
    // By the entry named after the group and key: "pause" + "_" + "icon" is at x 100.
    engine::CCNode* icon = engine::CCNode::create();
    UICacheTable::shared()->setNode("pause", "icon", icon);
    EXPECT_EQ(repositionCachedNode("pause", "icon", -7), icon);
    EXPECT_FLOAT_EQ(icon->getPositionX(), 93);
    EXPECT_EQ(repositionCachedNode("pause", "none", 0), nullptr);
    EXPECT_EQ(getLvNumItemKey(3, "a", "b"), "lvNun3:a:b");
}

} // namespace
