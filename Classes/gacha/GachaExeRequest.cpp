#include "Classes/gacha/GachaExeRequest.h"

#include "Classes/gacha/GachaDetailMstList.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserState.h"

void GachaExeRequest::buildParams()
{
    addCommonParams();
    addPurchaseGroup();
}

void GachaExeRequest::addPurchaseGroup()
{
    const GachaDetailMst* detail = GachaDetailMstList::shared()->find(UserState::shared()->getGachaId());
    if (!detail || detail->getFirstCostKind() != kGachaStoreCostKind) return;
    UserInfo* user = UserInfo::shared();
    JsonNode* node = newGroup("iq8w45vP")->newNode();
    node->setInt("D7FX3MYh", detail->getFirstCostValue());
    node->setString("TzvJwA60", user->getPurchaseProductId());
    node->setString("V6wP5opU", user->getPurchaseTransactionId());
    node->setInt("Gy9iws0u", user->getPurchaseStep());
    node->setString("X9Y2fHVk", user->getPurchaseReceipt());
    node->setString("y2Xrq6jM", user->getPurchaseExtra());
}
