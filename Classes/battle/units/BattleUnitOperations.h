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
