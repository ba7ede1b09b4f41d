// The least home screen drawn headless: the common header and the footer stand on their layers
// once the screen has entered, the footer in its colour.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/data/WritableFiles.h"
#include "Classes/home/HomeScene.h"
#include "Classes/home/zvHomeMarqueeInfo.h"
#include "Classes/home/zvHomeMarqueeManager.h"
#include "Classes/net/ServerTimeInfo.h"
#include "app/ChromeResourceSet.h"

#include <filesystem>
#include <fstream>
#include "Classes/ui/GameLayer.h"

namespace {
class HomeSceneTest : public chrometest::ChromeSceneTest {};
}  // namespace

TEST_F(HomeSceneTest, ShowsTheCommonHeaderAndFooter)
{
    writeHeaderResources();
    writeFooterResources();
    HomeScene* home = show(new HomeScene());
    ASSERT_TRUE(home->isInitialized());
    EXPECT_TRUE(GameLayer::shared()->hasHeader());
    EXPECT_TRUE(GameLayer::shared()->hasFooter());
    frames(20);
    draw();
    EXPECT_TRUE(isColour(designPixel(320, 36 + 870), chrometest::kFooterColour));
}

namespace {

// The marquee on the home screen: its records in the shared manager, a picture in the writable
// folder, the tab, arrows and marks from the demo resources.
class HomeMarqueeTest : public chrometest::ChromeSceneTest {
protected:
    void TearDown() override
    {
        zvHomeMarqueeManager::shared()->stopAuto();
        zvHomeMarqueeManager::shared()->clearInfos();
        zvHomeMarqueeManager::shared()->setEnabled(false);
        ChromeSceneTest::TearDown();
    }
};

TEST_F(HomeMarqueeTest, TheHomeOpensANewMarqueeByItselfAndShowsItsPicture)
{
    writeHeaderResources();
    writeFooterResources();
    chromeSet().writeMarqueeResources();
    zvHomeMarqueeManager* marquee = zvHomeMarqueeManager::shared();
    marquee->setEnabled(true);
    marquee->setServerVersion(3);
    zvHomeMarqueeInfo* info = zvHomeMarqueeInfo::create();
    info->setId(21);
    info->setTarget(6);
    info->setImageUrl("http://127.0.0.1/m/lantern.png");
    info->setStartTime(getServerTime() - 60);
    info->setEndTime(getServerTime() + 3600);
    info->setState(2);
    info->setLinkText("3:notice_21");
    const std::string path = getWritableFilePath(info->getLocalImagePath());
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << ChromeResourceSet::solidPNG(560, 220, {40, 160, 90, 255});
    marquee->addInfo(info);

    HomeScene* home = show(new HomeScene());
    ASSERT_TRUE(home->isInitialized());
    ASSERT_EQ(marquee->getPageCount(), 1);
    const testsupport::RGBA picture{40, 160, 90, 255};
    // The strip's rectangle is (50, 250, 560, 220) on the demo layout.
    draw();
    EXPECT_FALSE(isColour(designPixel(330, 360), picture)) << "closed at first";
    // 2 s closed and 0.2 s of sliding from the screen's first frame step (the entry's frames
    // and its fade-in came before it, within the 30 frames of show()).
    const int opened = framesUntil([marquee] { return marquee->isOpen(); }, 200);
    EXPECT_GE(opened + 30, 132);
    EXPECT_LE(opened + 30, 160);
    draw();
    EXPECT_TRUE(isColour(designPixel(330, 360), picture));
    EXPECT_TRUE(writeScreenshot("home_marquee"));

    // A tap on the open panel keeps the notice link for the home and closes the panel.
    finger.began(330, 360);
    finger.ended(330, 360);
    EXPECT_EQ(marquee->getPendingLink(), "notice_21");
    EXPECT_EQ(marquee->getPendingLinkType(), 3);
    ASSERT_GT(framesUntil([marquee] { return marquee->getTabState() == zvHomeMarqueeManager::kClosed; }, 60), 0);
    marquee->setPendingLinkType(-1);
}

}  // namespace
