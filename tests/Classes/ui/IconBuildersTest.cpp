// Reward, list-entry and unit icons and the field map's pad drawn headless and read back: which pieces an icon has by
// type, sizes and tints, the count label, the rarity mark, the unit's master metrics, and the
// cached pieces reused when an icon is drawn again.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/data/RewardFunctions.h"
#include "Classes/data/mst/IconMstList.h"
#include "Classes/map/VirtualPad.h"
#include "Classes/net/UserState.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/IconBuilders.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/unit/UnitMstList.h"

#include "engine/CCArray.h"

#include <cstdlib>
#include <string>
#include <vector>

using spritescreen::SpriteScreenTest;
using testsupport::RGBA;

namespace {

constexpr RGBA kIconGreen{0, 255, 0, 255};
constexpr RGBA kBackBlue{0, 0, 255, 255};
constexpr RGBA kFrameRed{255, 0, 0, 255};
constexpr RGBA kUnitYellow{255, 255, 0, 255};
constexpr RGBA kStarCyan{0, 255, 255, 255};
constexpr int kLayer = 5;

class IconBuildersTest : public SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        runScene();
        clearRewardLookups();
        writeImage("image/ui/item/item_frame_bg.png", 20, 20, kBackBlue);
        writeImage("image/icon/icon_gil.png", 20, 20, kIconGreen);
        writeImage("unit_ills_7.png", 40, 80, kUnitYellow);
        writeBorderSheet("image/ui/item/item_frame", "item_frame_6.png", kFrameRed);
        writeFont(BitmapLabelUtil::getFontName(7), "x0123456789", spritescreen::kWhite);
    }
    void TearDown() override
    {
        setUnitIllustMetricsSource(nullptr);
        setIconRaritySource(nullptr);
        setRecipeImageSource(nullptr);
        IconMstList::shared()->removeAllObjects();
        clearRewardLookups();
        SpriteScreenTest::TearDown();
    }
    // A sheet of one 20 x 20 frame: a border 2 pixels wide in the colour, clear inside.
    void writeBorderSheet(const std::string& base, const std::string& frame, RGBA colour)
    {
        std::vector<unsigned char> pixels(20 * 20 * 4, 0);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (x < 2 || y < 2 || x >= 18 || y >= 18) {
                    unsigned char* p = &pixels[static_cast<size_t>(y * 20 + x) * 4];
                    p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = 255;
                }
        writeImagePixels(base + ".png", 20, 20, pixels);
        writeSheetFrames(base, {{frame, 0, 0, 20, 20}});
    }
    static bool near(RGBA p, int r, int g, int b)
    {
        return std::abs(p.r - r) <= 2 && std::abs(p.g - g) <= 2 && std::abs(p.b - b) <= 2;
    }
};

} // namespace

TEST_F(IconBuildersTest, RewardIconStacksBackgroundIconFrameAndCountAndReusesThemWhenDimmed)
{
    GameSprite* icon = createRewardIcon(1, -1, RewardType::kGil, 5, kLayer, 40, 40, 60, 60, 0, 77, false, false, true,
                                        false);
    ASSERT_NE(icon, nullptr);
    draw();
    EXPECT_TRUE(isColour(pixel(42, 42), kFrameRed)) << "the frame, sized to the box, on top";
    EXPECT_TRUE(isColour(pixel(97, 50), kFrameRed));
    EXPECT_TRUE(isColour(pixel(60, 55), kIconGreen)) << "the icon fills the box inside the frame";
    EXPECT_FALSE(isColour(pixel(101, 60), kFrameRed));
    // "x5" in 8-point glyphs ends at the right edge, its bottom 16 points above the box's bottom.
    EXPECT_TRUE(isColour(pixel(95, 80), spritescreen::kWhite));
    EXPECT_TRUE(isColour(pixel(85, 80), spritescreen::kWhite));
    EXPECT_TRUE(isColour(pixel(86, 88), kIconGreen));
    EXPECT_TRUE(isColour(pixel(80, 80), kIconGreen));
    UICacheTable* table = UICacheTable::shared();
    const std::string group = "itemAllKey:5:1";
    ASSERT_NE(table->getSprite(group, "itemBg:5:1"), nullptr);
    EXPECT_EQ(table->getSprite(group, "itemBg:5:1")->getTag(), 77);
    EXPECT_EQ(table->getSprite(group, "itemIcon:5:1"), icon);
    ASSERT_NE(table->getSprite(group, "itemNum:5:1"), nullptr);
    EXPECT_EQ(static_cast<BitmapLabelEx*>(table->getSprite(group, "itemNum:5:1"))->getString(), "x5");

    // Drawn again for the same owner, dimmed and with another count: the same sprites.
    EXPECT_EQ(createRewardIcon(1, -1, RewardType::kGil, 12, kLayer, 40, 40, 60, 60, 0, -1, true, false, true, false),
              icon);
    EXPECT_EQ(static_cast<BitmapLabelEx*>(table->getSprite(group, "itemNum:5:1"))->getString(), "x12");
    draw();
    EXPECT_TRUE(near(pixel(60, 55), 0, 96, 0));
    EXPECT_TRUE(near(pixel(42, 42), 96, 0, 0));
}

