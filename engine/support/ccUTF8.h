#ifndef ENGINE_SUPPORT_CCUTF8_H
#define ENGINE_SUPPORT_CCUTF8_H

// UTF-8 to UTF-16 conversion and the small operations on UTF-16 code-unit vectors that
// line wrapping of bitmap-font text needs.
//
// Conversion is strict: exactly the well-formed UTF-8 of the Unicode standard is accepted
// (no overlong forms, no encoded surrogates, nothing above U+10FFFF).

#include <cstddef>
#include <vector>

namespace engine {

// How a conversion ended.
enum ConversionResult {
    conversionOK,    // the whole source was converted
    sourceExhausted, // the source ends inside a multi-byte sequence
    targetExhausted, // the output buffer is full
    sourceIllegal,   // a byte sequence that is not well-formed UTF-8
};

// A new zero-terminated UTF-16 array (free it with delete[]), or null for a null text or
// text that is not well-formed UTF-8. When `rUtf16Size` is given it receives the number of
// units before the terminating zero.
unsigned short* cc_utf8_to_utf16(const char* str_old, int* rUtf16Size = nullptr);

// Converts `sourceLength` bytes of UTF-8 into units of `WideCharWidth` bytes (1: the bytes
// are copied once the whole source is known to be well-formed; 2: UTF-16 with surrogate
// pairs; 4: code points). `ResultPtr` points into a buffer of at least WideCharWidth x
// sourceLength bytes and is advanced past the written units on success. On failure
// `ErrorPtr` is set to the start of the offending sequence and the answer is false.
// A width other than 1, 2 or 4 is a programming error and stops the process.
bool ConvertUTF8toWide(unsigned WideCharWidth, const char* source, size_t sourceLength, char*& ResultPtr,
                       const char*& ErrorPtr);

// Units before the zero unit.
int cc_wcslen(const unsigned short* str);

// The units of `str` without the zero unit; empty for null.
std::vector<unsigned short> cc_utf16_vec_from_utf16_str(const unsigned short* str);

// True for the Unicode white-space characters of the basic plane (line feeds included).
bool isspace_unicode(unsigned short ch);

// Removes the run of white space at the end of `str`.
void cc_utf8_trim_ws(std::vector<unsigned short>* str);

// Index of the last element different from `c`; -1 when there is none.
int cc_utf8_find_last_not_char(const std::vector<unsigned short>& str, unsigned short c);

} // namespace engine

#endif
