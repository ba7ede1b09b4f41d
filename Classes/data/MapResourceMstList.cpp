#include "Classes/data/MapResourceMstList.h"

#include "Classes/data/JsonMapInt.h"
#include "Classes/util/text/JsonMapString.h"

#include <iterator>

MapResourceMstList* MapResourceMstList::shared()
{
    static MapResourceMstList* list = new MapResourceMstList();
    return list;
}

const char* MapResourceMstList::getMstKey()
{
    return "F_RESOURCE_MAP_MST";
}

const char* MapResourceMstList::getFileName()
{
    return "C0HjE5OB";
}

const char* MapResourceMstList::getDecodeKey()
{
    return "F_RESOURCE_MAP_MST";
}

int MapResourceMstList::getKey(const picojson::object& row)
{
    return getJsonMapInt(nullptr, "9ZCEWn0z", row);
}

void MapResourceMstList::setupObject(MapResourceMst* resource, const picojson::object& row)
{
    resource->setId(getJsonMapInt(nullptr, "9ZCEWn0z", row));
    resource->setType(getJsonMapInt(nullptr, "dX0SkK3j", row));
    resource->setFileName(getJsonMapString(nullptr, "pJ56sAEo", row));
    resource->setSubFolder(getJsonMapString(nullptr, "3LHdc6Qa", row));
}

MapResourceMst* MapResourceMstList::getObjectAt(std::size_t n)
{
    if (n >= index.size()) return nullptr;
    return getObject(std::next(index.begin(), static_cast<std::ptrdiff_t>(n))->first);
}
