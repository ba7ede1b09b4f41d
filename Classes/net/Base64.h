#pragma once
// Base64 of RFC 4648 ("+" and "/", "=" padding), the text form of every cipher text.
// The system always writes one line; the decoder skips every byte outside the
// alphabet, so line breaks, blanks and "=" change nothing.

#include <cstddef>
#include <string>
#include <vector>

namespace base64 {

// The Base64 text of the bytes. With `lineBreaks` a carriage return and a line feed follow
// every 64 output characters (48 input bytes) except at the very end; the system never asks
// for that form.
std::string encode(const unsigned char* bytes, std::size_t length, bool lineBreaks = false);

// The bytes of a Base64 text, skipping every byte outside the alphabet ("=" included).
// Trailing bits that do not fill a byte are dropped.
std::vector<unsigned char> decode(const char* text, std::size_t length);
inline std::vector<unsigned char> decode(const std::string& text) { return decode(text.data(), text.size()); }

}  // namespace base64
