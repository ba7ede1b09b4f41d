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

using Rec = CollectionLookupsRecord;
int recId(Rec* r) { return r->id; }
int recSecond(Rec* r) { return r->second; }
int recKind(Rec* r) { return r->kind; }
const std::string& recName(Rec* r) { return r->name; }

class CollectionLookupsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }

    static engine::CCArray* list(std::initializer_list<Rec*> records)
    {
        engine::CCArray* array = engine::CCArray::create();
        for (Rec* record : records) array->addObject(record);
        return array;
    }
    static std::vector<int> ids(engine::CCArray* array)
    {
        std::vector<int> out;
        for (engine::CCObject* object : *array) out.push_back(static_cast<Rec*>(object)->id);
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
    engine::CCArray* records = list({Rec::make(1, 2), Rec::make(3, 4), Rec::make(6, 9), Rec::make(3, 9)});
    EXPECT_EQ(findObjectById<Rec>(records, 3, recId), records->objectAtIndex(1));
    EXPECT_EQ(findByAccessor<Rec>(records, 7, recId), nullptr);
    EXPECT_EQ(findBySecondAccessor<Rec>(records, 9, recSecond), records->objectAtIndex(2));
    EXPECT_EQ(findByKeyPair<Rec>(records, 3, 9, recId, recSecond), records->objectAtIndex(3));
    EXPECT_EQ(findByKeyPair<Rec>(records, 1, 4, recId, recSecond), nullptr);
    struct RangeCase {
        int key, index;
    } ranges[] = {{1, 0}, {2, 0}, {4, 1}, {5, 3}, {6, 2}, {9, 2}, {0, -1}, {10, -1}};
    for (const RangeCase& c : ranges)
        EXPECT_EQ(findByRange<Rec>(records, c.key, recId, recSecond),
                  c.index < 0 ? nullptr : records->objectAtIndex(c.index))
            << c.key;

    EXPECT_EQ(maxSecondAccessor<Rec>(records, recSecond), 9);
    EXPECT_EQ(maxSecondAccessor<Rec>(list({Rec::make(1, -4)}), recSecond), 0) << "negatives never win";
    EXPECT_EQ(maxSecondAccessor<Rec>(nullptr, recSecond), 0);

    Rec* flagged = Rec::make(8, 0);
    flagged->flag = true;
    engine::CCArray* withFlag = list({flagged, Rec::make(9, 0)});
    auto flagOf = [](Rec* r) { return r->flag; };
    EXPECT_EQ(firstUnflagged<Rec>(withFlag, flagOf)->id, 9);
    EXPECT_TRUE(hasFlaggedElement<Rec>(withFlag, flagOf));
    EXPECT_FALSE(hasFlaggedElement<Rec>(records, flagOf));
    EXPECT_FALSE(hasFlaggedElement<Rec>(engine::CCArray::create(), flagOf));
}

