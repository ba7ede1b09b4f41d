#include "Classes/net/requests/UpdateUserInfoRequest.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserTeamInfo.h"

UpdateUserInfoRequest::UpdateUserInfoRequest()
    : userName(UserInfo::shared()->getUserName()), teamMessage(UserTeamInfo::shared()->getTeamMessage())
{
}

void UpdateUserInfoRequest::buildParams()
{
    JsonNode* node = newGroup("MZzST52W")->newNode();
    node->setString("9qh17ZUf", userName);
    node->setInt("Utx8P1Qo", UserTeamInfo::shared()->getTeamValue7());
    node->setString("Wk1v6upb", teamMessage);
    addCommonParams();
}
