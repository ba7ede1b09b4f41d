#include "Classes/item/ItemBuyRequest.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"

void ItemBuyRequest::buildParams()
{
    addCommonParams();
    JsonNode* node = newGroup("2aciVI9Y")->newNode();
    node->setInt("Gh92V3Tx", shopValue);
    node->setString("j9NS0H15", purchaseText);
    node->setInt("U1uaXph4", totalGil);
}
