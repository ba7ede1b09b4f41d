#include "Classes/net/requests/OptionUpdateRequest.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/net/UserInfo.h"

void OptionUpdateRequest::buildParams()
{
    addCommonParams();
    JsonNode* node = newGroup("Dqx0MA42")->newNode();
    node->setString("9Tbns0eI", UserInfo::shared()->getUserId());
    node->setString("27RyqAGe", "UNIT_LOCK_RANK");
    node->setString("ayUH8g4q", UserConfigInfo::shared()->getUnitLockRank());
}
