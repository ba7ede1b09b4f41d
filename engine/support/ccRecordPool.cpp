#include "engine/support/ccRecordPool.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace engine {

namespace {

constexpr size_t kRecordAlign = alignof(std::max_align_t);

} // namespace

ccRecordPool::ccRecordPool(size_t recordSize, size_t recordsPerBlock)
    : m_recordSize((std::max(recordSize, sizeof(FreeRecord)) + kRecordAlign - 1) / kRecordAlign * kRecordAlign),
      m_recordsPerBlock(recordsPerBlock > 0 ? recordsPerBlock : 1)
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
            char* block = static_cast<char*>(std::malloc(bytes));
            if (block == nullptr)
                throw std::bad_alloc();
            m_blocks.push_back(block);
            m_next = block;
            m_end = block + bytes;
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
