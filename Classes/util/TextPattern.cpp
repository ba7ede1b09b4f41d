#include "Classes/util/TextPattern.h"

#include <regex>

bool matchesPattern(const std::string& text, const std::string& pattern)
{
    try {
        const std::regex expression(pattern, std::regex::ECMAScript | std::regex::icase);
        return std::regex_search(text, expression);
    } catch (const std::regex_error&) {
        return false;
    }
}
