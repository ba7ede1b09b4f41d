#pragma once
// Conversions between numbers and texts, text replacement, percentages and
// hexadecimal flag texts. Stateless; safe on any thread (the response worker calls them too).
//
// A hex flag text packs four flags per hexadecimal digit: flag i lives in digit i / 4, in the
// bit of value 8 >> (i % 4). Reading accepts either case (anything else reads as 0); writing
// stores lower case.

#include <cstdint>
#include <string>
#include <vector>

// Decimal text of the value; the empty text if the stream fails.
std::string intToString(int value);
std::string intRefToString(const int& value);

// One decimal int read the way a stream reads it (blanks skipped, optional sign, digits up to
// the first non-digit); 0 when nothing is readable or the number does not fit.
int StrToInt(const std::string& text);
// The same for a C string; null reads as 0.
int StrToInt(const char* text);
// As StrToInt, 64 bits wide.
std::int64_t StrToLong(const std::string& text);

// `tokenize` (runs of delimiters separate pieces) with every piece read by StrToInt.
std::vector<int> tokenizeToInts(const std::string& text, const char* delimiters);
// `splitToIntVector`: every piece, empty ones included (they read as 0).
std::vector<int> splitToInts(const std::string& text, const char* delimiters);
// `splitToVector`: every piece, empty ones included.
std::vector<std::string> split(const std::string& text, const char* delimiter);

// Every occurrence of `from` replaced by `to`, scanning on after the inserted text; an empty
// `from` changes nothing.
std::string replaceAll(std::string text, const std::string& from, const std::string& to);

// value unchanged for exactly 100 percent, else value / 100 * percent.
float applyPercent(float value, float percent);
// 0 for a value of 0 and for a max of 0 or less (no division by zero), exactly 100 when value
// equals max, else value / (max / 100).
float calcPercentage(float max, float value);

// '1' or '0' for the flag; '0' for flags outside the text and negative indices.
char getHexFlagChar(const std::string& flags, int index);
bool isHexFlagSet(const std::string& flags, int index);
// Sets the flag, extending the text with '0' digits as needed; answers whether the text
// changed. A negative index changes nothing.
bool setHexFlag(std::string& flags, int index);
// Clears the flag; answers whether the text changed. A flag outside the text is already clear.
bool clearHexFlag(std::string& flags, int index);

// A name with an ordered list of texts.
struct NamedStringList {
    std::string name;
    std::vector<std::string> list;
};
bool operator==(const NamedStringList& a, const NamedStringList& b);
bool operator!=(const NamedStringList& a, const NamedStringList& b);
