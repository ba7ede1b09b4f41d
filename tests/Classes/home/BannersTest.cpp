// The banner master read from a master file, its category index and the platform filter, the
// display periods from their answer part, and the banner strip's automatic step and marks.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/home/BannerMstList.h"
#include "Classes/home/BannerScheduleMstResponse.h"
#include "Classes/home/BannerScrlList.h"
#include "Classes/home/HomeFeature.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/ResponseData.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/util/text/DateText.h"
#include "tests/support/MstFileWriter.h"

#include "engine/CCArray.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <filesystem>

namespace {

using testsupport::RGBA;

class BannersTest : public chrometest::ChromeSceneTest {
protected:
    void SetUp() override
    {
        ChromeSceneTest::SetUp();
        registerHomeFeature();
        ASSERT_TRUE(writer.loadKeys(data.path(), {"F_BANNER_MST"}));
        DataMstManager::shared()->registerLoaders();
        DataMstManager::shared()->setLoaderVersion("F_BANNER_MST", 1);
    }
    void TearDown() override
    {
        BannerMstList::shared()->resetIndex();
        BannerSchedule::shared()->clear();
        DataMstManager::shared()->setLoaderVersion("F_BANNER_MST", 0);
        KeyTable::clear();
        ChromeSceneTest::TearDown();
    }
    bool writeMaster(const std::vector<std::string>& rows)
    {
        const std::string path = DataMstManager::shared()->localMstPath("F_BANNER_MST");
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        testsupport::MstFileWriter::write(path, writer.file("F_BANNER_MST", rows));
        BannerMstList::shared()->resetIndex();
        return BannerMstList::shared()->load() == 0;
    }
    static std::vector<int> idsOf(GenericArray<BannerMst*>* banners)
    {
        std::vector<int> ids;
        for (unsigned int i = 0; i < banners->count(); ++i)
            ids.push_back(banners->objectAtIndex(i)->getBannerId());
        return ids;
    }
    static void feedSchedule(const std::string& json)
    {
        picojson::value value;
        ASSERT_TRUE(picojson::parse(value, json).empty());
        ResponseData* part = createResponseForTag("jBL5XNf6", false);
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(ResponseData::parseTagValue(part, value));
        part->release();
    }
    // A strip on layer 2 of `count` banners of 200 x 80, with the mark sheet written.
    BannerScrlList* strip(int count)
    {
        writeSheet("image/ui/home/mypage", 64, 32, RGBA{200, 200, 200, 255},
                   {{BannerScrlList::kMarkBackground, 0, 0, 64, 12},
                    {BannerScrlList::kMarkOn, 0, 16, 8, 8},
                    {BannerScrlList::kMarkOff, 16, 16, 8, 8}});
        BannerScrlList* list = BannerScrlList::create();
        list->setViewArea(2, engine::CCRect(220, 300, 200, 80));
        list->setPaging(true);
        for (int i = 1; i <= count; ++i) {
            const std::string path = "image/banner/strip_" + std::to_string(i) + ".png";
            writeImage(path, 200, 80, RGBA{static_cast<unsigned char>(40 * i), 0, 0, 255});
            auto* banner = new BannerMst();
            banner->autorelease();
            banner->setBannerId(i);
            banner->setImagePath(path);
            EXPECT_TRUE(list->addBanner(banner));
        }
        EXPECT_TRUE(list->createMarks(3));
        return list;
    }

