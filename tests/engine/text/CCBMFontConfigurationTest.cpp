// Bitmap-font descriptors: glyph and kerning tables from a hand-written descriptor, the
// shared cache, and damaged descriptors that must neither crash nor read past a line.

#include "engine/label_nodes/CCBMFontConfiguration.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCFileUtils.h"
#include "platform/ResourceRoot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

using namespace engine;

namespace {

// Lines of a descriptor, joined with `eol`.
std::string descriptor(const std::string& eol)
{
    const char* lines[] = {
        "info face=\"Test\" size=32 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
        "padding=1,2,3,4 spacing=1,1 outline=0",
        "common lineHeight=37 base=29 scaleW=256 scaleH=128 pages=1 packed=0",
        "page id=0 file=\"test_0.png\"",
        "chars count=5",
        "char id=32   x=0     y=0     width=0     height=0     xoffset=0     yoffset=29    xadvance=8     page=0  chnl=15",
        "char id=65   x=10    y=20    width=21    height=24    xoffset=-1    yoffset=5     xadvance=19    page=0  chnl=15",
        "char id=86   x=40.5  y=20    width=22    height=24    xoffset=0     yoffset=5     xadvance=20    page=0  chnl=15",
        "char id=66   x=1     y=1     width=1     height=1     xoffset=0     yoffset=0     xadvance=1     page=0  chnl=15",
        "char id=26085 x=70 y=0 width=30 height=31 xoffset=1 yoffset=2 xadvance=32 page=0 chnl=15",
        "char id=66   x=64    y=64    width=18    height=24    xoffset=2     yoffset=5     xadvance=21    page=0  chnl=15",
        "kernings count=2",
        "kerning first=65  second=86  amount=-3",
        "kerning first=86  second=65  amount=-2",
    };
    std::string out;
    for (const char* line : lines) out += std::string(line) + eol;
    return out;
}

class BMFontConfigurationTest : public ::testing::Test {
protected:
    // The descriptors live in a temporary resource root: page names resolve inside it.
    void SetUp() override
    {
        platform::setResourceRoot(dir.path());
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->push();
    }
    void TearDown() override
    {
        FNTConfigRemoveCache();
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::purgePoolManager();
        CCFileUtils::purgeFileUtils();
        platform::setResourceRoot("");
    }

    // Parses `contents` written to `name`; null when it could not be loaded.
    CCBMFontConfiguration* parse(const std::string& contents, const std::string& name = "font.fnt")
    {
        return CCBMFontConfiguration::create(dir.write(name, contents).c_str());
    }

    testsupport::TempDir dir;
};

void expectGlyph(const CCBMFontConfiguration& c, unsigned id, float x, float y, float w, float h, short xo, short yo,
                 short adv)
{
    const ccBMFontDef* d = c.fontDefForCharacter(id);
    ASSERT_NE(d, nullptr) << id;
    EXPECT_EQ(d->charID, id);
    EXPECT_FLOAT_EQ(d->rect.origin.x, x) << id;
    EXPECT_FLOAT_EQ(d->rect.origin.y, y) << id;
    EXPECT_FLOAT_EQ(d->rect.size.width, w) << id;
    EXPECT_FLOAT_EQ(d->rect.size.height, h) << id;
    EXPECT_EQ(d->xOffset, xo) << id;
    EXPECT_EQ(d->yOffset, yo) << id;
    EXPECT_EQ(d->xAdvance, adv) << id;
}

} // namespace

TEST_F(BMFontConfigurationTest, DescriptorGivesTheHandComputedTablesWithEitherLineEnd)
{
    for (const char* eol : {"\n", "\r\n"}) {
        SCOPED_TRACE(eol[0] == '\r' ? "CRLF" : "LF");
        CCBMFontConfiguration* c = parse(descriptor(eol));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->commonHeight, 37);
        // In the file: top, right, bottom, left.
        EXPECT_EQ(c->padding.top, 1);
        EXPECT_EQ(c->padding.right, 2);
        EXPECT_EQ(c->padding.bottom, 3);
        EXPECT_EQ(c->padding.left, 4);
        EXPECT_EQ(c->atlasName, dir.path() + "/test_0.png");
        EXPECT_EQ(*c->getCharacterSet(), (std::set<unsigned>{32, 65, 66, 86, 26085}));
        EXPECT_EQ(HASH_COUNT(c->fontDefDictionary), 5u);

        expectGlyph(*c, 32, 0, 0, 0, 0, 0, 29, 8);
        expectGlyph(*c, 65, 10, 20, 21, 24, -1, 5, 19);
        expectGlyph(*c, 86, 40.5f, 20, 22, 24, 0, 5, 20);
        expectGlyph(*c, 26085, 70, 0, 30, 31, 1, 2, 32);
        expectGlyph(*c, 66, 64, 64, 18, 24, 2, 5, 21); // defined twice: the later line
        EXPECT_EQ(c->fontDefForCharacter(67), nullptr);

        EXPECT_EQ(HASH_COUNT(c->kerningDictionary), 2u);
        EXPECT_EQ(c->kerningAmountForPair('A', 'V'), -3);
        EXPECT_EQ(c->kerningAmountForPair('V', 'A'), -2);
        EXPECT_EQ(c->kerningAmountForPair('A', 'A'), 0);
        tCCKerningHashElement* e = nullptr;
        const unsigned key = 0x00410056; // 'A' << 16 | 'V'
        HASH_FIND_INT(c->kerningDictionary, &key, e);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->amount, -3);
    }
}

