#include "Classes/data/JsonMapInt.h"

#include <climits>
#include <cmath>

namespace {

// What a stream's int extraction reads from the start of the text: blanks skipped, an
// optional sign, the digits up to the first other character; 0 when there are no digits or
// the number does not fit. (Every row field passes here, so no stream is built for it.)
int jsonMapIntFromText(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t firstDigit = i;
    long long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return 0;
        ++i;
    }
    if (i == firstDigit) return 0;
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

}  // namespace

int getJsonMapInt(const void* unused, const std::string& key, const picojson::object& json)
{
    (void)unused;
    auto it = json.find(key);
    if (it == json.end()) return 0;
    const picojson::value& v = it->second;
    if (v.is<std::string>()) return jsonMapIntFromText(v.get<std::string>());
    if (!v.is<double>()) return 0;
    // A number reads as its "%f" text would: the integer part, 0 when it does not fit an int
    // (and for the texts of infinities and NaN).
    const double number = v.get<double>();
    if (!std::isfinite(number)) return 0;
    const double whole = std::trunc(number);
    if (whole < static_cast<double>(INT_MIN) || whole > static_cast<double>(INT_MAX)) return 0;
    return static_cast<int>(whole);
}
