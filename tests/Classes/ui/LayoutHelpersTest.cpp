// The builders and helpers screens place their parts with: buttons of sprite frames at layout
// entries, equipment icons and stand plates, unit icons, bitmap labels in rectangles and rows
// of numbers, fitted and backed text labels, preloaded textures, the small node routines and
// the UI cache's group look-ups.

#include "tests/Classes/ui/LayoutScreenTest.h"

#include "Classes/data/text/TextManager.h"
#include "Classes/item/ItemFrameBase.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/FrameAnime.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutNodeHelpers.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/NodeRoutines.h"
#include "Classes/ui/NumberRow.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/ui/TextureList.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/util/platform/StoredSettings.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionManager.h"
#include "engine/sprite_nodes/CCAnimation.h"
#include "engine/sprite_nodes/CCAnimationFrame.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/support/CCUserDefault.h"

#include <fstream>

using layoutscreen::LayoutScreenTest;

namespace {

class IdBaseScene : public layoutscreen::LayoutProbeScene {
public:
    int getButtonIdBase() const override { return 100; }
};

class LayoutHelpersTest : public LayoutScreenTest {
protected:
    void SetUp() override
    {
        LayoutScreenTest::SetUp();
        writeSheet("image/ui/test/frames", 64, 32, spritescreen::kBlue,
                   {{"btn1.png", 0, 0, 20, 10}, {"btn2.png", 20, 0, 20, 10}, {"caption.png", 40, 0, 12, 6},
                    {"unit_charastand_rare3_small.png", 0, 10, 30, 8},
                    {"unit_charastand_rare3_small_active.png", 30, 10, 30, 8},
                    {"unit_charastand_common_small.png", 0, 20, 10, 4}});
        writeSheet("image/ui/unit/equipment_icon", 32, 32, spritescreen::kGreen, {{"equip_sword.png", 0, 0, 16, 16}});
        writeText("layout/helpers.csv", "40,50,60,30,16,slot\n100,200,40,20,0,cell\n0,400,320,80,0,menu_area\n"
                                        "20,30,200,100,10,wide\n");
        scene->loadLayoutWithOffset("layout/helpers.csv", 0, 0);
        runScene();
    }
    static ScrlLayer* layer(int index) { return GameLayer::shared()->getLayer(index); }
    static engine::CCSpriteBatchNode* frameBatch(int layerIndex)
    {
        return getOrCreateBatchNode("image/ui/test/frames.png", "test:frames:" + std::to_string(layerIndex),
                                    layerIndex, 0, 0);
    }
};

TEST_F(LayoutHelpersTest, FrameButtonsStandAtTheirEntryAndDraw)
{
    engine::CCSpriteBatchNode* batch = frameBatch(10);
    ASSERT_NE(batch, nullptr);
    SpriteButton* plain = addFrameButtonAtLayout(batch, 10, 7, "slot", "btn1.png", "btn2.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getButtonId(), 7);
    EXPECT_FLOAT_EQ(plain->getX(), 40);
    EXPECT_FLOAT_EQ(plain->getY(), 50);
    EXPECT_TRUE(plain->isImagesInBatch());
    EXPECT_FALSE(plain->getHighlightImage()->isVisible());
    SpriteButton* shifted = addFrameButtonAtLayoutShifted(batch, 10, 8, "cell", "btn1.png", "btn2.png", 30);
    ASSERT_NE(shifted, nullptr);
    EXPECT_FLOAT_EQ(shifted->getY(), 170);
    EXPECT_EQ(addFrameButtonAtLayout(batch, 10, 9, "absent", "btn1.png", "btn2.png"), nullptr);
    EXPECT_EQ(addFrameButtonAtLayout(batch, 10, 9, "slot", "missing.png", "btn2.png"), nullptr);
    draw();
    EXPECT_TRUE(isColour(pixel(50, 55), spritescreen::kBlue));  // natural size 20 x 10
    EXPECT_FALSE(isColour(pixel(65, 55), spritescreen::kBlue));
}

TEST_F(LayoutHelpersTest, SceneFrameButtonsTakeIdsLabelsStretchAndRows)
{
    IdBaseScene* based = new IdBaseScene();
    based->retain();
    engine::CCSpriteBatchNode* batch = frameBatch(11);

    SpriteButton* numbered = based->addNumberedFrameButton(batch, 11, 3, "slot", "btn");
    ASSERT_NE(numbered, nullptr);
    EXPECT_EQ(numbered->getButtonId(), 3);
    EXPECT_EQ(numbered->getOverlayImage(), nullptr);

    SpriteButton* labeled = based->addLabeledNumberedFrameButton(batch, batch, 11, 4, "cell", "btn", "caption.png");
    ASSERT_NE(labeled, nullptr);
    ASSERT_NE(labeled->getOverlayImage(), nullptr);
    ASSERT_NE(labeled->getFlashImage(), nullptr);
    EXPECT_NE(labeled->getOverlayImage(), labeled->getFlashImage());

    SpriteButton* stretched = based->addStretchedFrameButton(batch, 11, 5, "slot", "btn1.png", "btn2.png");
    ASSERT_NE(stretched, nullptr);
    EXPECT_EQ(stretched->getButtonId(), 106);
    EXPECT_EQ(getScaledWidth(stretched->getNormalImage()), 60);
    EXPECT_EQ(getScaledHeight(stretched->getHighlightImage()), 30);

    // Rows past the third move 40 points down each on a screen of four rows or more.
    SpriteButton* row3 = based->addLabeledFrameButtonInRow(batch, batch, 11, 6, "cell", "caption.png", "btn1.png",
                                                           "btn2.png", 10);
    based->setLayoutRowCount(5);
    SpriteButton* row5 = based->addLabeledFrameButtonInRow(batch, batch, 11, 6, "cell", "caption.png", "btn1.png",
                                                           "btn2.png", 10);
    SpriteButton* unshifted = based->addLabeledFrameButton(batch, batch, 11, 6, "cell", "caption.png", "btn1.png",
                                                           "btn2.png");
    ASSERT_TRUE(row3 && row5 && unshifted);
    EXPECT_FLOAT_EQ(row3->getY(), 190);
    EXPECT_FLOAT_EQ(row5->getY(), 270);
    EXPECT_FLOAT_EQ(unshifted->getY(), 200);
    EXPECT_EQ(based->addLabeledFrameButton(batch, batch, 11, 6, "absent", "caption.png", "btn1.png", "btn2.png"),
              nullptr);
    based->release();
}

TEST_F(LayoutHelpersTest, BoxedLabelsAndTouchesInEntries)
{
    StringLabelList* list = createStringLabelListInSharedLayoutBox("wide", 10, "", "Amber", engine::ccColor3B{1, 2, 3},
                                                                   5, 4, 0, true);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getFontSize(), 10 - 4);  // the entry's size is the list's font style, drawn 4 smaller
    EXPECT_FLOAT_EQ(list->getX(), 20);
    EXPECT_FLOAT_EQ(list->getY(), 30);
    EXPECT_FLOAT_EQ(list->getHeight(), 100);
    EXPECT_EQ(list->getZOrder(), 4);
    EXPECT_EQ(createStringLabelListInSharedLayoutBox("absent", 10, "", "x", engine::ccColor3B{}, 5, 4, 0, true),
              nullptr);

    EXPECT_TRUE(getDesignSizeInPixels().equals(engine::CCSize(320, 480)));
    layertest::LooseTouch touch;
    // View points (y down) become GL points; the menu area is the bottom 80 points.
    const engine::CCPoint low = getTouchPosition(touch.at(10, 470));
    EXPECT_NEAR(low.y, 10 + GameLayer::getLayerVerticalOffset(), 1e-3);
    EXPECT_EQ(scene->isTouchInMenuArea(touch.at(10, 470)), GameLayer::getLayerVerticalOffset() == 0.0f);
    EXPECT_FALSE(scene->isTouchInMenuArea(touch.at(10, 300)));
    EXPECT_FALSE(scene->isTouchInMenuArea(nullptr));
    LayoutCacheList::shared()->removeEntry("menu_area");
    EXPECT_FALSE(scene->isTouchInMenuArea(touch.at(10, 470)));
}

TEST_F(LayoutHelpersTest, EquipmentIconsAndStandPlates)
{
    GameSprite* icon = createEquipmentIcon("equip", 12, 2, "sword.png", 10, 300, 32, 32);
    ASSERT_NE(icon, nullptr);
    auto* batch = dynamic_cast<engine::CCSpriteBatchNode*>(icon->getParent());
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), layer(12));
    EXPECT_EQ(batch->getZOrder(), 2);
    EXPECT_EQ(createEquipmentIcon("equip", 12, 2, "axe.png", 10, 300, 32, 32), nullptr);
    draw();
    EXPECT_TRUE(isColour(pixel(40, 330), spritescreen::kGreen));  // 16 x 16 drawn at 32 x 32
    EXPECT_FALSE(isColour(pixel(44, 334), spritescreen::kGreen));

    struct Case {
        int rarity, kind;
        const char* name;
    };
    for (const Case& c : {Case{1, 2, "unit_charastand_rare1_small.png"},
                          Case{5, 3, "unit_charastand_rare5_small_active.png"},
                          Case{0, 2, "unit_charastand_common_small.png"},
                          Case{-1, 3, "unit_charastand_common_small_active.png"},
                          Case{6, 2, "unit_charastand_rare6_small.png"},
                          Case{-2, 2, "unit_charastand_rare6_small.png"}})
        EXPECT_EQ(getUnitStandFrameName(c.rarity, c.kind), c.name) << c.rarity << "/" << c.kind;

    // The same keys give the same plate back, moved to its new parent and place, tagged and shown.
    engine::CCNode* plate = addUnitStandPlate(3, layer(13), 20, 40, 77, 5, "getUnit0", "stand", false);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getZOrder(), 1);
    plate->setVisible(false);
    engine::CCNode* again = addUnitStandPlate(3, layer(14), 60, 80, 77, 9, "getUnit0", "stand", false);
    EXPECT_EQ(again, plate);
    EXPECT_EQ(plate->getParent(), layer(14));
    EXPECT_EQ(layer(13)->getChildren() ? layer(13)->getChildren()->containsObject(plate) : false, false);
    EXPECT_TRUE(plate->isVisible());
    EXPECT_EQ(plate->getTag(), 9);
    EXPECT_FLOAT_EQ(static_cast<GameSprite*>(plate)->getPositionX(), 60);
    engine::CCNode* active = addUnitStandPlate(3, layer(14), 60, 80, 77, 9, "getUnit0", "stand", true);
    ASSERT_NE(active, nullptr);
    EXPECT_NE(active, plate);
    EXPECT_EQ(UICacheTable::shared()->getNode("UnitStand:77", "77:getUnit0:stand:1"), active);
    EXPECT_EQ(addUnitStandPlate(2, layer(14), 0, 0, 78, 0, "a", "b", false), nullptr);  // no rare2 frame
}

