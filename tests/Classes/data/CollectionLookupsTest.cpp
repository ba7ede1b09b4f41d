// Searches, counts and edits over the record lists: by class and id, by accessor, and the
// generic maintenance operations.

#include "Classes/colosseum/UserClsmBattleInfo.h"
#include "Classes/home/UserNoticeInfo.h"
#include "Classes/shop/BundleInfo.h"
#include "Classes/util/CollectionHelpers.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A record with every value the generic operations read.
class CollectionLookupsRecord : public engine::CCObject {
public:
    static CollectionLookupsRecord* make(int id, int second, const std::string& name = "", int kind = 0)
    {
        auto* record = new CollectionLookupsRecord();
        record->id = id;
        record->second = second;
        record->name = name;
        record->kind = kind;
        record->autorelease();
        return record;
    }
    int id = 0;
    int second = 0;
    std::string name;
    int kind = 0;
    bool flag = false;
    const void* owner = nullptr;
    engine::CCArray* inner = nullptr;
    bool reset = false;
};

using LookupRec = CollectionLookupsRecord;
int lookupRecId(LookupRec* r) { return r->id; }
int lookupRecSecond(LookupRec* r) { return r->second; }
int lookupRecKind(LookupRec* r) { return r->kind; }
const std::string& lookupRecName(LookupRec* r) { return r->name; }

class CollectionLookupsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }

    static engine::CCArray* list(std::initializer_list<LookupRec*> records)
    {
        engine::CCArray* array = engine::CCArray::create();
        for (LookupRec* record : records) array->addObject(record);
        return array;
    }
    static std::vector<int> ids(engine::CCArray* array)
    {
        std::vector<int> out;
        for (engine::CCObject* object : *array) out.push_back(static_cast<LookupRec*>(object)->id);
        return out;
    }
};

TEST_F(CollectionLookupsTest, RecordsOfTheFeaturesByClassAndKey)
{
    engine::CCArray* notices = engine::CCArray::create();
    EXPECT_EQ(findNoticeById(notices, 1), nullptr);
    EXPECT_EQ(findNoticeById(nullptr, 1), nullptr);
    notices->addObject(engine::CCInteger::create(3));  // another class: skipped
    for (int id : {3, 4, 3}) notices->addObject(UserNoticeInfo::create(id));
    EXPECT_EQ(findNoticeById(notices, 3), notices->objectAtIndex(1));
    EXPECT_EQ(findNoticeById(notices, 5), nullptr);

    engine::CCArray* rounds = engine::CCArray::create();
    for (int i : {1, 2, 3}) rounds->addObject(UserClsmBattleInfo::create(i, i * 10));
    EXPECT_EQ(findClsmBattleInfo(rounds, 20), rounds->objectAtIndex(1));
    EXPECT_EQ(findClsmBattleInfo(rounds, 2), nullptr) << "the round, not the id";

    engine::CCDictionary* bundles = engine::CCDictionary::create();
    EXPECT_FALSE(hasSpecialBundle(nullptr));
    EXPECT_FALSE(hasSpecialBundle(bundles));
    bundles->setObjectForIntKey(BundleInfo::create(1, 0), 1);
    EXPECT_FALSE(hasSpecialBundle(bundles));
    bundles->setObjectForIntKey(BundleInfo::create(2, 9999), 2);
    EXPECT_TRUE(hasSpecialBundle(bundles));

    engine::CCDictionary* items = engine::CCDictionary::create();
    engine::CCArray* contents = engine::CCArray::create();
    for (auto [kind, amount] : std::vector<std::pair<int, int>>{{20, 3}, {30, 500}, {20, 4}})
        contents->addObject(BundleItemInfo::create(kind, amount));
    items->setObjectForIntKey(contents, 7);
    items->setObjectForIntKey(engine::CCArray::create(), 8);
    EXPECT_EQ(sumBundleItemAmounts(items, 7, 20), 7);
    EXPECT_EQ(sumBundleItemAmounts(items, 7, 21), 0);
    EXPECT_EQ(sumBundleItemAmounts(items, 8, 20), 0);
    EXPECT_EQ(sumBundleItemAmounts(items, 9, 20), 0);
}

