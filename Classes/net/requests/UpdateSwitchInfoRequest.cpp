#include "Classes/net/requests/UpdateSwitchInfoRequest.h"

#include "Classes/data/SortedIntArray.h"
#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/data/mst/SwitchTypeMstList.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/UserSwitchInfo.h"

std::string UpdateSwitchInfoRequest::writeChangedSwitchList()
{
    SortedIntArray* pending = UserSwitchInfo::getPendingSwitches();
    std::string text;
    if (!pending) return text;
    text.reserve(10 * static_cast<std::size_t>(pending->count()));
    for (int i = 0; i < pending->count(); ++i) {
        const int id = pending->valueAt(i);
        const SwitchMst* record = SwitchMstList::shared()->getSwitch(id);
        if (!record || !SwitchTypeMstList::shared()->isListedGroup(record->groupKey)) continue;
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    return text;
}

void UpdateSwitchInfoRequest::buildParams()
{
    JsonNode* node = newGroup("0jqUZuT1")->newNode();
    node->keepEmpty = true;
    node->setString("dIPkNn61", writeChangedSwitchList());
    addCommonParams();
}

void UpdateSwitchInfoRequest::onSucceeded()
{
    SortedIntArray* pending = UserSwitchInfo::getPendingSwitches();
    while (pending && pending->count() > 0) pending->remove(pending->valueAt(0));
}