TEST_F(IconBuildersTest, RewardIconPiecesByType)
{
    // A unit: only its picture, sized to the box; no background, frame or count below 0.
    createRewardIcon(2, 7, RewardType::kUnit, -1, kLayer, 10, 10, 40, 40, 0, -1, false, false, true, false);
    // A beast whose master record has no icon: background and frame, nothing inside.
    setRewardMstLookup(RewardType::kBeast, [](int) { return RewardMstRecord::create("beast", 0); });
    EXPECT_EQ(createRewardIcon(3, 4, RewardType::kBeast, -1, kLayer, 100, 10, 40, 40, 0, -1, false, false, true, false),
              nullptr);
    // With the icon path in the key, the icon is cached per path; a rarity source draws the mark.
    writeImage("image/ui/item/item_raritystar.png", 20, 20, kStarCyan);
    writeFont(BitmapLabelUtil::getFontName(31), "0123456789", spritescreen::kWhite);
    setIconRaritySource([](int, int type) { return type == RewardType::kGil ? 3 : 0; });
    createRewardIcon(4, -1, RewardType::kGil, -1, kLayer, 200, 10, 40, 40, 0, -1, false, true, true, true);
    draw();

    UICacheTable* table = UICacheTable::shared();
    EXPECT_TRUE(isColour(pixel(12, 12), kUnitYellow));
    EXPECT_TRUE(isColour(pixel(48, 48), kUnitYellow));
    EXPECT_EQ(table->getSprite("itemAllKey:5:2", "itemBg:5:2"), nullptr);
    EXPECT_EQ(table->getSprite("itemAllKey:5:2", "itemFrame:5:2"), nullptr);
    EXPECT_EQ(table->getSprite("itemAllKey:5:2", "itemNum:5:2"), nullptr);

    EXPECT_TRUE(isColour(pixel(101, 11), kFrameRed));
    EXPECT_TRUE(isColour(pixel(120, 30), kBackBlue));
    EXPECT_EQ(table->getSprite("itemAllKey:5:3", "itemIcon:5:3"), nullptr);

    EXPECT_NE(table->getSprite("itemAllKey:5:4", "itemIcon:5:4:image/icon/icon_gil.png"), nullptr);
    // The star centred 12 points in from the top-right corner, its number on it.
    EXPECT_TRUE(isColour(pixel(220, 30), kStarCyan));
    EXPECT_TRUE(isColour(pixel(228, 22), spritescreen::kWhite));
    ASSERT_NE(table->getSprite("itemAllKey:5:4", "itemRarityNum:5:4"), nullptr);
    EXPECT_EQ(static_cast<BitmapLabelEx*>(table->getSprite("itemAllKey:5:4", "itemRarityNum:5:4"))->getString(), "3");
}

TEST_F(IconBuildersTest, UnitIllustrationStandsOnTheBoxBottomAndFollowsItsMasterMetrics)
{
    GameSprite* plain = createUnitIllustSprite(7, kLayer, 0, 100, 200, 100, 100, 0.5f);
    ASSERT_NE(plain, nullptr);
    draw();
    // Natural 40 x 80, bottom centre on (150, 300).
    EXPECT_TRUE(isColour(pixel(131, 222), kUnitYellow));
    EXPECT_TRUE(isColour(pixel(168, 298), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(150, 302), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(172, 260), kUnitYellow));
    plain->removeFromParentAndCleanup(true);

    setUnitIllustMetricsSource([](int unitId, float& scale, float& dx, float& dy) {
        if (unitId != 7)
            return false;
        scale = 2.0f;
        dx = 8.0f;
        dy = -12.0f;
        return true;
    });
    // Size 0.75 at scale 2: 60 x 120, moved by 0.375 x (8, -12) = (3, -4.5).
    GameSprite* fitted = createUnitIllustSprite(7, kLayer, 0, 100, 200, 100, 100, 0.75f);
    ASSERT_NE(fitted, nullptr);
    draw();
    EXPECT_TRUE(isColour(pixel(124, 177), kUnitYellow));
    EXPECT_TRUE(isColour(pixel(182, 294), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(120, 250), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(186, 250), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(150, 298), kUnitYellow));
}

