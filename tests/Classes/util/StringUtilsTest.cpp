#include "Classes/util/text/KeyValuePair.h"
#include "Classes/util/text/StringUtils.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(StringUtilsTest, TruncateCharsCountsBytesByTheLeadByteTable)
{
    const std::string mixed = "a\xC3\xA9\xE6\x97\xA5\xE6\x9C\xAC";  // a, e-acute, two kanji
    const struct {
        std::string text;
        int count;
        std::size_t bytes;
    } cases[] = {
        {mixed, 2, 3}, {mixed, 3, 6}, {mixed, 0, 1}, {mixed, -4, 1}, {mixed, 99, 9},
        {"\xC2\xB0" "C", 1, 2},
        {"\xC2" "A", 1, 3},                  // no continuation byte: counted as three, clipped
        {"\xF0\x9F\x98\x80z", 1, 3},         // four-byte sequences are cut inside
        {"ab", 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(truncateChars(c.text, c.count), c.text.substr(0, c.bytes)) << c.count;
    EXPECT_EQ(truncateChars("", 3), "");
}

TEST(StringUtilsTest, JoiningReplacingAndPaths)
{
    EXPECT_EQ(join({}, ","), "");
    EXPECT_EQ(join({"one"}, ","), "one");
    EXPECT_EQ(join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(replaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(replaceFirst("abc", "x", "+"), "abc");
    EXPECT_EQ(replaceFirst("abc", "", "+"), "+abc");
    EXPECT_EQ(toLowerCase("AbC-\xC3\x89"), "abc-\xC3\x89");
    EXPECT_EQ(removeExtension("img/a.png"), "img/a");
    EXPECT_EQ(removeExtension("noext"), "noext");
    EXPECT_EQ(removeExtension("dir.v2/file"), "dir");
    EXPECT_EQ(makeDirPath("base", "name"), "base/name/");

    std::string url = "https://host/p";
    EXPECT_EQ(appendQueryParam(url, "a", "1"), "https://host/p?a=1");
    EXPECT_EQ(appendQueryParam(url, "b", "2"), "https://host/p?a=1&b=2");
}

TEST(StringUtilsTest, CommaAndAtLists)
{
    EXPECT_EQ(csvIntAt(2, "5,,7"), 7);
    EXPECT_EQ(csvIntAt(4, "5,7"), 0);
    EXPECT_EQ(csvIntAt(0, "5,7"), 0);
    EXPECT_EQ(csvIntAt(-1, "5,7"), 0);
    EXPECT_EQ(csvIntAt(1, ""), 0);
    EXPECT_TRUE(csvFlagAt(1, "1,0"));
    EXPECT_FALSE(csvFlagAt(2, "1,0"));
    EXPECT_EQ(csvCount(""), 1);
    EXPECT_EQ(csvCount(",,"), 0);
    EXPECT_EQ(csvCount("3,0,12"), 3);
    EXPECT_EQ(atFieldCount(""), 0);
    EXPECT_EQ(atFieldCount("a@b@@c"), 3);
    EXPECT_EQ(oneHotList(3), "0,0,1,0,0,0,0,0");
    EXPECT_EQ(oneHotList(9), "0,0,0,0,0,0,0,0");
}

TEST(StringUtilsTest, NumbersInOtherForms)
{
    EXPECT_EQ(toDouble(" 2.5x"), 2.5);
    EXPECT_EQ(toDouble("x"), 0.0);
    EXPECT_EQ(toBase64Digits(0), "0");
    EXPECT_EQ(toBase64Digits(1), "B");
    EXPECT_EQ(toBase64Digits(63), "/");
    EXPECT_EQ(toBase64Digits(64), "BA");
    EXPECT_EQ(toBase64Digits(4095), "//");
    EXPECT_EQ(toBase64Digits(~0ull).size(), 11u);
    EXPECT_STREQ(pointToText(1.5f, -2.0f), "( 1.500, -2.000)");
}

TEST(StringUtilsTest, ShortStreamsGiveFalseAndLeaveTheOutputAlone)
{
    const struct {
        std::string bytes;
        bool ok;
        std::string out;
    } cases[] = {
        {std::string("\x03\x00" "abc", 5), true, "abc"},
        {std::string("\x03\x00" "ab", 4), false, "keep"},
        {std::string("\x03", 1), false, "keep"},
        {std::string(), false, "keep"},
        {std::string("\x00\x00", 2), true, ""},
        {std::string("\x00\x01", 2) + std::string(256, 'z'), true, std::string(256, 'z')},
    };
    for (const auto& c : cases) {
        std::istringstream stream(c.bytes);
        std::string out = "keep";
        EXPECT_EQ(readShortString(stream, out), c.ok) << c.bytes.size();
        EXPECT_EQ(out, c.out);
    }
}

TEST(StringUtilsTest, BigEndianStringsNeverReadPastTheBuffer)
{
    const unsigned char bytes[] = {0x00, 0x03, 'a', 'b', 'c', 0x00, 0x05, 'd', 'e'};
    ByteReadBuffer buffer{bytes, sizeof bytes, 0};
    std::unique_ptr<std::string> first = readBigEndianString(buffer);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "abc");
    EXPECT_EQ(buffer.position, 5u);
    EXPECT_FALSE(readBigEndianString(buffer));  // claims 5 bytes, has 2
    EXPECT_EQ(buffer.position, 5u);

    const unsigned char huge[] = {0x80, 0x00, 'x'};
    ByteReadBuffer negative{huge, sizeof huge, 0};
    EXPECT_FALSE(readBigEndianString(negative));
    EXPECT_EQ(negative.position, 0u);

    const unsigned char one[] = {0x00};
    ByteReadBuffer shortPrefix{one, 1, 0};
    EXPECT_FALSE(readBigEndianString(shortPrefix));
    ByteReadBuffer beyond{bytes, sizeof bytes, 40};
    EXPECT_FALSE(readBigEndianString(beyond));
}

TEST(StringUtilsTest, LookupsInMapsPairsAndDictionaries)
{
    const std::map<std::string, std::string> map{{"b", "1"}, {"a", "1"}, {"c", "2x"}};
    EXPECT_EQ(mapKeyForValue(map, "1"), "a");
    EXPECT_EQ(mapKeyForValue(map, "9"), "");
    EXPECT_EQ(stringMapInt("c", map), 2);
    EXPECT_EQ(stringMapInt("z", map), 0);
    EXPECT_EQ(stringMapInt("a", {}), 0);

    engine::CCArray* pairs = engine::CCArray::create();
    pairs->addObject(KeyValuePair::create("k", "first"));
    pairs->addObject(engine::CCInteger::create(3));
    pairs->addObject(KeyValuePair::create("k", "second"));
    EXPECT_EQ(pairValueForKey(pairs, "k"), "first");
    EXPECT_EQ(pairValueForKey(pairs, "none"), "");
    EXPECT_EQ(pairValueForKey(nullptr, "k"), "");

    engine::CCDictionary* dict = engine::CCDictionary::create();
    dict->setObjectForKey(engine::CCString::create("2.25"), "d");
    dict->setObjectForKey(engine::CCInteger::create(4), "box");
    EXPECT_EQ(dictDouble(dict, "d"), 2.25);
    EXPECT_EQ(dictDouble(dict, "none"), 0.0);
    EXPECT_EQ(dictString(dict, "box"), nullptr);
    EXPECT_EQ(dictString(nullptr, "d"), nullptr);

    EXPECT_EQ(ccStringToInt(engine::CCString::create("12x")), 12);
    EXPECT_EQ(ccStringToInt(nullptr), 0);
    EXPECT_EQ(ccStringToFloat(engine::CCString::create("")), 0.0f);
    EXPECT_EQ(ccStringToFloat(engine::CCString::create("0.5")), 0.5f);
    EXPECT_TRUE(ccStringToBool(engine::CCString::create("2")));
    EXPECT_FALSE(ccStringToBool(nullptr));
    EXPECT_EQ(emptyCCString()->length(), 0u);

    EXPECT_TRUE(containsSampleWord("xhogex"));
    EXPECT_TRUE(containsSampleWord("\xE3\x81\xBB\xE3\x81\x92"));
    EXPECT_FALSE(containsSampleWord("plain"));
}

}  // namespace