    testsupport::MstFileWriter writer;
};

TEST_F(BannersTest, TheMasterListsThisPlatformsBannersByCategoryInOrder)
{
    ASSERT_TRUE(writeMaster({
        R"({"fSxqkF10":1,"w2A76noc":1,"Z0EN6jSh":5,"T4o9heqC":"1","6Dgaqir0":"image/banner/a.png"})",
        R"({"fSxqkF10":2,"w2A76noc":1,"G4L0YIB2":"harbour","Z0EN6jSh":2,"6Dgaqir0":"image/banner/b.png",)"
        R"("1X65WPLU":"https://127.0.0.1/page","xHZj7Va5":"code7","2odVXyT8":2,"rUP3Gix0":4,"T4o9heqC":"3,1"})",
        R"({"fSxqkF10":3,"w2A76noc":1,"Z0EN6jSh":1,"T4o9heqC":"2,3"})",
        R"({"fSxqkF10":4,"w2A76noc":2,"Z0EN6jSh":0,"T4o9heqC":"2"})",
        R"({"fSxqkF10":5,"w2A76noc":2,"Z0EN6jSh":9,"T4o9heqC":"1"})",
    }));
    // The second pass reads the category index back from the index cache.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            BannerMstList::shared()->resetIndex();
            ASSERT_EQ(BannerMstList::shared()->load(), 0);
        }
        BannerMstList* banners = BannerMstList::shared();
        EXPECT_EQ(idsOf(banners->getBannersByCategory(1)), (std::vector<int>{2, 1})) << pass;
        EXPECT_EQ(idsOf(banners->getBannersByCategory(2)), (std::vector<int>{5})) << pass;
        GenericArray<BannerMst*>* none = banners->getBannersByCategory(3);
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->count(), 0u);
        // A banner of other platforms is still read by id.
        ASSERT_NE(banners->getObject(3), nullptr) << pass;
        EXPECT_EQ(banners->getBannerIds(), (std::vector<int>{1, 2, 3, 4, 5}));
    }
    BannerMst* banner = BannerMstList::shared()->getObject(2);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getCategory(), 1);
    EXPECT_EQ(banner->getName(), "harbour");
    EXPECT_EQ(banner->getOrder(), 2);
    EXPECT_EQ(banner->getSortValue(), 2);
    EXPECT_EQ(banner->getImagePath(), "image/banner/b.png");
    EXPECT_EQ(banner->getLinkUrl(), "https://127.0.0.1/page");
    EXPECT_EQ(banner->getAppUrl(), "code7");
    EXPECT_EQ(banner->getLinkKind(), 2);
    EXPECT_EQ(banner->getSubKind(), 4);
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_BANNER_MST"), static_cast<MstDataLoader*>(BannerMstList::shared()));
}

TEST_F(BannersTest, TheSchedulePartKeepsSoundPeriodsAndABannerIsActiveUntilItsEnd)
{
    BannerSchedule::shared()->setPeriod(99, 0, 10);
    feedSchedule(R"([
        {"fSxqkF10":"1","VjJQ51uG":"2016-03-01 00:00:00","m8ivD4NX":"2016-03-08 00:00:00"},
        {"fSxqkF10":"2","VjJQ51uG":"2016-03-08 00:00:00","m8ivD4NX":"2016-03-01 00:00:00"},
        {"fSxqkF10":"0","VjJQ51uG":"2016-03-01 00:00:00","m8ivD4NX":"2016-03-08 00:00:00"},
        {"fSxqkF10":"3","VjJQ51uG":"","m8ivD4NX":"2016-03-08 00:00:00"},
        {"fSxqkF10":"4","VjJQ51uG":"2016-03-05 00:00:00","m8ivD4NX":"2016-03-05 00:00:00"}])");
    const BannerSchedule& schedule = *BannerSchedule::shared();
    EXPECT_EQ(schedule.getPeriods().size(), 2u) << "the part replaces the whole schedule";
    const std::int64_t start = parseDateTime("2016-03-01 00:00:00");
    const std::int64_t end = parseDateTime("2016-03-08 00:00:00");
    EXPECT_FALSE(isBannerScheduled(schedule, 1, start - 1));
    EXPECT_TRUE(isBannerScheduled(schedule, 1, start));
    EXPECT_TRUE(isBannerScheduled(schedule, 1, end - 1));
    EXPECT_FALSE(isBannerScheduled(schedule, 1, end));
    for (int dropped : {2, 3, 99})
        EXPECT_EQ(schedule.getPeriods().count(dropped), 0u) << dropped;
    // A period that ends as it starts is kept but never active.
    ASSERT_EQ(schedule.getPeriods().count(4), 1u);
    EXPECT_FALSE(isBannerScheduled(schedule, 4, parseDateTime("2016-03-05 00:00:00")));
}

