#pragma once
// An owned byte string with its length, for raw results such as digests and encoder outputs.
// The copy is one byte longer than the length and ends with a 0, but the bytes are read by
// (data, length), never up to that 0.

#include "engine/CCObject.h"

#include <cstddef>
#include <cstdint>

class UString : public engine::CCObject {
public:
    // No data, length 0.
    UString() = default;
    // A copy of `length` bytes (none when `bytes` is null or `length` is 0).
    UString(const void* bytes, std::uint32_t length);
    ~UString() override;

    // Autoreleased.
    static UString* create(const void* bytes, std::uint32_t length);
    // The bytes of a standard Base64 text, autoreleased. Each call decodes into a buffer of its
    // own that starts at 16 KiB and doubles while too small, up to 16 MiB; a text that does not
    // fit, or is not valid Base64, gives an empty string.
    static UString* createFromBase64(const char* text, std::size_t length);

    // Replaces the bytes with a copy; a null source or length 0 changes nothing.
    void setBytes(const void* bytes, std::uint32_t length);

    // Null when empty.
    const unsigned char* getData() const { return data; }
    std::uint32_t getLength() const { return length; }

private:
    unsigned char* data = nullptr;
    std::uint32_t length = 0;
};
