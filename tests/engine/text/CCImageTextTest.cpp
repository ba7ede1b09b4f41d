// Text rendered into a bitmap: measured sizes, boxes, alignment, stroke and shadow room,
// colours and font choice, read back from the bitmap's bytes.
//
// The test font is DejaVu Sans at 17 pixels: its line height is 20 pixels (2384 of 2048
// units, rounded) and an "o" advances 10 pixels (1253 units, hinted), so "ooooo" measures
// exactly 50 x 20.

#include "engine/CCImage.h"
#include "engine/platform/TextRenderer.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::CCImage;

namespace {

struct Release {
    void operator()(CCImage* p) const { p->release(); }
};
using ImagePtr = std::unique_ptr<CCImage, Release>;

struct Request {
    const char* text = "ooooo";
    int width = 0, height = 0;
    int align = CCImage::kAlignTopLeft;
    const char* font = "DejaVu Sans";
    int size = 17;
    float r = 1, g = 1, b = 1;
    bool shadow = false;
    float shadowX = 0, shadowY = 0, blur = 0;
    bool stroke = false;
    float strokeR = 0, strokeG = 0, strokeB = 1, strokeSize = 0;
};

ImagePtr render(const Request& q)
{
    ImagePtr image(new CCImage);
    if (!image->initWithStringShadowStroke(q.text, q.width, q.height, CCImage::ETextAlign(q.align), q.font, q.size,
                                           q.r, q.g, q.b, q.shadow, q.shadowX, q.shadowY, 1.0f, q.blur, q.stroke,
                                           q.strokeR, q.strokeG, q.strokeB, q.strokeSize))
        return nullptr;
    return image;
}

const unsigned char* pixel(CCImage& image, int x, int y)
{
    return image.getData() + (size_t(y) * image.getWidth() + size_t(x)) * 4;
}

// Inclusive bounds of the pixels that satisfy `take`.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    Box moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const Box& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

Box boxOf(CCImage& image, const std::function<bool(const unsigned char*)>& take)
{
    Box box;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (take(pixel(image, x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

bool anyInk(const unsigned char* p)
{
    return p[3] > 0;
}
bool redInk(const unsigned char* p)
{
    return p[0] > 127;
}
bool shadowOnly(const unsigned char* p)
{
    return p[3] > 0 && p[0] == 0 && p[1] == 0 && p[2] == 0;
}

std::vector<unsigned char> bytesOf(CCImage& image)
{
    return std::vector<unsigned char>(image.getData(), image.getData() + size_t(image.getWidth()) * image.getHeight() * 4);
}

} // namespace

TEST(CCImageText, MeasuredSizeIsTheWidestLineAndTheSumOfLineHeights)
{
    struct Case {
        const char* text;
        int width, height, expectedWidth, expectedHeight;
    } cases[] = {
        {"ooooo", 0, 0, 50, 20},
        {"o\noo", 0, 0, 20, 40},      // two lines: the wider one, both heights
        {"o\n\no", 0, 0, 10, 60},     // an empty line still takes a line
        {"oo oo oo", 55, 0, 55, 40},  // wraps after "oo oo" (45 px); the box keeps the requested width
        {"oooooooo", 35, 0, 35, 60},  // one word wider than the box breaks between characters
        {"ooooo", 30, 10, 30, 20},    // a height too small for one line keeps one line
        {"ooo ooo\nooo", 0, 30, 65, 40}, // the height limit applies to each part, not the whole
        {"", 12, 0, 12, 20},
    };
    for (const Case& c : cases) {
        Request q;
        q.text = c.text;
        q.width = c.width;
        q.height = c.height;
        ImagePtr image = render(q);
        ASSERT_TRUE(image) << c.text;
        EXPECT_EQ(image->getWidth(), c.expectedWidth) << c.text;
        EXPECT_EQ(image->getHeight(), c.expectedHeight) << c.text;
    }
}

TEST(CCImageText, LayoutLoopsEndForAnyWidth)
{
    // A one-pixel box puts every character on its own line, and 2000 of them still finish.
    const std::string many(2000, 'o');
    for (int width : {1, -5}) {
        engine::platform::TextLayout layout;
        ASSERT_TRUE(engine::platform::layoutText(many.c_str(), "DejaVu Sans", 17, width, 0, layout));
        EXPECT_EQ(layout.lines.size(), 2000u) << width;
        EXPECT_EQ(layout.width, 10);
    }
    // White space alone never makes a line without characters.
    engine::platform::TextLayout spaces;
    ASSERT_TRUE(engine::platform::layoutText("     ", "DejaVu Sans", 17, 1, 0, spaces));
    EXPECT_EQ(spaces.lines.size(), 1u);
}

TEST(CCImageText, AlignmentPlacesTheTextInTheBox)
{
    // "ooooo" (50 x 20) in a 100 x 60 box, against its top-left placement.
    Request topLeft;
    topLeft.width = 100;
    topLeft.height = 60;
    ImagePtr reference = render(topLeft);
    ASSERT_TRUE(reference);
    const Box base = boxOf(*reference, anyInk);
    ASSERT_FALSE(base.empty());

    struct Case {
        int align, dx, dy;
    } cases[] = {
        {0x11, 0, 0},   {0x12, 50, 0},  {0x13, 25, 0},  {0x31, 0, 20},  {0x33, 25, 20}, {0x32, 50, 20},
        {0x21, 0, 40},  {0x22, 50, 40}, {0x23, 25, 40},
        {0x01, 0, 40}, // an unknown vertical code counts as bottom
        {0x44, 0, 40}, // and an unknown horizontal code as left
    };
    for (const Case& c : cases) {
        Request q = topLeft;
        q.align = c.align;
        ImagePtr image = render(q);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getWidth(), 100);
        EXPECT_EQ(image->getHeight(), 60);
        EXPECT_EQ(boxOf(*image, anyInk), base.moved(c.dx, c.dy)) << std::hex << c.align;
    }
}

TEST(CCImageText, StrokeAndShadowAddRoomAndMoveTheText)
{
    // Red fill, blue stroke, black shadow: the coloured pixels are the text itself.
    auto coloured = [](const unsigned char* p) { return p[0] > 127 || p[2] > 127; };
    Request plain;
    plain.r = 1;
    plain.g = 0;
    plain.b = 0;
    Request stroked = plain;
    stroked.stroke = true;
    stroked.strokeSize = 1.5f;
    ImagePtr plainImage = render(plain), strokedImage = render(stroked);
    ASSERT_TRUE(plainImage && strokedImage);
    const Box plainText = boxOf(*plainImage, coloured), strokedText = boxOf(*strokedImage, coloured);

    struct Case {
        const char* what;
        bool shadow;
        float shadowX, shadowY;
        bool stroke;
        float strokeSize;
        int width, height, textDx, textDy;
    } cases[] = {
        {"stroke 1.5", false, 0, 0, true, 1.5f, 52, 22, 0, 0},
        {"shadow left and up with stroke", true, -3, 2, true, 1.5f, 53, 22, 3, 2},
        {"shadow right and down", true, 4, -6, false, 0, 54, 26, 0, 0},
        {"fractional offsets cut towards zero", true, 2.9f, -0.5f, false, 0, 52, 20, 0, 0},
        {"stroke of no width", false, 0, 0, true, 0, 50, 20, 0, 0},
        {"negative stroke adds no room", false, 0, 0, true, -3, 50, 20, 0, 0},
        {"shadow off: offsets give no room", false, -8, 8, false, 0, 50, 20, 0, 0},
    };
    for (const Case& c : cases) {
        Request q = plain;
        q.shadow = c.shadow;
        q.shadowX = c.shadowX;
        q.shadowY = c.shadowY;
        q.stroke = c.stroke;
        q.strokeSize = c.strokeSize;
        ImagePtr image = render(q);
        ASSERT_TRUE(image) << c.what;
        EXPECT_EQ(image->getWidth(), c.width) << c.what;
        EXPECT_EQ(image->getHeight(), c.height) << c.what;
        const Box& reference = (c.stroke && c.strokeSize > 0) ? strokedText : plainText;
        EXPECT_EQ(boxOf(*image, coloured), reference.moved(c.textDx, c.textDy)) << c.what;
    }
    // The stroke reaches past the glyphs on every side; the text's top left stays put.
    EXPECT_EQ(strokedText, (Box{plainText.left - 1, plainText.top - 1, plainText.right + 1, plainText.bottom + 1}));
}

TEST(CCImageText, ShadowIsTheTextMovedRightAndUpInOneColour)
{
    Request q;
    q.shadow = true;
    for (auto [x, y] : {std::pair{4, -6}, std::pair{-3, 2}}) {
        q.shadowX = float(x);
        q.shadowY = float(y);
        ImagePtr image = render(q);
        ASSERT_TRUE(image);
        const Box text = boxOf(*image, [](const unsigned char* p) { return p[0] > 0; });
        const Box shadow = boxOf(*image, [](const unsigned char* p) { return p[3] > 0; });
        // The union of text and shadow spans both: +x right, +y up (rows grow downwards).
        EXPECT_EQ(shadow.left, std::min(text.left, text.left + x));
        EXPECT_EQ(shadow.right, std::max(text.right, text.right + x));
        EXPECT_EQ(shadow.top, std::min(text.top, text.top - y));
        EXPECT_EQ(shadow.bottom, std::max(text.bottom, text.bottom - y));
        // Where only the shadow lies, it is black at one third opacity (or less at edges).
        int fullShadow = 0;
        for (int py = 0; py < image->getHeight(); ++py)
            for (int px = 0; px < image->getWidth(); ++px) {
                const unsigned char* p = pixel(*image, px, py);
                if (!shadowOnly(p)) continue;
                EXPECT_LE(p[3], 85);
                fullShadow += p[3] == 85;
            }
        EXPECT_GT(fullShadow, 10);
    }
}

TEST(CCImageText, BlurSpreadsTheShadowWithoutDarkeningIt)
{
    Request q;
    q.shadow = true;
    q.shadowX = 4;
    q.shadowY = -4;
    ImagePtr sharp = render(q);
    q.blur = 4;
    ImagePtr blurred = render(q);
    ASSERT_TRUE(sharp && blurred);
    const Box a = boxOf(*sharp, shadowOnly), b = boxOf(*blurred, shadowOnly);
    EXPECT_LT(b.left, a.left);
    EXPECT_LT(b.top, a.top);
    for (int y = 0; y < blurred->getHeight(); ++y)
        for (int x = 0; x < blurred->getWidth(); ++x)
            if (shadowOnly(pixel(*blurred, x, y))) {
                EXPECT_LE(pixel(*blurred, x, y)[3], 85);
            }
}

TEST(CCImageText, StrokeIsDrawnOverTheFillAroundTheGlyphs)
{
    Request q; // large enough for the fill to show inside a 2-pixel line
    q.text = "o";
    q.size = 48;
    q.r = 1;
    q.g = 0;
    q.b = 0;
    ImagePtr plain = render(q);
    q.stroke = true;
    q.strokeSize = 2;
    ImagePtr stroked = render(q);
    ASSERT_TRUE(plain && stroked);
    const Box glyph = boxOf(*plain, anyInk);
    const Box fill = boxOf(*stroked, redInk), stroke = boxOf(*stroked, anyInk);
    ASSERT_FALSE(fill.empty());
    // A line 2 pixels wide reaches 1 pixel past the outline on every side...
    EXPECT_EQ(stroke, (Box{glyph.left - 1, glyph.top - 1, glyph.right + 1, glyph.bottom + 1}));
    // ...and 1 pixel inside it, over the fill.
    EXPECT_GT(fill.left, glyph.left);
    EXPECT_LT(fill.right, glyph.right);
    const int middle = (glyph.top + glyph.bottom) / 2;
    const unsigned char* edge = pixel(*stroked, glyph.left, middle);
    EXPECT_GT(edge[2], 200);
    EXPECT_LT(edge[0], 30);
    const unsigned char* inside = pixel(*stroked, fill.left + 1, middle);
    EXPECT_GT(inside[0], 200);
}

TEST(CCImageText, PixelsArePremultipliedRgba)
{
    Request q;
    q.size = 40;
    q.r = 1;
    q.g = 0.5f;
    q.b = 0;
    ImagePtr image = render(q);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->hasAlpha());
    EXPECT_TRUE(image->isPremultipliedAlpha());
    EXPECT_EQ(image->getBitsPerComponent(), 8);
    int solid = 0;
    for (int y = 0; y < image->getHeight(); ++y)
        for (int x = 0; x < image->getWidth(); ++x) {
            const unsigned char* p = pixel(*image, x, y);
            EXPECT_NEAR(p[0], p[3], 1);
            EXPECT_NEAR(p[1], p[3] / 2.0, 1);
            EXPECT_EQ(p[2], 0);
            if (p[3] == 255) {
                ++solid;
                EXPECT_NEAR(p[1], 128, 1);
            }
        }
    EXPECT_GT(solid, 20);
}

TEST(CCImageText, FontsAreFoundByFamilyOrFaceNameAndNeverByGuess)
{
    // "iiiii": 5 px an "i" in DejaVu Sans, 10 px in the monospaced family.
    auto widthIn = [](const char* font) {
        Request q;
        q.text = "iiiii";
        q.font = font;
        ImagePtr image = render(q);
        return image ? int(image->getWidth()) : -1;
    };
    EXPECT_EQ(widthIn("DejaVu Sans"), 25);
    EXPECT_EQ(widthIn("DejaVu Sans Mono"), 50);
    EXPECT_EQ(widthIn("dejavu sans mono"), 50);
    EXPECT_EQ(widthIn("DejaVuSansMono"), 50);            // PostScript name
    EXPECT_EQ(widthIn("fonts/DejaVuSansMono.ttf"), 50);  // folder and extension are dropped

    const std::string saved = engine::platform::defaultFontName();
    engine::platform::setDefaultFontName("DejaVu Sans Mono");
    // Unknown and partial names take the default font, not fontconfig's nearest guess.
    EXPECT_EQ(widthIn("No Such Font"), 50);
    EXPECT_EQ(widthIn("DejaVu"), 50);
    EXPECT_EQ(widthIn(nullptr), 50);
    engine::platform::setDefaultFontName("Neither Is This One");
    EXPECT_EQ(widthIn("No Such Font"), -1);
    EXPECT_EQ(widthIn("DejaVu Sans"), 25);
    engine::platform::setDefaultFontName(saved);
}

TEST(CCImageText, CharactersMissingFromTheFontComeFromAFallbackFont)
{
    // DejaVu Sans has no CJK; each ideograph is drawn from a font that has it, one em wide.
    Request q;
    q.text = "\xE6\x97\xA5\xE6\x9C\xAC"; // 日本
    ImagePtr both = render(q);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->getWidth(), 34);
    q.text = "\xE6\x97\xA5";
    ImagePtr sun = render(q);
    q.text = "\xE6\x9C\xAC";
    ImagePtr book = render(q);
    ASSERT_TRUE(sun && book);
    EXPECT_FALSE(boxOf(*sun, anyInk).empty());
    // Real glyphs differ; two missing-glyph boxes would not.
    EXPECT_NE(bytesOf(*sun), bytesOf(*book));
    // Mixed text keeps the Latin glyphs from the requested font.
    q.text = "oo\xE6\x97\xA5";
    ImagePtr mixed = render(q);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->getWidth(), 37);
}

