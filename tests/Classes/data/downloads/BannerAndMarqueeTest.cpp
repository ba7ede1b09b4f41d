#include "Classes/data/files/ResourcePaths.h"
#include "Classes/gacha/GachaBannerDownloader.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/home/zvHomeMarqueeInfo.h"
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
    std::filesystem::create_directories(getWritableFilePath("homeMarquee"));
    auto writeLocal = [](const std::string& name, const std::string& bytes) {
        std::ofstream(getWritableFilePath(name)) << bytes;
    };
    writeLocal("homeMarquee/HomeBanner_1.png", "cached dawn");
    writeLocal("homeMarquee/HomeBanner_2.png", "old tide");
    writeLocal("homeMarquee/HomeBanner_4.png", "gone");

    auto* marquee = new zvHomeMarqueeManager();
    auto record = [marquee](int id, int version, const std::string& url) {
        zvHomeMarqueeInfo* info = zvHomeMarqueeInfo::create();
        info->setId(id);
        info->setVersion(version);
        info->setImageUrl(url);
        marquee->addInfo(info);
        return info;
    };
    zvHomeMarqueeInfo* dawn = record(1, 7, content.url("marquee/Ver1_dawn.png"));
    zvHomeMarqueeInfo* tide = record(2, 8, content.url("marquee/Ver1_tide.png"));
    zvHomeMarqueeInfo* odd = record(3, 9, content.url("marquee/dawn.sh"));  // no picture extension
    using Record = zvHomeMarqueeManager::Record;
    marquee->setRecords({
        {1, Record{1, 7, content.url("marquee/Ver1_dawn.png"), "homeMarquee/HomeBanner_1.png"}},
        {2, Record{2, 5, content.url("marquee/Ver1_tide.png"), "homeMarquee/HomeBanner_2.png"}},  // older
        {4, Record{4, 1, content.url("marquee/gone.png"), "homeMarquee/HomeBanner_4.png"}},
    });
    marquee->deleteUnusedImages();
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("homeMarquee/HomeBanner_4.png")));
    EXPECT_TRUE(std::filesystem::exists(getWritableFilePath("homeMarquee/HomeBanner_1.png")));

    marquee->checkCachedImages();
    EXPECT_EQ(dawn->getState(), zvHomeMarqueeManager::kReady);
    EXPECT_EQ(tide->getState(), zvHomeMarqueeManager::kDownloading);
    EXPECT_EQ(odd->getState(), zvHomeMarqueeManager::kNotReady);
    EXPECT_EQ(marquee->getRunState(), FileDownloadManager::kRunRunning);
    ASSERT_TRUE(framesUntil([marquee] { return marquee->getRunState() == FileDownloadManager::kRunIdle; }));
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("homeMarquee/HomeBanner_2.png")), "new tide");
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("homeMarquee/HomeBanner_1.png")), "cached dawn");
    EXPECT_EQ(content.requestsFor("marquee/Ver1_dawn.png"), 0);
    // The run's end: what is there is ready and cached, the rest failed.
    EXPECT_EQ(tide->getState(), zvHomeMarqueeManager::kReady);
    EXPECT_EQ(odd->getState(), zvHomeMarqueeManager::kFailed);
    ASSERT_EQ(marquee->getRecords().size(), 2u);
    EXPECT_EQ(marquee->getRecords().at(2).imageVersion, 8);
    marquee->release();
}

// The running gacha schedules' banners: one info per schedule, images queued per category.

#include "Classes/data/GameSettingInfo.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/gacha/GachaBannerInfo.h"
#include "Classes/gacha/GachaScheduleMst.h"
#include "Classes/gacha/GachaScheduleMstList.h"

