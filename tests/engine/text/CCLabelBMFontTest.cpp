// Bitmap-font labels drawn from a descriptor with CRLF line ends and kerning pairs: glyph
// sprites at hand-computed places and their pixels, wrapping and alignment through the
// label, sprite reuse, the colour cascade, and fonts that cannot be loaded.

#include "engine/label_nodes/CCLabelBMFont.h"

#include "engine/CCArray.h"
#include "engine/label_nodes/CCBMFontConfiguration.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "tests/engine/sprites/SpriteTestFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace spritetest;

namespace {

// lineHeight 20. A: 10x12 at (0,0) of the page, xoffset 1, yoffset 2, advance 11, red.
// V: 12x12 at (10,0), advance 10, green. W: 14x16 at (22,0), advance 12, blue. Space:
// advance 5. Kerning A-V -3, V-A -2.
const char* kFont =
    "info face=\"K\" size=16 padding=0,0,0,0\r\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\r\n"
    "page id=0 file=\"k.png\"\r\n"
    "chars count=4\r\n"
    "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=11 page=0 chnl=15\r\n"
    "char id=86 x=10 y=0 width=12 height=12 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\r\n"
    "char id=87 x=22 y=0 width=14 height=16 xoffset=-1 yoffset=0 xadvance=12 page=0 chnl=15\r\n"
    "char id=32 x=40 y=40 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\r\n"
    "kernings count=2\r\n"
    "kerning first=65 second=86 amount=-3\r\n"
    "kerning first=86 second=65 amount=-2\r\n";

class LabelBMFontTest : public SpriteTest {
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        Pixels page(64, 64);
        page.fill(0, 0, 10, 12, kRed);
        page.fill(10, 0, 12, 12, kGreen);
        page.fill(22, 0, 14, 16, kBlue);
        writePNG("k.png", page);
        writeResource("k.fnt", kFont);
    }
    void TearDown() override
    {
        CCLabelBMFont::purgeCachedData();
        SpriteTest::TearDown();
    }

    static CCSprite* glyph(CCLabelBMFont* label, int tag)
    {
        return dynamic_cast<CCSprite*>(label->getChildByTag(tag));
    }
    static int visibleGlyphs(CCLabelBMFont* label)
    {
        int n = 0;
        for (CCObject* o : *label->getChildren()) n += static_cast<CCNode*>(o)->isVisible();
        return n;
    }
};

void expectAt(CCSprite* s, float x, float y)
{
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->getPositionX(), x);
    EXPECT_FLOAT_EQ(s->getPositionY(), y);
}

TEST_F(LabelBMFontTest, GlyphsSitWhereTheMetricsAndKerningPutThemAndDrawFromThePage)
{
    CCLabelBMFont* label = CCLabelBMFont::create("AV\nA", "k.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "AV\nA");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 18);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 40);
    // See the layout arithmetic's test for the sums; the line feed (tag 2) has no sprite.
    expectAt(glyph(label, 0), 6, 32);
    expectAt(glyph(label, 1), 14, 32);
    EXPECT_EQ(label->getChildByTag(2), nullptr);
    expectAt(glyph(label, 3), 4, 12);
    EXPECT_FLOAT_EQ(glyph(label, 1)->getTextureRect().origin.x, 10);

    // Anchored at its centre, placed at (20, 20): the label's origin is at (11, 0).
    label->setPosition(CCPoint(20, 20));
    const std::vector<uint8_t> frame = render(label);
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 14, 32), kRed, 2));   // first A
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 28, 32), kGreen, 2)); // V
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 15, 12), kRed, 2));   // A of the second line
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 40, 32), kBlack, 0));
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 28, 12), kBlack, 0));
}

TEST_F(LabelBMFontTest, WrappingAndAlignmentRunThroughTheLabel)
{
    // The second A of "A A" would end at 27, 26 beyond the line's start: it moves down.
    CCLabelBMFont* label = CCLabelBMFont::create("A A", "k.fnt", 15);
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "A A") << "the text as set, not as wrapped";
    EXPECT_FLOAT_EQ(label->getContentSize().height, 40) << "two lines";
    expectAt(glyph(label, 0), 6, 32);
    expectAt(glyph(label, 2), 6, 12);

    label->setWidth(0);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 20) << "width 0 does not wrap";

    // Right alignment: the V of "AV" ends at 14 + 6 = 20 and the A below at 4 + 5 = 9; each
    // line moves so that its end meets the label's width.
    CCLabelBMFont* right = CCLabelBMFont::create("AV\nA", "k.fnt", -1, kCCTextAlignmentRight);
    ASSERT_NE(right, nullptr);
    const float width = right->getContentSize().width;
    expectAt(glyph(right, 3), 4 + (width - 9), 12);
    EXPECT_FLOAT_EQ(glyph(right, 1)->getPositionX(), 14 + (width - 20));
    right->setAlignment(kCCTextAlignmentCenter);
    expectAt(glyph(right, 3), 4 + (width / 2 - 9 / 2.f), 12);
}

