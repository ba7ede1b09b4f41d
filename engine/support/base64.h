#pragma once

// Base64 decoding as the data files use it: the embedded textures of particle lists and the
// layer data of tile maps.
//
// The standard alphabet (A-Z a-z 0-9 + /). Characters outside it (line breaks, blanks) are
// skipped; decoding stops at the first "=". A final group of two or three characters gives one
// or two bytes when an "=" follows it and is dropped when the text simply ends; a single
// leftover character before "=" is malformed and makes the decoding fail.

#include <cstddef>

namespace engine {

/// Decodes `inLength` bytes of `in` into a new buffer (allocated with malloc; the caller frees
/// it with free()) and answers its length. Answers 0 with `*out` null when nothing is decoded:
/// malformed input, empty output, a null argument or no memory.
namespace base64detail {
struct SextetTable {
    signed char value[256];
};
constexpr SextetTable makeSextetTable()
{
    SextetTable table{};
    for (int i = 0; i < 256; ++i) table.value[i] = -1;
    for (int i = 0; i < 26; ++i) {
        table.value['A' + i] = static_cast<signed char>(i);
        table.value['a' + i] = static_cast<signed char>(26 + i);
    }
    for (int i = 0; i < 10; ++i) table.value['0' + i] = static_cast<signed char>(52 + i);
    table.value[static_cast<unsigned char>('+')] = 62;
    table.value[static_cast<unsigned char>('/')] = 63;
    return table;
}
inline constexpr SextetTable kSextets = makeSextetTable();
}  // namespace base64detail

/// The 6-bit value of a character of the standard alphabet, or -1 for any other byte. Inline:
/// decoders call it once a character, on texts of megabytes.
inline int base64Sextet(unsigned char c) { return base64detail::kSextets.value[c]; }

unsigned int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out);

}  // namespace engine
