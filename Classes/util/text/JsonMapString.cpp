#include "Classes/util/text/JsonMapString.h"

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
