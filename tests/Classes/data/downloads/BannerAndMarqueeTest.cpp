#include "Classes/data/files/ResourcePaths.h"
#include "Classes/gacha/GachaBannerDownloader.h"
#include "Classes/home/zvHomeMarqueeManager.h"

#include "tests/Classes/data/downloads/DownloadTestSupport.h"

#include "engine/CCDictionary.h"

#include <filesystem>
#include <fstream>

namespace {

using BannerAndMarqueeTest = DownloadTestBase;

}  // namespace

TEST_F(BannerAndMarqueeTest, BannersGoToTheirCategoryFoldersOnce)
{
    content.put("static/Ver1_plume.png", "plume");
    auto* banners = new GachaBannerDownloader();
    EXPECT_FALSE(banners->isOverwrite());
    for (const char* name : {"a/plume.png", "..plume.png", ""})
        EXPECT_FALSE(banners->addBanner(content.url("static/Ver1_plume.png"), 1, name)) << name;
    EXPECT_FALSE(banners->addBanner(content.url("static/Ver1_plume.png"), 5, "plume.png"));
    ASSERT_TRUE(banners->addBanner(content.url("static/Ver1_plume.png"), 1, "plume.png"));
    ASSERT_TRUE(banners->startDownloads(60));
    ASSERT_TRUE(framesUntil([banners] { return banners->getRunState() == FileDownloadManager::kRunIdle; }));

    for (int category = 0; category < kResourcePathTemplateCount; ++category) {
        std::string folder;
        ASSERT_TRUE(getResourcePath(true, category, folder));
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    }
    std::string folder;
    getResourcePath(true, 1, folder);
    EXPECT_EQ(testsupport::readWholeFile(folder + "plume.png"), "plume");
    EXPECT_NE(banners->getBannerFiles()->objectForKey("plume.png"), nullptr);
    // Already there: not fetched again.
    EXPECT_FALSE(banners->addBanner(content.url("static/Ver1_plume.png"), 1, "plume.png"));
    banners->release();
}

TEST_F(BannerAndMarqueeTest, MarqueeCheckKeepsServingPicturesAndFetchesTheRest)
{
    content.put("marquee/Ver1_dawn.png", "dawn");
    content.put("marquee/Ver1_tide.png", "new tide");
    auto writeLocal = [](const std::string& name, const std::string& bytes) {
        std::ofstream(getWritableFilePath(name)) << bytes;
    };
    writeLocal("dawn.png", "cached dawn");
    writeLocal("tide.png", "old tide");
    writeLocal("gone.png", "gone");

    using Entry = zvHomeMarqueeManager::Entry;
    using Record = zvHomeMarqueeManager::Record;
    auto* marquee = new zvHomeMarqueeManager();
    marquee->setEntries({
        Entry{1, 7, "Dawn", "img/dawn", content.url("marquee/Ver1_dawn.png"), "dawn.png"},
        Entry{2, 8, "Tide", "img/tide", content.url("marquee/Ver1_tide.png"), "tide.png"},
        Entry{3, 9, "Sly", "img/sly", content.url("marquee/Ver1_dawn.png"), "../sly.png"},
    });
    marquee->setRecords({
        {1, Record{1, 7, "Dawn", "img/dawn", "dawn.png"}},
        {2, Record{2, 5, "Tide", "img/tide", "tide.png"}},  // an older value: fetched again
        {4, Record{4, 1, "Gone", "img/gone", "gone.png"}},
    });
    marquee->deleteUnusedImages();
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("gone.png")));
    EXPECT_TRUE(std::filesystem::exists(getWritableFilePath("dawn.png")));

    marquee->checkCachedImages();
    const auto& entries = marquee->getEntries();
    EXPECT_EQ(entries[0].state, zvHomeMarqueeManager::kReady);
    EXPECT_EQ(entries[1].state, zvHomeMarqueeManager::kDownloading);
    EXPECT_EQ(entries[2].state, zvHomeMarqueeManager::kNotReady);
    EXPECT_EQ(marquee->getRunState(), FileDownloadManager::kRunRunning);
    ASSERT_TRUE(framesUntil([marquee] { return marquee->getRunState() == FileDownloadManager::kRunIdle; }));
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("tide.png")), "new tide");
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("dawn.png")), "cached dawn");
    EXPECT_FALSE(std::filesystem::exists(getWritableDirectory() + "../sly.png"));
    EXPECT_EQ(content.requestsFor("marquee/Ver1_dawn.png"), 0);
    marquee->release();
}
