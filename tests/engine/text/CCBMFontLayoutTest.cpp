// Bitmap-font label arithmetic: glyph positions hand-computed from a small descriptor with
// CRLF line ends and kerning pairs, wrapping at spaces and anywhere, and line alignment.

#include "engine/label_nodes/CCBMFontLayout.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/label_nodes/CCBMFontConfiguration.h"
#include "engine/support/ccUTF8.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// lineHeight 20. A: 10x12 at (0,0), xoffset 1, yoffset 2, advance 11. V: 12x12 at (10,0),
// advance 10. W: 14x16, xoffset -1, advance 12 (wider than its advance). Kerning A-V -3,
// V-A -2.
const char* kKernedFont =
    "info face=\"K\" size=16 padding=0,0,0,0\r\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\r\n"
    "page id=0 file=\"k.png\"\r\n"
    "chars count=4\r\n"
    "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=11 page=0 chnl=15\r\n"
    "char id=86 x=10 y=0 width=12 height=12 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\r\n"
    "char id=87 x=22 y=0 width=14 height=16 xoffset=-1 yoffset=0 xadvance=12 page=0 chnl=15\r\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\r\n"
    "kernings count=2\r\n"
    "kerning first=65 second=86 amount=-3\r\n"
    "kerning first=86 second=65 amount=-2\r\n";

std::vector<unsigned short> utf16(const char* text)
{
    std::unique_ptr<unsigned short[]> units(cc_utf8_to_utf16(text));
    return cc_utf16_vec_from_utf16_str(units.get());
}

std::string utf8(const std::vector<unsigned short>& units)
{
    std::string out;
    for (unsigned short u : units) out += char(u); // the tests use ASCII only
    return out;
}

class BMFontLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCPoolManager::sharedPoolManager()->push();
        font = CCBMFontConfiguration::create(dir.write("k.fnt", kKernedFont).c_str());
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::purgePoolManager();
    }

    BMFontLayout layout(const char* text, float csf = 1.f, CCPoint offset = CCPoint())
    {
        const std::vector<unsigned short> units = utf16(text);
        std::vector<unsigned short> z(units);
        z.push_back(0);
        return layoutBMFontText(*font, z.data(), csf, offset);
    }

    testsupport::TempDir dir;
    CCBMFontConfiguration* font = nullptr;
};

struct Placed {
    int index;
    float x, y;
};

void expectPlacements(const BMFontLayout& l, const std::vector<Placed>& want)
{
    ASSERT_EQ(l.glyphs.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(l.glyphs[k].index, want[k].index) << k;
        EXPECT_FLOAT_EQ(l.glyphs[k].position.x, want[k].x) << k;
        EXPECT_FLOAT_EQ(l.glyphs[k].position.y, want[k].y) << k;
    }
}

TEST_F(BMFontLayoutTest, GlyphsFollowMetricsAndKerningAcrossALineFeed)
{
    // Two lines: the pen starts at y 20. A: x 0+1+5 = 6, y 20+(20-2)-6 = 32. V: kerning -3,
    // x -3+11+0+6 = 14. After the line feed the pen is at (0, 0) but the previous glyph is
    // still V, so A takes the V-A kerning: x -2+0+1+5 = 4, y 0+18-6 = 12.
    const BMFontLayout l = layout("AV\nA");
    expectPlacements(l, {{0, 6, 32}, {1, 14, 32}, {3, 4, 12}});
    EXPECT_FLOAT_EQ(l.size.width, 18) << "the longest pen run, 11-3+10";
    EXPECT_FLOAT_EQ(l.size.height, 40);
    EXPECT_FLOAT_EQ(l.glyphs[1].rect.origin.x, 10);
    EXPECT_FLOAT_EQ(l.glyphs[1].rect.size.width, 12);
}