TEST_F(BMFontConfigurationTest, KerningCodesAreCutToSixteenBits)
{
    CCBMFontConfiguration* c = parse("kerning first=65 second=86 amount=-3\n"
                                     "kerning first=65601 second=65622 amount=7\n"); // 0x10041, 0x10056
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(HASH_COUNT(c->kerningDictionary), 1u);
    EXPECT_EQ(c->kerningAmountForPair(65, 86), 7);
    EXPECT_EQ(c->kerningAmountForPair(0x10041, 0x20056), 7);
    EXPECT_TRUE(c->getCharacterSet()->empty());
}

TEST_F(BMFontConfigurationTest, LinesMissingKeysAreSkippedAndOthersKeepTheirDefaults)
{
    static const char nulLine[] = "char id=5 x=0 y=0 width=1\0 height=1 xoffset=0 yoffset=0 xadvance=3\n";
    const std::string withNul(nulLine, sizeof nulLine - 1);
    struct Case {
        const char* what;
        std::string contents;
        std::set<unsigned> chars;
        int lineHeight;
        int paddingTop;
        bool hasAtlas;
        unsigned kernings;
    } cases[] = {
        {"glyph without xadvance", "char id=70 x=1 y=2 width=3 height=4 xoffset=0 yoffset=0\n", {}, 0, 0, false, 0},
        {"glyph whose id has no number", "char id= x=1 y=2 width=3 height=4 xoffset=0 yoffset=0 xadvance=1\n",
         {}, 0, 0, false, 0},
        {"bare char", "char\nchar \n", {}, 0, 0, false, 0},
        {"kerning without amount", "kerning first=1 second=2\nkerning first=1 second=2 amount=\n", {}, 0, 0, false,
         0},
        {"info without padding", "info face=\"x\" size=3\n", {}, 0, 0, false, 0},
        {"padding with two values", "info face=\"x\" padding=5,6\n", {}, 0, 0, false, 0},
        {"common without a number", "common lineHeight= base=3\n", {}, 0, 0, false, 0},
        {"page without a closing quote", "page id=0 file=\"abc.png\n", {}, 0, 0, false, 0},
        {"page with an empty name", "page id=0 file=\"\"\n", {}, 0, 0, false, 0},
        {"page without quotes", "page id=0 file=abc.png\n", {}, 0, 0, false, 0},
        {"last line without a line feed", "common lineHeight=12\nchar id=9 x=0 y=0 width=1 height=1 xoffset=0 "
                                          "yoffset=0 xadvance=3",
         {9}, 12, 0, false, 0},
        {"value at the very end of a line", "char x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=3 id=",
         {}, 0, 0, false, 0},
        {"kernings count is not a kerning", "kernings count=3\n", {}, 0, 0, false, 0},
        {"a NUL is just another byte of its line", withNul, {5}, 0, 0, false, 0},
        {"good lines around bad ones",
         "info face=\"x\" padding=7,0,0,0\nchar id=1 x=0\ncommon lineHeight=20\npage id=0 file=\"p.png\"\n"
         "kerning first=1 second=2 amount=4\n",
         {}, 20, 7, true, 1},
    };
    for (const Case& c : cases) {
        CCBMFontConfiguration* config = parse(c.contents);
        ASSERT_NE(config, nullptr) << c.what;
        EXPECT_EQ(*config->getCharacterSet(), c.chars) << c.what;
        EXPECT_EQ(HASH_COUNT(config->fontDefDictionary), c.chars.size()) << c.what;
        EXPECT_EQ(config->commonHeight, c.lineHeight) << c.what;
        EXPECT_EQ(config->padding.top, c.paddingTop) << c.what;
        EXPECT_EQ(!config->atlasName.empty(), c.hasAtlas) << c.what;
        EXPECT_EQ(HASH_COUNT(config->kerningDictionary), c.kernings) << c.what;
    }
}

