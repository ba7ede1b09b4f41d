#pragma once
// Small text and list operations that the battle code shares. Texts hold numbers in decimal;
// splitting drops empty pieces and unreadable numbers count as 0.

#include "engine/CCArray.h"

#include <string>
#include <utility>
#include <vector>


// The text split at "&".
std::vector<std::string> tokenizeAmpersand(const std::string& text);
// Both texts split at ","; each entry of `a` with a partner at the same place in `b` gets it
// added (saturating); the result is `a`'s entries joined with ",". Extra entries of `b` are
// ignored; an empty `a` gives "".
std::string sumIntLists(const std::string& a, const std::string& b);
// The text split at ","; each piece that splits at ":" into exactly two parts appends the pair
// (number, text) to the list; other pieces are skipped.
void parsePairList(std::vector<std::pair<int, std::string>>& list, const std::string& text);
// applyPercent(value, percentTimes100 / 100), truncated.
int applyPercentHundredths(int value, int percentTimes100);

// The first element of the array (records of type T) whose getId() equals the id; null when
// none or without an array.
template <class T>
T* findById(engine::CCArray* array, int id)
{
    if (array == nullptr) return nullptr;
    for (unsigned int i = 0; i < array->count(); ++i) {
        auto* record = static_cast<T*>(array->objectAtIndex(i));
        if (record != nullptr && record->getId() == id) return record;
    }
    return nullptr;
}

// The shared stat routines. floorStat: 1 for a value below 2, else the value (the kind names
// the stat and changes nothing). clampPercentRange: below -99 gives -100, at most 300.
// clampPercentIf: the value unchanged without the flag, else within 0..100.
int floorStat(int kind, int value);
int clampPercentRange(int value);
int clampPercentIf(bool flag, int value);

class EquipItemMst;
// The equipment tests: 0 a one-handed weapon (slot kind 1, hands 0 or 2), 1 a two-handed weapon
// (slot kind 1, hands 1), 2 a weapon (slot kind 1); false for another test or no record.
bool equipPassesTest(const EquipItemMst* item, int test);
