#include "Classes/net/UserSwitchInfo.h"

#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/data/mst/SwitchTypeMstList.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <vector>

UserSwitchInfo* UserSwitchInfo::shared()
{
    static UserSwitchInfo* info = [] {
        auto* created = new UserSwitchInfo();
        getPendingSwitches();
        return created;
    }();
    return info;
}

SortedIntArray* UserSwitchInfo::getPendingSwitches()
{
    static SortedIntArray* pending = new SortedIntArray();
    return pending;
}

BitDataBase* UserSwitchInfo::group(int groupKey, bool create)
{
    BitDataBase* holder = objectForKey(groupKey);
    if (holder == nullptr && create) {
        holder = BitDataBase::create();
        setObject(holder, groupKey);
    }
    return holder;
}

bool UserSwitchInfo::isSwitchOn(int id)
{
    const SwitchMst* record = SwitchMstList::shared()->getSwitch(id);
    if (record == nullptr) return false;
    BitDataBase* holder = group(record->groupKey, false);
    return holder != nullptr && holder->isFlagOn(record->index);
}

bool UserSwitchInfo::turnOnSwitch(int id)
{
    const SwitchMst* record = SwitchMstList::shared()->getSwitch(id);
    if (record == nullptr) return false;
    const bool changed = group(record->groupKey, true)->setFlag(record->index, true);
    if (changed) getPendingSwitches()->addUnique(id);
    return changed;
}

bool UserSwitchInfo::turnOffSwitch(int id)
{
    const SwitchMst* record = SwitchMstList::shared()->getSwitch(id);
    if (record == nullptr) return false;
    getPendingSwitches()->remove(id);
    return group(record->groupKey, true)->setFlag(record->index, false);
}

bool UserSwitchInfo::areSwitchesOn(const std::string& list)
{
    if (list.empty()) return false;
    if (list == "0") return true;
    for (int id : tokenizeToInts(list, ","))
        if (!isSwitchOn(id)) return false;
    return true;
}

bool UserSwitchInfo::turnOffSwitches(const std::string& list)
{
    bool all = true;
    for (int id : tokenizeToInts(list, ","))
        if (!turnOffSwitch(id)) all = false;
    return all;
}

bool UserSwitchInfo::turnOnSwitchList(const std::string& list)
{
    bool all = true;
    for (int id : tokenizeToInts(list, ","))
        if (!turnOnSwitch(id)) all = false;
    return all;
}

bool UserSwitchInfo::hasPendingTypeZeroSwitch()
{
    SortedIntArray* pending = getPendingSwitches();
    for (int i = 0; i < pending->count(); ++i)
        if (isReportedSwitch(pending->valueAt(i))) return true;
    return false;
}

bool UserSwitchInfo::isReportedSwitch(int id)
{
    const SwitchMst* record = SwitchMstList::shared()->getSwitch(id);
    return record && SwitchTypeMstList::shared()->isListedGroup(record->groupKey);
}

bool UserSwitchInfo::isHomeCheckSwitchOff()
{
    constexpr int kHomeCheckSwitch = 10000155;
    return SwitchMstList::shared()->getSwitch(kHomeCheckSwitch) != nullptr && isSwitchOff(kHomeCheckSwitch);
}

std::string UserSwitchInfo::getGroupText(int groupKey)
{
    BitDataBase* holder = group(groupKey, false);
    return holder != nullptr ? holder->getBits() : std::string();
}

void UserSwitchInfo::setGroupText(int groupKey, const std::string& text)
{
    group(groupKey, true)->setBits(text);
}

void UserSwitchInfo::reapplyPendingSwitches()
{
    SortedIntArray* pending = getPendingSwitches();
    std::vector<int> ids;
    for (int i = 0; i < pending->count(); ++i) ids.push_back(pending->valueAt(i));
    for (int id : ids) turnOnSwitch(id);
}

void UserSwitchInfo::clearAll()
{
    removeAllObjects();
    SortedIntArray* pending = getPendingSwitches();
    while (pending->count() > 0) pending->remove(pending->valueAt(0));
}