TEST_F(LayoutHelpersTest, UnitIconsCutTheirRectangle)
{
    writeImage("unit_icon_31.png", 64, 64, spritescreen::kRed);
    GameSprite* whole = createUnitIcon(31);
    ASSERT_NE(whole, nullptr);
    EXPECT_FLOAT_EQ(whole->getContentSize().width, 64);
    EXPECT_EQ(createUnitIcon(32), nullptr);

    GameSprite* onLayer = createUnitIconSprite(31, 15, 4, nullptr, 100, 100);
    ASSERT_NE(onLayer, nullptr);
    EXPECT_EQ(onLayer->getParent(), layer(15));
    EXPECT_EQ(onLayer->getZOrder(), 4);
    EXPECT_FLOAT_EQ(onLayer->getContentSize().width, 56);
    EXPECT_FLOAT_EQ(onLayer->getContentSize().height, 38);
    engine::CCNode* holder = engine::CCNode::create();
    layer(15)->addChild(holder);
    EXPECT_EQ(createUnitIconSprite(31, 15, 2, holder, 0, 0)->getParent(), holder);
    EXPECT_EQ(createUnitIconSprite(32, 15, 2, holder, 0, 0), nullptr);
    holder->setVisible(false);
    draw();
    // Centred on its point and cut to 56 x 38 of the 64 x 64 texture.
    EXPECT_TRUE(isColour(pixel(126, 117), spritescreen::kRed));
    EXPECT_FALSE(isColour(pixel(130, 100), spritescreen::kRed));
    EXPECT_FALSE(isColour(pixel(100, 121), spritescreen::kRed));
}

