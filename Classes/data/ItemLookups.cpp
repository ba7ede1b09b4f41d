#include "Classes/data/ItemLookups.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/RewardFunctions.h"
#include "Classes/net/SaveData.h"

#include <map>

namespace {

std::map<int, std::function<int(int)>>& itemLookupsRarities()
{
    static std::map<int, std::function<int(int)>> lookups;
    return lookups;
}

int itemLookupsDirectRarity(int id, int kind)
{
    if (kind != RewardType::kItem && kind != RewardType::kEquipment && kind != RewardType::kMateria) return 0;
    auto it = itemLookupsRarities().find(kind);
    return it == itemLookupsRarities().end() ? 0 : it->second(id);
}

}  // namespace

void setItemRarityLookup(int kind, std::function<int(int)> lookup)
{
    if (lookup)
        itemLookupsRarities()[kind] = std::move(lookup);
    else
        itemLookupsRarities().erase(kind);
}

int getItemRarity(int id, int kind)
{
    if (kind != RewardType::kRecipe) return itemLookupsDirectRarity(id, kind);
    int rewardKind = 0;
    int rewardId = 0;
    if (!getRecipeBookReward(id, rewardKind, rewardId)) return 0;
    // A book standing for another book would only lead round again: it has no rarity.
    return itemLookupsDirectRarity(rewardId, rewardKind);
}

void clearDownloadResourceList()
{
    SaveData::shared();
    DataMstManager::shared()->saveParentResourceVersion();
    DownloadResourceList::shared()->getPending()->removeAllObjects();
}
