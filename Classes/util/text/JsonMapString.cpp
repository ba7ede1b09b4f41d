#include "Classes/util/text/JsonMapString.h"

#include <cmath>
#include <cstdio>

std::string getJsonMapString(const void* unused, const std::string& key, const picojson::object& json)
{
    (void)unused;
    auto it = json.find(key);
    if (it == json.end()) return std::string();
    return getJsonValueString(it->second);
}

std::string getJsonValueString(const picojson::value& v)
{
    if (v.is<bool>()) return v.get<bool>() ? "true" : "false";
    if (v.is<double>()) {
        const double number = v.get<double>();
        // Whole numbers (most fields of answers and rows) print as "%f" would, without the
        // cost of the float formatter: the digits and six zeros.
        if (std::fabs(number) < 9.0e15 && number == static_cast<double>(static_cast<long long>(number)) &&
            !(number == 0.0 && std::signbit(number)))
            return std::to_string(static_cast<long long>(number)) + ".000000";
        const int length = std::snprintf(nullptr, 0, "%f", number);
        if (length <= 0) return std::string();
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        std::snprintf(&text[0], text.size(), "%f", number);
        text.resize(static_cast<std::size_t>(length));
        return text;
    }
    if (v.is<std::string>()) return v.get<std::string>();
    if (v.is<picojson::array>()) return "array";
    if (v.is<picojson::object>()) return "object";
    return "null";
}
