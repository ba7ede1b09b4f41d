#pragma once

// A reference-counted byte buffer that owns a copy of its bytes: whole files held in memory
// for the readers of scene, layout and armature files.

#include "engine/CCObject.h"

#include <cstdint>

namespace engine::extension {

class CCData : public CCObject {
public:
    /// Copies `size` bytes (none when `bytes` is null or `size` is 0).
    CCData(const unsigned char* bytes, std::uint64_t size);
    /// Copies the other buffer's bytes (none when `other` is null).
    explicit CCData(const CCData* other);
    ~CCData() override;

    /// A new autoreleased buffer with a copy of the bytes; null when they cannot be allocated.
    static CCData* create(const unsigned char* bytes, std::uint64_t size);

    /// The bytes (null when empty) and their number.
    unsigned char* getBytes() const { return m_bytes; }
    std::uint64_t getSize() const { return m_size; }

private:
    void copyFrom(const unsigned char* bytes, std::uint64_t size);

    unsigned char* m_bytes = nullptr;
    std::uint64_t m_size = 0;
};

}  // namespace engine::extension
