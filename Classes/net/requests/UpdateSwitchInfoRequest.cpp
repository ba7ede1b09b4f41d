#include "Classes/net/requests/UpdateSwitchInfoRequest.h"

#include "Classes/data/SortedIntArray.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/UserSwitchInfo.h"

std::vector<int> UpdateSwitchInfoRequest::changedSwitchIds()
{
    SortedIntArray* pending = UserSwitchInfo::getPendingSwitches();
    std::vector<int> ids;
    for (int i = 0; pending && i < pending->count(); ++i) {
        const int id = pending->valueAt(i);
        if (UserSwitchInfo::isReportedSwitch(id)) ids.push_back(id);
    }
    return ids;
}

namespace {
std::string joinIds(const std::vector<int>& ids)
{
    std::string text;
    for (int id : ids) {
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    return text;
}
}  // namespace

std::string UpdateSwitchInfoRequest::writeChangedSwitchList() { return joinIds(changedSwitchIds()); }

void UpdateSwitchInfoRequest::buildParams()
{
    m_reported = changedSwitchIds();
    JsonNode* node = newGroup("0jqUZuT1")->newNode();
    node->keepEmpty = true;
    node->setString("dIPkNn61", joinIds(m_reported));
    addCommonParams();
}

void UpdateSwitchInfoRequest::onSucceeded()
{
    SortedIntArray* pending = UserSwitchInfo::getPendingSwitches();
    for (int id : m_reported) pending->remove(id);
    m_reported.clear();
}
