#include "Classes/shop/BundleInfo.h"

#include "Classes/util/CollectionHelpers.h"

BundleInfo* BundleInfo::create(int id, int marker)
{
    auto* bundle = new BundleInfo();
    bundle->m_id = id;
    bundle->m_marker = marker;
    bundle->autorelease();
    return bundle;
}

BundleItemInfo* BundleItemInfo::create(int itemKind, int amount)
{
    auto* item = new BundleItemInfo();
    item->m_itemKind = itemKind;
    item->m_amount = amount;
    item->autorelease();
    return item;
}

bool hasSpecialBundle(engine::CCDictionary* bundles)
{
    return findInDictionaryWhere<BundleInfo>(bundles, [](BundleInfo* bundle) {
               return bundle->getMarker() == BundleInfo::kSpecialMarker;
           }) != nullptr;
}

int sumBundleItemAmounts(engine::CCDictionary* itemsByBundle, int bundleId, int itemKind)
{
    if (itemsByBundle == nullptr) return 0;
    auto* items = dynamic_cast<engine::CCArray*>(itemsByBundle->objectForIntKey(bundleId));
    int sum = 0;
    findFirstWhere<BundleItemInfo>(items, [&](BundleItemInfo* item) {
        if (item->getItemKind() == itemKind) sum += item->getAmount();
        return false;
    });
    return sum;
}
