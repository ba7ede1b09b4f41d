#pragma once
// Small text and list operations that the battle code shares. Texts hold numbers in decimal;
// splitting drops empty pieces and unreadable numbers count as 0.

#include <string>
#include <utility>
#include <vector>

namespace engine {
class CCArray;
}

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
