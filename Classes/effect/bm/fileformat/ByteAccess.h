#pragma once
// Reads and writes of little-endian fields at any byte address of a loaded image. Records of
// an effect file follow each other at whatever sizes they declare, so a field is not aligned
// for its type in general: every access copies the bytes instead of dereferencing a cast.

#include <cstdint>
#include <cstring>

namespace ml {
namespace bm {

template <typename T>
inline T LoadField(const void* base, std::size_t offset)
{
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(base) + offset, sizeof value);
    return value;
}

template <typename T>
inline void StoreField(void* base, std::size_t offset, T value)
{
    std::memcpy(static_cast<unsigned char*>(base) + offset, &value, sizeof value);
}

// A stored 64-bit pointer field (after relocation) read as a pointer.
inline const unsigned char* LoadPointer(const void* base, std::size_t offset)
{
    return reinterpret_cast<const unsigned char*>(static_cast<std::uintptr_t>(LoadField<std::uint64_t>(base, offset)));
}

} // namespace bm
} // namespace ml
