#include "Classes/mission/GetReinforcementInfoRequest.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"

void GetReinforcementInfoRequest::buildParams()
{
    JsonNode* node = newGroup("I53AVzSo")->newNode();
    node->keepEmpty = true;
    node->setString("0b6e9cwr", "");
    if (!m_targetUserId.empty()) node->setString("6bFMhde7", m_targetUserId);
    node->setInt("I40XmJV5", 1);
    addCommonParams();
}
