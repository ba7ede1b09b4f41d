#include "Classes/data/MstRuleOperations.h"

#include "Classes/net/SaveData.h"
#include "engine/CCString.h"

#include <map>

namespace {

std::map<int, std::function<bool(int, int&)>>& tradableItemPriceLookups()
{
    static std::map<int, std::function<bool(int, int&)>> lookups;
    return lookups;
}

}  // namespace

int getTradableItemPrice(int id, int kind)
{
    if (kind != kTradableItem && kind != kTradableEquipment && kind != kTradableMateria &&
        kind != kTradableRecipeBook)
        return 0;
    const auto it = tradableItemPriceLookups().find(kind);
    int price = 0;
    if (it == tradableItemPriceLookups().end() || !it->second || !it->second(id, price)) return 0;
    return price;
}

void registerTradableItemPrices(int kind, std::function<bool(int id, int& price)> lookup)
{
    if (lookup)
        tradableItemPriceLookups()[kind] = std::move(lookup);
    else
        tradableItemPriceLookups().erase(kind);
}

int descrambleLoadedFile(engine::CCString* name, unsigned char* data, std::size_t length)
{
    if (name == nullptr) return 0;
    const bool ran = SaveData::unscrambleAccountBackup(data, length, name->m_sString);
    name->release();
    return ran ? 0 : -1;
}
