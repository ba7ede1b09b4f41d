#include "Classes/shop/ProductPriceTable.h"

#include "Classes/net/UserState.h"
#include "platform/store/StoreKit.h"

ProductPriceTable* ProductPriceTable::shared()
{
    static ProductPriceTable table;
    return &table;
}

const ProductPrice* ProductPriceTable::find(const std::string& productId) const
{
    auto it = m_prices.find(productId);
    return it == m_prices.end() ? nullptr : &it->second;
}

void requestProductPrices(ProductPriceTable* table, const std::vector<std::string>& productIds)
{
    (void)table;
    platform::StoreKit::shared().requestProducts(productIds);
    UserState::shared()->setStoreBusy(true);
}
