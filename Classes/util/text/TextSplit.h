#pragma once
// Cutting texts into pieces and small text tests. Texts are byte strings; where characters
// count they are UTF-8. Stateless and re-entrant.

#include <string>
#include <vector>

namespace engine {
class CCDictionary;
class CCObject;
}

// The pieces between runs of delimiter characters, as `strtok` gives them: leading and
// trailing delimiters dropped, no empty pieces. "" and " " give no piece. The text ends at its
// first zero byte. Keeps no state between calls.
std::vector<std::string> tokenize(const std::string& text, const char* delimiters);

// The pieces between hits of any delimiter character, each read as a decimal int (0 when it
// does not start with a number); after a hit the next piece starts past the whole delimiter
// string. The rest after the last hit is always read.
void splitInts(const std::string& text, const char* delimiters, std::vector<int>& out);
// As splitInts, but a piece always starts one byte after the hit. "" gives [0].
void splitToIntVector(const std::string& text, const char* delimiters, std::vector<int>& out);
// The pieces between hits of any delimiter character, empty ones included; after a hit the
// next piece starts past the whole delimiter string. "" gives one empty piece.
void splitToVector(const std::string& text, const char* delimiter, std::vector<std::string>& out);

// One entry per UTF-8 character; combining marks join the entry before them (a mark with no
// entry before it, or after ">" or a line break, joins a blank " "). An invalid lead byte or a
// sequence cut off by the end of the text ends the walk.
std::vector<std::string> splitUtf8Characters(const std::string& text);

// The object stored under the key's part before its first "." ("icon.png" finds "icon").
engine::CCObject* getObjectByBaseName(engine::CCDictionary* dict, const std::string& key);

// Percent escapes replaced by their bytes; the empty text when an escape is malformed or the
// result is not valid UTF-8.
std::string urlDecode(const char* text);

// Whether the text ends with the suffix byte for byte (an empty suffix always does).
bool endsWith(const char* text, const char* suffix);

// The ints as decimal texts joined by "," into `out`, which is also answered.
std::string& joinIntList(const std::vector<int>& values, std::string& out);

// Appends both texts to `text` and answers a copy of the result.
std::string appendConcat(std::string& text, const std::string& first, const std::string& second);
