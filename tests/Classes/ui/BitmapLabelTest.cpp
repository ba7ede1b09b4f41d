// Bitmap-font numbers: glyph tables, the count label's cap, missing glyphs, anchors read back
// from pixels, one draw call per shared batch, glyphs that follow actions, and SD fonts in HD.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/ui/BitmapLabel.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/FontInfo.h"
#include "Classes/ui/FontInfoList.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerNodeBuilders.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include "tests/support/GLCallCounter.h"

using engine::CCPoint;
using spritescreen::SpriteScreenTest;

namespace {

constexpr int kWhiteFont = 12;  // "font/common_num18"

class BitmapLabelTest : public SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        writeFont("font/common_num18", "0123456789%", spritescreen::kWhite);
        runScene();
    }
    static GameSprite* glyph(BitmapLabelEx* label, unsigned int i)
    {
        return static_cast<GameSprite*>(label->getGlyphs()->objectAtIndex(i));
    }
    static int drawCalls()
    {
        return testsupport::GLCallCounter::count("glDrawElements") + testsupport::GLCallCounter::count("glDrawArrays");
    }
};

} // namespace

TEST(FontInfoListTest, GlyphLinesReplaceEarlierOnesAndIncompleteOnesAreSkipped)
{
    engine::CCPoolManager::sharedPoolManager()->push();
    FontInfoList* list = FontInfoList::create("font/test.fnt");
    const std::string text =
        "info face=\"test\"\n"
        "char id=49 x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 letter=\"1\"\n"
        "char id=49 x=16 y=2 width=7 height=9 xoffset=1 yoffset=-2 xadvance=9 letter=\"1\"\n"
        "char id=50 x=8 y=0 width=8 height=10 xoffset=0 xadvance=8 letter=\"2\"\n"
        "char id=51 x=8 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 letter=\n"
        "char id=52 x=24.5 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 letter=\"4\"";
    EXPECT_EQ(list->parse(text), 3);
    EXPECT_EQ(list->getGlyphs()->count(), 2u);
    FontInfo* one = list->getGlyph("1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->x, 16.0f);
    EXPECT_EQ(one->yOffset, -2.0f);
    EXPECT_EQ(one->xAdvance, 9.0f);
    EXPECT_EQ(list->getGlyph("2"), nullptr);
    ASSERT_NE(list->getGlyph("4"), nullptr) << "the last line needs no line feed";
    EXPECT_EQ(list->getGlyph("4")->x, 24.5f);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

TEST(FontInfoListTest, AGlyphWhoseLetterIsANulByteIsRefused)
{
    engine::CCPoolManager::sharedPoolManager()->push();
    FontInfoList* list = FontInfoList::create("font/test.fnt");
    const std::string line = "char id=0 x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 letter=\"";
    EXPECT_EQ(list->parse(line + std::string(1, '\0') + "\"\n" + line + "7\""), 1);
    EXPECT_EQ(list->getGlyphs()->count(), 1u);
    EXPECT_EQ(list->getGlyph(""), nullptr);
    EXPECT_NE(list->getGlyph("7"), nullptr);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

TEST(FontInfoListTest, ValuesThatAreNotFiniteOrOutOfRangeRefuseTheLine)
{
    engine::CCPoolManager::sharedPoolManager()->push();
    const char* const refused[] = {
        "x=nan y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8",
        "x=0 y=inf width=8 height=10 xoffset=0 yoffset=0 xadvance=8",
        "x=0 y=0 width=1e30 height=10 xoffset=0 yoffset=0 xadvance=8",
        "x=0 y=0 width=8 height=-10 xoffset=0 yoffset=0 xadvance=8",
        "x=-1 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8",
        "x=0 y=0 width=8 height=10 xoffset=-1e9 yoffset=0 xadvance=8",
        "x=0 y=0 width=8 height=10 xoffset=0 yoffset=-nan xadvance=8",
        "x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=16385",
    };
    for (const char* values : refused) {
        FontInfoList* list = FontInfoList::create("font/test.fnt");
        EXPECT_EQ(list->parse(std::string("char id=55 ") + values + " letter=\"7\""), 0) << values;
        EXPECT_EQ(list->getGlyph("7"), nullptr) << values;
    }
    // The edges of the span are taken.
    FontInfoList* list = FontInfoList::create("font/test.fnt");
    EXPECT_EQ(list->parse("char x=16384 y=0 width=0 height=16384 xoffset=-16384 yoffset=16384 xadvance=-3 "
                          "letter=\"7\""),
              1);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

TEST_F(BitmapLabelTest, CountLabelCapsAt99AndReusesItsCachedLabel)
{
    BitmapLabelEx* capped = createCountLabel(kWhiteFont, 5, 100, 100, 150, 0, "", "");
    ASSERT_NE(capped, nullptr);
    EXPECT_EQ(capped->getString(), "99");
    EXPECT_EQ(capped->getGlyphs()->count(), 2u);
    EXPECT_EQ(capped->getPositionX(), 99.0f);
    EXPECT_EQ(capped->getPositionY(), 97.0f);
    EXPECT_EQ(createCountLabel(kWhiteFont, 5, 100, 100, 7, 0, "", "")->getString(), "7");

    BitmapLabelEx* cached = createCountLabel(kWhiteFont, 5, 10, 10, 150, 0, "list", "count");
    EXPECT_EQ(createCountLabel(kWhiteFont, 5, 20, 20, 3, 0, "list", "count"), cached);
    EXPECT_EQ(cached->getString(), "99") << "a cached label keeps its number";
    EXPECT_EQ(cached->getPositionX(), 19.0f);

    for (int invalid : {-1, 38})
        EXPECT_EQ(createNumberLabel(invalid, 5, "1", CCPoint(0, 1), 0, 0, 0, 1), nullptr) << invalid;
}

TEST_F(BitmapLabelTest, CharacterWithoutGlyphGetsNoSpriteAndNoAdvance)
{
    BitmapLabelEx* label = createNumberLabel(kWhiteFont, 5, "9x9", CCPoint(0, 1), 0, 50, 60, 1);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->getGlyphs()->count(), 2u);
    ASSERT_EQ(label->getGlyphInfos()->count(), 2u);
    EXPECT_EQ(static_cast<FontInfo*>(label->getGlyphInfos()->objectAtIndex(1))->character, "9");
    EXPECT_EQ(glyph(label, 0)->getLayoutX(), 54.0f);
    EXPECT_EQ(glyph(label, 1)->getLayoutX(), 62.0f);
    EXPECT_EQ(label->getTextWidth(), 16.0f);

    label->setString("");
    EXPECT_EQ(label->getGlyphs()->count(), 0u);
    EXPECT_EQ(label->getGlyphInfos()->count(), 0u);
    EXPECT_EQ(label->getBatchNode()->getChildrenCount(), 0u);
}

TEST_F(BitmapLabelTest, AnchorsPlaceTheTextAgainstItsPointInPixels)
{
    createNumberLabel(kWhiteFont, 5, "12", CCPoint(1, 0.5f), 0, 200, 100, 1);
    createNumberLabel(kWhiteFont, 5, "34", CCPoint(0.5f, 0.5f), 0, 100, 100, 1);
    createNumberLabel(kWhiteFont, 5, "56", CCPoint(0, 0), 0, 20, 200, 1);
    draw();
    auto white = [this](int x, int y) { return isColour(pixel(x, y), spritescreen::kWhite); };
    // Right-anchored: ends at x.
    EXPECT_TRUE(white(184, 100));
    EXPECT_TRUE(white(199, 100));
    EXPECT_FALSE(white(200, 100));
    EXPECT_FALSE(white(183, 100));
    // Centred on x.
    EXPECT_TRUE(white(92, 100));
    EXPECT_TRUE(white(107, 100));
    EXPECT_FALSE(white(91, 100));
    EXPECT_FALSE(white(108, 100));
    // Bottom-left anchored: stands on y.
    EXPECT_TRUE(white(20, 199));
    EXPECT_TRUE(white(20, 190));
    EXPECT_FALSE(white(20, 200));
    EXPECT_FALSE(white(20, 189));
}

TEST_F(BitmapLabelTest, LabelsOfOneFontLayerAndZOrderShareOneDrawCall)
{
    testsupport::GLCallCounter::reset();
    draw();
    int base = drawCalls();

    BitmapLabelEx* a = createNumberLabel(kWhiteFont, 5, "12", CCPoint(0, 1), 3, 10, 10, 1);
    BitmapLabelEx* b = createNumberLabel(kWhiteFont, 5, "345", CCPoint(0, 1), 3, 10, 40, 1);
    BitmapLabelEx* c = createNumberLabel(kWhiteFont, 5, "6", CCPoint(0, 1), 3, 10, 70, 1);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->getBatchNode(), b->getBatchNode());
    EXPECT_EQ(a->getBatchNode(), c->getBatchNode());
    EXPECT_EQ(BitmapLabelUtil::getBatchNode(kWhiteFont, 5, 3, 0), a->getBatchNode());
    testsupport::GLCallCounter::reset();
    draw();
    EXPECT_EQ(drawCalls(), base + 1);

    BitmapLabelEx* other = createNumberLabel(kWhiteFont, 5, "7", CCPoint(0, 1), 4, 10, 100, 1);
    EXPECT_NE(other->getBatchNode(), a->getBatchNode());
    testsupport::GLCallCounter::reset();
    draw();
    EXPECT_EQ(drawCalls(), base + 2);
}

TEST_F(BitmapLabelTest, ActionRescalesTheGlyphsEveryFrameAndOnceMoreAfterItEnds)
{
    BitmapLabelEx* label = createNumberLabel(kWhiteFont, 5, "12", CCPoint(0, 1), 0, 50, 50, 1);
    GameLayer::shared()->addChildToLayer(5, 0, label);
    label->runAction(engine::CCScaleTo::create(10.0f, 2.0f));
    for (int frame = 0; frame < 4; ++frame) {
        frames(60);
        visitScene();
        float scale = label->getScaleX();
        EXPECT_EQ(glyph(label, 0)->getScaleX(), scale) << frame;
        EXPECT_NEAR(glyph(label, 1)->getLayoutX() - glyph(label, 0)->getLayoutX(), 8.0f * scale, 0.001f) << frame;
    }
    EXPECT_GT(label->getScaleX(), 1.0f);
    EXPECT_LT(label->getScaleX(), 2.0f);
    frames(60 * 7);
    visitScene();
    EXPECT_EQ(label->getScaleX(), 2.0f);
    EXPECT_EQ(glyph(label, 1)->getScaleX(), 2.0f);
    EXPECT_NEAR(glyph(label, 1)->getLayoutX() - glyph(label, 0)->getLayoutX(), 16.0f, 0.001f);
}

TEST_F(BitmapLabelTest, SdFontTextureInHdScalesItsGlyphs)
{
    writeFont("font/common_num20", "12", spritescreen::kWhite);
    writeImage("font/common_num20_HD.png", 16, 10, spritescreen::kWhite);
    setHD(true);
    BitmapLabelEx* sd = createNumberLabel(kWhiteFont, 5, "1", CCPoint(0, 1), 0, 0, 0, 1);
    BitmapLabelEx* hd = createNumberLabel(15, 5, "1", CCPoint(0, 1), 0, 0, 0, 1);
    ASSERT_TRUE(sd && hd);
    EXPECT_FLOAT_EQ(glyph(sd, 0)->getScaleMultiplier(), 1.9999875f);
    EXPECT_FLOAT_EQ(glyph(hd, 0)->getScaleMultiplier(), 1.0f);
    EXPECT_EQ(BitmapLabelUtil::makeBatchNodeKey(15, 5, 0), "BitmapLabelUtil_15_5_0_HD");
}

TEST_F(BitmapLabelTest, LayoutBitmapLabelTakesDesignPositionsAndRecordsItsFirstDraw)
{
    // The engine label reads its description and page from the resource folder.
    std::filesystem::create_directories(res.file("font"));
    res.write("font/layout.fnt", "info face=\"layout\" size=10\ncommon lineHeight=10 base=8 scaleW=16 scaleH=10 "
                                 "pages=1\npage id=0 file=\"layout.png\"\nchars count=1\n" +
                                     testsupport::fontGlyphLine('1', 0, 8, 10, 8) + "\n");
    std::vector<unsigned char> white(16 * 10 * 4, 255);
    engine::ImageToWrite page;
    page.pixels = white.data();
    page.width = 16;
    page.height = 10;
    ASSERT_TRUE(engine::writePNGFile(res.file("font/layout.png").c_str(), page, true));

    BitmapLabel* label = BitmapLabel::create("11", "font/layout.fnt");
    ASSERT_NE(label, nullptr);
    label->setPosition(40, 100);
    EXPECT_TRUE(label->getPosition().equals(CCPoint(40, layertest::kScreenHeight - 100)));
    GameLayer::shared()->addChildToLayer(5, 0, label);
    EXPECT_FALSE(label->isDrawn());
    draw();
    EXPECT_TRUE(label->isDrawn());
}

// The slide keeps the text whole: every glyph ends where a label placed at the target draws it.
TEST_F(BitmapLabelTest, SlideInFromTheRightBringsEveryGlyphToItsOwnPlace)
{
    BitmapLabelEx* still = createNumberLabel(kWhiteFont, 5, "12", CCPoint(0, 1), 0, 50, 50, 1);
    BitmapLabelEx* sliding = createNumberLabel(kWhiteFont, 5, "12", CCPoint(0, 1), 0, 50, 90, 1);
    GameLayer::shared()->addChildToLayer(5, 0, still);
    GameLayer::shared()->addChildToLayer(5, 0, sliding);
    auto* holder = new LabelSlideHolder();
    EXPECT_EQ(slideInLabelFromRight(holder, sliding, 50, 50), 2);
    EXPECT_TRUE(holder->sliding);
    EXPECT_EQ(holder->targetX, 50.0f);
    EXPECT_EQ(holder->targetY, 50.0f);
    EXPECT_GT(glyph(sliding, 0)->getPositionX(), glyph(still, 0)->getPositionX() + 300.0f);
    frames(60);
    for (unsigned int i = 0; i < 2; ++i) {
        EXPECT_NEAR(glyph(sliding, i)->getPositionX(), glyph(still, i)->getPositionX(), 0.01f) << i;
        EXPECT_NEAR(glyph(sliding, i)->getPositionY(), glyph(still, i)->getPositionY(), 0.01f) << i;
    }
    EXPECT_FALSE(holder->sliding);
    holder->release();
}
