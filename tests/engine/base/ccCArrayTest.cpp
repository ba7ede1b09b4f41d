#include <gtest/gtest.h>

#include "engine/support/ccCArray.h"
#include "TestObjects.h"

using engine::CCObject;
using testobjects::Ordered;

namespace {

struct Objects {
    CCObject* o[4];
    Objects() { for (auto& p : o) p = new CCObject(); }
    ~Objects() { for (auto& p : o) p->release(); }
};

} // namespace

TEST(ccArray, CreateHasCountZeroAndCapacityAtLeastOne)
{
    _ccArray* a = ccArrayCreate(0);
    EXPECT_EQ(0u, a->num);
    EXPECT_EQ(1u, a->max);
    EXPECT_EQ(nullptr, a->arr[0]);
    ccArrayDestroy(&a);
    EXPECT_EQ(nullptr, a);
    a = ccArrayCreate(5);
    EXPECT_EQ(5u, a->max);
    ccArrayDestroy(&a);
    ccArrayDestroy(&a); // null: nothing
}

TEST(ccArray, AppendRetainsAndDestroyReleases)
{
    Objects ob;
    _ccArray* a = ccArrayCreate(1);
    ccArrayAppendGrowing(a, ob.o[0]);
    ccArrayAppendGrowing(a, ob.o[0]);
    EXPECT_EQ(3u, ob.o[0]->retainCount());
    EXPECT_EQ(2u, a->max);
    ccArrayDestroy(&a);
    EXPECT_EQ(1u, ob.o[0]->retainCount());
}

TEST(ccArray, ReserveExtraDoublesUntilItFits)
{
    _ccArray* a = ccArrayCreate(3);
    ccArrayReserveExtra(a, 3);
    EXPECT_EQ(3u, a->max);
    ccArrayReserveExtra(a, 4);
    EXPECT_EQ(6u, a->max);
    ccArrayReserveExtra(a, 13);
    EXPECT_EQ(24u, a->max);
    ccArrayGrow(a);
    EXPECT_EQ(48u, a->max);
    ccArrayDestroy(&a);
}

TEST(ccArray, IndexOfAndContains)
{
    Objects ob;
    _ccArray* a = ccArrayCreate(4);
    ccArrayAppend(a, ob.o[0]);
    ccArrayAppend(a, ob.o[1]);
    ccArrayAppend(a, ob.o[0]);
    EXPECT_EQ(0u, ccArrayIndexOf(a, ob.o[0]));
    EXPECT_EQ(1u, ccArrayIndexOf(a, ob.o[1]));
    EXPECT_EQ(4294967295u, ccArrayIndexOf(a, ob.o[2]));
    EXPECT_EQ(CC_INVALID_INDEX, ccArrayIndexOf(a, ob.o[2]));
    EXPECT_TRUE(ccArrayContains(a, ob.o[1]));
    EXPECT_FALSE(ccArrayContains(a, ob.o[3]));
    ccArrayDestroy(&a);
}

TEST(ccArray, InsertRemoveShiftTheTail)
{
    Objects ob;
    _ccArray* a = ccArrayCreate(1);
    ccArrayInsertAt(a, ob.o[0], 0);            // [0]
    ccArrayInsertAt(a, ob.o[2], 1);            // [0 2]
    ccArrayInsertAt(a, ob.o[1], 1);            // [0 1 2]
    ccArrayInsertAt(a, ob.o[3], 0);            // [3 0 1 2]
    ASSERT_EQ(4u, a->num);
    EXPECT_EQ(4u, a->max);
    EXPECT_EQ(ob.o[3], a->arr[0]);
    EXPECT_EQ(ob.o[0], a->arr[1]);
    EXPECT_EQ(ob.o[1], a->arr[2]);
    EXPECT_EQ(ob.o[2], a->arr[3]);
    ccArrayRemoveAt(a, 1);                     // [3 1 2]
    EXPECT_EQ(1u, ob.o[0]->retainCount());
    ccArrayRemove(a, ob.o[2], false);          // [3 1], o[2] keeps the array's reference
    EXPECT_EQ(2u, ob.o[2]->retainCount());
    ob.o[2]->release();
    ccArrayRemove(a, ob.o[0], true);           // absent: nothing
    ASSERT_EQ(2u, a->num);
    EXPECT_EQ(ob.o[3], a->arr[0]);
    EXPECT_EQ(ob.o[1], a->arr[1]);
    ccArrayRemoveAll(a);
    EXPECT_EQ(0u, a->num);
    EXPECT_EQ(4u, a->max);
    EXPECT_EQ(1u, ob.o[1]->retainCount());
    ccArrayDestroy(&a);
}

