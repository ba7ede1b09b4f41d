#include "Classes/data/mst/RuleMstList.h"

#include "Classes/data/JsonMapInt.h"
#include "Classes/util/text/JsonMapString.h"

RuleMstList* RuleMstList::shared()
{
    static RuleMstList* list = new RuleMstList();
    return list;
}

const char* RuleMstList::getMstKey()
{
    return "F_RULE_MST";
}

const char* RuleMstList::getFileName()
{
    return "7s4egUBN";
}

const char* RuleMstList::getDecodeKey()
{
    return "F_RULE_MST";
}

int RuleMstList::getKey(const picojson::object& row)
{
    return getJsonMapInt(nullptr, "Nd1B6ioG", row);
}

void RuleMstList::setupObject(RuleMst* rule, const picojson::object& row)
{
    rule->setId(getJsonMapInt(nullptr, "Nd1B6ioG", row));
    rule->setNumber(getJsonMapInt(nullptr, "76rpk94Z", row));
    rule->setFirstText(getJsonMapString(nullptr, "G4L0YIB2", row));
    rule->setSecondText(getJsonMapString(nullptr, "Pzn5h0Ga", row));
}