TEST_F(IconBuildersTest, UnitMastersGiveTheIllustrationMetrics)
{
    UnitMstList::installIllustMetricsSource();
    UnitMst* record = UnitMst::create(7, "Rover", 3);
    record->setIllustMetrics(2.0f, 8.0f, -12.0f);
    UnitMstList::shared()->add(record);
    // As with the same metrics given directly: 60 x 120, moved by (3, -4.5).
    ASSERT_NE(createUnitIllustSprite(7, kLayer, 0, 100, 200, 100, 100, 0.75f), nullptr);
    draw();
    EXPECT_TRUE(isColour(pixel(124, 177), kUnitYellow));
    EXPECT_TRUE(isColour(pixel(182, 294), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(120, 250), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(150, 298), kUnitYellow));
    UnitMstList::shared()->clear();

    // A unit without a master record keeps its natural 40 x 80.
    writeImage("unit_ills_8.png", 40, 80, kUnitYellow);
    GameSprite* plain = createUnitIllustSprite(8, kLayer, 0, 300, 200, 100, 100, 0.75f);
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->getBoundingBox().size.width, 40.0f);
}

TEST_F(IconBuildersTest, UnitIllustrationStandsOnItsPlateAndIsReusedFromTheCache)
{
    UnitMstList::installIllustMetricsSource();
    UnitMst* record = UnitMst::create(7, "Rover", 3);
    record->setIllustMetrics(2.0f, 8.0f, -12.0f);
    UnitMstList::shared()->add(record);
    // A 20 x 20 plate with its top-left corner at (200, 400): its centre is (210, 410).
    engine::CCNode* plate = addSprite(GameLayer::shared()->getLayer(kLayer), "item_frame_6.png", 1,
                                      engine::CCPoint(0, 1), 200, 400);
    ASSERT_NE(plate, nullptr);

    GameSprite* unit = addUnitIllustSprite(plate, 7, kLayer, 4, "7", 1);
    ASSERT_NE(unit, nullptr);
    // Size 0.5 at scale 2: 40 x 80 (the texture's own), moved by 0.25 x (8, -12) = (2, -3):
    // the feet at (212, 407), the picture over x 192..232 and y 327..407.
    draw();
    EXPECT_TRUE(isColour(pixel(194, 330), kUnitYellow));
    EXPECT_TRUE(isColour(pixel(230, 405), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(212, 409), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(189, 380), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(212, 324), kUnitYellow));

    // Drawn again (even after it left its batch) the cached sprite comes back; other key parts
    // get their own picture.
    engine::CCNode* batch = unit->getParent();
    ASSERT_NE(batch, nullptr);
    unit->removeFromParentAndCleanup(false);
    EXPECT_EQ(addUnitIllustSprite(plate, 7, kLayer, 4, "7", 1), unit);
    EXPECT_EQ(unit->getParent(), batch);
    EXPECT_EQ(UICacheTable::shared()->getNode("unitillsSprite:4", "unitillsSprite7:5:4:1"), unit);
    EXPECT_NE(addUnitIllustSprite(plate, 7, kLayer, 4, "7", 2), unit);

    // No plate, a name reaching outside the resources or a missing image: nothing.
    EXPECT_EQ(addUnitIllustSprite(nullptr, 7, kLayer, 4, "7", 1), nullptr);
    EXPECT_EQ(addUnitIllustSprite(plate, 7, kLayer, 4, "../7", 1), nullptr);
    EXPECT_EQ(addUnitIllustSprite(plate, 9, kLayer, 4, "9", 1), nullptr);
    UnitMstList::shared()->clear();
}

