#include "Classes/mission/MissionSwitchUpdateRequest.h"

#include "Classes/data/SortedIntArray.h"
#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/UserState.h"
#include "Classes/net/UserSwitchInfo.h"

#include <cstdlib>

std::string MissionSwitchUpdateRequest::writeMissionSwitchList()
{
    SortedIntArray* pending = UserSwitchInfo::getPendingSwitches();
    std::string text;
    for (int i = 0; i < pending->count(); ++i) {
        const int id = pending->valueAt(i);
        const SwitchMst* record = SwitchMstList::shared()->getSwitch(id);
        if (!record || (record->groupKey != 104 && record->groupKey != 204)) continue;
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    return text;
}

void MissionSwitchUpdateRequest::buildParams()
{
    addCommonParams();
    addMissionSwitchGroup();
}

void MissionSwitchUpdateRequest::addMissionSwitchGroup()
{
    UserState::shared()->setSwitchSyncPending(true);
    const std::string list = writeMissionSwitchList();
    // Each id sent leaves the pending set.
    std::size_t start = 0;
    while (!list.empty() && start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        UserSwitchInfo::getPendingSwitches()->remove(std::atoi(list.substr(start, comma - start).c_str()));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    JsonNode* node = newGroup("0jqUZuT1")->newNode();
    node->keepEmpty = true;
    node->setString("dIPkNn61", list);
}
