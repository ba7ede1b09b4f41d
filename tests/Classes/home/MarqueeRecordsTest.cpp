// The home marquee's records as the answer part reads them, their pictures' local paths, the
// version file, and clearing the picture folder.

#include "Classes/data/WritableFiles.h"
#include "Classes/home/HomeFeature.h"
#include "Classes/home/zvHomeMarqueeInfo.h"
#include "Classes/home/zvHomeMarqueeManager.h"
#include "Classes/net/ResponseData.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/util/text/DateText.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/platform/WritableDataRoot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <filesystem>
#include <fstream>

namespace {

class MarqueeRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::platform::setWritableDataRoot(root.path());
        registerHomeFeature();
    }
    void TearDown() override
    {
        zvHomeMarqueeManager::shared()->clearInfos();
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::platform::setWritableDataRoot("");
    }
    void write(const std::string& relative, const std::string& bytes)
    {
        const std::string path = getWritableFilePath(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << bytes;
    }
    testsupport::TempDir root;
};

TEST_F(MarqueeRecordsTest, TheAnswerPartKeepsRecordsAndTheVersion)
{
    picojson::value value;
    ASSERT_TRUE(picojson::parse(value, R"([
        {"Em496t36":"4"},
        {"nZfbucEw":"12","JZryxaYY":"3","TsZhcqbT":"http://127.0.0.1:1/m/Ver3_dawn.png",
         "twb8TQPx":"2016-03-01 00:00:00","ZkGp8XbQ":"2016-03-08 00:00:00","zRZY8dcE":"4",
         "uP4695k3":"3:notice:gold"},
        {"nZfbucEw":"13","uP4695k3":"10","TsZhcqbT":"http://127.0.0.1:1/m/tide.gif"}])").empty());
    ResponseData* part = createResponseForTag("DxCN9SNZ", false);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(ResponseData::parseTagValue(part, value));
    part->release();
    zvHomeMarqueeManager* manager = zvHomeMarqueeManager::shared();
    EXPECT_EQ(manager->getMarqueeVersion(), 4);
    ASSERT_EQ(manager->getInfos().size(), 2u) << "a record of only the version is not kept";
    const zvHomeMarqueeInfo* dawn = manager->getInfos()[0];
    EXPECT_EQ(dawn->getId(), 12);
    EXPECT_EQ(dawn->getVersion(), 3);
    EXPECT_EQ(dawn->getTarget(), 4);
    EXPECT_EQ(dawn->getLinkType(), 3);
    EXPECT_EQ(dawn->getLinkParam1(), "notice");
    EXPECT_EQ(dawn->getLinkParam2(), "gold");
    EXPECT_EQ(dawn->getLocalImagePath(), "homeMarquee/HomeBanner_12.png");
    EXPECT_EQ(dawn->getEndTime() - dawn->getStartTime(), 7 * 24 * 3600);
    const zvHomeMarqueeInfo* tide = manager->getInfos()[1];
    EXPECT_EQ(tide->getLinkType(), 10) << "a link text without ':' gives its type from the whole text";
    EXPECT_EQ(tide->getLinkParam1(), "10");
    EXPECT_TRUE(tide->hasNoLink() == false);
    EXPECT_EQ(tide->getLocalImagePath(), "") << "only png, jpg and webp pictures";
    EXPECT_EQ(dawn->getState(), zvHomeMarqueeManager::kDownloading);
}

