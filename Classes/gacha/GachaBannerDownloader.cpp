#include "Classes/gacha/GachaBannerDownloader.h"

#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/ResourcePaths.h"
#include "Classes/shop/BundleInfo.h"
#include "Classes/shop/BundleMst.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"

#include <filesystem>
#include <system_error>

GachaBannerDownloader* GachaBannerDownloader::create()
{
    auto* downloader = new GachaBannerDownloader();
    downloader->autorelease();
    return downloader;
}

GachaBannerDownloader* GachaBannerDownloader::shared()
{
    static GachaBannerDownloader* s_shared = [] {
        auto* downloader = new GachaBannerDownloader();
        return downloader;
    }();
    return s_shared;
}

GachaBannerDownloader::GachaBannerDownloader()
{
    m_bannerFiles = engine::CCDictionary::create();
    m_bannerFiles->retain();
    setOverwrite(false);
}

GachaBannerDownloader::~GachaBannerDownloader()
{
    m_bannerFiles->release();
}

void GachaBannerDownloader::onStartDownloads()
{
    for (int category = 0; category < kResourcePathTemplateCount; ++category) {
        std::string folder;
        if (!getResourcePath(true, category, folder))
            continue;
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            std::filesystem::create_directories(folder, ec);
    }
}

bool GachaBannerDownloader::addBanner(const std::string& url, int category, const std::string& fileName)
{
    std::string folder;
    if (!isPlainWritableName(fileName) || !getResourcePath(true, category, folder))
        return false;
    const std::string path = folder + fileName;
    if (!addDownload(url, path))
        return false;
    m_bannerFiles->setObjectForKey(engine::CCString::create(path), fileName);
    return true;
}

int GachaBannerDownloader::addBundleImages()
{
    constexpr int kBundleCategory = 3;
    constexpr int kCommonBundleCategory = 4;
    int queued = 0;
    auto queue = [this, &queued](int category, const std::string& name) {
        std::string remote;
        if (name.empty() || !getResourcePath(false, category, remote))
            return;
        if (addBanner(remote + name, category, name))
            ++queued;
    };
    BundleMst::shared()->forEachBundle([&queue](BundleInfo* bundle) {
        queue(kBundleCategory, bundle->getIconImage());
        queue(kCommonBundleCategory, bundle->getFeatureImage());
        if (bundle->isFeatured() && !bundle->getIconImage().empty())
            queue(kBundleCategory, "feature_" + bundle->getIconImage());
    });
    return queued;
}
