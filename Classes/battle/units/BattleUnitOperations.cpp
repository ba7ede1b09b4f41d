#include "Classes/battle/units/BattleUnitOperations.h"

#include "Classes/util/SaturatingMath.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"
#include "Classes/unit/EquipItemMst.h"

#include <algorithm>

std::vector<std::string> tokenizeAmpersand(const std::string& text)
{
    return tokenize(text, "&");
}

std::string sumIntLists(const std::string& a, const std::string& b)
{
    const std::vector<int> first = tokenizeToInts(a, ",");
    const std::vector<int> second = tokenizeToInts(b, ",");
    std::string result;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const int sum = i < second.size() ? satAdd(first[i], second[i]) : first[i];
        if (i != 0) result += ',';
        result += std::to_string(sum);
    }
    return result;
}

void parsePairList(std::vector<std::pair<int, std::string>>& list, const std::string& text)
{
    for (const std::string& piece : tokenize(text, ",")) {
        const std::vector<std::string> parts = tokenize(piece, ":");
        if (parts.size() == 2) list.emplace_back(StrToInt(parts[0]), parts[1]);
    }
}

int applyPercentHundredths(int value, int percentTimes100)
{
    return truncToInt32(applyPercent(static_cast<float>(value), static_cast<float>(percentTimes100) / 100.0f));
}

int floorStat(int kind, int value)
{
    (void)kind;
    return value < 2 ? 1 : value;
}

int clampPercentRange(int value)
{
    if (value < -99) return -100;
    return std::min(value, 300);
}

int clampPercentIf(bool flag, int value)
{
    return flag ? std::clamp(value, 0, 100) : value;
}

bool equipPassesTest(const EquipItemMst* item, int test)
{
    if (item == nullptr || item->getSlotKind() != 1) return false;
    switch (test) {
    case 0:
        return item->getHands() == 0 || item->getHands() == 2;
    case 1:
        return item->getHands() == 1;
    case 2:
        return true;
    default:
        return false;
    }
}