TEST_F(MarqueeRecordsTest, PeriodsEndThirtySecondsEarlyAndSortShortestFirst)
{
    zvHomeMarqueeInfo* week = zvHomeMarqueeInfo::create();
    week->setStartTime(1000);
    week->setEndTime(1000 + 7 * 86400);
    zvHomeMarqueeInfo* day = zvHomeMarqueeInfo::create();
    day->setStartTime(5000);
    day->setEndTime(5000 + 86400);
    EXPECT_TRUE(zvHomeMarqueeInfo::compareMarqueeRecords(day, week));
    EXPECT_FALSE(zvHomeMarqueeInfo::compareMarqueeRecords(week, day));
    const std::int64_t end = day->getEndTime();
    EXPECT_TRUE(day->isWaitingForImage(end - 31));
    day->setState(2);
    EXPECT_TRUE(day->isDisplayable(end - 31));
    EXPECT_FALSE(day->isDisplayable(end - 30));
    EXPECT_FALSE(day->isDisplayable(4999));
    EXPECT_FALSE(day->isExpired(end));
    EXPECT_TRUE(day->isExpired(end + 1));
    for (const char* url : {"http://a/x/../../evil.sh", "http://a/b", "http://a/p.png/x"})
        EXPECT_EQ([&] { day->setImageUrl(url); return day->getLocalImagePath(); }(), "") << url;
}

TEST_F(MarqueeRecordsTest, VersionFileKeepsOnlyWellFormedLines)
{
    write("homeMarquee/marquee_banner.ver",
          "7,2,http://h/a.png,homeMarquee/HomeBanner_7.png\n"
          "8,1,http://h/b.png\n"                                          // three parts
          "9,1,http://h/c.png,homeMarquee/HomeBanner_9.png,extra\n"      // five parts
          "0,1,http://h/d.png,homeMarquee/HomeBanner_0.png\n"            // id 0
          "10,1,http://h/e.png,../outside.png\n"                          // leaves the folder
          "7,3,http://h/a2.png,homeMarquee/HomeBanner_7.png\n");         // replaces 7
    zvHomeMarqueeManager* manager = zvHomeMarqueeManager::shared();
    manager->loadVersionFile();
    ASSERT_EQ(manager->getRecords().size(), 1u);
    const zvHomeMarqueeManager::Record& record = manager->getRecords().at(7);
    EXPECT_EQ(record.value, 3);
    EXPECT_EQ(record.text, "http://h/a2.png");
    ASSERT_TRUE(manager->saveVersionFile());
    std::ifstream in(zvHomeMarqueeManager::getVersionFilePath());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "7,3,http://h/a2.png,homeMarquee/HomeBanner_7.png\n");
}

TEST_F(MarqueeRecordsTest, ClearingRemovesExactlyTheItemsUnderTheFolder)
{
    write("homeMarquee/HomeBanner_1.png", "a");
    write("homeMarquee/deep/HomeBanner_2.png", "b");
    write("keep/homeMarqueeNot.png", "c");
    write("homeMarquee.png", "d");
    testsupport::TempDir outside;
    std::ofstream(outside.path() + "/precious.png") << "e";
    std::filesystem::create_directory_symlink(outside.path(), getWritableFilePath("homeMarquee/link"));
    zvHomeMarqueeManager::shared()->loadVersionFile();
    zvHomeMarqueeManager::shared()->clearDownloadedBanners();
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("homeMarquee/HomeBanner_1.png")));
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("homeMarquee/deep")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(getWritableFilePath("homeMarquee/link"))));
    EXPECT_TRUE(std::filesystem::exists(getWritableFilePath("keep/homeMarqueeNot.png")));
    EXPECT_TRUE(std::filesystem::exists(getWritableFilePath("homeMarquee.png")));
    EXPECT_TRUE(std::filesystem::exists(outside.path() + "/precious.png")) << "a link is never followed";
    EXPECT_TRUE(std::filesystem::is_directory(getWritableFilePath("homeMarquee")));
    EXPECT_TRUE(zvHomeMarqueeManager::shared()->getRecords().empty());
    // With a suffix only the matching items go.
    write("homeMarquee/a.png", "a");
    write("homeMarquee/b.jpg", "b");
    EXPECT_EQ(removeWritableFiles("homeMarquee/", ".jpg"), 1);
    EXPECT_TRUE(std::filesystem::exists(getWritableFilePath("homeMarquee/a.png")));
}

}  // namespace
