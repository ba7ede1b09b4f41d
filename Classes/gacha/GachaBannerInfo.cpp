#include "Classes/gacha/GachaBannerInfo.h"

#include "Classes/data/files/ResourcePaths.h"
#include "Classes/gacha/GachaBannerDownloader.h"
#include "Classes/gacha/GachaScheduleMst.h"
#include "Classes/gacha/GachaScheduleMstList.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"

GachaBannerInfo* GachaBannerInfo::create(const std::string& bannerName)
{
    auto* info = new GachaBannerInfo();
    info->m_bannerName = bannerName;
    info->autorelease();
    return info;
}

void collectGachaBanners(GachaBannerDownloader* downloader, engine::CCDictionary* banners)
{
    // The banner categories of the main and the sub images.
    constexpr int kGachaBannerCategories = 2;
    std::string sources[kGachaBannerCategories];
    for (int category = 0; category < kGachaBannerCategories; ++category)
        getResourcePath(false, category, sources[category]);
    for (engine::CCObject* object : *GachaScheduleMstList::shared()->getSchedules()) {
        auto* schedule = static_cast<GachaScheduleMst*>(object);
        if (!schedule->isActive())
            continue;
        GachaBannerInfo* info = GachaBannerInfo::create(schedule->getBannerName());
        const std::vector<std::string>& images = schedule->getBannerImages();
        for (std::size_t i = 0; i < images.size(); ++i) {
            info->addImageName(images[i]);
            // addBanner refuses names that leave the folder and files already there.
            if (downloader && i < kGachaBannerCategories && !sources[i].empty())
                downloader->addBanner(sources[i] + images[i], static_cast<int>(i), images[i]);
        }
        if (banners)
            banners->setObjectForIntKey(info, schedule->getId());
    }
}
