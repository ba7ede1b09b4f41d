#pragma once
// One gacha schedule as the banner screens read it: its id, whether it runs now, its banner
// name and its banner image names (the main image first, then the sub image).

#include "engine/CCObject.h"

#include <string>
#include <vector>

class GachaScheduleMst : public engine::CCObject {
public:
    GachaScheduleMst() = default;
    // Autoreleased.
    static GachaScheduleMst* create(int id, bool active, const std::string& bannerName,
                                    const std::vector<std::string>& bannerImages);

    int getId() const { return m_id; }
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    const std::string& getBannerName() const { return m_bannerName; }
    const std::vector<std::string>& getBannerImages() const { return m_bannerImages; }

private:
    int m_id = 0;
    bool m_active = false;
    std::string m_bannerName;
    std::vector<std::string> m_bannerImages;
};
