#include "engine/support/ccRecordPool.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace engine {

namespace {

constexpr size_t kRecordAlign = alignof(std::max_align_t);
// Blocks start on a cache line, so that records of a multiple of its size each start one.
constexpr size_t kRecordPoolBlockAlign = 64;

} // namespace

ccRecordPool::ccRecordPool(size_t recordSize, size_t recordsPerBlock, size_t maxRecordsPerBlock)
    : m_recordSize((std::max(recordSize, sizeof(FreeRecord)) + kRecordAlign - 1) / kRecordAlign * kRecordAlign),
      m_recordsPerBlock(recordsPerBlock > 0 ? recordsPerBlock : 1),
      m_maxRecordsPerBlock(std::max(maxRecordsPerBlock, m_recordsPerBlock))
{
}

ccRecordPool::~ccRecordPool()
{
    for (char* block : m_blocks)
        std::free(block);
}

void* ccRecordPool::allocZeroed()
{
    void* record;
    if (m_free != nullptr) {
        record = m_free;
        m_free = m_free->next;
    } else {
        if (m_next == m_end) {
            const size_t bytes = m_recordSize * m_recordsPerBlock;
            const size_t blockBytes = (bytes + kRecordPoolBlockAlign - 1) / kRecordPoolBlockAlign * kRecordPoolBlockAlign;
            char* block = static_cast<char*>(std::aligned_alloc(kRecordPoolBlockAlign, blockBytes));
            if (block == nullptr)
                throw std::bad_alloc();
            m_blocks.push_back(block);
            m_next = block;
            m_end = block + bytes;
            m_recordsPerBlock = std::min(m_recordsPerBlock * 2, m_maxRecordsPerBlock);
        }
        record = m_next;
        m_next += m_recordSize;
    }
    std::memset(record, 0, m_recordSize);
    return record;
}

void ccRecordPool::release(void* record)
{
    if (record == nullptr)
        return;
    FreeRecord* freed = static_cast<FreeRecord*>(record);
    freed->next = m_free;
    m_free = freed;
}

} // namespace engine
