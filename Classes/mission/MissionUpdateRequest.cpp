#include "Classes/mission/MissionUpdateRequest.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/UserState.h"
#include "Classes/net/requests/ConnectRequestList.h"

void MissionUpdateRequest::buildOwnParams()
{
    JsonNode* node = newGroup("jQsE54Iz")->newNode();
    node->setInt("qo3PECw6", UserState::shared()->getMissionId());
    node->setString("dIPkNn61", "");
}

MissionUpdateRequest* MissionUpdateRequest::findQueued()
{
    return ConnectRequestList::shared()->findFirst<MissionUpdateRequest>();
}
