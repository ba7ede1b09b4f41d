// The home marquee's tab on the frame clock: pages from the records and their pictures, the
// automatic opening and closing, paging with the marks, the seen rule and a tap on a link.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/data/WritableFiles.h"
#include "Classes/home/zvHomeMarqueeInfo.h"
#include "Classes/home/zvHomeMarqueeManager.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/ui/ScrlObjectList.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "app/ChromeResourceSet.h"

#include "engine/CCArray.h"

#include <filesystem>
#include <fstream>

namespace {

using testsupport::RGBA;

const RGBA kRed{220, 30, 30, 255};
const RGBA kBlue{30, 30, 220, 255};
const RGBA kGrey{120, 120, 120, 255};

class MarqueeDisplayTest : public chrometest::ChromeSceneTest {
protected:
    void SetUp() override
    {
        ChromeSceneTest::SetUp();
        start();
        now = getServerTime();
        writeImage(zvHomeMarqueeManager::kDefaultBannerImage, 300, 100, kGrey);
        manager = new zvHomeMarqueeManager();
        manager->setEnabled(true);
        manager->setServerVersion(4);
        for (int i = 0; i < 3; ++i) {
            auto* node = engine::CCNode::create();
            node->retain();
            tab.push_back(node);
        }
        manager->setTabNodes(tab[0], tab[1], tab[2]);
        offMarks = engine::CCArray::create();
        offMarks->retain();
        for (int i = 0; i < 3; ++i)
            offMarks->addObject(engine::CCNode::create());
        onMark = engine::CCNode::create();
        onMark->retain();
        manager->setStripNodes(onMark, nullptr, nullptr, nullptr, offMarks);
        manager->setMarkArea(engine::CCRect(300, 320, 10, 10));
        // The strip: 300 x 100 at (100, 200); the tab slides 400 points.
        manager->setupStrip(137, 6, 4, engine::CCRect(100, 200, 300, 100), engine::CCSize(300, 100), 400.0f);
    }
    void TearDown() override
    {
        manager->stopAuto();
        manager->release();
        offMarks->release();
        onMark->release();
        for (engine::CCNode* node : tab)
            node->release();
        ChromeSceneTest::TearDown();
    }
    // A strip record whose picture (when a colour is given) is in the writable folder.
    zvHomeMarqueeInfo* record(int id, std::int64_t length, const RGBA* colour, int state = 2)
    {
        zvHomeMarqueeInfo* info = zvHomeMarqueeInfo::create();
        info->setId(id);
        info->setTarget(4);
        info->setImageUrl("http://127.0.0.1/m/banner_" + std::to_string(id) + ".png");
        info->setStartTime(now - 10);
        info->setEndTime(now + length);
        info->setState(state);
        info->setLinkText("3:notice_" + std::to_string(id));
        if (colour) {
            const std::string path = getWritableFilePath(info->getLocalImagePath());
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::ofstream(path, std::ios::binary)
                << ChromeResourceSet::solidPNG(300, 100, {colour->r, colour->g, colour->b, colour->a});
        }
        manager->addInfo(info);
        return info;
    }
    // Frames of the director with the manager's step, as the home screen runs it.
    int stepUntil(const std::function<bool()>& done, int limit = 600)
    {
        for (int i = 1; i <= limit; ++i) {
            frame();
            manager->update(1.0f / 60.0f);
            if (done())
                return i;
        }
        return -1;
    }
    // The middle of the strip, read back from a drawn frame.
    RGBA stripPixel()
    {
        draw();
        glFinish();
        return designPixel(250, 250);
    }