TEST(CCImageText, FailuresAnswerFalse)
{
    Request q;
    q.text = nullptr;
    EXPECT_FALSE(render(q));
    q.text = "";
    EXPECT_FALSE(render(q)) << "an empty text in a box of no width makes an empty bitmap";
    q.text = "o";
    for (int size : {0, -4}) {
        q.size = size;
        EXPECT_FALSE(render(q)) << size;
    }
    q.size = 17;
    q.width = 20000;
    EXPECT_FALSE(render(q)) << "wider than any texture";

    // A failed render leaves an earlier image as it was.
    Request ok;
    ImagePtr image = render(ok);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->initWithStringShadowStroke(nullptr));
    EXPECT_EQ(image->getWidth(), 50);
}

TEST(CCImageText, BytesThatAreNotUtf8ShowAsReplacementCharacters)
{
    Request q;
    q.text = "o\xFF\xC0o";
    ImagePtr image = render(q);
    ASSERT_TRUE(image);
    EXPECT_GT(image->getWidth(), 20); // two replacement glyphs between the letters
}

namespace {

std::vector<unsigned char> readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void replaceAll(std::vector<unsigned char>& data, const std::string& from, const std::string& to)
{
    for (auto it = data.begin();
         (it = std::search(it, data.end(), from.begin(), from.end())) != data.end(); it += long(from.size()))
        std::copy(to.begin(), to.end(), it);
}

std::string utf16be(const std::string& ascii)
{
    std::string out;
    for (char c : ascii) {
        out.push_back('\0');
        out.push_back(c);
    }
    return out;
}

} // namespace

