#include "Classes/util/ScreenDataHelpers.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

TEST(ScreenDataHelpersTest, IndexedValuesFillOnlyTheSlotsNamed)
{
    const struct {
        const char* text;
        int count;
        std::vector<int> expected;
    } cases[] = {
        {"1-500@3-20", 4, {500, 0, 20, 0}},
        {"0-9@5-9@2-7", 4, {0, 7, 0, 0}},   // indexes outside 1..count change nothing
        {"1-1@@2-2", 3, {1, 2, 0}},         // the empty piece is skipped
        {"1-1@@2-2", 2, {1, 0}},            // ... but is one of the first count pieces
        {"1-1@2-2@3-3", 2, {1, 2}},         // only the first count pieces
        {"1-x@2@3-99999999999@-1-4", 4, {0, 0, 0, 0}},
        {"", 2, {0, 0}},
        {"1-5", -3, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> values = {42, 42, 42, 42, 42, 42};
        parseIndexedValues(c.text, c.count, values);
        EXPECT_EQ(values, c.expected) << c.text;
    }
}

TEST(ScreenDataHelpersTest, KeysSlotsAndLists)
{
    EXPECT_EQ(getUnitStatusKey(12, "_hp"), "unitStatus12_hp");
    EXPECT_STREQ(getGachaKindName(50), "Rare Summon");
    EXPECT_EQ(getGachaKindName(51), nullptr);
    EXPECT_EQ(stringAtOrDefault({"a", "b"}, 1, "z"), "b");
    EXPECT_EQ(stringAtOrDefault({"a", "b"}, 2, "z"), "z");
    EXPECT_EQ(stringAtOrDefault({"a"}, -1, "z"), "z");

    const int party[kPartyMemberCount] = {7, 0, 9, 7, 3};
    EXPECT_EQ(indexOfPartyMember(party, 7), 0);
    EXPECT_EQ(indexOfPartyMember(party, 3), 4);
    EXPECT_EQ(indexOfPartyMember(party, 8), -1);
    EXPECT_EQ(getPartyMemberAt(party, 2), 9);
    EXPECT_EQ(getPartyMemberAt(party, 5), 0);

    std::vector<int> mails = {2, 0, 5, 9};
    std::stable_sort(mails.begin(), mails.end(), compareMailKindOrder);
    EXPECT_EQ(mails, (std::vector<int>{9, 5, 0, 2}));
    EXPECT_FALSE(compareMailKindOrder(3, 3));
}

TEST(ScreenDataHelpersTest, FormatsAndFlagTests)
{
    const std::string period = formatPeriod(1700000000, 1700000000);
    const std::size_t dash = period.find(" - ");
    ASSERT_NE(dash, std::string::npos);
    EXPECT_EQ(period.substr(0, dash), period.substr(dash + 3));
    EXPECT_EQ(period.size(), 2 * 16 + 3);
    EXPECT_EQ(formatDateTime(1700000000).size(), 19u);
    EXPECT_EQ(floatToString(0.1f), "0.1");
    EXPECT_EQ(floatToString(1234567.0f), "1.23457e+06");
    EXPECT_EQ(unitIllustrationSpriteKey(7, 1, 0, -2), "unitillsSprite7:1:0:-2");
    std::map<std::string, std::string> params;
    setQueryParam(params, "", "a");
    setQueryParam(params, "x", "b");
    EXPECT_EQ(params, (std::map<std::string, std::string>{{"b", "x"}}));
    EXPECT_FALSE(isAngleFacingLeft(134.9f));
    EXPECT_TRUE(isAngleFacingLeft(135.0f));
    EXPECT_FALSE(isAngleFacingLeft(225.0f));

    const struct {
        const char* entries;
        int flags;
        bool expected;
    } cases[] = {
        {"0,0,0", 0, true},         {"0,0,0,0,0,0,0,0", 256, true}, {"0,1,0", 256, false},
        {"0,1,0", 2, true},         {"0,1,0", 1, false},            {"0,0,0", 1 | 256, true},
        {"5,0", 1 | 256, true},     {"", 4, false},                 {"x,3", 2, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasPositiveEntryForFlags(c.entries, c.flags), c.expected) << c.entries << " " << c.flags;
    EXPECT_TRUE(hasPositiveCountForFlags({0, 0, 0, 2}, 8));
    EXPECT_FALSE(hasPositiveCountForFlags({0, 0, 0, 2}, 4));
    EXPECT_FALSE(hasPositiveCountForFlags({}, 1));
}

int screenDataHelpersTestLess(engine::CCObject* object, engine::CCObject* element)
{
    return static_cast<engine::CCInteger*>(object)->getValue() < static_cast<engine::CCInteger*>(element)->getValue();
}

TEST(ScreenDataHelpersTest, SortedInsertIndexAndContainers)
{
    engine::CCArray* array = engine::CCArray::create();
    engine::CCInteger* five = engine::CCInteger::create(5);
    EXPECT_EQ(findSortedInsertIndex(array, five, screenDataHelpersTestLess, false), 0u);
    EXPECT_EQ(findSortedInsertIndex(nullptr, five, screenDataHelpersTestLess, false), 0u);
    array->addObject(engine::CCInteger::create(3));
    // Flag clear: go right while the object is not less than the element (after equals).
    EXPECT_EQ(findSortedInsertIndex(array, five, screenDataHelpersTestLess, false), 1u);
    EXPECT_EQ(findSortedInsertIndex(array, engine::CCInteger::create(1), screenDataHelpersTestLess, false), 0u);
    for (int value : {4, 6, 8}) array->addObject(engine::CCInteger::create(value));
    EXPECT_EQ(findSortedInsertIndex(array, five, screenDataHelpersTestLess, false), 2u);
    EXPECT_EQ(findSortedInsertIndex(array, engine::CCInteger::create(9), screenDataHelpersTestLess, false), 4u);
    EXPECT_EQ(findSortedInsertIndex(array, engine::CCInteger::create(9), screenDataHelpersTestLess, true), 0u);

    engine::CCDictionary* dictionary = engine::CCDictionary::create();
    dictionary->setObjectForKey(five, "five");
    EXPECT_TRUE(hasKey(dictionary, "five"));
    EXPECT_FALSE(hasKey(dictionary, "six"));
    EXPECT_FALSE(hasKey(nullptr, "five"));

    engine::CCInteger* held = engine::CCInteger::create(1);
    held->retain();
    const unsigned int before = held->retainCount();
    engine::CCInteger* reference = held;
    EXPECT_EQ(releaseAndClear(reference), nullptr);
    EXPECT_EQ(held->retainCount(), before - 1);
    EXPECT_EQ(releaseAndClear(reference), nullptr);
}

// Keys and joins.

TEST(ScreenDataHelpersTest, JoinsAndValues)
{
    EXPECT_EQ(joinRecordIds(3, -1, 250), "3:-1:250");
    SeparatedJoiner joiner;
    for (char c : std::string("abc"))
        appendSeparated(joiner, c);
    EXPECT_EQ(joiner.text, "a,b,c");
    EXPECT_EQ(joiner.count, 3);
    SeparatedJoiner dashes{"", " - ", 0};
    appendSeparated(dashes, 'x');
    EXPECT_EQ(dashes.text, "x");

    EXPECT_FALSE(hasAnyValue({}, {}));
    EXPECT_FALSE(hasAnyValue({0, 0}, {0}));
    EXPECT_TRUE(hasAnyValue({0, 0}, {0, -2}));
    EXPECT_TRUE(hasAnyValue({7}, {}));
}

TEST(ScreenDataHelpersTest, TextCopiesAndStoreTotals)
{
    engine::CCString* stored = engine::CCString::create(std::string("ab\0cd", 5));
    const std::string copy = getTextCopy(stored);
    EXPECT_EQ(copy, std::string("ab\0cd", 5)) << "the whole stored text";
    EXPECT_NE(static_cast<const void*>(copy.data()), static_cast<const void*>(stored->getCString()));
    EXPECT_EQ(getTextCopy(nullptr), "");

    const struct {
        int count, unitValue, total;
    } cases[] = {
        {3, 250, 750}, {0, 99, 0}, {1, -5, -5},
        {100000, 100000, INT_MAX},   // held to the int range rather than wrapping
        {-100000, 100000, INT_MIN},
    };
    for (const auto& c : cases) {
        StoreDetailTotals detail{c.count, c.unitValue, {40, 7}};
        EXPECT_EQ(getStoreTotal(detail), c.total) << c.count << " x " << c.unitValue;
        EXPECT_EQ(detail.runningTotals[0], 0);
        EXPECT_EQ(detail.runningTotals[1], 0);
        EXPECT_EQ(detail.count, c.count);
    }
}

TEST(ScreenDataHelpersDeathTest, QuitEndsTheProcessWithStatusOne)
{
    EXPECT_EXIT(quitApplication(), testing::ExitedWithCode(1), "");
}

} // namespace
