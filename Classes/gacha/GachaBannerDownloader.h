#pragma once
// Downloads the gacha banner images into their folders of the writable directory. Files that
// are already there are not fetched again (overwrite off).

#include "Classes/data/FileDownloadManager.h"

namespace engine {
class CCDictionary;
}

class GachaBannerDownloader : public FileDownloadManager {
public:
    static GachaBannerDownloader* create();
    // The one downloader the login starts, which goes on fetching after the login has left;
    // created on first use, it lives to the end of the program.
    static GachaBannerDownloader* shared();
    GachaBannerDownloader();
    ~GachaBannerDownloader() override;

    // Makes the writable banner folders of the five categories.
    void onStartDownloads() override;

    // Queues the banner `fileName` (a name from server data) of a category (0 to 4) from its URL
    // into the category's writable folder. False for a name holding "/" or "..", a category
    // outside the table, or a download the manager refuses.
    bool addBanner(const std::string& url, int category, const std::string& fileName);
    // Queues the images of every bundle of the bundle table, in table order: the icon image in
    // the folders of category 3, the featured banner image in those of category 4, and for a
    // featured bundle also "feature_" + the icon image in category 3. Empty names are passed
    // over. Answers how many files were queued.
    int addBundleImages();
    // Local paths of the queued banners by file name.
    engine::CCDictionary* getBannerFiles() const { return m_bannerFiles; }

private:
    engine::CCDictionary* m_bannerFiles = nullptr;
};