TEST_F(BannerAndMarqueeTest, ActiveSchedulesGiveBannerInfosAndQueueTheirMissingImages)
{
    GameSettingInfo::set("P_GS_NOTICE_STATIC", "https://static.example.test/");
    GachaScheduleMstList* schedules = GachaScheduleMstList::shared();
    schedules->clear();
    schedules->addSchedule(GachaScheduleMst::create(7, true, "lumen", {"lumen_main.png", "lumen_sub.png"}));
    schedules->addSchedule(GachaScheduleMst::create(8, false, "umbra", {"umbra_main.png"}));
    schedules->addSchedule(GachaScheduleMst::create(9, true, "vessel", {"vessel_main.png", "../escape.png"}));
    std::string mainLocal;
    std::string subLocal;
    std::string mainSource;
    std::string subSource;
    ASSERT_TRUE(getResourcePath(true, 0, mainLocal) && getResourcePath(true, 1, subLocal));
    ASSERT_TRUE(getResourcePath(false, 0, mainSource) && getResourcePath(false, 1, subSource));
    std::filesystem::create_directories(mainLocal);
    std::ofstream(mainLocal + "vessel_main.png") << "here";

    auto* downloader = new GachaBannerDownloader();
    auto* banners = new engine::CCDictionary();
    collectGachaBanners(downloader, banners);

    ASSERT_EQ(banners->count(), 2u);
    auto* lumen = dynamic_cast<GachaBannerInfo*>(banners->objectForIntKey(7));
    ASSERT_NE(lumen, nullptr);
    EXPECT_EQ(lumen->getBannerName(), "lumen");
    EXPECT_EQ(lumen->getImageNames(), (std::vector<std::string>{"lumen_main.png", "lumen_sub.png"}));
    EXPECT_EQ(banners->objectForIntKey(8), nullptr) << "an inactive schedule has no banner";
    EXPECT_TRUE(downloader->isQueued(mainSource + "lumen_main.png", mainLocal + "lumen_main.png"));
    EXPECT_TRUE(downloader->isQueued(subSource + "lumen_sub.png", subLocal + "lumen_sub.png"));
    EXPECT_FALSE(downloader->isQueued(mainSource + "vessel_main.png", mainLocal + "vessel_main.png"))
        << "already in its folder";
    EXPECT_EQ(downloader->getBannerFiles()->count(), 2u) << "a name that leaves its folder is not queued";

    schedules->clear();
    banners->release();
    downloader->release();
    GameSettingInfo::set("P_GS_NOTICE_STATIC", "");
}

// The bundle banners of the login: icon, featured image, and the featured bundle's extra one.

#include "Classes/shop/BundleInfo.h"
#include "Classes/shop/BundleMst.h"

TEST_F(BannerAndMarqueeTest, BundleImagesQueueThreeFilesForAFeaturedBundleAndTwoOtherwise)
{
    GameSettingInfo::set("P_GS_NOTICE_STATIC", "https://static.example.test/");
    BundleMst* bundles = BundleMst::shared();
    bundles->removeAllObjects();
    BundleInfo* featured = BundleInfo::create(3, 0);
    featured->setIconImage("crate_icon.png");
    featured->setFeatureImage("crate_wide.png");
    featured->setFeatured(true);
    BundleInfo* plain = BundleInfo::create(4, 0);
    plain->setIconImage("sack_icon.png");
    plain->setFeatureImage("sack_wide.png");
    BundleInfo* bare = BundleInfo::create(5, 0);  // no names: nothing queued
    bundles->addBundle(featured);
    bundles->addBundle(plain);
    bundles->addBundle(bare);
    std::string local3, local4, remote3, remote4;
    ASSERT_TRUE(getResourcePath(true, 3, local3) && getResourcePath(true, 4, local4));
    ASSERT_TRUE(getResourcePath(false, 3, remote3) && getResourcePath(false, 4, remote4));

    auto* downloader = new GachaBannerDownloader();
    EXPECT_EQ(downloader->addBundleImages(), 5);
    EXPECT_TRUE(downloader->isQueued(remote3 + "crate_icon.png", local3 + "crate_icon.png"));
    EXPECT_TRUE(downloader->isQueued(remote4 + "crate_wide.png", local4 + "crate_wide.png"));
    EXPECT_TRUE(downloader->isQueued(remote3 + "feature_crate_icon.png", local3 + "feature_crate_icon.png"));
    EXPECT_TRUE(downloader->isQueued(remote3 + "sack_icon.png", local3 + "sack_icon.png"));
    EXPECT_FALSE(downloader->isQueued(remote3 + "feature_sack_icon.png", local3 + "feature_sack_icon.png"));

    downloader->release();
    bundles->removeAllObjects();
    GameSettingInfo::set("P_GS_NOTICE_STATIC", "");
}