    std::int64_t now = 0;
    zvHomeMarqueeManager* manager = nullptr;
    std::vector<engine::CCNode*> tab;
    engine::CCArray* offMarks = nullptr;
    engine::CCNode* onMark = nullptr;
};

TEST_F(MarqueeDisplayTest, ANewVersionOpensAfterTwoSecondsAndClosesAfterFive)
{
    record(1, 1000, &kBlue);
    record(2, 100, &kRed);  // the shorter period comes first
    manager->buildPages(now);
    manager->setClosed();
    ASSERT_EQ(manager->getPageCount(), 2);
    ASSERT_EQ(manager->getPages().size(), 2u);
    EXPECT_EQ(manager->getPages()[0]->getId(), 2);
    EXPECT_TRUE(manager->isAutoMove());
    EXPECT_TRUE(tab[0]->isVisible()) << "the thumb shows unseen banners";
    EXPECT_EQ(loadUserDefault("marquee_ver").value_or(""), "4");
    EXPECT_EQ(loadUserDefault("marquee_viewed").value_or(""), "0");
    EXPECT_FALSE(isColour(stripPixel(), kRed)) << "closed: the strip is outside its clip";

    // Closed for 2 s, then 0.2 s of sliding.
    const int opening = stepUntil([this] { return manager->getTabState() == zvHomeMarqueeManager::kOpening; });
    EXPECT_GE(opening, 120);
    EXPECT_LE(opening, 122);
    const int sliding = stepUntil([this] { return manager->getTabState() == zvHomeMarqueeManager::kOpen; });
    EXPECT_GE(sliding, 11);
    EXPECT_LE(sliding, 13);
    EXPECT_TRUE(manager->isOpen());
    EXPECT_TRUE(onMark->isVisible());
    EXPECT_TRUE(isColour(stripPixel(), kRed)) << "the first page shows in the strip";

    // Paging to the last page marks it seen and moves the lit mark.
    manager->getScrollList()->scrollBy(300.0f);
    stepUntil([this] { return manager->getCurrentPage() == 1; }, 5);
    EXPECT_EQ(manager->getCurrentPage(), 1);
    EXPECT_FLOAT_EQ(onMark->getPositionX(), 300.0f + 8.0f - 5.0f);
    EXPECT_EQ(loadUserDefault("marquee_viewed").value_or(""), "1");
    EXPECT_TRUE(isColour(stripPixel(), kBlue));

    // Open for 5 s, then it closes by itself and stays closed.
    const int closing = stepUntil([this] { return manager->getTabState() == zvHomeMarqueeManager::kClosed; });
    EXPECT_GE(closing, 300);
    EXPECT_LE(closing, 316);
    EXPECT_FALSE(manager->isAutoMove());
    EXPECT_FALSE(manager->isOpen());
    EXPECT_EQ(stepUntil([this] { return manager->getTabState() != zvHomeMarqueeManager::kClosed; }, 300), -1);
}

TEST_F(MarqueeDisplayTest, ASeenVersionStaysClosedUntilTheServerSendsANewOne)
{
    saveUserDefault("marquee_ver", "4");
    saveUserDefault("marquee_viewed", "1");
    record(1, 1000, &kBlue);
    manager->buildPages(now);
    EXPECT_FALSE(manager->isAutoMove());
    EXPECT_FALSE(tab[0]->isVisible());

    manager->setServerVersion(5);
    manager->buildPages(now);
    EXPECT_TRUE(manager->isAutoMove()) << "a new version reopens even when all was seen";
    EXPECT_EQ(loadUserDefault("marquee_viewed").value_or(""), "0");
}

TEST_F(MarqueeDisplayTest, OnePageHidesTheMarksAndAFailedPictureShowsTheDefaultBanner)
{
    record(7, 1000, nullptr, 3);             // download failed
    record(8, 20, &kRed);                    // in its last 30 s: not shown
    zvHomeMarqueeInfo* info = record(9, 1000, &kBlue);
    info->setTarget(3);                      // the home's information image, not a strip page
    zvHomeMarqueeInfo* late = record(10, 20, &kBlue);
    late->setTarget(5);
    EXPECT_EQ(manager->findInfoMessage(now), info) << "the first showable information record";
    info->setState(3);
    EXPECT_EQ(manager->findInfoMessage(now), nullptr) << "no picture, or in its last 30 s";
    info->setState(2);
    manager->buildPages(now);
    manager->setClosed();
    ASSERT_EQ(manager->getPages().size(), 1u);
    EXPECT_TRUE(manager->getPages()[0]->isBuiltIn());
    EXPECT_EQ(manager->getPages()[0]->getId(), 7);
    EXPECT_EQ(manager->getPages()[0]->getLinkParam1(), "notice_7");

    manager->openIfClosed();
    stepUntil([this] { return manager->isOpen(); });
    ASSERT_TRUE(manager->isOpen());
    EXPECT_FALSE(onMark->isVisible()) << "one page: no marks";
    EXPECT_TRUE(isColour(stripPixel(), kGrey));
    // The page fills the strip's rectangle (100, 200, 300, 100) and nothing beyond it.
    EXPECT_TRUE(isColour(designPixel(110, 206), kGrey));
    EXPECT_TRUE(isColour(designPixel(390, 294), kGrey));
    EXPECT_FALSE(isColour(designPixel(250, 190), kGrey));
    EXPECT_FALSE(isColour(designPixel(250, 310), kGrey));
    EXPECT_FALSE(isColour(designPixel(90, 250), kGrey));

    // A tap on a notice link hands the link back and closes the tab.
    std::string link;
    EXPECT_EQ(manager->tapCurrentPage(link), 3);
    EXPECT_EQ(link, "notice_7");
    EXPECT_EQ(manager->getTabState(), zvHomeMarqueeManager::kClosing);
    EXPECT_EQ(manager->tapCurrentPage(link), -1) << "only an open strip takes taps";
}

}  // namespace
