#include "Classes/data/mst/SwitchTypeMstList.h"

#include "Classes/data/JsonMapInt.h"

SwitchTypeMstList* SwitchTypeMstList::shared()
{
    static SwitchTypeMstList* table = new SwitchTypeMstList();
    return table;
}

const char* SwitchTypeMstList::getMstKey()
{
    return "F_SWITCH_TYPE_MST";
}

const char* SwitchTypeMstList::getFileName()
{
    return "PJw28YRg";
}

const char* SwitchTypeMstList::getDecodeKey()
{
    return "F_SWITCH_TYPE_MST";
}

void SwitchTypeMstList::readRecord(const picojson::object& row)
{
    if (getJsonMapInt(nullptr, "2n9Zm8FG", row) != 0) return;
    setObject(engine::CCInteger::create(0), getJsonMapInt(nullptr, "5opcUT9t", row));
}

void SwitchTypeMstList::clearData()
{
    if (count() != 0) removeAllObjects();
}

bool SwitchTypeMstList::isListedGroup(int groupKey) const
{
    return objectForKey(groupKey) != nullptr;
}