TEST(ccArray, AppendAllAndRemoveEach)
{
    Objects ob;
    _ccArray* a = ccArrayCreate(1);
    _ccArray* b = ccArrayCreate(3);
    ccArrayAppend(b, ob.o[0]);
    ccArrayAppend(b, ob.o[1]);
    ccArrayAppend(b, ob.o[0]);
    ccArrayAppendAllGrowing(a, b);
    EXPECT_EQ(3u, a->num);
    EXPECT_EQ(4u, a->max);
    EXPECT_EQ(5u, ob.o[0]->retainCount());
    ccArrayAppendAllGrowing(a, a); // itself: [0 1 0 0 1 0]
    EXPECT_EQ(6u, a->num);
    EXPECT_EQ(8u, a->max);
    _ccArray* minus = ccArrayCreate(2);
    ccArrayAppend(minus, ob.o[0]);
    ccArrayAppend(minus, ob.o[1]);
    ccArrayRemoveEach(a, minus); // one occurrence each: [0 0 1 0]
    ASSERT_EQ(4u, a->num);
    EXPECT_EQ(ob.o[0], a->arr[0]);
    EXPECT_EQ(ob.o[0], a->arr[1]);
    EXPECT_EQ(ob.o[1], a->arr[2]);
    EXPECT_EQ(ob.o[0], a->arr[3]);
    ccArrayDestroy(&minus);
    ccArrayDestroy(&b);
    ccArrayDestroy(&a);
    EXPECT_EQ(1u, ob.o[0]->retainCount());
    EXPECT_EQ(1u, ob.o[1]->retainCount());
}

TEST(ccArray, RemoveAllReleasesLastFirst)
{
    std::vector<int> order;
    _ccArray* a = ccArrayCreate(2);
    for (int i = 0; i < 3; ++i) {
        CCObject* o = new Ordered(&order, i);
        ccArrayAppendGrowing(a, o);
        o->release();
    }
    ccArrayDestroy(&a);
    EXPECT_EQ((std::vector<int>{2, 1, 0}), order);
}

namespace {
void* v(uintptr_t n) { return reinterpret_cast<void*>(n); }
} // namespace

TEST(ccValueArray, AppendKeepsAFreeSlot)
{
    _ccValueArray* a = ccValueArrayCreate(1);
    EXPECT_EQ(1u, a->max);
    ccValueArrayAppend(a, v(10));
    EXPECT_EQ(2u, a->max);
    ccValueArrayAppend(a, v(20));
    EXPECT_EQ(4u, a->max);
    ccValueArrayAppend(a, v(30));
    EXPECT_EQ(4u, a->max);
    EXPECT_EQ(3u, a->num);
    // count 3, capacity 4: doubles before the insertion.
    ccValueArrayInsertAt(a, v(5), 0);
    EXPECT_EQ(8u, a->max);
    ASSERT_EQ(4u, a->num);
    EXPECT_EQ(v(5), a->arr[0]);
    EXPECT_EQ(v(10), a->arr[1]);
    EXPECT_EQ(v(20), a->arr[2]);
    EXPECT_EQ(v(30), a->arr[3]);
    ccValueArrayDestroy(a);
    ccValueArrayDestroy(nullptr);
}

TEST(ccValueArray, CreateZeroInsertIntoEmpty)
{
    _ccValueArray* a = ccValueArrayCreate(0);
    EXPECT_EQ(1u, a->max);
    ccValueArrayInsertAt(a, v(1), 0);
    EXPECT_EQ(2u, a->max);
    EXPECT_EQ(1u, a->num);
    EXPECT_LT(a->num, a->max);
    ccValueArrayDestroy(a);
}

TEST(ccValueArray, ContainsRemoveAndClear)
{
    _ccValueArray* a = ccValueArrayCreate(4);
    ccValueArrayAppend(a, v(1));
    ccValueArrayAppend(a, v(2));
    ccValueArrayAppend(a, v(1));
    EXPECT_TRUE(ccValueArrayContains(a, v(2)));
    EXPECT_FALSE(ccValueArrayContains(a, v(3)));
    ccValueArrayRemove(a, v(1)); // first only: [2 1]
    ASSERT_EQ(2u, a->num);
    EXPECT_EQ(v(2), a->arr[0]);
    EXPECT_EQ(v(1), a->arr[1]);
    ccValueArrayRemove(a, v(7)); // absent
    EXPECT_EQ(2u, a->num);
    ccValueArrayRemoveAt(a, 0);
    ASSERT_EQ(1u, a->num);
    EXPECT_EQ(v(1), a->arr[0]);
    ccValueArrayClear(a);
    EXPECT_EQ(0u, a->num);
    EXPECT_EQ(4u, a->max);
    ccValueArrayDestroy(a);
}
