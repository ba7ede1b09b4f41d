#include "Classes/data/UString.h"

#include <cstring>

UString::UString(const void* bytes, std::uint32_t count)
{
    setBytes(bytes, count);
}

UString::~UString()
{
    if (data != nullptr) delete[] data;
    data = nullptr;
}

UString* UString::create(const void* bytes, std::uint32_t count)
{
    UString* text = new UString(bytes, count);
    text->autorelease();
    return text;
}

void UString::setBytes(const void* bytes, std::uint32_t count)
{
    if (bytes == nullptr || count == 0) return;
    unsigned char* copy = new unsigned char[static_cast<std::size_t>(count) + 1];
    std::memcpy(copy, bytes, count);
    copy[count] = 0;
    delete[] data;
    data = copy;
    length = count;
}