TEST_F(CollectionLookupsTest, SearchesByAccessor)
{
    engine::CCArray* records = list({LookupRec::make(1, 2), LookupRec::make(3, 4), LookupRec::make(6, 9), LookupRec::make(3, 9)});
    EXPECT_EQ(findObjectById<LookupRec>(records, 3, lookupRecId), records->objectAtIndex(1));
    EXPECT_EQ(findByAccessor<LookupRec>(records, 7, lookupRecId), nullptr);
    EXPECT_EQ(findBySecondAccessor<LookupRec>(records, 9, lookupRecSecond), records->objectAtIndex(2));
    EXPECT_EQ(findByKeyPair<LookupRec>(records, 3, 9, lookupRecId, lookupRecSecond), records->objectAtIndex(3));
    EXPECT_EQ(findByKeyPair<LookupRec>(records, 1, 4, lookupRecId, lookupRecSecond), nullptr);
    struct RangeCase {
        int key, index;
    } ranges[] = {{1, 0}, {2, 0}, {4, 1}, {5, 3}, {6, 2}, {9, 2}, {0, -1}, {10, -1}};
    for (const RangeCase& c : ranges)
        EXPECT_EQ(findByRange<LookupRec>(records, c.key, lookupRecId, lookupRecSecond),
                  c.index < 0 ? nullptr : records->objectAtIndex(c.index))
            << c.key;

    EXPECT_EQ(maxSecondAccessor<LookupRec>(records, lookupRecSecond), 9);
    EXPECT_EQ(maxSecondAccessor<LookupRec>(list({LookupRec::make(1, -4)}), lookupRecSecond), 0) << "negatives never win";
    EXPECT_EQ(maxSecondAccessor<LookupRec>(nullptr, lookupRecSecond), 0);

    LookupRec* flagged = LookupRec::make(8, 0);
    flagged->flag = true;
    engine::CCArray* withFlag = list({flagged, LookupRec::make(9, 0)});
    auto flagOf = [](LookupRec* r) { return r->flag; };
    EXPECT_EQ(firstUnflagged<LookupRec>(withFlag, flagOf)->id, 9);
    EXPECT_TRUE(hasFlaggedElement<LookupRec>(withFlag, flagOf));
    EXPECT_FALSE(hasFlaggedElement<LookupRec>(records, flagOf));
    EXPECT_FALSE(hasFlaggedElement<LookupRec>(engine::CCArray::create(), flagOf));
}