TEST_F(LayoutHelpersTest, BitmapLabelsInRectanglesOpacityAndWidths)
{
    writeFont("font/unit_num12", "0123456789/", spritescreen::kRed);
    BitmapLabelEx* centred =
        BitmapLabelUtil::createLabelInRect(0, 16, "12", engine::CCPoint(0.5f, 0.5f), 3, 100, 200, 40, 20, 1.0f);
    ASSERT_NE(centred, nullptr);
    EXPECT_FLOAT_EQ(centred->getPositionX(), 120);
    EXPECT_FLOAT_EQ(centred->getPositionY(), 210);
    BitmapLabelEx* right =
        BitmapLabelUtil::createLabelInRect(0, 16, "7", engine::CCPoint(1, 0), 3, 100, 200, 40, 20, 1.0f);
    EXPECT_FLOAT_EQ(right->getPositionX(), 140);
    EXPECT_FLOAT_EQ(right->getPositionY(), 220);
    EXPECT_EQ(BitmapLabelUtil::createLabelInRect(99, 16, "1", engine::CCPoint(), 3, 0, 0, 1, 1, 1.0f), nullptr);
    draw();
    EXPECT_TRUE(isColour(pixel(115, 207), spritescreen::kRed));  // "12" is 16 wide around x 120
    EXPECT_FALSE(isColour(pixel(110, 207), spritescreen::kRed));

    centred->setLabelOpacity(0x180);
    EXPECT_EQ(centred->getOpacity(), 0x80);
    EXPECT_EQ(static_cast<engine::CCSprite*>(centred->getGlyphs()->objectAtIndex(1))->getOpacity(), 0x80);
    EXPECT_FLOAT_EQ(centred->sumGlyphWidths(), 16);
    centred->setScale(2.0f);
    EXPECT_FLOAT_EQ(centred->sumGlyphWidths(), 32);

    // A five-part holder fades its label's glyphs with its parts.
    engine::CCSprite* part = engine::CCSprite::create();
    FivePartHolder holder;
    holder.setParts({part, nullptr, nullptr, nullptr, nullptr}, centred);
    holder.setOpacity(0x140);
    EXPECT_EQ(part->getOpacity(), 0x40);
    EXPECT_EQ(centred->getOpacity(), 0x40);
    EXPECT_EQ(static_cast<engine::CCSprite*>(centred->getGlyphs()->objectAtIndex(0))->getOpacity(), 0x40);
}

