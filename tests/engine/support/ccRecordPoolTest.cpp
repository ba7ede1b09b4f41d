#include "engine/support/ccRecordPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

using namespace engine;

namespace {

struct Record {
    double value;
    char bytes[40];
};

// Records made in a row lie in a row within a block; every record comes back zero-filled and
// aligned, also when it reuses one released with data in it; blocks beyond the first work.
TEST(RecordPoolTest, RecordsAreZeroedAlignedDistinctAndReused)
{
    ccRecordPool pool(sizeof(Record), 4);
    std::vector<Record*> records;
    for (int i = 0; i < 10; ++i) {
        Record* r = static_cast<Record*>(pool.allocZeroed());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(r) % alignof(std::max_align_t), 0u);
        EXPECT_EQ(r->value, 0.0);
        std::memset(r, 0xAB, sizeof(Record));
        records.push_back(r);
    }
    EXPECT_EQ(std::set<Record*>(records.begin(), records.end()).size(), records.size());
    EXPECT_GE(reinterpret_cast<char*>(records[1]) - reinterpret_cast<char*>(records[0]),
              static_cast<std::ptrdiff_t>(sizeof(Record)));
    EXPECT_EQ(records[1] - records[0], records[2] - records[1]);

    pool.release(records[7]);
    pool.release(records[3]);
    pool.release(nullptr);  // ignored
    Record* again = static_cast<Record*>(pool.allocZeroed());
    EXPECT_EQ(again, records[3]);  // the last released first
    for (char c : again->bytes)
        EXPECT_EQ(c, 0);
    EXPECT_EQ(pool.allocZeroed(), records[7]);
    EXPECT_EQ(std::set<Record*>(records.begin(), records.end()).count(static_cast<Record*>(pool.allocZeroed())), 0u);
}

// A record smaller than the free list's link still gets room for it.
TEST(RecordPoolTest, TinyRecordsHoldTheFreeListLink)
{
    ccRecordPool pool(1, 2);
    void* a = pool.allocZeroed();
    void* b = pool.allocZeroed();
    EXPECT_GE(static_cast<char*>(b) - static_cast<char*>(a), static_cast<std::ptrdiff_t>(sizeof(void*)));
    pool.release(a);
    pool.release(b);
    EXPECT_EQ(pool.allocZeroed(), b);
    EXPECT_EQ(pool.allocZeroed(), a);
}

} // namespace