TEST_F(BMFontConfigurationTest, PageNamesStayInsideTheResourceRoot)
{
    const std::string folder = std::filesystem::path(dir.path()).filename().string();
    std::filesystem::create_directories(dir.file("fonts"));
    struct Case {
        const char* what;
        std::string page;
        std::string atlas; // empty: refused
    };
    const Case cases[] = {
        {"beside the descriptor", "page.png", dir.path() + "/fonts/page.png"},
        {"up into the root", "../shared/page.png", dir.path() + "/shared/page.png"},
        {"out of the root", "../../page.png", ""},
        {"out and back in by name", "../../" + folder + "/page.png", dir.path() + "/page.png"},
        {"far out", "../../../../../../etc/passwd", ""},
        {"absolute", "/etc/passwd", ""},
    };
    for (const Case& c : cases) {
        const std::string path =
            dir.write("fonts/page.fnt", "common lineHeight=9\npage id=0 file=\"" + c.page + "\"\n");
        CCBMFontConfiguration* config = CCBMFontConfiguration::create(path.c_str());
        ASSERT_NE(config, nullptr) << c.what;
        EXPECT_EQ(config->atlasName, c.atlas) << c.what;
        EXPECT_EQ(config->commonHeight, 9) << c.what; // the rest of the font still loads
    }
}

TEST_F(BMFontConfigurationTest, OutOfRangeNumbersAreClampedNotWrapped)
{
    CCBMFontConfiguration* c = parse("char id=4294967295 x=0 y=0 width=1 height=1 xoffset=-99999 yoffset=99999 "
                                     "xadvance=40000\n");
    ASSERT_NE(c, nullptr);
    const ccBMFontDef* d = c->fontDefForCharacter(0xFFFFFFFFu);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->xOffset, -32768);
    EXPECT_EQ(d->yOffset, 32767);
    EXPECT_EQ(d->xAdvance, 32767);

    // The line height and kerning amounts take the same bounds: the layout sums them.
    c = parse("common lineHeight=99999999999 base=1\nkerning first=1 second=2 amount=-99999999999\n"
              "kerning first=2 second=1 amount=2147483647\n");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->commonHeight, 32767);
    EXPECT_EQ(c->kerningAmountForPair(1, 2), -32768);
    EXPECT_EQ(c->kerningAmountForPair(2, 1), 32767);
}

TEST_F(BMFontConfigurationTest, TruncatedAndCorruptedDescriptorsParseWithoutHarm)
{
    const std::string full = descriptor("\r\n");
    const std::set<unsigned> all = {32, 65, 66, 86, 26085};
    // Every prefix: a readable file always gives a configuration, with a subset of the glyphs.
    const std::string path = dir.file("damaged.fnt");
    auto load = [&](const std::string& contents) {
        dir.write("damaged.fnt", contents);
        auto* c = new CCBMFontConfiguration();
        const bool ok = c->initWithFNTfile(path.c_str());
        std::set<unsigned> chars = ok ? *c->getCharacterSet() : std::set<unsigned>{9999};
        c->release();
        return std::make_pair(ok, chars);
    };
    for (size_t n = 0; n <= full.size(); n += 1) {
        const auto [ok, chars] = load(full.substr(0, n));
        ASSERT_TRUE(ok) << n;
        for (unsigned id : chars) EXPECT_TRUE(all.count(id)) << n;
    }
    // Random byte changes, the same every run.
    uint32_t seed = 2024;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 300; ++round) {
        std::string damaged = full;
        for (int k = 0; k < 8; ++k) damaged[next() % damaged.size()] = char(next() >> 24);
        EXPECT_TRUE(load(damaged).first) << round;
    }
}

TEST_F(BMFontConfigurationTest, CacheSharesByExactNameAndForgetsOnRemoval)
{
    const std::string path = dir.write("font.fnt", descriptor("\n"));
    CCBMFontConfiguration* first = FNTConfigLoadFile(path.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FNTConfigLoadFile(path.c_str()), first);
    // Another spelling of the same path is another entry.
    const std::string other = dir.path() + "//font.fnt";
    CCBMFontConfiguration* second = FNTConfigLoadFile(other.c_str());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);

    first->retain(); // a label holding it
    const unsigned held = first->retainCount();
    FNTConfigRemoveCache();
    EXPECT_EQ(first->retainCount(), held - 1);
    EXPECT_EQ(first->commonHeight, 37);
    CCBMFontConfiguration* again = FNTConfigLoadFile(path.c_str());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    first->release();
}

TEST_F(BMFontConfigurationTest, MissingFilesAreNotCached)
{
    const std::string path = dir.file("later.fnt");
    EXPECT_EQ(FNTConfigLoadFile(path.c_str()), nullptr);
    EXPECT_EQ(FNTConfigLoadFile(nullptr), nullptr);
    EXPECT_EQ(CCBMFontConfiguration::create(dir.path().c_str()), nullptr); // a folder
    dir.write("later.fnt", "common lineHeight=9\n");
    CCBMFontConfiguration* c = FNTConfigLoadFile(path.c_str());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->commonHeight, 9);
    EXPECT_TRUE(c->atlasName.empty());
}

TEST_F(BMFontConfigurationTest, EmptyDescriptorIsValidWithNoGlyphs)
{
    CCBMFontConfiguration* c = parse("");
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->getCharacterSet(), nullptr);
    EXPECT_TRUE(c->getCharacterSet()->empty());
    EXPECT_EQ(c->fontDefDictionary, nullptr);
    EXPECT_EQ(c->kerningDictionary, nullptr);
    EXPECT_EQ(c->kerningAmountForPair(1, 2), 0);
}