TEST_F(BMFontLayoutTest, LineCountSizeAndSkippedCodes)
{
    // A final line feed adds no line.
    EXPECT_FLOAT_EQ(layout("A\n").size.height, 20);
    // A code the font lacks gets no glyph, no advance, and leaves the kerning partner alone:
    // A after "Ax" is kerned against A (nothing), V after "Ax" against A (-3).
    expectPlacements(layout("AxV"), {{0, 6, 12}, {2, 14, 12}});
    // The last glyph wider than its advance widens the label: 12 + 14 - 12.
    EXPECT_FLOAT_EQ(layout("W").size.width, 14);
    EXPECT_FLOAT_EQ(layout("AW").size.width, 11 + 12 + 14 - 12);
    // Nothing laid out: zero width, yet the line's height.
    EXPECT_FLOAT_EQ(layout("xyz").size.width, 0);
    EXPECT_FLOAT_EQ(layout("xyz").size.height, 20);
    EXPECT_EQ(layout("").size.height, 0);
}

TEST_F(BMFontLayoutTest, TheLargestMetricsOverALongTextStayExact)
{
    // Line height, advance and kerning at their bounds: 70,000 lines of 32,767 points pass
    // 2^31, as do 70,000 glyphs of advance plus kerning 65,534.
    const CCBMFontConfiguration* big = CCBMFontConfiguration::create(
        dir.write("big.fnt", "common lineHeight=999999999999\n"
                             "char id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=99999999\n"
                             "kerning first=65 second=65 amount=99999999999\n")
            .c_str());
    ASSERT_NE(big, nullptr);
    std::vector<unsigned short> lines(70000, 10);
    lines.push_back('A');
    lines.push_back(0);
    const BMFontLayout tall = layoutBMFontText(*big, lines.data(), 1, CCPoint());
    EXPECT_FLOAT_EQ(tall.size.height, 70001.f * 32767.f);
    ASSERT_EQ(tall.glyphs.size(), 1u);
    EXPECT_FLOAT_EQ(tall.glyphs[0].position.y, 32767.f - 0.5f);

    std::vector<unsigned short> wide(70000, 'A');
    wide.push_back(0);
    const BMFontLayout l = layoutBMFontText(*big, wide.data(), 1, CCPoint());
    // The first A has no kerning partner; each later one adds 32,767 of kerning.
    EXPECT_FLOAT_EQ(l.size.width, 70000.f * 32767.f + 69999.f * 32767.f);
    EXPECT_FLOAT_EQ(l.glyphs.back().position.x, 69999.f * 65534.f + 0.5f);
}

TEST_F(BMFontLayoutTest, ContentScaleAndImageOffsetWorkInPoints)
{
    const BMFontLayout l = layout("AV", 2.f, CCPoint(100, 50));
    expectPlacements(l, {{0, 3, 6}, {1, 7, 6}}); // pixel positions halved
    EXPECT_FLOAT_EQ(l.size.width, 10) << "V is wider than its advance: 18 + 12 - 10 pixels";
    EXPECT_FLOAT_EQ(l.size.height, 10);
    EXPECT_FLOAT_EQ(l.glyphs[1].rect.origin.x, 105);
    EXPECT_FLOAT_EQ(l.glyphs[1].rect.origin.y, 50);
    EXPECT_FLOAT_EQ(l.glyphs[1].rect.size.width, 6);
}

// Boxes of a monospaced line: the character at index k spans [10k, 10k + 10), except the
// indices in `gaps` (line feeds, missing codes) that have no sprite. `wide` indices span 40.
std::vector<BMFontGlyphBox> monospaced(const std::string& text, const std::string& gaps = "\n",
                                       const std::vector<int>& wide = {})
{
    std::vector<BMFontGlyphBox> boxes(text.size());
    float x = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\n') x = 0;
        if (gaps.find(text[k]) != std::string::npos) continue;
        const float w = std::find(wide.begin(), wide.end(), int(k)) != wide.end() ? 40.f : 10.f;
        boxes[k] = {true, true, x + w / 2, w, 0.5f};
        x += w;
    }
    return boxes;
}

int childCount(const std::vector<BMFontGlyphBox>& boxes)
{
    int n = 0;
    for (const auto& b : boxes) n += b.exists;
    return n;
}

std::string wrap(const std::string& text, float width, bool anywhere, std::vector<BMFontGlyphBox> boxes = {},
                 int extraChildren = 0, float scaleX = 1.f)
{
    if (boxes.empty()) boxes = monospaced(text);
    return utf8(wrapBMFontText(utf16(text.c_str()), boxes, childCount(boxes) + extraChildren, scaleX, width,
                               anywhere));
}

