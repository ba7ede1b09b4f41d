#include "Classes/net/Base64.h"

#include "engine/support/base64.h"

namespace base64 {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string encode(const unsigned char* bytes, std::size_t length, bool lineBreaks)
{
    std::string text;
    if (bytes == nullptr || length == 0) return text;
    const std::size_t chars = (length + 2) / 3 * 4;
    text.reserve(chars + (lineBreaks ? chars / 64 * 2 : 0));
    std::size_t onLine = 0;
    for (std::size_t i = 0; i < length; i += 3) {
        if (lineBreaks && onLine == 64) {
            text += "\r\n";
            onLine = 0;
        }
        unsigned v = static_cast<unsigned>(bytes[i]) << 16;
        if (i + 1 < length) v |= static_cast<unsigned>(bytes[i + 1]) << 8;
        if (i + 2 < length) v |= static_cast<unsigned>(bytes[i + 2]);
        text += kAlphabet[(v >> 18) & 63];
        text += kAlphabet[(v >> 12) & 63];
        text += i + 1 < length ? kAlphabet[(v >> 6) & 63] : '=';
        text += i + 2 < length ? kAlphabet[v & 63] : '=';
        onLine += 4;
    }
    return text;
}

std::vector<unsigned char> decode(const char* text, std::size_t length)
{
    std::vector<unsigned char> bytes;
    if (text == nullptr) return bytes;
    bytes.reserve(length / 4 * 3 + 3);
    unsigned buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const int v = engine::base64Sextet(static_cast<unsigned char>(text[i]));
        if (v < 0) continue;
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace base64
