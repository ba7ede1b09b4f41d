#include "Classes/util/text/DateText.h"

#include <ctime>

namespace {

std::function<std::int64_t()>& dateTextOffsetSource()
{
    static std::function<std::int64_t()> source;
    return source;
}

}  // namespace

std::vector<int> splitDuration(int seconds)
{
    return {seconds / 86400, seconds / 3600, seconds / 60};
}

std::int64_t parseDateTime(const char* text)
{
    if (text == nullptr || *text == '\0') return -1;
    struct tm fields {};
    ::strptime(text, "%Y-%m-%d %H:%M:%S", &fields);
    fields.tm_isdst = 0;
    return static_cast<std::int64_t>(std::mktime(&fields));
}

std::int64_t parseServerDateTime(const char* text)
{
    if (text == nullptr || *text == '\0') return -1;
    const std::function<std::int64_t()>& source = dateTextOffsetSource();
    return parseDateTime(text) - (source ? source() : 0);
}

void setServerTimeOffsetSource(std::function<std::int64_t()> source)
{
    dateTextOffsetSource() = std::move(source);
}