TEST_F(IconBuildersTest, UnitIllustIconUsesItsBoxAndMovesWithTheLayoutFlag)
{
    // Natural 40 x 80 in the 112 x 112 box at (100, 200): bottom centre on (156, 312).
    GameSprite* plain = createUnitIllustIcon(kLayer, 7, 0, 100, 200);
    ASSERT_NE(plain, nullptr);
    draw();
    EXPECT_TRUE(isColour(pixel(156, 236), kUnitYellow));
    EXPECT_TRUE(isColour(pixel(172, 308), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(156, 316), kUnitYellow));
    plain->removeFromParentAndCleanup(true);

    // The box moved to (46, 130): bottom centre on (102, 242).
    UserState::shared()->setIllustLayoutFlag(true);
    GameSprite* moved = createUnitIllustIcon(kLayer, 7, 0, 100, 200);
    UserState::shared()->setIllustLayoutFlag(false);
    ASSERT_NE(moved, nullptr);
    draw();
    EXPECT_TRUE(isColour(pixel(102, 166), kUnitYellow));
    EXPECT_TRUE(isColour(pixel(118, 238), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(102, 246), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(156, 300), kUnitYellow));
}

TEST_F(IconBuildersTest, ListEntryIconsByKind)
{
    writeSheet("image/ui/dictionary/dictionary", 20, 20, spritescreen::kWhite, {{"dic_unknown.png", 0, 0, 20, 20}});
    writeBorderSheet("image/ui/beast/summon", "summon_frame.png", kStarCyan);
    setRewardMstLookup(RewardType::kBeast, [](int) {
        RewardMstRecord* record = RewardMstRecord::create("beast", 0);
        record->setIconPath("image/icon/icon_gil.png");
        return record;
    });
    engine::CCArray* nodes = engine::CCArray::create();
    // An undiscovered entry: background, the unknown image and the frame.
    EXPECT_EQ(createItemIcon(0, 1, kLayer, 0, 1, nodes, 9, true, 10, 10, 40, 40), nullptr);
    EXPECT_EQ(nodes->count(), 3u);
    // A beast: its icon in the summon frame.
    GameSprite* beast = createItemIcon(RewardType::kBeast, 3, kLayer, 0, 2, nodes, 9, true, 100, 10, 40, 40);
    ASSERT_NE(beast, nullptr);
    EXPECT_EQ(beast->getTag(), 9);
    EXPECT_EQ(nodes->count(), 6u);
    // A unit: its picture at size 0.5 and nothing else.
    GameSprite* unit = createItemIcon(RewardType::kUnit, 7, kLayer, 0, 3, nodes, 0, true, 200, 10, 40, 80);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(nodes->count(), 7u);
    EXPECT_EQ(nodes->lastObject(), unit);
    draw();
    EXPECT_TRUE(isColour(pixel(11, 11), kFrameRed)) << "the frame over the unknown image";
    EXPECT_TRUE(isColour(pixel(30, 30), spritescreen::kWhite)) << "the unknown image over the background";
    EXPECT_TRUE(isColour(pixel(101, 11), kStarCyan));
    EXPECT_TRUE(isColour(pixel(120, 30), kIconGreen));
    EXPECT_TRUE(isColour(pixel(220, 85), kUnitYellow));
    EXPECT_FALSE(isColour(pixel(202, 12), kBackBlue));

    // The same list entry again: the cached pieces, not new ones.
    engine::CCArray* again = engine::CCArray::create();
    EXPECT_EQ(createItemIcon(RewardType::kBeast, 3, kLayer, 0, 2, again, 9, true, 100, 10, 40, 40), beast);
    ASSERT_EQ(again->count(), 3u);
    EXPECT_EQ(again->objectAtIndex(0), nodes->objectAtIndex(3));
    EXPECT_EQ(again->objectAtIndex(2), nodes->objectAtIndex(5));
}

