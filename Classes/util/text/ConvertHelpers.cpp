#include "Classes/util/text/ConvertHelpers.h"

#include "Classes/util/text/TextSplit.h"

#include <limits>
#include <sstream>

std::string intToString(int value)
{
    std::stringstream stream;
    stream << value;
    if (stream.fail()) return std::string();
    return stream.str();
}

std::string intRefToString(const int& value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

int StrToInt(const std::string& text)
{
    int result = 0;
    try {
        std::stringstream stream;
        stream << text;
        // A failed read stores 0 or the clamped value; neither is kept.
        if (!(stream >> result)) result = 0;
    } catch (...) {
        result = 0;
    }
    return result;
}

int StrToInt(const char* text)
{
    return text == nullptr ? 0 : StrToInt(std::string(text));
}

std::int64_t StrToLong(const std::string& text)
{
    long long result = 0;
    std::stringstream stream;
    stream << text;
    if (!(stream >> result)) result = 0;
    return result;
}

std::vector<int> tokenizeToInts(const std::string& text, const char* delimiters)
{
    std::vector<int> values;
    for (const std::string& piece : tokenize(text, delimiters)) values.push_back(StrToInt(piece));
    return values;
}

std::vector<int> splitToInts(const std::string& text, const char* delimiters)
{
    std::vector<int> values;
    splitToIntVector(text, delimiters, values);
    return values;
}

std::vector<std::string> split(const std::string& text, const char* delimiter)
{
    std::vector<std::string> pieces;
    splitToVector(text, delimiter, pieces);
    return pieces;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty()) return text;
    for (std::string::size_type at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

float applyPercent(float value, float percent)
{
    if (percent == 100.0f) return value;
    return value / 100.0f * percent;
}

float calcPercentage(float max, float value)
{
    if (value == 0.0f || !(max > 0.0f)) return 0.0f;
    if (value == max) return 100.0f;
    return value / (max / 100.0f);
}

namespace {

int convertHelpersHexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

}  // namespace

char getHexFlagChar(const std::string& flags, int index)
{
    if (index < 0) return '0';
    const std::size_t digit = static_cast<std::size_t>(index / 4);
    if (digit >= flags.size()) return '0';
    const int bit = 8 >> (index % 4);
    return (convertHelpersHexValue(flags[digit]) & bit) != 0 ? '1' : '0';
}

bool isHexFlagSet(const std::string& flags, int index)
{
    return getHexFlagChar(flags, index) == '1';
}

bool setHexFlag(std::string& flags, int index)
{
    if (index < 0) return false;
    const std::size_t digit = static_cast<std::size_t>(index / 4);
    if (digit >= flags.size()) flags.resize(digit + 1, '0');
    const int bit = 8 >> (index % 4);
    const int value = convertHelpersHexValue(flags[digit]);
    if ((value & bit) != 0) return false;
    static const char kDigits[] = "0123456789abcdef";
    flags[digit] = kDigits[value | bit];
    return true;
}

bool clearHexFlag(std::string& flags, int index)
{
    if (!isHexFlagSet(flags, index)) return false;
    const std::size_t digit = static_cast<std::size_t>(index / 4);
    static const char kDigits[] = "0123456789abcdef";
    flags[digit] = kDigits[convertHelpersHexValue(flags[digit]) & ~(8 >> (index % 4))];
    return true;
}

bool operator==(const NamedStringList& a, const NamedStringList& b)
{
    return a.name == b.name && a.list == b.list;
}

bool operator!=(const NamedStringList& a, const NamedStringList& b)
{
    return !(a == b);
}
