#pragma once
// A reference-counted buffer of bytes with a read position. Files of binary
// records are read into one whole and then read field by field from the front by the code
// that owns those formats (map packs, event packs and page scripts of the field map).
//
// Reads are big-endian and checked: a read that would pass the end (or a negative count)
// returns 0 (an empty text, a null buffer), leaves the position where it was and sets the
// failure flag, which stays set until `rewind` or `clearFailure`. A reader of a record reads
// its fields and tests `hasFailed` once before it uses them.

#include "engine/CCObject.h"

#include <cstdint>
#include <memory>
#include <string>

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
    // A copy of `size` bytes (none for a null pointer or a negative size), autoreleased.
    static ByteArray* createWithCopy(const unsigned char* bytes, int size);

    // Position 0 and the failure flag cleared: the start of a new walk.
    void rewind()
    {
        position = 0;
        m_failed = false;
    }
    int getPosition() const { return position; }
    // Moves to `at` when 0 <= at <= length; otherwise fails and stays.
    bool setPosition(int at);
    int getLength() const { return length; }
    // Bytes left after the position.
    int remaining() const { return length - position; }
    // Advances by `count` when that many bytes are left; otherwise fails and stays.
    bool skip(int count);

    bool hasFailed() const { return m_failed; }
    void clearFailure() { m_failed = false; }
    // Sets the failure flag: a caller's own check on a value (a count past its limit) ends the
    // walk the same way a short read does.
    void fail() { m_failed = true; }

    // 4 bytes, an unsigned 32-bit value used as a signed int.
    int readInt();
    // 2 bytes, sign-extended.
    int readShort();
    // 1 byte, unsigned.
    int readByte();
    // 1 byte, true when not 0.
    bool readBool() { return readByte() != 0; }
    // A short length, then that many bytes; a negative length fails.
    std::string readString();
    // A copy of the next `count` bytes; null (and failed) when fewer are left or count < 0.
    std::unique_ptr<unsigned char[]> readBytes(int count);
    // An int length, then that many bytes as a new autoreleased ByteArray; null when the
    // length is negative or passes the end (see readScriptBytes).
    ByteArray* readByteArray();

private:
    // The next `count` bytes, advancing; null (and failed) when they are not all there.
    const unsigned char* take(int count);

    bool m_failed = false;
};

// Reads an int length from the script stream and answers a pointer to that many following
// bytes, now skipped (valid while the stream lives); `size` receives the length. Null, with
// the stream failed and its position unchanged, when the length is negative or longer than
// the bytes left.
const unsigned char* readScriptBytes(ByteArray* script, int* size = nullptr);
// The same bytes copied into a new autoreleased ByteArray; null where readScriptBytes is.
ByteArray* readScriptByteArray(ByteArray* script);