TEST_F(CollectionLookupsTest, GroupsByOrder)
{
    // id = value, second = order, kind = group.
    engine::CCArray* records = list({Rec::make(10, 3, "", 1), Rec::make(11, 1, "", 1), Rec::make(12, 0, "", 2),
                                     Rec::make(13, 3, "", 1), Rec::make(14, 1, "", 1), Rec::make(15, -2, "", 3)});
    engine::CCArray* sorted = filterSortedByOrder<Rec>(records, 1, recKind, recSecond);
    ASSERT_EQ(sorted->count(), 4u);
    std::vector<int> orders;
    for (engine::CCObject* object : *sorted) orders.push_back(static_cast<Rec*>(object)->second);
    EXPECT_EQ(orders, (std::vector<int>{1, 1, 3, 3}));
    EXPECT_EQ(filterSortedByOrder<Rec>(records, 9, recKind, recSecond)->count(), 0u);

    struct Case {
        int group, lowest, highest;
    } cases[] = {{1, 11, 10}, {2, 12, 0}, {3, 15, 0}, {9, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(valueOfLowestOrder<Rec>(records, c.group, recKind, recSecond, recId), c.lowest) << c.group;
        EXPECT_EQ(valueOfHighestOrder<Rec>(records, c.group, recKind, recSecond, recId), c.highest) << c.group;
    }
}

TEST_F(CollectionLookupsTest, DictionaryMapAndGridLookups)
{
    engine::CCDictionary* dictionary = engine::CCDictionary::create();
    dictionary->setObjectForKey(Rec::make(1, 40, "ember", 2), "a");
    dictionary->setObjectForKey(Rec::make(2, 50, "ember", 1), "b");
    dictionary->setObjectForKey(engine::CCString::create("ember"), "c");
    EXPECT_EQ(findByKindAndName<Rec>(dictionary, 1, "ember", recKind, recName)->id, 2);
    EXPECT_EQ(findByKindAndName<Rec>(dictionary, 3, "ember", recKind, recName), nullptr);
    EXPECT_EQ(nameOfKey<Rec>(dictionary, 2, recId, recName), "ember");
    EXPECT_EQ(nameOfKey<Rec>(dictionary, 5, recId, recName), "");
    EXPECT_EQ(nameOfKey<Rec>(nullptr, 2, recId, recName), "");
    EXPECT_EQ(valueUnderKey<Rec>(dictionary, "b", recSecond), 50);
    EXPECT_EQ(valueUnderKey<Rec>(dictionary, "z", recSecond), 0) << "an absent key reads 0";
    EXPECT_EQ(valueUnderKey<Rec>(dictionary, "c", recSecond), 0) << "another class reads 0";
    engine::CCDictionary* byNumber = engine::CCDictionary::create();
    byNumber->setObjectForKey(Rec::make(3, 60), "12");
    EXPECT_EQ(valueUnderIntText<Rec>(byNumber, 12, recSecond), 60);

    std::map<int, Rec*> map = {{4, Rec::make(4, 0, "moss")}, {1, Rec::make(1, 0, "")}, {2, Rec::make(2, 0, "moss")}};
    auto nameOrNull = [](Rec* r) { return r->name.empty() ? nullptr : &r->name; };
    EXPECT_EQ(findInMapByName(map, "moss", nameOrNull)->id, 2) << "key order";
    EXPECT_EQ(findInMapByName(map, "", nameOrNull), nullptr) << "values without a name are skipped";

    using Cell = std::vector<std::pair<int, Rec*>>;
    std::vector<Cell> grid(6);
    grid[5] = {{1, Rec::make(7, 0, "reed")}, {2, Rec::make(8, 0, "reed")}};
    EXPECT_EQ(findInGridCell(grid, 2, 3, "reed", recName)->id, 7);
    for (auto [row, column] : std::vector<std::pair<int, int>>{{1, 3}, {3, 1}, {0, 1}, {2, 4}, {2, 0}})
        EXPECT_EQ(findInGridCell(grid, row, column, "reed", recName), nullptr) << row << "," << column;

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
    engine::CCArray* records = list({Rec::make(1, 0, "a", 1), Rec::make(2, 0, "b", 1), Rec::make(3, 0, "b", 1),
                                     Rec::make(4, 0, "a", 2), Rec::make(5, 0, "a", 1)});
    const void* owners[] = {&ownerB, &ownerA, &ownerA, &ownerB, &ownerA};
    for (unsigned int i = 0; i < 5; ++i) static_cast<Rec*>(records->objectAtIndex(i))->owner = owners[i];
    removeByOwner<Rec>(records, &ownerA, [](Rec* r) { return r->owner; });
    EXPECT_EQ(ids(records), (std::vector<int>{1, 4})) << "adjacent matches both go";

    records = list({Rec::make(1, 0, "a", 1), Rec::make(2, 0, "ab", 1), Rec::make(3, 0, "a", 2), Rec::make(4, 0, "a", 1)});
    removeByNameAndKind<Rec>(records, "a", 1, recName, recKind);
    EXPECT_EQ(ids(records), (std::vector<int>{2, 3}));
    removeByName<Rec>(records, "a", recName);
    EXPECT_EQ(ids(records), (std::vector<int>{2}));

    EXPECT_EQ(lastObject(records), records->objectAtIndex(0));
    EXPECT_EQ(lastObject(engine::CCArray::create()), nullptr);

    Rec* doomed = Rec::make(6, 0);
    records->addObject(doomed);
    resetAndRemove(records, doomed, [](engine::CCObject* o) { static_cast<Rec*>(o)->reset = true; });
    EXPECT_EQ(ids(records), (std::vector<int>{2}));

    Rec* loose = new Rec();
    const unsigned int before = loose->retainCount();
    addToHolderArray(records, loose);
    EXPECT_EQ(loose->retainCount(), before + 1) << "owned by the array once the pool drains";
    engine::CCDictionary* byKey = engine::CCDictionary::create();
    Rec* keyed = new Rec();
    keyed->name = "k1";
    storeUnderOwnKey(byKey, keyed, [](engine::CCObject* o) { return static_cast<Rec*>(o)->name; });
    EXPECT_EQ(byKey->objectForKey("k1"), keyed);

    // Sorted by id ascending: a probe goes right while the new id is not smaller.
    engine::CCArray* sorted = list({Rec::make(1, 0), Rec::make(4, 0), Rec::make(7, 0)});
    auto idLess = [](engine::CCObject* object, engine::CCObject* element) -> int {
        return static_cast<Rec*>(object)->id < static_cast<Rec*>(element)->id;
    };
    insertSorted(sorted, Rec::make(5, 0), idLess, false);
    insertSorted(sorted, Rec::make(0, 0), idLess, false);
    insertSorted(sorted, Rec::make(9, 0), idLess, false);
    EXPECT_EQ(ids(sorted), (std::vector<int>{0, 1, 4, 5, 7, 9}));
}

TEST_F(CollectionLookupsTest, HoldersBucketsAndCounts)
{
    ChangeTrackedList* holder = ChangeTrackedList::create();
    EXPECT_FALSE(holder->isChanged());
    holder->appendAndMarkDirty(Rec::make(1, 0));
    EXPECT_TRUE(holder->isChanged());
    EXPECT_EQ(holder->getList()->count(), 1u);
    holder->setChanged(false);
    Rec* second = Rec::make(2, 0);
    holder->insertAndMarkDirty(second, 5);
    holder->insertAndMarkDirty(Rec::make(3, 0), 0);
    EXPECT_EQ(ids(holder->getSecondList()), (std::vector<int>{3, 2}));
    holder->removeAndMarkDirty(second);
    holder->removeAtAndMarkDirty(7);
    EXPECT_EQ(ids(holder->getSecondList()), (std::vector<int>{3}));
    holder->removeAtAndMarkDirty(0);
    EXPECT_EQ(holder->getSecondList()->count(), 0u);
    EXPECT_TRUE(holder->isChanged());

    std::vector<engine::CCArray*> buckets = {engine::CCArray::create(), nullptr, engine::CCArray::create()};
    auto bucketOf = [](engine::CCObject* o) { return static_cast<Rec*>(o)->kind; };
    Rec* inFirst = Rec::make(1, 0, "", 0);
    EXPECT_EQ(bucketAdd(buckets, inFirst, bucketOf), buckets[0]);
    EXPECT_EQ(bucketInsert(buckets, Rec::make(2, 0, "", 0), 0, bucketOf), buckets[0]);
    EXPECT_EQ(bucketAdd(buckets, Rec::make(3, 0, "", 1), bucketOf), nullptr) << "empty bucket slot";
    EXPECT_EQ(bucketAdd(buckets, Rec::make(4, 0, "", 3), bucketOf), nullptr) << "no such bucket";
    EXPECT_EQ(bucketAdd(buckets, nullptr, bucketOf), nullptr);
    EXPECT_EQ(ids(buckets[0]), (std::vector<int>{2, 1}));
    EXPECT_EQ(bucketRemove(buckets, inFirst, bucketOf), buckets[0]);
    EXPECT_EQ(ids(buckets[0]), (std::vector<int>{2}));

    engine::CCArray* main = list({Rec::make(1, 0), Rec::make(2, 0)});
    Rec* withInner = Rec::make(3, 0);
    withInner->inner = list({Rec::make(4, 0), Rec::make(5, 0)});
    main->addObject(withInner);
    engine::CCArray* second2 = engine::CCArray::create();
    second2->addObject(withInner->inner);
    second2->addObject(Rec::make(9, 0));  // not an array: adds nothing
    second2->addObject(list({Rec::make(6, 0)}));
    EXPECT_EQ(totalCount(main, second2), 3u + 2u + 1u);
    EXPECT_EQ(totalCount(nullptr, nullptr), 0u);
    clearInnerLists<Rec>(main, [](Rec* r) { return r->inner; });
    EXPECT_EQ(withInner->inner->count(), 0u);
}

}  // namespace