TEST_F(LayoutHelpersTest, NumberRowSetsChangedTextsHidesAndGrowsLeft)
{
    writeFont("font/unit_num12", "0123456789", spritescreen::kRed);
    NumberRow row;
    for (int i = 0; i < 4; ++i) {
        row.pairs[static_cast<std::size_t>(i)].icon = addSpriteAt("btn1.png", 17, 0, 200, 50);  // 20 wide
        row.pairs[static_cast<std::size_t>(i)].label =
            createNumberLabel(0, 17, "0", engine::CCPoint(0, 1), 1, 0, 50, 1.0f);
    }
    engine::CCNode* trailing = addSpriteAt("caption.png", 17, 0, 0, 50);
    row.trailing = trailing;
    row.pairs[1].shown = false;

    const float left = row.update({5, 66, 777, 12});
    // Right to left: icon 4 at 200, "12" (16), icon 3 (20), "777" (24), icon 1 (20), "5" (8).
    EXPECT_FLOAT_EQ(row.pairs[3].label->getPositionX(), 184);
    EXPECT_FLOAT_EQ(static_cast<GameSprite*>(row.pairs[2].icon)->getPositionX(), 164);
    EXPECT_FLOAT_EQ(row.pairs[2].label->getPositionX(), 140);
    EXPECT_FLOAT_EQ(static_cast<GameSprite*>(row.pairs[0].icon)->getPositionX(), 120);
    EXPECT_FLOAT_EQ(row.pairs[0].label->getPositionX(), 112);
    EXPECT_FLOAT_EQ(left, 112);
    EXPECT_FLOAT_EQ(static_cast<GameSprite*>(trailing)->getPositionX(), 112);
    EXPECT_FALSE(row.pairs[1].icon->isVisible());
    EXPECT_FALSE(row.pairs[1].label->isVisible());
    EXPECT_TRUE(row.pairs[2].label->isVisible());

    // An unchanged value keeps its glyphs; a changed one is built again.
    engine::CCObject* glyph = row.pairs[3].label->getGlyphs()->objectAtIndex(0);
    engine::CCObject* other = row.pairs[2].label->getGlyphs()->objectAtIndex(0);
    row.update({5, 66, 778, 12});
    EXPECT_EQ(row.pairs[3].label->getGlyphs()->objectAtIndex(0), glyph);
    EXPECT_NE(row.pairs[2].label->getGlyphs()->objectAtIndex(0), other);
}

