#include "Classes/net/ConnectTime.h"

#include "Classes/util/text/ConvertHelpers.h"

#include <cstdlib>
#include <vector>

ConnectTime* ConnectTime::shared()
{
    static ConnectTime* s_shared = new ConnectTime();
    return s_shared;
}

void ConnectTime::setDateTime(const std::string& text)
{
    // Every space separates, so "date time" and runs of spaces split the same way.
    std::string marked = text;
    for (char& c : marked)
        if (c == ' ')
            c = '@';
    const std::vector<std::string> parts = split(marked, "@");
    const std::string date = parts.size() > 0 ? parts[0] : std::string();
    const std::string clock = parts.size() > 1 ? parts[1] : std::string();

    const std::vector<std::string> d = split(date, "-");
    if (!date.empty()) {
        if (d.size() > 0) setYear(std::atoi(d[0].c_str()));
        if (d.size() > 1) setMonth(std::atoi(d[1].c_str()));
        if (d.size() > 2) setDay(std::atoi(d[2].c_str()));
    }
    const std::vector<std::string> t = split(clock, ":");
    if (!clock.empty()) {
        if (t.size() > 0) setHour(std::atoi(t[0].c_str()));
        if (t.size() > 1) setMinute(std::atoi(t[1].c_str()));
        if (t.size() > 2) setSecond(std::atoi(t[2].c_str()));
    }
}
