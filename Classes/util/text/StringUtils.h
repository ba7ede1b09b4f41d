#pragma once
// Text helpers beside the conversions: cutting by characters, joining, replacing, paths and
// URL queries, comma and "@" lists, length-prefixed strings from streams and byte buffers,
// map and pair lookups, and numbers from boxed strings. Stateless apart from `pointToText`'s
// buffer.

#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCDictionary;
class CCString;
}

// The leading part of the text holding `count` characters (at least one). A byte of 1..127 is
// one character, a well-formed two-byte sequence C2..DF 80..BF another, any other byte starts a
// three-byte character; the cut is clipped to the text.
std::string truncateChars(const std::string& text, int count);
std::string join(const std::vector<std::string>& list, const std::string& separator);
// The first occurrence of `from` replaced; an empty `from` inserts `to` at the start.
std::string replaceFirst(const char* text, const std::string& from, const std::string& to);
// ASCII capitals lowered; every other byte kept.
std::string toLowerCase(const char* text);
// Everything from the last "." removed.
std::string removeExtension(const char* path);
std::string makeDirPath(const std::string& base, const std::string& name);  // base + "/" + name + "/"
// The file utilities' full path of directory + name.
std::string fullPathOf(const std::string& directory, const std::string& name);
// Appends "?" (or "&" when the URL already has a query), key, "=", value; answers the URL.
std::string& appendQueryParam(std::string& url, const std::string& key, const std::string& value);

// Fields of a comma list cut as `tokenize` cuts them (empty fields do not count).
int csvIntAt(int position, const std::string& list);     // from 1; 0 outside the list
bool csvFlagAt(int position, const std::string& list);
int csvCount(const std::string& list);                   // "" counts 1
int atFieldCount(const std::string& text);               // "" counts 0
// Eight comma-separated values, "1" at position n (1..8), "0" elsewhere.
std::string oneHotList(int n);

// One double read the way a stream reads it; 0 when nothing is readable.
double toDouble(const std::string& text);
// The number in base-64 digits "A-Za-z0-9+/", most significant first; 0 gives "0".
std::string toBase64Digits(std::uint64_t n);
// "(% .3f, % .3f)" in a buffer shared by all calls; the next call overwrites it.
const char* pointToText(float x, float y);

// A string of a 16-bit little-endian length and that many bytes. False, `out` unchanged, when
// the stream ends early.
bool readShortString(std::istream& stream, std::string& out);

// A byte buffer read from a position that moves on with each read.
struct ByteReadBuffer {
    const unsigned char* data = nullptr;
    std::uint32_t size = 0;
    std::uint32_t position = 0;
};
// A string of a 16-bit big-endian length and that many bytes, at the buffer's position, which
// moves past it. Null, position unchanged, when the length is 0x8000 or more or the buffer
// holds fewer bytes than the string needs.
std::unique_ptr<std::string> readBigEndianString(ByteReadBuffer& buffer);

// The key of the first entry (in key order) whose value equals `value`; "" when none.
std::string mapKeyForValue(const std::map<std::string, std::string>& map, const std::string& value);
// The value of the first KeyValuePair of the array whose key equals `key`; "" when none.
std::string pairValueForKey(engine::CCArray* pairs, const std::string& key);
// StrToInt of the value under the key; 0 when absent.
int stringMapInt(const std::string& key, const std::map<std::string, std::string>& map);

// Whether the text holds one of the fixed sample words of string-comparison checks.
bool containsSampleWord(const std::string& text);

int ccStringToInt(const engine::CCString* text);      // 0 for null
float ccStringToFloat(const engine::CCString* text);  // 0 for null or ""
bool ccStringToBool(const engine::CCString* text);    // false for null
// The string stored under the key; null when the dictionary is null, the key absent or the
// value not a string.
engine::CCString* dictString(engine::CCDictionary* dict, const char* key);
double dictDouble(engine::CCDictionary* dict, const char* key);  // 0 when absent
engine::CCString* emptyCCString();                                // new, autoreleased