TEST_F(LabelBMFontTest, UpdatesEndWithForeignChildrenAndSpritesAreReused)
{
    CCLabelBMFont* label = CCLabelBMFont::create("A A A", "k.fnt", 15);
    ASSERT_NE(label, nullptr);
    // A child of the game's own beside the glyphs, with a tag past them.
    CCSprite* extra = CCSprite::create();
    label->addChild(extra, 0, 40);
    label->setWidth(14); // wraps again over a label whose children are not all glyphs
    EXPECT_FLOAT_EQ(label->getContentSize().height, 60);

    const unsigned children = label->getChildrenCount();
    CCSprite* first = glyph(label, 0);
    label->setString("V");
    EXPECT_EQ(label->getChildrenCount(), children) << "old glyph sprites stay, hidden";
    EXPECT_EQ(glyph(label, 0), first) << "and are reused by tag";
    EXPECT_EQ(visibleGlyphs(label), 1) << "every child is hidden first, the game's own too";

    label->setString("\xC3\x28"); // not UTF-8: an empty label that still answers its text
    EXPECT_STREQ(label->getString(), "\xC3\x28");
    EXPECT_EQ(visibleGlyphs(label), 0);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 0);
}

TEST_F(LabelBMFontTest, ColourAndOpacityReachTheGlyphsButAreNotPassedOnAsCascading)
{
    CCLabelBMFont* label = CCLabelBMFont::create("AV", "k.fnt");
    ASSERT_NE(label, nullptr);
    label->setColor(ccColor3B{255, 0, 0});
    label->setOpacity(128);
    EXPECT_EQ(glyph(label, 1)->getDisplayedColor().g, 0);
    EXPECT_EQ(glyph(label, 1)->getDisplayedOpacity(), 128);
    label->setString("AVA");
    EXPECT_EQ(glyph(label, 2)->getDisplayedColor().g, 0) << "new glyphs take the colour too";
    EXPECT_EQ(glyph(label, 2)->getDisplayedOpacity(), 128);

    label->setCascadeColorEnabled(true);
    EXPECT_FALSE(label->isCascadeColorEnabled());
    EXPECT_FALSE(label->isCascadeOpacityEnabled());
    EXPECT_EQ(label->getColor().r, 255);
    EXPECT_EQ(label->getDisplayedOpacity(), 128);

    // "AVA" is 27 x 20; placed at (20, 20) its origin is at (6.5, 10). The red A at half
    // opacity over black draws half red; the green V tinted red has no green left.
    label->setPosition(CCPoint(20, 20));
    const std::vector<uint8_t> frame = render(label);
    EXPECT_TRUE(testsupport::pixelNear(at(frame, 12, 22), RGBA{128, 0, 0, 255}, 3));
    EXPECT_EQ(at(frame, 20, 22).g, 0);
}

TEST_F(LabelBMFontTest, FontsThatCannotBeLoaded)
{
    EXPECT_EQ(CCLabelBMFont::create("A", "missing.fnt"), nullptr);
    CCLabelBMFont* label = CCLabelBMFont::create("A", "k.fnt");
    ASSERT_NE(label, nullptr);
    label->setFntFile("missing.fnt");
    EXPECT_STREQ(label->getFntFile(), "k.fnt") << "the label keeps its font";
    EXPECT_NE(label->getConfiguration(), nullptr);

    CCLabelBMFont* bare = CCLabelBMFont::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getConfiguration(), nullptr);
    bare->setString("AV");
    EXPECT_EQ(bare->getChildrenCount(), 0u);
    bare->setFntFile("k.fnt");
    EXPECT_NE(bare->getConfiguration(), nullptr);
}

TEST_F(LabelBMFontTest, FontsWithoutAUsablePageGiveLabelsThatDrawNothing)
{
    writeResource("empty.png", "");
    const std::string glyphs = "common lineHeight=20 base=16\n"
                               "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=11 page=0\n";
    struct Case {
        const char* what;
        std::string page;
    };
    const Case cases[] = {
        {"no page line", ""},
        {"a missing page", "page id=0 file=\"gone.png\"\n"},
        {"an empty page", "page id=0 file=\"empty.png\"\n"},
        {"a page outside the roots", "page id=0 file=\"../../../../../../../../etc/hostname\"\n"},
    };
    for (const Case& c : cases) {
        writeResource("pageless.fnt", c.page + glyphs);
        testing::internal::CaptureStdout();
        CCLabelBMFont* label = CCLabelBMFont::create("AAA", "pageless.fnt");
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_NE(log.find("its labels draw nothing"), std::string::npos) << c.what << ": " << log;
        EXPECT_EQ(label->getChildrenCount(), 0u) << c.what;
        EXPECT_FLOAT_EQ(label->getContentSize().width, 33) << c.what << ": the text is still laid out";
        label->setString("AA\nA");
        label->setAlignment(kCCTextAlignmentCenter);
        label->setWidth(12);
        label->setColor(ccColor3B{0, 0, 255});
        EXPECT_EQ(label->getChildrenCount(), 0u) << c.what;
        label->setPosition(CCPoint(32, 32));
        EXPECT_EQ(at(render(label), 32, 32), kBlack) << c.what;
        CCLabelBMFont::purgeCachedData();
    }

    // A label that moves to such a font drops the glyphs of its old page.
    writeResource("pageless.fnt", glyphs);
    CCLabelBMFont* label = CCLabelBMFont::create("AVA", "k.fnt");
    ASSERT_NE(label, nullptr);
    label->setPosition(CCPoint(20, 20));
    ASSERT_FALSE(at(render(label), 12, 22) == kBlack);
    label->setFntFile("pageless.fnt");
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_EQ(at(render(label), 12, 22), kBlack);
}

} // namespace
