#pragma once
// A reference-counted buffer of bytes with a read position. Files of binary
// records are read into one whole and then read field by field from the front by the code
// that owns those formats (the field-map script data derives from it).

#include "engine/CCObject.h"

#include <memory>

class ByteArray : public engine::CCObject {
public:
    // The bytes, owned; null when the buffer is empty.
    std::unique_ptr<unsigned char[]> data;
    // The read position, 0 after construction.
    int position = 0;
    // The number of bytes.
    int length = 0;

    // An empty buffer (also the start of subclasses).
    ByteArray() = default;
    // The whole file at `path` (through the engine's file utilities), then autoreleased: a
    // caller that keeps it past the current frame retains it. A file that cannot be read, or
    // one too large for an int length, gives length 0.
    explicit ByteArray(const char* path);
    // Takes the buffer over (no copy; it can no longer be freed by the caller). A null buffer
    // or a negative length gives an empty buffer. Not autoreleased.
    ByteArray(std::unique_ptr<unsigned char[]> bytes, int length);
};