TEST_F(IconBuildersTest, RecipeEntryShowsTheBookImageBehindTheSilhouetteOfItsProduct)
{
    constexpr RGBA kScrollMagenta{255, 0, 255, 255};
    writeImage("recipe_item.png", 20, 20, kScrollMagenta);
    // Book 12 crafts item 1, whose icon is the green image.
    IconMstList::shared()->setObject(engine::CCString::create("image/icon/icon_gil.png"), 5);
    setRewardMstLookup(RewardType::kItem,
                       [](int id) { return id == 1 ? RewardMstRecord::create("Stone", 5) : nullptr; });
    setRewardMstLookup(RewardType::kRecipe, [](int id) -> RewardMstRecord* {
        if (id != 12) return nullptr;
        RewardMstRecord* book = RewardMstRecord::create("Notes", 0);
        book->setRecipeIds({40});
        return book;
    });
    setRecipeResultLookup([](int recipeId, int& type, int& id) {
        type = RewardType::kItem, id = 1;
        return recipeId == 40;
    });

    // Without an image source the entry is the silhouette alone.
    engine::CCArray* plain = engine::CCArray::create();
    ASSERT_NE(createItemIcon(RewardType::kRecipe, 12, kLayer, 0, 1, plain, 0, false, 200, 10, 100, 100), nullptr);
    EXPECT_EQ(plain->count(), 1u);

    std::vector<int> asked;
    setRecipeImageSource([&asked](int bookId) {
        asked.push_back(bookId);
        return std::string("recipe_item.png");
    });
    engine::CCArray* nodes = engine::CCArray::create();
    GameSprite* icon = createItemIcon(RewardType::kRecipe, 12, kLayer, 0, 2, nodes, 0, false, 10, 10, 100, 100);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(asked, std::vector<int>{12});
    ASSERT_EQ(nodes->count(), 2u);
    EXPECT_EQ(nodes->objectAtIndex(1), icon);
    EXPECT_LT(static_cast<engine::CCNode*>(nodes->objectAtIndex(0))->getParent()->getZOrder(),
              icon->getParent()->getZOrder());
    draw();
    // The image fills the box; the black silhouette covers the middle 80 %.
    EXPECT_TRUE(isColour(pixel(12, 12), kScrollMagenta));
    EXPECT_TRUE(isColour(pixel(107, 107), kScrollMagenta));
    EXPECT_TRUE(isColour(pixel(60, 60), RGBA{0, 0, 0, 255}));
    EXPECT_TRUE(isColour(pixel(22, 22), RGBA{0, 0, 0, 255}));
    EXPECT_FALSE(isColour(pixel(112, 60), kScrollMagenta));
    EXPECT_FALSE(isColour(pixel(202, 12), kScrollMagenta));

    // Drawn again: the cached image, not a second one.
    engine::CCArray* again = engine::CCArray::create();
    createItemIcon(RewardType::kRecipe, 12, kLayer, 0, 2, again, 0, false, 10, 10, 100, 100);
    ASSERT_EQ(again->count(), 2u);
    EXPECT_EQ(again->objectAtIndex(0), nodes->objectAtIndex(0));
}

TEST_F(IconBuildersTest, VirtualPadCentresBothImagesOnItsPointAndKindOneTakesTheTag)
{
    writeImage("pad_base.png", 40, 40, kBackBlue);
    writeImage("pad_stick.png", 10, 10, kIconGreen);
    engine::CCSprite* base = GameSprite::createWithTexture(loadUiTexture("pad_base.png"));
    engine::CCSprite* stick = GameSprite::createWithTexture(loadUiTexture("pad_stick.png"));
    engine::CCObject* owner = engine::CCArray::create();
    EXPECT_EQ(createVirtualPad(owner, nullptr, base, 9, 1, 0, 0, 0, 0, 0, 0), nullptr);
    VirtualPad* pad = createVirtualPad(owner, stick, base, 9, 1, 100, 300, 42, 60, 20, -1);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->getOwner(), owner);
    EXPECT_EQ(pad->getKind(), 1);
    EXPECT_EQ(pad->getPadTag(), 42);
    EXPECT_EQ(pad->getSize1(), 60);
    EXPECT_EQ(pad->getSize2(), 20);
    EXPECT_EQ(base->getTag(), 42);
    EXPECT_TRUE(pad->getCentre().equals(engine::CCPoint(100, 300)));
    EXPECT_TRUE(pad->getOrigin().equals(engine::CCPoint(100, 300)));
    EXPECT_EQ(base->getParent(), GameLayer::shared()->getLayer(9));
    EXPECT_EQ(base->getZOrder(), 0);
    draw();
    EXPECT_TRUE(isColour(pixel(100, 300), kIconGreen)) << "the stick over the base's centre";
    EXPECT_TRUE(isColour(pixel(83, 283), kBackBlue));
    EXPECT_TRUE(isColour(pixel(117, 317), kBackBlue));
    EXPECT_FALSE(isColour(pixel(122, 300), kBackBlue));

    // Another kind leaves the tag and points alone and goes at the z-order given.
    engine::CCSprite* base2 = GameSprite::createWithTexture(loadUiTexture("pad_base.png"));
    engine::CCSprite* stick2 = GameSprite::createWithTexture(loadUiTexture("pad_stick.png"));
    VirtualPad* other = createVirtualPad(owner, stick2, base2, 9, 2, 200, 100, 43, 0, 0, 6);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(base2->getTag(), 43);
    EXPECT_TRUE(other->getCentre().equals(engine::CCPoint(0, 0)));
    EXPECT_EQ(stick2->getZOrder(), 6);
}
