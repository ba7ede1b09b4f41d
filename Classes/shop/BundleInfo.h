#pragma once
// Bundles on sale, in the least form the lookups need: a bundle's marker value (9999 marks the
// special bundle) and a bundle item's kind and amount.

#include "engine/CCDictionary.h"
#include "engine/CCObject.h"

class BundleInfo : public engine::CCObject {
public:
    static constexpr int kSpecialMarker = 9999;

    // Autoreleased.
    static BundleInfo* create(int id, int marker);

    virtual int getId() const { return m_id; }
    virtual int getMarker() const { return m_marker; }

private:
    BundleInfo() = default;

    int m_id = 0;
    int m_marker = 0;
};

class BundleItemInfo : public engine::CCObject {
public:
    // Autoreleased.
    static BundleItemInfo* create(int itemKind, int amount);

    virtual int getItemKind() const { return m_itemKind; }
    virtual int getAmount() const { return m_amount; }

private:
    BundleItemInfo() = default;

    int m_itemKind = 0;
    int m_amount = 0;
};

// Whether some bundle of the dictionary carries the special marker; false for null or empty.
bool hasSpecialBundle(engine::CCDictionary* bundles);
// The sum of the amounts of the bundle's items of the kind, from a dictionary of arrays of
// BundleItemInfo keyed by int bundle id; 0 when the bundle is absent or empty.
int sumBundleItemAmounts(engine::CCDictionary* itemsByBundle, int bundleId, int itemKind);
