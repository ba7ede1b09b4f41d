#include "engine/support/base64.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using engine::base64Decode;

namespace {

// Decodes `text`; answers the bytes, or "<fail>" when nothing came out.
std::string decode(const std::string& text)
{
    unsigned char* out = nullptr;
    const unsigned int n =
        base64Decode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()), &out);
    if (n == 0) {
        EXPECT_EQ(out, nullptr);
        return "<fail>";
    }
    std::string s(reinterpret_cast<char*>(out), n);
    std::free(out);
    return s;
}

TEST(Base64Decode, DecodesPaddingSkippedCharactersAndFinalGroups)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TQ==", "M"},
        {"TW\nFu\r\n TWE=", "ManMa"},      // line breaks and blanks skipped
        {"T*W!F~u", "Man"},                // any character outside the alphabet skipped
        {"TWFuTWE", "Man"},                // an unfinished group without "=" is dropped
        {"TWFu=TWFu", "Man"},              // decoding stops at the first "="
        {"+/+/", "\xfb\xff\xbf"},          // the two last letters of the alphabet
        {"TWFuT=", "<fail>"},              // a single character before "=" makes no byte
        {"", "<fail>"},
        {"====", "<fail>"},
        {"\n\t ", "<fail>"},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.in), c.out) << "input: " << c.in;
}

TEST(Base64Decode, RejectsNullArguments)
{
    unsigned char* out = reinterpret_cast<unsigned char*>(1);
    EXPECT_EQ(base64Decode(nullptr, 4, &out), 0u);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(base64Decode(reinterpret_cast<const unsigned char*>("TWFu"), 4, nullptr), 0u);
}

TEST(Base64Decode, EveryByteValueRoundTrips)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string raw;
    for (int i = 0; i < 256; ++i) raw.push_back(static_cast<char>(i));
    raw += "x";  // 257 bytes: the last group is one byte with "=="
    std::string text;
    for (std::size_t i = 0; i < raw.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(raw[i]) << 16;
        if (i + 1 < raw.size()) v |= static_cast<unsigned char>(raw[i + 1]) << 8;
        if (i + 2 < raw.size()) v |= static_cast<unsigned char>(raw[i + 2]);
        text += kAlphabet[(v >> 18) & 63];
        text += kAlphabet[(v >> 12) & 63];
        text += i + 1 < raw.size() ? kAlphabet[(v >> 6) & 63] : '=';
        text += i + 2 < raw.size() ? kAlphabet[v & 63] : '=';
    }
    EXPECT_EQ(decode(text), raw);
}

}  // namespace