TEST_F(BMFontLayoutTest, WrappingTable)
{
    struct Case {
        const char* text;
        float width;
        bool anywhere;
        const char* expected;
    } cases[] = {
        {"ab cd ef", 50, false, "ab cd\nef"}, // "d" ends exactly at 50: no break
        // "cd" moves to a new line, which is measured from the start of "cd" (30): "ef" would
        // end 50 further, one beyond the width.
        {"ab cd ef", 49, false, "ab\ncd\nef"},
        {"abcdefgh", 25, false, "abcdefgh"},  // a word longer than the width overflows
        {"abcdef", 25, true, "ab\ncd\nef"},
        {"ab\ncd", 100, false, "ab\ncd"},     // existing line feeds stay
        {"ab  \ncd", 100, false, "ab  \ncd"}, // white space before them stays too: it is
                                              // flushed with the spaces, not trimmed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrap(c.text, c.width, c.anywhere), c.expected) << c.text << " in " << c.width;
    }
    // The label's own horizontal scale counts: at scale 2 "ab" reaches 40.
    EXPECT_EQ(wrap("ab cd", 30, false, {}, 0, 2.f), "ab\ncd");
}

TEST_F(BMFontLayoutTest, WrappingAlwaysEnds)
{
    // Breaking anywhere, a glyph wider than the width stands alone on its line instead of
    // being moved to a new line for ever.
    EXPECT_EQ(wrap("aWa", 25, true, monospaced("aWa", "\n", {1})), "a\nW\na");
    EXPECT_EQ(wrap("W", 5, true, monospaced("W", "\n", {0})), "W");
    // A line feed followed by a wide glyph gives no empty line either.
    EXPECT_EQ(wrap("a\nW", 25, true, monospaced("a\nW", "\n", {2})), "a\nW");

    // Children that are not glyphs (or glyphs removed from the label) leave tags missing
    // at the end: the search for the next sprite stops at the highest tag.
    EXPECT_EQ(wrap("ab cd", 100, false, {}, 3), "ab cd");
    std::vector<BMFontGlyphBox> holes = monospaced("abcd");
    holes[3] = BMFontGlyphBox();
    holes[2] = BMFontGlyphBox();
    EXPECT_EQ(wrap("abcd", 100, false, holes, 2), "ab");
}

TEST_F(BMFontLayoutTest, AlignmentShiftsEachLineByItsLastGlyph)
{
    // "ab" ends at 20, "c" at 10; the label is 20 wide.
    const std::vector<BMFontGlyphBox> boxes = monospaced("ab\nc");
    const std::vector<unsigned short> text = utf16("ab\nc");
    std::vector<unsigned short> z(text);
    z.push_back(0);
    EXPECT_EQ(alignBMFontLines(z.data(), boxes, 20, 2), (std::vector<float>{0, 0, 0, 10}));
    EXPECT_EQ(alignBMFontLines(z.data(), boxes, 20, 1), (std::vector<float>{0, 0, 0, 5}));
    EXPECT_EQ(alignBMFontLines(z.data(), boxes, 20, 0), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(alignBMFontLines(z.data(), boxes, 20, 7), (std::vector<float>{0, 0, 0, 0}));

    // "cx": x has no sprite, so that line is not moved and its two units join the next
    // line's count: "cxde" is measured by the sprite at 2 + 4 - 1 + 1 = 6 ("d", ending at
    // 10), and the shift 40 - 10 goes to tags 3 to 6 that have sprites: "c" and "d".
    const std::string t = "ab\ncx\nde";
    const std::vector<unsigned short> units = utf16(t.c_str());
    std::vector<unsigned short> z2(units);
    z2.push_back(0);
    const std::vector<float> shifts = alignBMFontLines(z2.data(), monospaced(t, "\nx"), 40, 2);
    EXPECT_EQ(shifts, (std::vector<float>{20, 20, 0, 30, 0, 0, 30, 0}));
}

} // namespace