TEST_F(LayoutHelpersTest, FittedLabelsShrinkToTheirBox)
{
    const std::string text = "Rolling meadow words";
    const float natural = measureTextWidth(text, 24);
    ASSERT_GT(natural, 40);
    const int fitted = fitFontSize("", text, engine::CCSize(natural / 2, 100), 24, 8);
    EXPECT_LT(fitted, 24);
    EXPECT_GE(fitted, 8);
    EXPECT_LE(measureTextWidth(text, fitted), natural / 2);
    EXPECT_GT(measureTextWidth(text, fitted + 1), natural / 2);
    EXPECT_EQ(fitFontSize("", text, engine::CCSize(1, 1), 24, 8), 8);
    EXPECT_EQ(fitFontSize("", text, engine::CCSize(1, 1), 24, 0), 24);
    EXPECT_EQ(fitFontSize("", text, engine::CCSize(natural + 2, 100), 24, 8), 24);

    StringLabel* label = StringLabel::createFitted(18, "", text, engine::ccColor3B{255, 255, 255}, 1, 24, 6, 10, 10,
                                                   natural / 2, 100);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLabelFontSize(), fitted);
    EXPECT_EQ(label->getParent(), layer(18));
    EXPECT_EQ(label->getZOrder(), 6);
}

TEST_F(LayoutHelpersTest, FillBackgroundReplacesTheOldOne)
{
    writeImage("fill.png", 4, 4, spritescreen::kGreen);
    StringLabelList* list = createStringLabel(19, "Quiet", engine::ccColor3B{255, 255, 255}, 1, 20, 0, 0, false, 30,
                                              40);
    ASSERT_NE(list, nullptr);
    const std::size_t lines = list->getLines().size();
    list->setBackgroundOpacity(90);
    engine::CCSprite* first = list->setFillBackground(engine::CCShow::create());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), list);
    EXPECT_EQ(first->getOpacity(), 90);
    EXPECT_LT(first->getZOrder(), 0);
    EXPECT_FLOAT_EQ(static_cast<GameSprite*>(first)->getPositionX(), 30);
    EXPECT_EQ(list->getLines().size(), lines);  // the background is not a line
    first->retain();
    engine::CCSprite* second = list->setFillBackground(engine::CCDelayTime::create(5));
    EXPECT_NE(second, first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getActionManager()->numberOfRunningActionsInTarget(first), 0u);
    EXPECT_EQ(second->getActionManager()->numberOfRunningActionsInTarget(second), 1u);
    EXPECT_FALSE(second->isVisible());
    first->release();
    list->setString("Other");  // a new text drops the background with the lines
    EXPECT_EQ(list->getFillBackground(), nullptr);
}

