// The sort-and-filter records: their text form read back, the shared list and its stored
// text, default sorts of new records and the filter predicates.

#include "Classes/data/SortFilter.h"
#include "Classes/data/SortFilterList.h"
#include "Classes/ui/SortableObject.h"
#include "Classes/util/platform/PlatformHelpers.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using engine::platform::PlatformUserDefaults;

namespace {

class SortFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        engine::platform::setWritableDataRoot(root.path());
        PlatformUserDefaults::resetStandard();
        SortFilterList::purgeShared();
    }
    void TearDown() override
    {
        SortFilterList::purgeShared();
        engine::CCPoolManager::sharedPoolManager()->pop();
        PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
    }

    testsupport::TempDir root;
};

std::string textOf(const SortFilter& filter)
{
    std::string text;
    filter.toText(text);
    return text;
}

} // namespace

TEST_F(SortFilterTest, RecordTextRoundTripsAndBadFieldCountsGiveTypeZero)
{
    SortFilter filter(210, 0);
    filter.setSortKey(8);
    filter.setOrder(1);
    filter.setValueAt(3, 0);
    filter.setValueAt(16, 1);
    filter.updateFlag();
    EXPECT_EQ(textOf(filter), "210:0:8:1:3_16:1");

    SortFilter back(textOf(filter));
    EXPECT_EQ(back.getType(), 210);
    EXPECT_EQ(back.getSortKey(), 8);
    EXPECT_EQ(back.getOrder(), 1);
    EXPECT_EQ(back.getValues(), (std::vector<int>{3, 16}));
    EXPECT_EQ(back.getFlag(), 1);

    SortFilter empty("401:0:3:1::0");
    EXPECT_EQ(empty.getType(), 401);
    EXPECT_TRUE(empty.getValues().empty());
    EXPECT_EQ(textOf(empty), "401:0:3:1::0");

    for (const char* bad : {"401:0:3:1:5", "401:0:3:1:5:1:9", "", "garbage"}) {
        SortFilter record(bad);
        EXPECT_EQ(record.getType(), 0) << bad;
        EXPECT_TRUE(record.getValues().empty()) << bad;
    }
}

TEST_F(SortFilterTest, ListTextDropsOnlyMalformedRecordsAndSurvivesARestart)
{
    SortFilterList* list = SortFilterList::shared();
    SortFilterList::loadFromText(list, "401:0:3:1:5_0:1,240:1:2:1:1:1:1,250:0:0:0::0,9:9:9,0:0:0:0::0,1003:2:7:0:0_0_4:1");
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(list->objectAtIndex(0)->getType(), 401);
    EXPECT_EQ(list->objectAtIndex(1)->getType(), 250);
    EXPECT_EQ(list->objectAtIndex(2)->getValueAt(2), 4);

    SortFilter* friends = getFriendListFilter();
    friends->addBits(8, 1);
    SortFilterList::save();
    const std::string stored = loadUserDefault("sort_filter").value_or("");
    EXPECT_EQ(stored, "401:0:3:1:5_8:1,250:0:0:0::0,1003:2:7:0:0_0_4:1");

    SortFilterList::purgeShared();
    PlatformUserDefaults::resetStandard();  // what the next start reads
    SortFilterList::load();
    EXPECT_EQ(SortFilterList::toText(SortFilterList::shared()), stored);
}

TEST_F(SortFilterTest, FindOrAddSharesOneRecordAndGivesTheTypeDefaultSort)
{
    SortFilterList* list = SortFilterList::shared();
    SortFilter* a = SortFilterList::findOrAddFilter(list, 240, 4);
    SortFilter* b = SortFilterList::findOrAddFilter(list, 240, 4);
    EXPECT_EQ(a, b);
    EXPECT_EQ(list->count(), 1u);

    struct Case {
        int type, sub, key, order;
    } cases[] = {{240, 4, 6, 0}, {240, 0, 2, 1}, {240, 3, 3, 1}, {240, 7, 0, 0}, {210, 5, 8, 1},
                 {350, 0, 8, 1}, {250, 2, 0, 0}, {1402, 0, 0, 1}, {920002, 1, 14, 1}, {77, 0, 0, 0}};
    for (const Case& c : cases) {
        SortFilter* filter = SortFilterList::findOrAddFilter(nullptr, c.type, c.sub);
        EXPECT_EQ(filter->getSortKey(), c.key) << c.type << "/" << c.sub;
        EXPECT_EQ(filter->getOrder(), c.order) << c.type << "/" << c.sub;
    }
    EXPECT_EQ(list->count(), 1u);  // a null list keeps nothing
}

