#include "Classes/data/mst/SwitchMstList.h"

#include "Classes/data/JsonMapInt.h"

SwitchMstList* SwitchMstList::shared()
{
    static SwitchMstList* table = new SwitchMstList();
    return table;
}

const char* SwitchMstList::getMstKey()
{
    return "F_SWITCH_MST";
}

const char* SwitchMstList::getFileName()
{
    return "T46RpNZH";
}

const char* SwitchMstList::getDecodeKey()
{
    return "F_SWITCH_MST";
}

void SwitchMstList::readRecord(const picojson::object& row)
{
    setSwitch(getJsonMapInt(nullptr, "8vAYn3IX", row), static_cast<std::uint16_t>(getJsonMapInt(nullptr, "5opcUT9t", row)),
              static_cast<std::uint16_t>(getJsonMapInt(nullptr, "QLfe23bu", row)));
}

void SwitchMstList::clearData()
{
    switches.clear();
}

const SwitchMst* SwitchMstList::getSwitch(int id) const
{
    auto it = switches.find(id);
    return it != switches.end() ? &it->second : nullptr;
}

void SwitchMstList::setSwitch(int id, std::uint16_t groupKey, std::uint16_t index)
{
    SwitchMst& entry = switches[id];
    entry.groupKey = groupKey;
    entry.index = index;
}
