#include "Classes/net/ByteArray.h"

#include "engine/CCFileUtils.h"

#include <climits>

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
