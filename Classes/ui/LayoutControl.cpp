#include "Classes/ui/LayoutControl.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {
const char* layoutControlSkipBlanks(const char* p, const char* end)
{
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    if (p < end && *p == '+')
        ++p;
    return p;
}
} // namespace

LayoutControl* LayoutControl::create()
{
    auto* row = new LayoutControl();
    row->autorelease();
    return row;
}

float LayoutControl::parseFloat(const char* begin, const char* end)
{
    const char* p = layoutControlSkipBlanks(begin, end);
    // Only decimal digits, a sign and a point start a number: "inf" and "nan" are text.
    if (p == end || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '.'))
        return 0.0f;
    float value = 0.0f;
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0f;
    return value;
}

int LayoutControl::parseInt(const char* begin, const char* end)
{
    const char* p = layoutControlSkipBlanks(begin, end);
    int value = 0;
    const auto result = std::from_chars(p, end, value);
    return result.ec == std::errc() ? value : 0;
}

void LayoutControl::parse(const std::string& line)
{
    const char* begin = line.data();
    const char* end = begin + line.size();
    if (const void* cr = std::memchr(begin, '\r', line.size()))
        end = static_cast<const char*>(cr);

    // Tokens one after another, empty ones skipped; only the first seven matter.
    const char* tokens[7][2] = {};
    int count = 0;
    for (const char* p = begin; p < end && count < 7;) {
        if (*p == ',') {
            ++p;
            continue;
        }
        const char* comma = static_cast<const char*>(std::memchr(p, ',', static_cast<size_t>(end - p)));
        const char* tokenEnd = comma ? comma : end;
        tokens[count][0] = p;
        tokens[count][1] = tokenEnd;
        ++count;
        p = tokenEnd;
    }
    auto number = [&](int i) { return i < count ? parseFloat(tokens[i][0], tokens[i][1]) : 0.0f; };
    m_x = number(0);
    m_y = number(1);
    m_width = number(2);
    m_height = number(3);
    m_fontSize = count > 4 ? parseInt(tokens[4][0], tokens[4][1]) : 0;
    m_hasName = count > 5;
    if (m_hasName)
        m_name.assign(tokens[5][0], tokens[5][1]);
    if (count > 6)
        m_imageName.assign(tokens[6][0], tokens[6][1]);
    else
        m_imageName.clear();
}
