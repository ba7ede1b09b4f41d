#include "Classes/net/requests/InitializeRequest.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserInfo.h"

void InitializeRequest::buildParams()
{
    const SaveData* saved = SaveData::shared();
    JsonNode* node = newGroup("FcSk8kL4")->newNode();
    node->setString("9Tbns0eI", saved->getUserId());
    node->setString("9qh17ZUf", saved->getUserName());
    node->setInt("6Nf5risL", saved->getModelChangeCount());
    addDeviceKeys(node);
    addAccountAndDeviceIds(node);
    const UserInfo* user = UserInfo::shared();
    addSocialIdentity(node, user->getSocialLinked() == 1 || user->getSocialLoggedIn() == 1);
    addVersionInfo();
}