TEST_F(CollectionLookupsTest, GroupsByOrder)
{
    // id = value, second = order, kind = group.
    engine::CCArray* records = list({LookupRec::make(10, 3, "", 1), LookupRec::make(11, 1, "", 1), LookupRec::make(12, 0, "", 2),
                                     LookupRec::make(13, 3, "", 1), LookupRec::make(14, 1, "", 1), LookupRec::make(15, -2, "", 3)});
    engine::CCArray* sorted = filterSortedByOrder<LookupRec>(records, 1, lookupRecKind, lookupRecSecond);
    ASSERT_EQ(sorted->count(), 4u);
    std::vector<int> orders;
    for (engine::CCObject* object : *sorted) orders.push_back(static_cast<LookupRec*>(object)->second);
    EXPECT_EQ(orders, (std::vector<int>{1, 1, 3, 3}));
    EXPECT_EQ(filterSortedByOrder<LookupRec>(records, 9, lookupRecKind, lookupRecSecond)->count(), 0u);

    struct Case {
        int group, lowest, highest;
    } cases[] = {{1, 11, 10}, {2, 12, 0}, {3, 15, 0}, {9, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(valueOfLowestOrder<LookupRec>(records, c.group, lookupRecKind, lookupRecSecond, lookupRecId), c.lowest) << c.group;
        EXPECT_EQ(valueOfHighestOrder<LookupRec>(records, c.group, lookupRecKind, lookupRecSecond, lookupRecId), c.highest) << c.group;
    }
}

TEST_F(CollectionLookupsTest, DictionaryMapAndGridLookups)
{
    engine::CCDictionary* dictionary = engine::CCDictionary::create();
    dictionary->setObjectForKey(LookupRec::make(1, 40, "ember", 2), "a");
    dictionary->setObjectForKey(LookupRec::make(2, 50, "ember", 1), "b");
    dictionary->setObjectForKey(engine::CCString::create("ember"), "c");
    EXPECT_EQ(findByKindAndName<LookupRec>(dictionary, 1, "ember", lookupRecKind, lookupRecName)->id, 2);
    EXPECT_EQ(findByKindAndName<LookupRec>(dictionary, 3, "ember", lookupRecKind, lookupRecName), nullptr);
    EXPECT_EQ(nameOfKey<LookupRec>(dictionary, 2, lookupRecId, lookupRecName), "ember");
    EXPECT_EQ(nameOfKey<LookupRec>(dictionary, 5, lookupRecId, lookupRecName), "");
    EXPECT_EQ(nameOfKey<LookupRec>(nullptr, 2, lookupRecId, lookupRecName), "");
    EXPECT_EQ(valueUnderKey<LookupRec>(dictionary, "b", lookupRecSecond), 50);
    EXPECT_EQ(valueUnderKey<LookupRec>(dictionary, "z", lookupRecSecond), 0) << "an absent key reads 0";
    EXPECT_EQ(valueUnderKey<LookupRec>(dictionary, "c", lookupRecSecond), 0) << "another class reads 0";
    engine::CCDictionary* byNumber = engine::CCDictionary::create();
    byNumber->setObjectForKey(LookupRec::make(3, 60), "12");
    EXPECT_EQ(valueUnderIntText<LookupRec>(byNumber, 12, lookupRecSecond), 60);

    std::map<int, LookupRec*> map = {{4, LookupRec::make(4, 0, "moss")}, {1, LookupRec::make(1, 0, "")}, {2, LookupRec::make(2, 0, "moss")}};
    auto nameOrNull = [](LookupRec* r) { return r->name.empty() ? nullptr : &r->name; };
    EXPECT_EQ(findInMapByName(map, "moss", nameOrNull)->id, 2) << "key order";
    EXPECT_EQ(findInMapByName(map, "", nameOrNull), nullptr) << "values without a name are skipped";

    using Cell = std::vector<std::pair<int, LookupRec*>>;
    std::vector<Cell> grid(6);
    grid[5] = {{1, LookupRec::make(7, 0, "reed")}, {2, LookupRec::make(8, 0, "reed")}};
    EXPECT_EQ(findInGridCell(grid, 2, 3, "reed", lookupRecName)->id, 7);
    for (auto [row, column] : std::vector<std::pair<int, int>>{{1, 3}, {3, 1}, {0, 1}, {2, 4}, {2, 0}})
        EXPECT_EQ(findInGridCell(grid, row, column, "reed", lookupRecName), nullptr) << row << "," << column;

    engine::CCDictionary* texts = engine::CCDictionary::create();
    texts->setObjectForIntKey(engine::CCString::create("fern"), 5);
    texts->setObjectForIntKey(engine::CCString::create("moss"), 9);
    EXPECT_EQ(findDictKeyOfText(texts, "moss"), 9);
    EXPECT_EQ(findDictKeyOfText(texts, "mos"), -1);
    EXPECT_EQ(findDictKeyOfText(nullptr, "moss"), -1);
    EXPECT_TRUE(dictHasText(texts, "fern"));
    EXPECT_FALSE(dictHasText(texts, "ferns"));
}

TEST_F(CollectionLookupsTest, RemovalsAndReplacements)
{
    int ownerA = 0;
    int ownerB = 0;
    engine::CCArray* records = list({LookupRec::make(1, 0, "a", 1), LookupRec::make(2, 0, "b", 1), LookupRec::make(3, 0, "b", 1),
                                     LookupRec::make(4, 0, "a", 2), LookupRec::make(5, 0, "a", 1)});
    const void* owners[] = {&ownerB, &ownerA, &ownerA, &ownerB, &ownerA};
    for (unsigned int i = 0; i < 5; ++i) static_cast<LookupRec*>(records->objectAtIndex(i))->owner = owners[i];
    removeByOwner<LookupRec>(records, &ownerA, [](LookupRec* r) { return r->owner; });
    EXPECT_EQ(ids(records), (std::vector<int>{1, 4})) << "adjacent matches both go";

    records = list({LookupRec::make(1, 0, "a", 1), LookupRec::make(2, 0, "ab", 1), LookupRec::make(3, 0, "a", 2), LookupRec::make(4, 0, "a", 1)});
    removeByNameAndKind<LookupRec>(records, "a", 1, lookupRecName, lookupRecKind);
    EXPECT_EQ(ids(records), (std::vector<int>{2, 3}));
    removeByName<LookupRec>(records, "a", lookupRecName);
    EXPECT_EQ(ids(records), (std::vector<int>{2}));

    EXPECT_EQ(lastObject(records), records->objectAtIndex(0));
    EXPECT_EQ(lastObject(engine::CCArray::create()), nullptr);

    LookupRec* doomed = LookupRec::make(6, 0);
    records->addObject(doomed);
    resetAndRemove(records, doomed, [](engine::CCObject* o) { static_cast<LookupRec*>(o)->reset = true; });
    EXPECT_EQ(ids(records), (std::vector<int>{2}));

    LookupRec* loose = new LookupRec();
    const unsigned int before = loose->retainCount();
    addToHolderArray(records, loose);
    EXPECT_EQ(loose->retainCount(), before + 1) << "owned by the array once the pool drains";
    engine::CCDictionary* byKey = engine::CCDictionary::create();
    LookupRec* keyed = new LookupRec();
    keyed->name = "k1";
    storeUnderOwnKey(byKey, keyed, [](engine::CCObject* o) { return static_cast<LookupRec*>(o)->name; });
    EXPECT_EQ(byKey->objectForKey("k1"), keyed);

    // Sorted by id ascending: a probe goes right while the new id is not smaller.
    engine::CCArray* sorted = list({LookupRec::make(1, 0), LookupRec::make(4, 0), LookupRec::make(7, 0)});
    auto idLess = [](engine::CCObject* object, engine::CCObject* element) -> int {
        return static_cast<LookupRec*>(object)->id < static_cast<LookupRec*>(element)->id;
    };
    insertSorted(sorted, LookupRec::make(5, 0), idLess, false);
    insertSorted(sorted, LookupRec::make(0, 0), idLess, false);
    insertSorted(sorted, LookupRec::make(9, 0), idLess, false);
    EXPECT_EQ(ids(sorted), (std::vector<int>{0, 1, 4, 5, 7, 9}));
}

TEST_F(CollectionLookupsTest, HoldersBucketsAndCounts)
{
    ChangeTrackedList* holder = ChangeTrackedList::create();
    EXPECT_FALSE(holder->isChanged());
    holder->appendAndMarkDirty(LookupRec::make(1, 0));
    EXPECT_TRUE(holder->isChanged());
    EXPECT_EQ(holder->getList()->count(), 1u);
    holder->setChanged(false);
    LookupRec* second = LookupRec::make(2, 0);
    holder->insertAndMarkDirty(second, 5);
    holder->insertAndMarkDirty(LookupRec::make(3, 0), 0);
    EXPECT_EQ(ids(holder->getSecondList()), (std::vector<int>{3, 2}));
    holder->removeAndMarkDirty(second);
    holder->removeAtAndMarkDirty(7);
    EXPECT_EQ(ids(holder->getSecondList()), (std::vector<int>{3}));
    holder->removeAtAndMarkDirty(0);
    EXPECT_EQ(holder->getSecondList()->count(), 0u);
    EXPECT_TRUE(holder->isChanged());

    std::vector<engine::CCArray*> buckets = {engine::CCArray::create(), nullptr, engine::CCArray::create()};
    auto bucketOf = [](engine::CCObject* o) { return static_cast<LookupRec*>(o)->kind; };
    LookupRec* inFirst = LookupRec::make(1, 0, "", 0);
    EXPECT_EQ(bucketAdd(buckets, inFirst, bucketOf), buckets[0]);
    EXPECT_EQ(bucketInsert(buckets, LookupRec::make(2, 0, "", 0), 0, bucketOf), buckets[0]);
    EXPECT_EQ(bucketAdd(buckets, LookupRec::make(3, 0, "", 1), bucketOf), nullptr) << "empty bucket slot";
    EXPECT_EQ(bucketAdd(buckets, LookupRec::make(4, 0, "", 3), bucketOf), nullptr) << "no such bucket";
    EXPECT_EQ(bucketAdd(buckets, nullptr, bucketOf), nullptr);
    EXPECT_EQ(ids(buckets[0]), (std::vector<int>{2, 1}));
    EXPECT_EQ(bucketRemove(buckets, inFirst, bucketOf), buckets[0]);
    EXPECT_EQ(ids(buckets[0]), (std::vector<int>{2}));

    engine::CCArray* main = list({LookupRec::make(1, 0), LookupRec::make(2, 0)});
    LookupRec* withInner = LookupRec::make(3, 0);
    withInner->inner = list({LookupRec::make(4, 0), LookupRec::make(5, 0)});
    main->addObject(withInner);
    engine::CCArray* second2 = engine::CCArray::create();
    second2->addObject(withInner->inner);
    second2->addObject(LookupRec::make(9, 0));  // not an array: adds nothing
    second2->addObject(list({LookupRec::make(6, 0)}));
    EXPECT_EQ(totalCount(main, second2), 3u + 2u + 1u);
    EXPECT_EQ(totalCount(nullptr, nullptr), 0u);
    clearInnerLists<LookupRec>(main, [](LookupRec* r) { return r->inner; });
    EXPECT_EQ(withInner->inner->count(), 0u);
}

}  // namespace
