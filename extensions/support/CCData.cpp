#include "extensions/support/CCData.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace engine::extension {

CCData::CCData(const unsigned char* bytes, std::uint64_t size)
{
    copyFrom(bytes, size);
}

CCData::CCData(const CCData* other)
{
    if (other != nullptr) {
        copyFrom(other->m_bytes, other->m_size);
    }
}

CCData::~CCData()
{
    std::free(m_bytes);
}

CCData* CCData::create(const unsigned char* bytes, std::uint64_t size)
{
    auto* data = new (std::nothrow) CCData(bytes, size);
    if (data == nullptr) {
        return nullptr;
    }
    if (bytes != nullptr && size > 0 && data->m_bytes == nullptr) {
        // The copy could not be allocated.
        delete data;
        return nullptr;
    }
    data->autorelease();
    return data;
}

void CCData::copyFrom(const unsigned char* bytes, std::uint64_t size)
{
    if (bytes == nullptr || size == 0 || size > SIZE_MAX) {
        return;
    }
    m_bytes = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(size)));
    if (m_bytes != nullptr) {
        std::memcpy(m_bytes, bytes, static_cast<std::size_t>(size));
        m_size = size;
    }
}

}  // namespace engine::extension
