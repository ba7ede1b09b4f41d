// UTF-8 conversion and the UTF-16 vector helpers used by line wrapping.

#include "engine/support/ccUTF8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Units = std::vector<unsigned short>;

// Converts through cc_utf8_to_utf16; `ok` tells whether a result came back.
Units toUtf16(const std::string& bytes, bool& ok, int* count = nullptr)
{
    unsigned short* p = cc_utf8_to_utf16(bytes.c_str(), count);
    ok = p != nullptr;
    Units v = cc_utf16_vec_from_utf16_str(p);
    delete[] p;
    return v;
}

} // namespace

TEST(Utf8ToUtf16, WellFormedSequencesOfEveryLength)
{
    struct Case {
        const char* bytes;
        Units expected;
    } cases[] = {
        {"A", {0x41}},
        {"\xC3\xA9", {0x00E9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xEF\xBF\xBD", {0xFFFD}},
        {"\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
        {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
        {"a\xC3\xA9\xE6\x97\xA5z", {0x61, 0xE9, 0x65E5, 0x7A}},
    };
    for (const Case& c : cases) {
        bool ok = false;
        int count = -1;
        EXPECT_EQ(toUtf16(c.bytes, ok, &count), c.expected) << c.bytes;
        EXPECT_TRUE(ok);
        EXPECT_EQ(count, int(c.expected.size()));
    }
}

TEST(Utf8ToUtf16, IllFormedAndCutOffSequencesFail)
{
    const char* cases[] = {
        "\xC0\x80",         // overlong zero
        "\xC1\xBF",         // overlong two-byte form
        "\xE0\x80\x80",     // overlong three-byte form
        "\xF0\x80\x80\x80", // overlong four-byte form
        "\xED\xA0\x80",     // encoded high surrogate
        "\xED\xBF\xBF",     // encoded low surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xF5\x80\x80\x80", // lead byte above F4
        "\x80",             // lone continuation byte
        "ab\xE2",           // cut off at the end
        "\xE2\x82",         // cut off after two of three bytes
        "\xE2\x41\x41",     // continuation byte missing
        "\xFF",
    };
    for (const char* bytes : cases) {
        bool ok = true;
        toUtf16(bytes, ok);
        EXPECT_FALSE(ok) << "bytes " << std::string(bytes).size();
    }
}

TEST(Utf8ToUtf16, NullAndEmptyText)
{
    EXPECT_EQ(cc_utf8_to_utf16(nullptr), nullptr);
    int count = -1;
    unsigned short* p = cc_utf8_to_utf16("", &count);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(count, 0);
    delete[] p;
}

TEST(ConvertUTF8toWide, ReportsWhereConversionStoppedAndTheOutcome)
{
    // "ab" then a surrogate encoding: the error points at the bad sequence, the result
    // pointer stays where it was.
    const std::string src = "ab\xED\xA0\x80z";
    for (unsigned width : {1u, 2u, 4u}) {
        std::vector<char> buf(width * src.size());
        char* result = buf.data();
        const char* error = nullptr;
        EXPECT_FALSE(ConvertUTF8toWide(width, src.data(), src.size(), result, error)) << width;
        EXPECT_EQ(error, src.data() + 2) << width;
        EXPECT_EQ(result, buf.data()) << width;
    }
    // The cut-off sequence also names its own start.
    const std::string cut = "xy\xF0\x9F\x98";
    std::vector<char> buf(2 * cut.size());
    char* result = buf.data();
    const char* error = nullptr;
    EXPECT_FALSE(ConvertUTF8toWide(2, cut.data(), cut.size(), result, error));
    EXPECT_EQ(error, cut.data() + 2);
}

TEST(ConvertUTF8toWide, EachWidthWritesItsUnitsAndAdvances)
{
    const std::string src = "\xC3\xA9\xF0\x9F\x98\x80"; // U+00E9 U+1F600
    {
        std::vector<char> buf(src.size());
        char* result = buf.data();
        const char* error = nullptr;
        ASSERT_TRUE(ConvertUTF8toWide(1, src.data(), src.size(), result, error));
        EXPECT_EQ(result - buf.data(), ptrdiff_t(src.size()));
        EXPECT_EQ(std::string(buf.begin(), buf.end()), src);
    }
    {
        std::vector<char> buf(2 * src.size());
        char* result = buf.data();
        const char* error = nullptr;
        ASSERT_TRUE(ConvertUTF8toWide(2, src.data(), src.size(), result, error));
        ASSERT_EQ(result - buf.data(), 6);
        uint16_t units[3];
        memcpy(units, buf.data(), sizeof units);
        EXPECT_EQ(units[0], 0x00E9);
        EXPECT_EQ(units[1], 0xD83D);
        EXPECT_EQ(units[2], 0xDE00);
    }
    {
        std::vector<char> buf(4 * src.size());
        char* result = buf.data();
        const char* error = nullptr;
        ASSERT_TRUE(ConvertUTF8toWide(4, src.data(), src.size(), result, error));
        ASSERT_EQ(result - buf.data(), 8);
        uint32_t cps[2];
        memcpy(cps, buf.data(), sizeof cps);
        EXPECT_EQ(cps[0], 0xE9u);
        EXPECT_EQ(cps[1], 0x1F600u);
    }
}

TEST(ConvertUTF8toWideDeathTest, AnUnsupportedWidthStopsTheProcess)
{
    char buf[8];
    char* result = buf;
    const char* error = nullptr;
    EXPECT_DEATH(ConvertUTF8toWide(3, "a", 1, result, error),
                 "WideCharWidth == 1 \\|\\| WideCharWidth == 2 \\|\\| WideCharWidth == 4.*"
                 "function ConvertUTF8toWide, file engine/support/ccUTF8, line [0-9]+");
}

TEST(Utf16Helpers, WhiteSpaceSetIsExact)
{
    const unsigned short spaces[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20,   0x85,   0xA0,   0x1680, 0x2000,
                                     0x2005, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (unsigned short c : spaces) EXPECT_TRUE(isspace_unicode(c)) << std::hex << c;
    const unsigned short others[] = {0x00, 0x08, 0x0E, 0x1F, 0x21, 0x41, 0x84, 0x86, 0x9F, 0x200B, 0x2027,
                                     0x202A, 0x3001, 0xFEFF};
    for (unsigned short c : others) EXPECT_FALSE(isspace_unicode(c)) << std::hex << c;
}

TEST(Utf16Helpers, TrimRemovesOnlyTheTrailingRun)
{
    struct Case {
        Units in, out;
    } cases[] = {
        {{'a', ' ', 'b', ' ', '\n', 0x3000}, {'a', ' ', 'b'}},
        {{' ', 'a', 'b'}, {' ', 'a', 'b'}},
        {{' ', '\n', 0x3000}, {}},
        {{}, {}},
    };
    for (Case& c : cases) {
        cc_utf8_trim_ws(&c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(Utf16Helpers, FindLastNotCharAndLength)
{
    EXPECT_EQ(cc_utf8_find_last_not_char({'a', 'b', ' ', ' '}, ' '), 1);
    EXPECT_EQ(cc_utf8_find_last_not_char({'a'}, ' '), 0);
    EXPECT_EQ(cc_utf8_find_last_not_char({' ', ' '}, ' '), -1);
    EXPECT_EQ(cc_utf8_find_last_not_char({}, ' '), -1);

    const unsigned short text[] = {'h', 'i', 0, 'x'};
    EXPECT_EQ(cc_wcslen(text), 2);
    EXPECT_EQ(cc_utf16_vec_from_utf16_str(text), (Units{'h', 'i'}));
    EXPECT_TRUE(cc_utf16_vec_from_utf16_str(text + 2).empty());
}
