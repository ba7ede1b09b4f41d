#include "Classes/util/ScreenDataHelpers.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <utility>

namespace {

// A whole decimal int of the piece, with nothing after it.
bool screenDataHelpersParseInt(const std::string& text, int& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

void parseIndexedValues(const std::string& text, int count, std::vector<int>& values)
{
    values.assign(count > 0 ? static_cast<std::size_t>(count) : 0u, 0);
    std::istringstream pieces(text);
    std::string piece;
    for (int taken = 0; taken < count && std::getline(pieces, piece, '@'); ++taken) {
        if (piece.empty()) continue;
        const std::size_t dash = piece.find('-', 1);  // a leading "-" is the index's sign
        if (dash == std::string::npos) continue;
        int index = 0;
        int value = 0;
        if (!screenDataHelpersParseInt(piece.substr(0, dash), index) ||
            !screenDataHelpersParseInt(piece.substr(dash + 1), value))
            continue;
        if (index >= 1 && index <= count) values[static_cast<std::size_t>(index - 1)] = value;
    }
}

std::string stringAtOrDefault(const std::vector<std::string>& list, int index, const std::string& fallback)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return fallback;
    return list[static_cast<std::size_t>(index)];
}

std::string getUnitStatusKey(int id, const std::string& suffix)
{
    return "unitStatus" + std::to_string(id) + suffix;
}

const char* getGachaKindName(int kind)
{
    switch (kind) {
    case 70: return "4 Stars Summon";
    case 60: return "Arena Summon";
    case 50: return "Rare Summon";
    default: return nullptr;
    }
}

int getPartyMemberAt(const int (&members)[kPartyMemberCount], int index)
{
    return index >= 0 && index < kPartyMemberCount ? members[index] : 0;
}

int indexOfPartyMember(const int (&members)[kPartyMemberCount], int id)
{
    for (int slot = 0; slot < kPartyMemberCount; ++slot)
        if (members[slot] == id) return slot;
    return -1;
}

bool hasKey(engine::CCDictionary* dictionary, const std::string& key)
{
    return dictionary != nullptr && dictionary->objectForKey(key) != nullptr;
}

unsigned int findSortedInsertIndex(engine::CCArray* array, engine::CCObject* object, SortedInsertCompare compare,
                                   bool flag)
{
    if (array == nullptr || compare == nullptr) return 0;
    long lo = 0;
    long hi = static_cast<long>(array->count()) - 1;
    while (lo <= hi) {
        const long mid = (lo + hi) / 2;
        const bool nonZero = compare(object, array->objectAtIndex(static_cast<unsigned int>(mid))) != 0;
        if (nonZero == flag)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return static_cast<unsigned int>(lo);
}

bool compareMailKindOrder(int a, int b)
{
    static const int kOrder[] = {5, 3, 1, 0, 6, 2};
    auto position = [](int kind) {
        for (int i = 0; i < 6; ++i)
            if (kOrder[i] == kind) return i;
        return -1;
    };
    return position(a) < position(b);
}

namespace {

std::string screenDataHelpersLocalTime(std::int64_t seconds, const char* format)
{
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return std::string();
    char buffer[48];
    const std::size_t length = std::strftime(buffer, sizeof(buffer), format, &local);
    return std::string(buffer, length);
}

}  // namespace

std::string formatDateTime(std::int64_t epochSeconds)
{
    return screenDataHelpersLocalTime(epochSeconds, "%Y-%m-%d %H:%M:%S");
}

std::string formatPeriod(std::int64_t startSeconds, std::int64_t endSeconds)
{
    return screenDataHelpersLocalTime(startSeconds, "%Y/%m/%d %H:%M") + " - " +
           screenDataHelpersLocalTime(endSeconds, "%Y/%m/%d %H:%M");
}

std::string floatToString(float value)
{
    std::ostringstream out;
    out << value;
    return out ? out.str() : std::string();
}

std::string unitIllustrationSpriteKey(int id, int a, int b, int c)
{
    return "unitillsSprite" + std::to_string(id) + ":" + std::to_string(a) + ":" + std::to_string(b) + ":" +
           std::to_string(c);
}

void setQueryParam(std::map<std::string, std::string>& params, const std::string& value, const std::string& key)
{
    if (!value.empty()) params[key] = value;
}

bool isAngleFacingLeft(float degrees)
{
    return degrees >= 135.0f && degrees < 225.0f;
}

bool hasPositiveCountForFlags(const std::vector<int>& counts, int flags)
{
    if (flags == 0) return true;
    for (int k = 0; k < 8 && static_cast<std::size_t>(k) < counts.size(); ++k)
        if ((flags & (1 << k)) != 0 && counts[static_cast<std::size_t>(k)] > 0) return true;
    return false;
}

bool hasPositiveEntryForFlags(const std::string& entries, int flags)
{
    if (flags == 0) return true;
    std::vector<int> values(8, 0);
    std::istringstream pieces(entries);
    std::string piece;
    for (std::size_t k = 0; k < values.size() && std::getline(pieces, piece, ','); ++k) {
        int value = 0;
        if (screenDataHelpersParseInt(piece, value)) values[k] = value;
    }
    if ((flags & 0xFF) != 0 && hasPositiveCountForFlags(values, flags & 0xFF)) return true;
    if ((flags & 0x100) == 0) return false;
    for (int value : values)
        if (value > 0) return false;
    return true;
}

// Keys and joins of the screens.


std::string joinRecordIds(int first, int second, int third)
{
    return std::to_string(first) + ":" + std::to_string(second) + ":" + std::to_string(third);
}

void appendSeparated(SeparatedJoiner& joiner, char character)
{
    if (joiner.count > 0)
        joiner.text += joiner.separator;
    joiner.text += character;
    ++joiner.count;
}

bool hasAnyValue(const std::vector<int>& first, const std::vector<int>& second)
{
    for (const std::vector<int>* list : {&first, &second})
        for (int value : *list)
            if (value != 0)
                return true;
    return false;
}

namespace {
std::function<void(int)>& screenDataHelpersQuitHook()
{
    static std::function<void(int)> hook;
    return hook;
}
} // namespace

void setQuitApplicationHook(std::function<void(int status)> hook)
{
    screenDataHelpersQuitHook() = std::move(hook);
}

void quitApplication(int status)
{
    if (screenDataHelpersQuitHook())
        screenDataHelpersQuitHook()(status);
    else
        std::exit(status);
}

std::string getTextCopy(const engine::CCString* storedText)
{
    return storedText ? std::string(storedText->getCString(), storedText->length()) : std::string();
}

int getStoreTotal(StoreDetailTotals& detail)
{
    detail.runningTotals[0] = 0;
    detail.runningTotals[1] = 0;
    const long long total = static_cast<long long>(detail.count) * detail.unitValue;
    return static_cast<int>(std::min<long long>(std::max<long long>(total, INT_MIN), INT_MAX));
}
