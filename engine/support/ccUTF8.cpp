#include "engine/support/ccUTF8.h"

#include "engine/platform/CCCommon.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

#define UTF8_ASSERT(cond)                                                              \
    do {                                                                               \
        if (!(cond)) assertFailed(#cond, __func__, "engine/support/ccUTF8", __LINE__); \
    } while (0)

// Reads one well-formed sequence at `p` (with `end` one past the last byte). On success
// stores the code point and the sequence length.
ConversionResult decodeOne(const unsigned char* p, const unsigned char* end, uint32_t& codePoint, int& length)
{
    const unsigned char b0 = p[0];
    if (b0 < 0x80) {
        codePoint = b0;
        length = 1;
        return conversionOK;
    }
    // The allowed range of the second byte depends on the lead byte; it is what rules out
    // overlong forms, encoded surrogates and code points above U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    int n;
    uint32_t cp;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return sourceIllegal; // a continuation byte, C0, C1 or F5 to FF
    }
    for (int i = 1; i < n; ++i) {
        if (p + i >= end) return sourceExhausted;
        const unsigned char b = p[i];
        if (b < lo || b > hi) return sourceIllegal;
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
    }
    codePoint = cp;
    length = n;
    return conversionOK;
}

// Converts into units of `Unit`, at most `capacity` of them. `source` is left at the start
// of the sequence where conversion stopped; `written` counts the units stored.
template <typename Unit>
ConversionResult convert(const unsigned char*& source, const unsigned char* end, char* target, size_t capacity,
                         size_t& written)
{
    written = 0;
    while (source < end) {
        uint32_t cp = 0;
        int len = 0;
        const ConversionResult r = decodeOne(source, end, cp, len);
        if (r != conversionOK) return r;
        Unit units[2];
        size_t count = 1;
        if (sizeof(Unit) == 2 && cp > 0xFFFF) {
            units[0] = Unit(0xD800 + ((cp - 0x10000) >> 10));
            units[1] = Unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
            count = 2;
        } else {
            units[0] = Unit(cp);
        }
        if (written + count > capacity) return targetExhausted;
        memcpy(target + written * sizeof(Unit), units, count * sizeof(Unit));
        written += count;
        source += len;
    }
    return conversionOK;
}

} // namespace

bool ConvertUTF8toWide(unsigned WideCharWidth, const char* source, size_t sourceLength, char*& ResultPtr,
                       const char*& ErrorPtr)
{
    UTF8_ASSERT(WideCharWidth == 1 || WideCharWidth == 2 || WideCharWidth == 4);
    const auto* begin = reinterpret_cast<const unsigned char*>(source);
    const unsigned char* pos = begin;
    const unsigned char* end = begin + sourceLength;
    ConversionResult result = conversionOK;
    size_t written = 0;
    if (WideCharWidth == 1) {
        while (pos < end) {
            uint32_t cp;
            int len;
            result = decodeOne(pos, end, cp, len);
            if (result != conversionOK) break;
            pos += len;
        }
        if (result == conversionOK) {
            if (sourceLength) memcpy(ResultPtr, source, sourceLength);
            ResultPtr += sourceLength;
            return true;
        }
        ErrorPtr = reinterpret_cast<const char*>(pos);
        return false;
    }
    // UTF-8 never takes fewer bytes than the UTF-16 units or code points it encodes, so
    // one unit per source byte always suffices.
    if (WideCharWidth == 2)
        result = convert<uint16_t>(pos, end, ResultPtr, sourceLength, written);
    else
        result = convert<uint32_t>(pos, end, ResultPtr, sourceLength, written);
    UTF8_ASSERT((result != targetExhausted) && "ConvertUTF8toUTFXX exhausted target buffer");
    if (result == conversionOK) {
        ResultPtr += written * WideCharWidth;
        return true;
    }
    ErrorPtr = reinterpret_cast<const char*>(pos);
    return false;
}

unsigned short* cc_utf8_to_utf16(const char* str_old, int* rUtf16Size)
{
    if (!str_old) return nullptr;
    const size_t len = strlen(str_old);
    auto* out = new unsigned short[len + 1]();
    if (len == 0) {
        if (rUtf16Size) *rUtf16Size = 0;
        return out;
    }
    char* result = reinterpret_cast<char*>(out);
    const char* error = nullptr;
    if (!ConvertUTF8toWide(2, str_old, len, result, error)) {
        delete[] out;
        return nullptr;
    }
    if (rUtf16Size) *rUtf16Size = cc_wcslen(out);
    return out;
}

int cc_wcslen(const unsigned short* str)
{
    int i = 0;
    if (str)
        while (str[i]) ++i;
    return i;
}

std::vector<unsigned short> cc_utf16_vec_from_utf16_str(const unsigned short* str)
{
    const int len = cc_wcslen(str);
    return std::vector<unsigned short>(str, str + len);
}

bool isspace_unicode(unsigned short ch)
{
    return (ch >= 0x0009 && ch <= 0x000D) || ch == 0x0020 || ch == 0x0085 || ch == 0x00A0 || ch == 0x1680 ||
           (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F || ch == 0x205F ||
           ch == 0x3000;
}

void cc_utf8_trim_ws(std::vector<unsigned short>* str)
{
    if (!str || str->empty() || !isspace_unicode(str->back())) return;
    size_t start = str->size();
    while (start > 0 && isspace_unicode((*str)[start - 1])) --start;
    str->erase(str->begin() + std::ptrdiff_t(start), str->end());
}

int cc_utf8_find_last_not_char(const std::vector<unsigned short>& str, unsigned short c)
{
    for (int i = int(str.size()) - 1; i >= 0; --i)
        if (str[size_t(i)] != c) return i;
    return -1;
}

} // namespace engine
