#include "Classes/data/JsonMapInt.h"

#include "Classes/util/text/JsonMapString.h"

#include <sstream>

int getJsonMapInt(const void* unused, const std::string& key, const picojson::object& json)
{
    std::istringstream in(getJsonMapString(unused, key, json));
    int value = 0;
    if (!(in >> value)) return 0;
    return value;
}