TEST_F(LayoutHelpersTest, TextureListsPreferTheBareNameAndPreloadOnce)
{
    writeImage("icons/gem.png", 8, 8, spritescreen::kBlue);
    writeImage("stone.png", 8, 8, spritescreen::kBlue);
    TextureList::purgePreloadedTextures();
    {
        TextureList list;
        ASSERT_NE(list.add("gem.png", "icons"), nullptr);
        ASSERT_NE(list.add("gem.png", "icons/"), nullptr);
        ASSERT_NE(list.add("stone.png", "icons"), nullptr);
        EXPECT_EQ(list.add("absent.png", "icons"), nullptr);
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list.pathAt(0), "icons/gem.png");
        EXPECT_EQ(list.pathAt(1), "icons/gem.png");
        EXPECT_EQ(list.pathAt(2), "stone.png");
        EXPECT_EQ(TextureList::preloadedTextures()->count(), 2u);
    }
    EXPECT_EQ(TextureList::preloadedTextures()->count(), 2u);
    TextureList::purgePreloadedTextures();
}

TEST_F(LayoutHelpersTest, EffectCallbackFinishesTheAnimation)
{
    // The frame cache reads the sheet it drops from the resource folder.
    const std::string sheet = res.file("sparks.plist");
    std::ofstream(sheet) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames"
                            "</key><dict><key>spark.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
                            "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{8,8}</string>"
                            "</dict></dict><key>metadata</key><dict><key>format</key><integer>1</integer></dict>"
                            "</dict></plist>\n";
    engine::CCSpriteFrameCache* cache = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile("sparks.plist", loadUiTexture("image/ui/test/frames.png"));
    ASSERT_NE(cache->getSpriteFrameByName("spark.png"), nullptr);
    GameSprite* sprite = addSpriteAt("spark.png", 20, 0, 10, 10);
    ASSERT_NE(sprite, nullptr);
    FrameAnime* anime = FrameAnime::create();
    anime->setName("sparks.plist");
    anime->setSprite(sprite, 20);
    engine::CCNode* runner = engine::CCNode::create();
    layer(20)->addChild(runner);
    runner->runAction(engine::CCSequence::create(engine::CCDelayTime::create(0.01f), createEffectCallback(anime)));
    EXPECT_EQ(sprite->getParent(), layer(20));
    frames(3);
    EXPECT_EQ(sprite->getParent(), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("spark.png"), nullptr);
    EXPECT_NE(cache->getSpriteFrameByName("btn1.png"), nullptr);
}

