#pragma once
// The banner of a running gacha schedule as the gacha entry and login screens show it: the
// banner name and its image names.

#include "engine/CCObject.h"

#include <string>
#include <vector>

namespace engine {
class CCDictionary;
}

class GachaBannerDownloader;

class GachaBannerInfo : public engine::CCObject {
public:
    GachaBannerInfo() = default;
    // Autoreleased.
    static GachaBannerInfo* create(const std::string& bannerName);

    const std::string& getBannerName() const { return m_bannerName; }
    void addImageName(const std::string& name) { m_imageNames.push_back(name); }
    const std::vector<std::string>& getImageNames() const { return m_imageNames; }

private:
    std::string m_bannerName;
    std::vector<std::string> m_imageNames;
};

// For every active schedule: a GachaBannerInfo stored in `banners` under the schedule's id, and
// each of its images queued on `downloader` from the content folder into the writable folder
// of its category (the first image the gacha main banners, the second the sub banners) when
// it is not there yet. Names that would leave their folder are not queued.
void collectGachaBanners(GachaBannerDownloader* downloader, engine::CCDictionary* banners);
