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
/// The 6-bit value of a character of the standard alphabet, or -1 for any other byte.
int base64Sextet(unsigned char c);

unsigned int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out);

}  // namespace engine
