#include "Classes/net/requests/GetTitleInfoRequest.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserInfo.h"

void GetTitleInfoRequest::buildParams()
{
    const SaveData* saved = SaveData::shared();
    JsonNode* node = newGroup("FcSk8kL4")->newNode();
    node->setString("9Tbns0eI", saved->getUserId());
    const std::string& name = UserInfo::shared()->getUserName();
    node->setString("9qh17ZUf", name.empty() ? saved->getUserName() : name);
    node->setString("JC61TPqS", saved->getContactId());
    // The count belongs to a stored account; a first start sends none.
    if (!saved->getUserId().empty())
        node->setInt("6Nf5risL", saved->getModelChangeCount());
    addDeviceModelKeys(node);
    addSignalKey();
    addVersionInfo();
}
