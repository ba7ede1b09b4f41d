#pragma once
// One banner of "F_BANNER_MST": a promotion picture with its link, listed under a category
// (1 news, 2 recommendations, 3 gate-mission screen, 6 gate-mission web view) and sorted by
// its order. Integers start at 0, texts empty.

#include "Classes/ui/SortableObject.h"

#include <string>

class BannerMst : public SortableObject {
public:
    BannerMst() = default;

    // Banners are plain records: nothing to refresh per frame.
    virtual void update() {}
    int getSortValue() const override { return order; }

    virtual int getBannerId() const { return bannerId; }
    virtual void setBannerId(int value) { bannerId = value; }
    virtual int getCategory() const { return category; }
    virtual void setCategory(int value) { category = value; }
    // The record's name; no banner screen shows it.
    virtual const std::string& getName() const { return name; }
    virtual void setName(const std::string& value) { name = value; }
    virtual int getOrder() const { return order; }
    virtual void setOrder(int value) { order = value; }
    // The picture, a path in the "banner" resource group.
    virtual const std::string& getImagePath() const { return imagePath; }
    virtual void setImagePath(const std::string& value) { imagePath = value; }
    // The page a tap opens.
    virtual const std::string& getLinkUrl() const { return linkUrl; }
    virtual void setLinkUrl(const std::string& value) { linkUrl = value; }
    // An application address to try first, or a campaign code (by link kind).
    virtual const std::string& getAppUrl() const { return appUrl; }
    virtual void setAppUrl(const std::string& value) { appUrl = value; }
    virtual int getLinkKind() const { return linkKind; }
    virtual void setLinkKind(int value) { linkKind = value; }
    // For other link kinds: 1 opens the page inside the game.
    virtual int getSubKind() const { return subKind; }
    virtual void setSubKind(int value) { subKind = value; }

private:
    int bannerId = 0;
    int category = 0;
    std::string name;
    int order = 0;
    std::string imagePath;
    std::string linkUrl;
    std::string appUrl;
    int linkKind = 0;
    int subKind = 0;
};