TEST_F(BannersTest, TheStripStepsEveryFiveSecondsUnlessATouchHoldsIt)
{
    start();
    BannerScrlList* list = strip(4);
    list->setAutoTimer(5.3f - 1.0f / 60.0f);
    list->update(1.0f / 60.0f);
    EXPECT_NEAR(list->getAutoTimer(), 0.3f, 1e-4f) << "the step keeps the time past 5 s";
    EXPECT_GT(list->getVelocity(), 0.0f);
    EXPECT_TRUE(list->isReleased());
    for (int i = 0; i < 600 && (list->getVelocity() != 0.0f || list->isSettling()); ++i)
        list->update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(list->getScrollX(), 200.0f) << "one page on";
    EXPECT_EQ(list->getShownMark(), 1);

    // A touch on the strip holds it and restarts the timer; one elsewhere lets it go again.
    // View points: origin top left, as the strip's rectangle.
    engine::CCTouch touch;
    touch.setTouchInfo(1, 320, 340, 0.0f);
    list->setAutoTimer(4.0f);
    EXPECT_TRUE(list->hitTestList(&touch));
    EXPECT_TRUE(list->isHeld());
    EXPECT_EQ(list->getAutoTimer(), 0.0f);
    EXPECT_NE(list->getTouchedItem(), nullptr);
    list->onTouchEnded(&touch);
    for (int i = 0; i < 400; ++i)
        list->update(1.0f / 60.0f);
    EXPECT_EQ(list->getAutoTimer(), 0.0f) << "held after the touch ended";
    touch.setTouchInfo(1, 20, 20, 0.0f);
    EXPECT_FALSE(list->hitTestList(&touch));
    EXPECT_FALSE(list->isHeld());
    EXPECT_EQ(list->getTouchedItem(), nullptr);
    list->update(0.5f);
    EXPECT_FLOAT_EQ(list->getAutoTimer(), 0.5f);
}

TEST_F(BannersTest, TheMarksSitSixteenPointsApartUnderTheStripAndFollowThePage)
{
    start();
    const float centre = 320.0f;
    BannerScrlList* four = strip(4);
    ASSERT_EQ(four->getMarks()->count(), 4u);
    const float offsets[] = {-24, -8, 8, 24};
    for (unsigned int i = 0; i < 4; ++i) {
        auto* mark = static_cast<engine::CCSprite*>(four->getMarks()->objectAtIndex(i));
        EXPECT_FLOAT_EQ(mark->getPositionX() - centre, offsets[i]) << i;
    }
    // The row sits just under the strip: the background's centre half its height below it.
    EXPECT_FLOAT_EQ(static_cast<engine::CCNode*>(four->getMarks()->objectAtIndex(0))->getPositionY(), 386.0f);
    EXPECT_EQ(four->getMarkBatch()->getParent(), static_cast<engine::CCNode*>(GameLayer::shared()->getLayer(3)));

    GameLayer::shared()->clearLayer(3, true);
    BannerScrlList* one = strip(1);
    ASSERT_EQ(one->getMarks()->count(), 1u);
    EXPECT_FLOAT_EQ(static_cast<engine::CCSprite*>(one->getMarks()->objectAtIndex(0))->getPositionX(), centre);

    // The marks follow a dragged page once the strip rests.
    four->scrollBy(400.0f);
    four->update(0.0f);
    EXPECT_EQ(four->getShownMark(), 2);
    EXPECT_EQ(four->getCount(), 4u);
}

}  // namespace
