#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/JsonMapString.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ConvertHelpersTest, NumbersToTextAndBack)
{
    EXPECT_EQ(intToString(-5), "-5");
    EXPECT_EQ(intToString(0), "0");
    EXPECT_EQ(intToString(INT_MIN), "-2147483648");
    EXPECT_EQ(intRefToString(1234567), "1234567");

    const struct {
        const char* text;
        int value;
    } cases[] = {{"2147483648", 0}, {"-12", -12}, {"3.9", 3}, {"12abc", 12}, {" 7", 7},
                 {"abc", 0},        {"", 0},      {"2147483647", INT_MAX}, {"-2147483649", 0}};
    for (const auto& c : cases) EXPECT_EQ(StrToInt(std::string(c.text)), c.value) << c.text;
    EXPECT_EQ(StrToInt(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToLong("9007199254740993"), 9007199254740993LL);
    EXPECT_EQ(StrToLong("x"), 0);
}

TEST(ConvertHelpersTest, ListsOfIntsAndTexts)
{
    EXPECT_EQ(splitToInts("1,,2", ","), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(splitToInts("", ","), (std::vector<int>{0}));
    EXPECT_EQ(tokenizeToInts(",3,,x,4,", ","), (std::vector<int>{3, 0, 4}));
    EXPECT_EQ(split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
}

TEST(ConvertHelpersTest, ReplaceAllNeverRescansInsertedText)
{
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("<n> of <n>", "<n>", "3"), "3 of 3");
    EXPECT_EQ(replaceAll("xyx", "x", ""), "y");
}

TEST(ConvertHelpersTest, JsonFieldsAsText)
{
    picojson::value parsed;
    ASSERT_TRUE(picojson::parse(parsed, R"({"n":1.5,"i":5,"b":false,"s":"word","a":[1],"o":{},"z":null,"big":1e300})").empty());
    const picojson::object& json = parsed.get<picojson::object>();
    EXPECT_EQ(getJsonMapString(nullptr, "n", json), "1.500000");
    EXPECT_EQ(getJsonMapString(nullptr, "i", json), "5.000000");
    EXPECT_EQ(getJsonMapString(nullptr, "b", json), "false");
    EXPECT_EQ(getJsonMapString(nullptr, "s", json), "word");
    EXPECT_EQ(getJsonMapString(nullptr, "a", json), "array");
    EXPECT_EQ(getJsonMapString(nullptr, "o", json), "object");
    EXPECT_EQ(getJsonMapString(nullptr, "z", json), "null");
    EXPECT_EQ(getJsonMapString(nullptr, "missing", json), "");
    // Very large numbers are printed whole, not cut at some buffer size.
    EXPECT_EQ(getJsonMapString(nullptr, "big", json).size(), 301u + 7u);
}

TEST(ConvertHelpersTest, Percentages)
{
    EXPECT_EQ(applyPercent(37.0f, 100.0f), 37.0f);
    EXPECT_EQ(applyPercent(50.0f, 10.0f), 5.0f);
    EXPECT_EQ(calcPercentage(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(calcPercentage(200.0f, 200.0f), 100.0f);
    EXPECT_EQ(calcPercentage(200.0f, 50.0f), 25.0f);
}

// A base of 0 or less (a unit without a limit burst, an empty transfer, a gauge without a
// range) answers 0 instead of dividing by zero, for every calling site's kind of value.
TEST(ConvertHelpersTest, PercentageOfNoBaseIsZero)
{
    struct Case {
        const char* site;
        float max, value;
    };
    const Case cases[] = {
        {"gauge of a unit without a limit burst", 0.0f, 12.0f},
        {"transfer with nothing to send", 0.0f, 0.0f},
        {"follower without a range", -40.0f, -10.0f},
        {"experience past a level with no span", 0.0f, -3.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(calcPercentage(c.max, c.value), 0.0f) << c.site;
}

TEST(ConvertHelpersTest, HexFlagTextsReadEitherCaseAndWriteLowerCase)
{
    EXPECT_TRUE(isHexFlagSet("8", 0));
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(isHexFlagSet("8", i)) << i;
    EXPECT_TRUE(isHexFlagSet("1", 3));
    EXPECT_FALSE(isHexFlagSet("1", 0));
    EXPECT_TRUE(isHexFlagSet("0F", 4));
    EXPECT_TRUE(isHexFlagSet("0f", 7));
    EXPECT_EQ(getHexFlagChar("z", 0), '0');
    EXPECT_EQ(getHexFlagChar("f", -1), '0');

    std::string flags;
    EXPECT_TRUE(setHexFlag(flags, 9));
    EXPECT_EQ(flags, "004");
    EXPECT_FALSE(setHexFlag(flags, 9));
    EXPECT_EQ(flags, "004");
    EXPECT_TRUE(setHexFlag(flags, 8));
    EXPECT_EQ(flags, "00c");
    std::string upper = "A";
    EXPECT_TRUE(setHexFlag(upper, 1));
    EXPECT_EQ(upper, "e");
    EXPECT_FALSE(setHexFlag(upper, -3));
    EXPECT_EQ(upper, "e");
}

TEST(ConvertHelpersTest, NamedStringListEquality)
{
    const NamedStringList a{"set", {"x", "y"}};
    EXPECT_TRUE(a == (NamedStringList{"set", {"x", "y"}}));
    EXPECT_FALSE(a == (NamedStringList{"set", {"x"}}));
    EXPECT_FALSE(a == (NamedStringList{std::string("set\0", 4), {"x", "y"}}));
    EXPECT_TRUE(a != (NamedStringList{"set", {"y", "x"}}));
}

}  // namespace
