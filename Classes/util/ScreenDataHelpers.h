#pragma once
// Small data operations that screens and requests share: compact per-slot value texts, keys,
// party slots, sorted insertion into engine arrays and the order of gift-mail kinds. Main thread only; no state of their own.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCDictionary;
class CCObject;
}  // namespace engine

// "1-500@3-20" with count 4 gives 500, 0, 20, 0: `values` is resized to `count` and zeroed;
// each of the first `count` pieces between "@" that is not empty is "index-value" with a
// 1-based index. Pieces with an index outside 1..count or unreadable numbers change nothing.
void parseIndexedValues(const std::string& text, int count, std::vector<int>& values);

// The string at `index`, or `fallback` past the end (or for a negative index).
std::string stringAtOrDefault(const std::vector<std::string>& list, int index, const std::string& fallback);
// "unitStatus" + id + suffix.
std::string getUnitStatusKey(int id, const std::string& suffix);
// The analytics name of a gacha kind: 70 "4 Stars Summon", 60 "Arena Summon", 50 "Rare
// Summon"; null for any other kind.
const char* getGachaKindName(int kind);

// A party holds five member ids.
constexpr int kPartyMemberCount = 5;
// The member id at a slot; 0 for a slot outside 0..4.
int getPartyMemberAt(const int (&members)[kPartyMemberCount], int index);
// The slot (0 to 4) of the id, -1 when no slot holds it.
int indexOfPartyMember(const int (&members)[kPartyMemberCount], int id);

// Whether the dictionary holds an object under the key (false for a null dictionary).
bool hasKey(engine::CCDictionary* dictionary, const std::string& key);
// Releases the object when there is one and leaves the pointer null.
template <class T>
T*& releaseAndClear(T*& object);

// Where `object` goes in an array kept sorted by `compare`, by binary search: a probe goes
// right when compare(object, element) is non-zero and `flag` is set, or when it is zero and
// `flag` is clear; otherwise left. 0 for an empty or null array; at most the count.
using SortedInsertCompare = int (*)(engine::CCObject* object, engine::CCObject* element);
unsigned int findSortedInsertIndex(engine::CCArray* array, engine::CCObject* object, SortedInsertCompare compare,
                                   bool flag);

// The gift-mail order of kinds: 5, 3, 1, 0, 6, 2; a kind not listed sorts before all of them.
// Whether a mail of kind `a` sorts before one of kind `b`.
bool compareMailKindOrder(int a, int b);

// Local time as "%Y-%m-%d %H:%M:%S".
std::string formatDateTime(std::int64_t epochSeconds);
// Both times in local time as "%Y/%m/%d %H:%M", joined by " - ".
std::string formatPeriod(std::int64_t startSeconds, std::int64_t endSeconds);
// Default stream formatting (six significant digits).
std::string floatToString(float value);
// "unitillsSprite" + id + ":" + a + ":" + b + ":" + c.
std::string unitIllustrationSpriteKey(int id, int a, int b, int c);
// Stores the value under the key unless the value is empty.
void setQueryParam(std::map<std::string, std::string>& params, const std::string& value, const std::string& key);
// 135 <= degrees < 225.
bool isAngleFacingLeft(float degrees);
// True for flags 0; else whether any set bit k of bits 0 to 7 has a positive count k.
bool hasPositiveCountForFlags(const std::vector<int>& counts, int flags);
// True for flags 0; the comma-separated entries: whether any set bit k of bits 0 to 7 has a
// positive entry k; when none matched and bit 8 (256) is set, whether all of the first eight
// entries are 0 or less. Missing or unreadable entries count as 0.
bool hasPositiveEntryForFlags(const std::string& entries, int flags);

template <class T>
T*& releaseAndClear(T*& object)
{
    if (object) object->release();
    object = nullptr;
    return object;
}

// Keys and joins of the screens.

// The three ids in decimal joined by ":".
std::string joinRecordIds(int first, int second, int third);
// Characters joined by a separator: the separator goes before every item but the first.
struct SeparatedJoiner {
    std::string text;
    std::string separator = ",";
    int count = 0;
};
void appendSeparated(SeparatedJoiner& joiner, char character);
// Whether either list holds a value other than 0.
bool hasAnyValue(const std::vector<int>& first, const std::vector<int>& second);
// Ends the process with the status (1 after a forced update, a transfer, a map suspension or
// a server notice that closes the game): through the installed hook when there is one (the
// tests record the status and the process goes on), else std::exit.
void quitApplication(int status = 1);
// Installs the way the process ends; an empty hook goes back to std::exit.
void setQuitApplicationHook(std::function<void(int status)> hook);

// Record texts and store totals.

namespace engine {
class CCString;
}

// A copy of a record's stored text; the empty text when the record keeps none.
std::string getTextCopy(const engine::CCString* storedText);

// What a store detail screen's total reads: the chosen count, the value of one piece, and the
// two running totals it shows while the count changes.
struct StoreDetailTotals {
    int count = 1;
    int unitValue = 0;
    int runningTotals[2] = {0, 0};
};
// count x unit value, held to the int range rather than wrapping; clears both running totals.
int getStoreTotal(StoreDetailTotals& detail);
