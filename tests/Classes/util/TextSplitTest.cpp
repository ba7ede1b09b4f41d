#include "Classes/util/text/CacheKeys.h"
#include "Classes/util/text/DateText.h"
#include "Classes/util/text/TextSplit.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "platform/clock/DeviceClock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

using Pieces = std::vector<std::string>;

TEST(TextSplitTest, TokenizeGivesStrtokPieces)
{
    EXPECT_EQ(tokenize(",a,,b,", ","), (Pieces{"a", "b"}));
    EXPECT_EQ(tokenize(" ", ","), Pieces{});
    EXPECT_EQ(tokenize("", ","), Pieces{});
    EXPECT_EQ(tokenize(",,,", ","), Pieces{});
    EXPECT_EQ(tokenize("a b;c", " ;"), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(tokenize("abc", ""), (Pieces{"abc"}));
    EXPECT_EQ(tokenize(std::string("a,b\0,c", 6), ","), (Pieces{"a", "b"}));
}

TEST(TextSplitTest, TokenizeKeepsNoStateBetweenInterleavedCalls)
{
    // strtok would lose its place when another cut starts in the middle of the first.
    const Pieces outer = tokenize("1,2,3", ",");
    Pieces inner;
    for (const std::string& piece : outer) {
        const Pieces sub = tokenize(piece + ":x", ":");
        inner.insert(inner.end(), sub.begin(), sub.end());
    }
    EXPECT_EQ(inner, (Pieces{"1", "x", "2", "x", "3", "x"}));

    std::thread other([] {
        for (int i = 0; i < 2000; ++i) EXPECT_EQ(tokenize("p;q;r", ";").size(), 3u);
    });
    for (int i = 0; i < 2000; ++i) EXPECT_EQ(tokenize("a,b", ",").size(), 2u);
    other.join();
}

TEST(TextSplitTest, SplittersStepPastTheWholeDelimiterOrOneByte)
{
    std::vector<int> ints;
    splitInts("1, 2, 3", ", ", ints);
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 3}));
    splitToIntVector("1, 2, 3", ",", ints);
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 3}));
    splitToIntVector("", ",", ints);
    EXPECT_EQ(ints, (std::vector<int>{0}));
    splitToIntVector("1,,3", ",", ints);
    EXPECT_EQ(ints, (std::vector<int>{1, 0, 3}));

    Pieces pieces{"stale"};
    splitToVector("a--b", "--", pieces);
    EXPECT_EQ(pieces, (Pieces{"a", "b"}));
    splitToVector("a--b", "-", pieces);
    EXPECT_EQ(pieces, (Pieces{"a", "", "b"}));
    splitToVector("", ",", pieces);
    EXPECT_EQ(pieces, (Pieces{""}));
    // A delimiter longer than what is left after the hit ends the text, it does not read past it.
    splitToVector("a-", "--", pieces);
    EXPECT_EQ(pieces, (Pieces{"a", ""}));
    splitInts("7,", ",;", ints);
    EXPECT_EQ(ints, (std::vector<int>{7, 0}));
}

TEST(TextSplitTest, Utf8CharactersKeepCombiningMarksWithTheirBase)
{
    EXPECT_EQ(splitUtf8Characters("e\xCC\x81"), (Pieces{"e\xCC\x81"}));
    EXPECT_EQ(splitUtf8Characters("\xCC\x81"), (Pieces{" \xCC\x81"}));
    EXPECT_EQ(splitUtf8Characters(">\xE3\x82\x99"), (Pieces{">", " \xE3\x82\x99"}));
    EXPECT_EQ(splitUtf8Characters("\xE3\x81\x8B\xE3\x82\x99z"), (Pieces{"\xE3\x81\x8B\xE3\x82\x99", "z"}));
    EXPECT_EQ(splitUtf8Characters("a\xF0\x9F\x98\x80"), (Pieces{"a", "\xF0\x9F\x98\x80"}));
    // A stray continuation byte ends the walk; so does a sequence cut off by the end.
    EXPECT_EQ(splitUtf8Characters("ab\x80" "c"), (Pieces{"a", "b"}));
    EXPECT_EQ(splitUtf8Characters("a\xE3\x81"), (Pieces{"a"}));
}