TEST(CCImageText, DamagedFontFilesAreRefusedOrDrawnWithoutHarm)
{
    const char* source = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::vector<unsigned char> font = readFile(source);
    ASSERT_GT(font.size(), 700000u);
    testsupport::TempDir dir;

    EXPECT_FALSE(engine::platform::registerFontFile(dir.file("missing.ttf")));
    EXPECT_FALSE(engine::platform::registerFontFile(dir.write("garbage.ttf", std::string(4096, '\x5A'))));
    EXPECT_FALSE(engine::platform::registerFontFile(
        dir.write("truncated.ttf", std::vector<unsigned char>(font.begin(), font.begin() + 2000))));

    // A copy under its own name, with its glyph outlines overwritten by noise: it loads (its
    // tables are where they should be) but its glyphs are nonsense.
    replaceAll(font, "DejaVu Sans", "Broken Sans");
    replaceAll(font, utf16be("DejaVu Sans"), utf16be("Broken Sans"));
    replaceAll(font, "DejaVuSans", "BrokenSans");
    replaceAll(font, utf16be("DejaVuSans"), utf16be("BrokenSans"));
    uint32_t seed = 12345;
    for (size_t i = 56648 + 64; i < 56648 + 557508; ++i) { // the glyf table
        seed = seed * 1103515245u + 12345u;
        font[i] = static_cast<unsigned char>(seed >> 24);
    }
    ASSERT_TRUE(engine::platform::registerFontFile(dir.write("broken.ttf", font)));
    Request q;
    q.font = "Broken Sans";
    q.text = "Hello, o World \xE6\x97\xA5";
    q.stroke = true;
    q.strokeSize = 2;
    q.shadow = true;
    q.shadowX = 2;
    q.blur = 2;
    ImagePtr image = render(q);
    ASSERT_TRUE(image); // the metrics are intact, so it still lays out
    EXPECT_GT(image->getWidth(), 0);
}