TEST_F(LayoutHelpersTest, LoopAnimationJoinsItsLayerAndKeepsPlaying)
{
    engine::CCSpriteFrameCache* cache = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    engine::CCSpriteFrame* first = cache->getSpriteFrameByName("btn1.png");
    engine::CCSpriteFrame* second = cache->getSpriteFrameByName("btn2.png");
    engine::CCArray* cells = engine::CCArray::create();
    for (engine::CCSpriteFrame* frame : {first, second}) {
        auto* entry = new engine::CCAnimationFrame();
        entry->initWithSpriteFrame(frame, 1.0f, nullptr);
        cells->addObject(entry);
        entry->release();
    }
    GameSprite* sprite = addSpriteAt("btn1.png", 20, 0, 0, 0);
    ASSERT_NE(sprite, nullptr);
    sprite->setVisible(false);
    FrameAnime* anime = FrameAnime::create();
    anime->setSprite(sprite, 20);
    // Without an animation it joins the layer but nothing runs.
    EXPECT_FALSE(playLoopAnimationAt(anime, 21, 30, 60));
    EXPECT_EQ(anime->getParent(), layer(21));
    EXPECT_FALSE(sprite->isVisible());

    anime->setAnimation(engine::CCAnimation::create(cells, 0.1f, 1));
    ASSERT_TRUE(playLoopAnimationAt(anime, 22, 30, 60));
    EXPECT_EQ(anime->getParent(), layer(22));
    EXPECT_EQ(anime->getLayerIndex(), 22);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_NEAR(sprite->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(sprite->getPositionY(), 60, 1e-3);
    // Played twice at 6 frames a step: first, second, and past the end back to the first.
    frames(3);
    EXPECT_TRUE(sprite->isFrameDisplayed(first));
    frames(6);
    EXPECT_TRUE(sprite->isFrameDisplayed(second));
    frames(6);
    EXPECT_TRUE(sprite->isFrameDisplayed(first));
    // Asked again on the same layer, it stays where it is.
    const unsigned int children = layer(22)->getChildrenCount();
    EXPECT_TRUE(playLoopAnimationAt(anime, 22, 30, 60));
    EXPECT_EQ(anime->getParent(), layer(22));
    EXPECT_EQ(layer(22)->getChildrenCount(), children);
    EXPECT_FALSE(playLoopAnimationAt(nullptr, 22, 0, 0));
}

TEST_F(LayoutHelpersTest, ItemFramesBuildThenPlace)
{
    class Cell : public ItemFrameBase {
    public:
        Cell() { autorelease(); }
        int builtKind = 0, builtIndex = 0, layerAtBuild = -2;

    protected:
        void buildNodes(int kind, int index) override
        {
            builtKind = kind;
            builtIndex = index;
            layerAtBuild = getLayerIndex();
            setFrameSprite(addSpriteAt("btn1.png", getLayerIndex(), 0, 0, 0));
            setDimSprite(addSpriteAt("btn2.png", getLayerIndex(), 1, 0, 0));
        }
    };
    Cell* cell = new Cell();
    cell->createOnLayer(21, 2, -1, 30, 60);
    EXPECT_EQ(cell->layerAtBuild, 21);
    EXPECT_EQ(cell->builtKind, 2);
    EXPECT_EQ(cell->builtIndex, -1);
    EXPECT_NEAR(static_cast<GameSprite*>(cell->getFrameSprite())->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(static_cast<GameSprite*>(cell->getDimSprite())->getPositionY(), 60, 1e-3);
    cell->setDimmed(false);
    EXPECT_FALSE(cell->getDimSprite()->isVisible());
    cell->setDimmed(true);
    cell->setCellVisible(false);
    EXPECT_FALSE(cell->getFrameSprite()->isVisible());
    EXPECT_FALSE(cell->getDimSprite()->isVisible());
}

TEST_F(LayoutHelpersTest, DailyQuestFlagsResetToZero)
{
    engine::CCUserDefault* defaults = engine::CCUserDefault::sharedUserDefault();
    defaults->setStringForKey("daily_quest_time", "1700000000");
    defaults->setStringForKey("daily_quest_flag_report_ui", "1");
    defaults->setStringForKey("daily_quest_flag_button_ui", "1");
    ASSERT_TRUE(getDailyQuestReportUiFlag());
    resetDailyQuestFlags();
    EXPECT_EQ(getDailyQuestTime(), 0);
    EXPECT_FALSE(getDailyQuestReportUiFlag());
    EXPECT_FALSE(getDailyQuestButtonUiFlag());
    EXPECT_EQ(defaults->getStringForKey("daily_quest_flag_button_ui"), "0");
}

TEST(LayoutNodeRoutines, RememberedPositionsPartsAndCounters)
{
    RememberedPositionNode* node = RememberedPositionNode::create();
    setPositionAndRememberInts(node, 10, 20);
    setRememberedX(node, 30);
    EXPECT_TRUE(node->getPosition().equals(engine::CCPoint(30, 20)));
    node->setPosition(engine::CCPoint(1, 1));  // a plain move leaves the copy
    setRememberedY(node, 40);
    EXPECT_TRUE(node->getPosition().equals(engine::CCPoint(30, 40)));
    EXPECT_TRUE(node->getRememberedPosition().equals(engine::CCPoint(30, 40)));

    engine::CCNode* a = engine::CCNode::create();
    engine::CCNode* b = engine::CCNode::create();
    engine::CCNode* c = engine::CCNode::create();
    engine::CCNode* d = engine::CCNode::create();
    setVisibleWithParts(NodeWithParts{a, nullptr, b, nullptr}, false);  // a missing third part is skipped
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());

    CompositeWidgetParts panel;
    panel.parts = {a, b};
    panel.extra[0] = c;
    setPartsVisible(panel, true);
    EXPECT_TRUE(a->isVisible() && b->isVisible() && c->isVisible());
    setPartsVisible(panel, false);
    EXPECT_FALSE(a->isVisible() || b->isVisible() || c->isVisible());
    setPartsVisible(panel, true);
    EXPECT_FALSE(c->isVisible());  // showing leaves the extra parts as they are
    setPairVisible(OptionalNodePair{nullptr, d}, false);
    EXPECT_FALSE(d->isVisible());

    d->setContentSize(engine::CCSize(42, 7));
    d->setScale(3.0f);
    EXPECT_FLOAT_EQ(getNodeWidth(d), 42);
    EXPECT_FLOAT_EQ(getNodeWidth(nullptr), 0);

    engine::CCLabelTTF* text = engine::CCLabelTTF::create("", "", 12);
    CountDownCounter counter{2, text};
    for (const char* expected : {"1", "0", "0"}) {
        countDownLabel(counter);
        EXPECT_STREQ(text->getString(), expected);
    }
    CountDownCounter negative{-4, text};
    countDownLabel(negative);
    EXPECT_EQ(negative.value, -4);
    EXPECT_STREQ(text->getString(), "0");
}

TEST(LayoutNodeRoutines, MapTellerTextsAndCacheLookUps)
{
    TextManager* texts = TextManager::shared();
    texts->clearMapTellerTexts();
    texts->getMapTellerTexts()["12"] = "Old keeper";
    EXPECT_EQ(mapTellerText(12), "Old keeper");
    EXPECT_EQ(mapTellerText(13), "MAP_TELLER_13");
    texts->clearMapTellerTexts();

    UICacheTable table;
    EXPECT_EQ(table.getGroupObject("g", "k"), nullptr);
    EXPECT_EQ(table.getCachedLabel("g", "k"), nullptr);
    EXPECT_EQ(table.getCachedObject("g", "k"), nullptr);
    EXPECT_FALSE(table.hasGroup("g"));
    UICache* group = table.getGroup("g", true);
    engine::CCString* first = engine::CCString::create("first");
    engine::CCString* second = engine::CCString::create("second");
    group->replaceObject("k", first);
    group->replaceObject("k", second);
    EXPECT_EQ(table.getCachedObject("g", "k"), second);
    group->setEntry(UICache::kLabels, "k", first);
    group->setEntry(UICache::kNodes, "k", second);
    EXPECT_EQ(group->getStringLabel("k"), first);
    EXPECT_EQ(table.getCachedLabel("g", "k"), first);
    EXPECT_EQ(table.getStringLabel("g", "k"), first);
    EXPECT_EQ(table.getGroupObject("g", "k"), second);
}

} // namespace