TEST_F(SortFilterTest, ValuesGrowWithZerosAndBitsTouchOnlyTheirOwn)
{
    SortFilter filter(1, 0);
    EXPECT_EQ(filter.getValueAt(5), 0);
    filter.setValueAt(9, 3);
    EXPECT_EQ(filter.getValues(), (std::vector<int>{0, 0, 0, 9}));
    filter.addBits(6, 3);
    filter.removeBits(2, 3);
    filter.removeBits(64, 3);
    EXPECT_EQ(filter.getValueAt(3), 13);
    filter.removeBits(1, 7);  // a group that does not exist stays absent
    EXPECT_EQ(filter.getValues().size(), 4u);
    filter.updateFlag();
    EXPECT_EQ(filter.getFlag(), 1);
    filter.clearValues();
    filter.updateFlag();
    EXPECT_EQ(filter.getFlag(), 0);
    EXPECT_EQ(filter.getValues(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(SortFilterTest, FilterPredicates)
{
    SortFilter filter(1, 0);
    filter.setValueAt(0, 1);
    filter.setFlag(1);
    for (int kind = 0; kind <= 6; ++kind) EXPECT_TRUE(filter.matchesKindBits(kind));  // value 0 passes all

    filter.setValueAt(0x10 | 0x2, 1);
    EXPECT_TRUE(filter.matchesKindBits(5));
    EXPECT_TRUE(filter.matchesKindBits(2));
    EXPECT_FALSE(filter.matchesKindBits(1));
    EXPECT_FALSE(filter.matchesKindBits(6));
    filter.setFlag(0);
    EXPECT_TRUE(filter.matchesKindBits(1));

    filter.setFlag(1);
    filter.setValueAt(2, 0);
    EXPECT_TRUE(filter.matchesKindTwoOrThree(3));
    EXPECT_FALSE(filter.matchesKindTwoOrThree(2));
    EXPECT_FALSE(filter.matchesKindTwoOrThree(1));

    SortFilter three(1, 0);
    three.setFlag(1);
    three.setValueAt(0x4, 1);   // kind 3
    three.setValueAt(0, 2);     // any second kind
    three.setValueAt(0x100 | 0x2, 3);
    const std::array<int, 8> none{};
    const std::array<int, 8> second{0, 5, 0, 0, 0, 0, 0, 0};
    const std::array<int, 8> first{5, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(three.matchesThreeValues(3, 4, none));
    EXPECT_TRUE(three.matchesThreeValues(3, 4, second));
    EXPECT_FALSE(three.matchesThreeValues(3, 4, first));
    EXPECT_FALSE(three.matchesThreeValues(2, 4, second));
    three.setFlag(0);
    EXPECT_TRUE(three.matchesThreeValues(2, 4, first));
}

namespace {

// An item record with its six sort values, kind, category, name and id.
class SortItem : public SortableObject {
public:
    SortItem(int id, int kind, std::array<int, 6> values, std::string name = "", int category = 0)
        : m_id(id), m_kind(kind), m_category(category), m_values(values), m_name(std::move(name))
    {
    }
    int getItemSortValue(int index) const override { return index >= 0 && index < 6 ? m_values[index] : 0; }
    int getItemKind() const override { return m_kind; }
    int getItemCategory() const override { return m_category; }
    std::string getItemName() const override { return m_name; }
    int getItemId() const override { return m_id; }

private:
    int m_id, m_kind, m_category;
    std::array<int, 6> m_values;
    std::string m_name;
};

std::vector<int> sortedIds(std::vector<const SortableObject*> items, int key, int order)
{
    setItemSortSettings(key, order);
    std::sort(items.begin(), items.end(), compareItemRecords);
    std::vector<int> ids;
    for (const SortableObject* item : items) ids.push_back(item->getItemId());
    setItemSortSettings(0, 0);
    return ids;
}

} // namespace

TEST(ItemRecordSort, TiesGoByIdInTheOrderButKindsStayAscendingUnderKeySix)
{
    const SortItem a(3, 2, {5, 1, 0, 0, 0, 0}, "mora");
    const SortItem b(1, 2, {5, 2, 0, 0, 0, 0}, "kelt");
    const SortItem c(2, 1, {9, 1, 0, 7, 0, 0}, "zand");
    const SortItem d(4, 1, {9, 1, 0, 3, 0, 0}, "abel");
    const std::vector<const SortableObject*> items{&a, &b, &c, &d};

    EXPECT_EQ(sortedIds(items, 0, 0), (std::vector<int>{1, 3, 2, 4}));  // equal values: ascending ids
    EXPECT_EQ(sortedIds(items, 0, 1), (std::vector<int>{4, 2, 3, 1}));  // descending swaps the id tie too
    EXPECT_EQ(sortedIds(items, 7, 0), (std::vector<int>{4, 1, 3, 2}));
    EXPECT_EQ(sortedIds(items, 9, 0), (std::vector<int>{1, 2, 3, 4}));

    // Key 6: kind 1 first in both orders; within a kind key 8 (fourth value first) decides.
    EXPECT_EQ(sortedIds(items, 6, 0), (std::vector<int>{4, 2, 3, 1}));
    EXPECT_EQ(sortedIds(items, 6, 1), (std::vector<int>{2, 4, 1, 3}));

    const SortItem e(5, 3, {0, 0, 4, 0, 0, 0}, "", 1);
    const SortItem f(6, 3, {0, 0, 2, 9, 0, 0}, "", 1);
    EXPECT_EQ(compareItemSortValues(&e, &f, 7), 1);   // third value first under key 7
    EXPECT_EQ(compareItemSortValues(&e, &f, 8), -1);  // fourth value first under key 8
    EXPECT_EQ(sortedIds({&e, &f}, 6, 0), (std::vector<int>{6, 5}));
}
