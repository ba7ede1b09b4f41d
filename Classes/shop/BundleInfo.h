#pragma once
// Bundles on sale, in the least form the lookups and the banner downloads need: a bundle's
// marker value (9999 marks the special bundle), its icon image, its featured flag with the
// featured banner image, and a bundle item's kind and amount.

#include "engine/CCDictionary.h"
#include "engine/CCObject.h"

#include <string>

class BundleInfo : public engine::CCObject {
public:
    static constexpr int kSpecialMarker = 9999;

    // Autoreleased.
    static BundleInfo* create(int id, int marker);

    virtual int getId() const { return m_id; }
    virtual int getMarker() const { return m_marker; }
    virtual bool isFeatured() const { return m_featured; }
    virtual void setFeatured(bool featured) { m_featured = featured; }
    virtual const std::string& getIconImage() const { return m_iconImage; }
    virtual void setIconImage(const std::string& name) { m_iconImage = name; }
    virtual const std::string& getFeatureImage() const { return m_featureImage; }
    virtual void setFeatureImage(const std::string& name) { m_featureImage = name; }

private:
    BundleInfo() = default;

    int m_id = 0;
    int m_marker = 0;
    bool m_featured = false;
    std::string m_iconImage;
    std::string m_featureImage;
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
