#pragma once
// The store's prices of the currency packs and bundles by store product id, filled from the
// store's product answers. Least form: the table and the request that asks the store; the
// answers are taken in when the purchase screens come. Main thread only.

#include <map>
#include <string>
#include <vector>

struct ProductPrice {
    double price = 0.0;
    std::string currency;
    std::string priceText;
};

class ProductPriceTable {
public:
    static ProductPriceTable* shared();

    const ProductPrice* find(const std::string& productId) const;
    void set(const std::string& productId, const ProductPrice& price) { m_prices[productId] = price; }
    void clear() { m_prices.clear(); }

private:
    std::map<std::string, ProductPrice> m_prices;
};

// Asks the store for the products (in the given order) and marks the store as busy in UserState.
void requestProductPrices(ProductPriceTable* table, const std::vector<std::string>& productIds);
