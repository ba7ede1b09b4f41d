#include "Classes/data/UString.h"

#include <mbedtls/base64.h>

#include <cstring>
#include <vector>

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

UString* UString::createFromBase64(const char* text, std::size_t length)
{
    constexpr std::size_t kFirstSize = 16 * 1024;
    constexpr std::size_t kLargestSize = 16 * 1024 * 1024;
    if (text == nullptr || length == 0) return create(nullptr, 0);
    const auto* source = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t size = kFirstSize; size <= kLargestSize; size *= 2) {
        std::vector<unsigned char> buffer(size);
        std::size_t written = 0;
        const int result = mbedtls_base64_decode(buffer.data(), buffer.size(), &written, source, length);
        if (result == 0) return create(buffer.data(), static_cast<std::uint32_t>(written));
        if (result != MBEDTLS_ERR_BASE64_BUFFER_TOO_SMALL) break;
    }
    return create(nullptr, 0);
}
