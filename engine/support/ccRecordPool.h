#pragma once
// Fixed-size plain records carved from blocks of many. Records made one after another sit
// one after another in memory, so a per-frame walk along a chain of them reads memory in
// order and the processor's prefetcher keeps ahead of it, where records from the general
// allocator would be scattered between everything allocated in between. Released records
// are reused first. The blocks are freed with the pool; records must not outlive it.

#include <cstddef>
#include <vector>

namespace engine {

class ccRecordPool {
public:
    // Blocks hold `recordsPerBlock` records; with a larger `maxRecordsPerBlock`, each new block
    // doubles the last one up to that many, so that a pool that stays small stays small.
    explicit ccRecordPool(size_t recordSize, size_t recordsPerBlock = 256, size_t maxRecordsPerBlock = 0);
    ~ccRecordPool();
    ccRecordPool(const ccRecordPool&) = delete;
    ccRecordPool& operator=(const ccRecordPool&) = delete;

    // A zero-filled record, aligned for any plain type.
    void* allocZeroed();
    void release(void* record);

private:
    struct FreeRecord {
        FreeRecord* next;
    };

    size_t m_recordSize;
    size_t m_recordsPerBlock;     // of the next block
    size_t m_maxRecordsPerBlock;
    std::vector<char*> m_blocks;
    FreeRecord* m_free = nullptr;
    char* m_next = nullptr;  // the unused rest of the newest block
    char* m_end = nullptr;
};

} // namespace engine
