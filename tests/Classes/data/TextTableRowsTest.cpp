#include "Classes/data/TextTableRows.h"
#include "Classes/net/KeyTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(TextTableRowsTest, EveryTableHasItsFileAndAConfiguredDecodeKey)
{
    std::size_t count = 0;
    const TextTableRow* rows = TextTableRows::rows(count);
    ASSERT_EQ(count, 103u);
    ASSERT_TRUE(KeyTable::loadConfigured());
    std::set<std::string> keys;
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(keys.insert(rows[i].key).second) << rows[i].key;
        EXPECT_EQ(std::string(rows[i].key).rfind("F_TEXT_", 0), 0u) << rows[i].key;
        EXPECT_EQ(std::string(rows[i].fileName).size(), 8u) << rows[i].key;
        EXPECT_TRUE(KeyTable::has(KeyRole::File, rows[i].decodeKey)) << rows[i].key;
    }
    KeyTable::clear();

    // The type descriptions are read from the ability-name file with its key.
    const TextTableRow* names = TextTableRows::find("F_TEXT_SEASON_EVENT_ABILITY_NAME");
    const TextTableRow* descriptions = TextTableRows::find("F_TEXT_SEASON_EVENT_ABILITY_TYPE_DESCRIPTION");
    ASSERT_TRUE(names && descriptions);
    EXPECT_STREQ(descriptions->fileName, names->fileName);
    EXPECT_STREQ(descriptions->decodeKey, names->key);
    EXPECT_STREQ(rows[count - 2].className, "zvAnalyticsLocalizeData");
    EXPECT_STREQ(rows[count - 1].className, "zvAnalyticsItemData");
    EXPECT_STREQ(rows[0].key, "F_TEXT_ABILITY_EXPLAIN_SHORT");
    EXPECT_EQ(TextTableRows::find("F_UNIT_MST"), nullptr);
}

}  // namespace
