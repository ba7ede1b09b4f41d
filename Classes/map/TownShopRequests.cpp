#include "Classes/map/TownShopRequests.h"

#include "Classes/data/MstRuleOperations.h"
#include "Classes/item/ItemBuyRequest.h"
#include "Classes/map/TownUpdateRequest.h"
#include "Classes/net/SelectItemInfo.h"
#include "Classes/net/UserState.h"
#include "Classes/net/VemraAnalytics.h"

#include <algorithm>
#include <string>

static const unsigned int kTownShopBatchSize = 20;

engine::CCArray* buildTownShopRequests(bool reportTownFirst)
{
    engine::CCArray* requests = new engine::CCArray();
    requests->init();
    if (reportTownFirst) {
        TownUpdateRequest* update = new TownUpdateRequest();
        requests->addObject(update);
        update->release();
    }
    UserState* state = UserState::shared();
    engine::CCArray* picked = state->getSelectedItems();
    const unsigned int count = picked ? picked->count() : 0;
    unsigned int next = 0;
    do {
        std::string text;
        int total = 0;
        const unsigned int end = std::min(count, next + kTownShopBatchSize);
        for (; next < end; ++next) {
            auto* entry = static_cast<SelectItemInfo*>(picked->objectAtIndex(next));
            if (!text.empty()) text += ",";
            text += std::to_string(entry->getExtra()) + ":" + std::to_string(entry->getItemId()) + ":" +
                    std::to_string(entry->getCount());
            total += entry->getCount() * getTradableItemPrice(entry->getItemId(), entry->getExtra());
        }
        ItemBuyRequest* buy = new ItemBuyRequest();
        buy->setShopValue(state->getTownId());
        buy->setPurchaseText(text);
        buy->setTotalGil(total);
        requests->addObject(buy);
        buy->release();
        VemraAnalytics::shared()->queueItemSpend("Town Shop", VemraAnalytics::kKindGil, 0, total, nullptr);
    } while (next < count);
    VemraAnalytics::shared()->settleItemBalances();
    return requests;
}
