#include "Classes/data/mst/AIMstList.h"

#include "Classes/data/JsonMapInt.h"
#include "Classes/util/text/JsonMapString.h"

#include <sstream>

AIMstList* AIMstList::shared()
{
    static AIMstList* list = new AIMstList();
    return list;
}

const char* AIMstList::getMstKey()
{
    return "F_AI_MST";
}

const char* AIMstList::getFileName()
{
    return "PCm9K3no";
}

const char* AIMstList::getDecodeKey()
{
    return "F_AI_MST";
}

std::pair<int, int> AIMstList::getKey(const picojson::object& row)
{
    return {getJsonMapInt(nullptr, "8a6gAwN9", row), getJsonMapInt(nullptr, "w7VR6ypY", row)};
}

void AIMstList::setupObject(AIMst* rule, const picojson::object& row)
{
    rule->setAiIdText(getJsonMapString(nullptr, "8a6gAwN9", row));
    rule->setOrder(getJsonMapInt(nullptr, "w7VR6ypY", row));
    rule->setConditionText(getJsonMapString(nullptr, "B2FW5Qjq", row));
    rule->setTargetType(getJsonMapInt(nullptr, "piK07TV4", row));
    rule->setTargetText(getJsonMapString(nullptr, "VuUTL8v6", row));
    rule->setActionText(getJsonMapString(nullptr, "z5hB3P01", row));
    std::istringstream rate(getJsonMapString(nullptr, "ixDq7yJ8", row));
    float value = 0.0f;
    if (!(rate >> value))
        value = 0.0f;
    rule->setRate(value);
}
