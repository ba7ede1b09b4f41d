#include "Classes/mission/MissionRetireRequest.h"

#include "Classes/mission/MissionSwitchUpdateRequest.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"

void MissionRetireRequest::buildParams()
{
    JsonNode* node = newGroup("jQsE54Iz")->newNode();
    node->setInt("qo3PECw6", m_missionId);
    node->setString("dIPkNn61", MissionSwitchUpdateRequest::writeMissionSwitchList());
    node->setInt("xDVge02X", 0);
    addCommonParams();
}