TEST(TextSplitTest, SmallTextHelpers)
{
    engine::CCDictionary* dict = engine::CCDictionary::create();
    engine::CCString* icon = engine::CCString::create("x");
    dict->setObjectForKey(icon, "icon");
    EXPECT_EQ(getObjectByBaseName(dict, "icon.png"), icon);
    EXPECT_EQ(getObjectByBaseName(dict, "icon"), icon);
    EXPECT_EQ(getObjectByBaseName(dict, "other.png"), nullptr);
    EXPECT_EQ(getObjectByBaseName(nullptr, "icon"), nullptr);

    EXPECT_EQ(urlDecode("a%20b%E6%97%A5"), "a b\xE6\x97\xA5");
    EXPECT_EQ(urlDecode("100%"), "");
    EXPECT_EQ(urlDecode("%zz"), "");
    EXPECT_EQ(urlDecode("%FF"), "");
    EXPECT_EQ(urlDecode("%ED%A0%80"), "");  // a surrogate is no UTF-8

    EXPECT_TRUE(endsWith("file.png", ".png"));
    EXPECT_TRUE(endsWith("x", ""));
    EXPECT_FALSE(endsWith("png", ".png"));

    std::string out = "old";
    EXPECT_EQ(joinIntList({3, -1, 20}, out), "3,-1,20");
    EXPECT_EQ(joinIntList({}, out), "");
    std::string text = "a";
    EXPECT_EQ(appendConcat(text, "b", "c"), "abc");
    EXPECT_EQ(text, "abc");
}

TEST(TextSplitTest, DurationsAndDates)
{
    EXPECT_EQ(splitDuration(86400), (std::vector<int>{1, 24, 1440}));
    EXPECT_EQ(splitDuration(3700), (std::vector<int>{0, 1, 61}));
    EXPECT_EQ(parseDateTime(""), -1);
    EXPECT_EQ(parseDateTime(nullptr), -1);
    EXPECT_EQ(parseServerDateTime(""), -1);

    platform::DeviceClock::setTimeZone("XYZ-9");
    EXPECT_EQ(parseDateTime("1970-01-02 09:00:00"), 86400);
    setServerTimeOffsetSource([] { return std::int64_t{30}; });
    EXPECT_EQ(parseServerDateTime("1970-01-02 09:00:00"), 86370);
    setServerTimeOffsetSource(nullptr);
    EXPECT_EQ(parseServerDateTime("1970-01-02 09:00:00"), 86400);
    platform::DeviceClock::setTimeZone("");
}

TEST(TextSplitTest, CacheKeys)
{
    EXPECT_EQ(getLvIconCacheKey(3), "lvIcon:3");
    EXPECT_EQ(getLvNumCacheKey(12), "lvNun:12");
    EXPECT_EQ(getItemBgCacheKey(1, -2), "itemBg:1:-2");
    EXPECT_EQ(getFriendIconCacheKey(12, "x"), "friendIcon12:x");
    EXPECT_EQ(getFavoriteCacheKey(4, "a", "b"), "favorite4:a:b");
}

}  // namespace

// Rows of integers read one text at a time.

#include "Classes/util/text/IntRowReader.h"

namespace {

TEST(IntRowReaderTest, EachCallReadsTheNextTextAndEmptiesPastTheEnd)
{
    IntRowReader reader({"1,2,,4", "7:8", ""});
    EXPECT_EQ(reader.readNextRow(","), (std::vector<int>{1, 2, 0, 4}));
    EXPECT_EQ(reader.readNextRow(",:"), (std::vector<int>{7, 8}));
    EXPECT_EQ(reader.readNextRow(","), (std::vector<int>{0}));
    EXPECT_FALSE(reader.hasNext());
    EXPECT_TRUE(reader.readNextRow(",").empty());
    EXPECT_EQ(reader.getIndex(), 3u);
}

} // namespace
