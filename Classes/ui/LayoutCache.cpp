#include "Classes/ui/LayoutCache.h"

#include <cstdlib>
#include <vector>

namespace {
std::vector<std::string> layoutCacheSplitRow(const std::string& row)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type comma = row.find(',', start);
        fields.push_back(row.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // A line read from a file may end in a carriage return.
    if (!fields.back().empty() && fields.back().back() == '\r')
        fields.back().pop_back();
    return fields;
}

float layoutCacheNumber(const std::vector<std::string>& fields, std::size_t index)
{
    return index < fields.size() ? std::strtof(fields[index].c_str(), nullptr) : 0.0f;
}
}  // namespace

LayoutCache* LayoutCache::create()
{
    LayoutCache* entry = new LayoutCache();
    entry->autorelease();
    return entry;
}

LayoutControl* LayoutControl::createFromRow(const std::string& row)
{
    const std::vector<std::string> fields = layoutCacheSplitRow(row);
    LayoutControl* control = new LayoutControl();
    control->autorelease();
    control->setPosition(layoutCacheNumber(fields, 0), layoutCacheNumber(fields, 1));
    control->setSize(layoutCacheNumber(fields, 2), layoutCacheNumber(fields, 3));
    const long fontSize = fields.size() > 4 ? std::strtol(fields[4].c_str(), nullptr, 10) : 0;
    control->setFontSize(static_cast<std::int16_t>(fontSize));
    if (fields.size() > 5)
        control->setImageName(fields[5]);
    if (fields.size() > 6)
        control->m_name = fields[6];
    return control;
}
