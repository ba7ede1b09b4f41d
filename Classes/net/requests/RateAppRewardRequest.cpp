#include "Classes/net/requests/RateAppRewardRequest.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"

void RateAppRewardRequest::buildParams()
{
    addCommonParams();
    newGroup("VaAm7WzL")->newNode()->setInt("DCXPudyl", 1);
}
