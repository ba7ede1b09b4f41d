#include "Classes/net/requests/CampaignTieupRequest.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"

void CampaignTieupRequest::buildParams()
{
    newGroup("1d2sPnX5")->newNode()->setString("Q9RTcHu1", campaignCode);
    addCommonParams();
}
