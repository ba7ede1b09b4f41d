#include "Classes/net/ByteArray.h"

#include "engine/CCFileUtils.h"

#include <climits>
#include <cstring>

ByteArray::ByteArray(const char* path)
{
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> bytes(
        path ? engine::CCFileUtils::sharedFileUtils()->getFileData(path, "rb", &size) : nullptr);
    if (bytes && size <= static_cast<unsigned long>(INT_MAX)) {
        data = std::move(bytes);
        length = static_cast<int>(size);
    }
    autorelease();
}

ByteArray::ByteArray(std::unique_ptr<unsigned char[]> bytes, int length)
{
    if (bytes && length >= 0) {
        data = std::move(bytes);
        this->length = length;
    }
}

ByteArray* ByteArray::createWithCopy(const unsigned char* bytes, int size)
{
    std::unique_ptr<unsigned char[]> copy;
    if (bytes && size >= 0) {
        copy.reset(new unsigned char[size > 0 ? size : 1]);
        if (size > 0) std::memcpy(copy.get(), bytes, static_cast<size_t>(size));
    }
    ByteArray* array = new ByteArray(std::move(copy), bytes && size >= 0 ? size : 0);
    array->autorelease();
    return array;
}

bool ByteArray::setPosition(int at)
{
    if (at < 0 || at > length) {
        m_failed = true;
        return false;
    }
    position = at;
    return true;
}

bool ByteArray::skip(int count)
{
    return take(count) != nullptr || count == 0;
}

const unsigned char* ByteArray::take(int count)
{
    if (count < 0 || count > length - position) {
        m_failed = true;
        return nullptr;
    }
    const unsigned char* at = data ? data.get() + position : nullptr;
    position += count;
    return at;
}

int ByteArray::readInt()
{
    const unsigned char* p = take(4);
    if (!p) return 0;
    const uint32_t value = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    return static_cast<int32_t>(value);
}

int ByteArray::readShort()
{
    const unsigned char* p = take(2);
    if (!p) return 0;
    return static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1]));
}

int ByteArray::readByte()
{
    const unsigned char* p = take(1);
    return p ? *p : 0;
}

std::string ByteArray::readString()
{
    const int size = readShort();
    if (m_failed) return std::string();
    const unsigned char* p = take(size);
    if (!p) return std::string();
    return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(size));
}

std::unique_ptr<unsigned char[]> ByteArray::readBytes(int count)
{
    const unsigned char* p = take(count);
    if (!p && count != 0) return nullptr;
    std::unique_ptr<unsigned char[]> copy(new unsigned char[count > 0 ? count : 1]);
    if (count > 0) std::memcpy(copy.get(), p, static_cast<size_t>(count));
    return copy;
}

ByteArray* ByteArray::readByteArray()
{
    return readScriptByteArray(this);
}

const unsigned char* readScriptBytes(ByteArray* script, int* size)
{
    if (!script) return nullptr;
    const int start = script->getPosition();
    const int count = script->readInt();
    if (script->hasFailed() || count < 0 || count > script->remaining()) {
        script->fail();
        script->setPosition(start);
        return nullptr;
    }
    const unsigned char* bytes = script->data ? script->data.get() + script->getPosition() : nullptr;
    script->skip(count);
    if (size) *size = count;
    // An empty script still answers a pointer, so that "nothing" means only a refused read.
    static const unsigned char kEmpty = 0;
    return bytes ? bytes : &kEmpty;
}

ByteArray* readScriptByteArray(ByteArray* script)
{
    int size = 0;
    const unsigned char* bytes = readScriptBytes(script, &size);
    return bytes ? ByteArray::createWithCopy(bytes, size) : nullptr;
}
