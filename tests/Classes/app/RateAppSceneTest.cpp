// The rate-the-app screen drawn headless from its layout tables: the dim rectangle over what
// lies below, the framed window with its caption, title, texts and buttons read back at their
// layout places, and a tapped button giving the same result as the button's tag.

#include "tests/Classes/net/RecordingRateAppScene.h"
#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/app/RateAppManager.h"
#include "Classes/app/RateAppScene.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/UserInfo.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "platform/store_review/StoreReview.h"
#include "platform/url_opener/UrlOpener.h"

#include "engine/CCDirector.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/platform/PlatformSettings.h"

namespace {

using chrometest::RGBA;

class RateAppSceneTest : public chrometest::ChromeSceneTest {
protected:
    void SetUp() override
    {
        ChromeSceneTest::SetUp();
        writeWindowImages();
        // One green sheet: the buttons and, apart from them, the caption.
        writeSheet("image/ui/common/common", 256, 128, chrometest::kButtonColour,
                   {{"button_middle_long1.png", 0, 0, 192, 80},
                    {"button_middle_long2.png", 0, 0, 192, 80},
                    {"window_caption.png", 0, 0, 240, 40}});
        writeLayoutTable("layout/home/layout_rateapp",
                         "40,200,560,560,0,detail_common_area\n"
                         "80,420,400,30,22,rateapp_text_1\n"
                         "80,470,400,30,22,rateapp_text_2\n"
                         "80,520,400,30,18,rateapp_text_3\n"
                         "80,640,192,80,0,btn_rate\n"
                         "368,640,192,80,0,btn_later\n");
        // Relative to the window's area.
        writeText("layout/item/layout_itemDetail_common.csv", "160,30,240,40,0,windows_caption\n");
        ASSERT_TRUE(KeyTable::loadConfigured());
        ::platform::UrlOpener::shared().reset();
        ::platform::UrlOpener::shared().registerScheme("itms-apps");
        RateAppManager::setStoreHost("store.test");
        UserInfo::shared()->setUserId("u-7");
        UserInfo::shared()->setRateAppRewarded(false);
    }
    void TearDown() override
    {
        RateAppManager::setStoreHost("");
        ::platform::UrlOpener::shared().reset();
        UserInfo::shared()->setUserId("");
        UserInfo::shared()->setRateAppPending(false);
        ChromeSceneTest::TearDown();
    }
};

TEST_F(RateAppSceneTest, WindowCaptionTextsAndButtonsSitAtTheirLayoutPlacesOverTheDim)
{
    RateAppScene* scene = show(new RateAppScene());
    ASSERT_TRUE(scene->isInitialized());
    // A white ground under everything on the window's layer.
    GameLayer::shared()->addChildToLayer(scene->getWindowLayer(), 0,
                                         engine::CCLayerColor::create(engine::ccColor4B{255, 255, 255, 255}, 640, 960));
    frame();

    // Outside the window the dim rectangle darkens the white ground to about 75.
    for (const auto& point : {std::pair<float, float>{10, 10}, {620, 100}, {320, 900}}) {
        const RGBA p = designPixel(point.first, point.second);
        EXPECT_NEAR(p.r, 75, 6) << point.first << "," << point.second;
        EXPECT_NEAR(p.b, 75, 6);
    }
    // The window over the dim, the caption at its place inside the window's area.
    EXPECT_TRUE(isColour(designPixel(60, 220), chrometest::kWindowColour));
    EXPECT_TRUE(isColour(designPixel(560, 740), chrometest::kWindowColour));
    EXPECT_TRUE(isColour(designPixel(210, 234), chrometest::kButtonColour));  // caption at (200, 230)
    EXPECT_TRUE(isColour(designPixel(120, 234), chrometest::kWindowColour));
    // Both buttons, and the window between them.
    EXPECT_TRUE(isColour(designPixel(90, 650), chrometest::kButtonColour));
    EXPECT_TRUE(isColour(designPixel(550, 710), chrometest::kButtonColour));
    EXPECT_TRUE(isColour(designPixel(320, 680), chrometest::kWindowColour));
    ASSERT_NE(scene->getRateButton(), nullptr);
    ASSERT_NE(scene->getLaterButton(), nullptr);
    EXPECT_EQ(scene->getRateButton()->getButtonId(), scene->getTagBase() + RateAppScene::kRateTag);
    EXPECT_EQ(scene->getLaterButton()->getButtonId(), scene->getTagBase() + RateAppScene::kLaterTag);

    // The title hangs 22 points under the caption, centred on it.
    ASSERT_NE(scene->getTitleLabel(), nullptr);
    EXPECT_EQ(scene->getTitleLabel()->getX(), 200.0f + 120.0f);
    EXPECT_EQ(scene->getTitleLabel()->getY(), 230.0f + 22.0f);
    EXPECT_EQ(scene->getTitleLabel()->getAlignment(), 2);
    // The texts show at their places on the window, and no text strays between them.
    EXPECT_TRUE(hasTextPixel(80, 420, 400, 30));
    EXPECT_TRUE(hasTextPixel(80, 470, 400, 30));
    EXPECT_TRUE(hasTextPixel(80, 520, 400, 26));
    EXPECT_FALSE(hasTextPixel(80, 580, 400, 50));
    EXPECT_TRUE(writeScreenshot("rate_app_window"));
}

TEST_F(RateAppSceneTest, ATappedButtonDoesWhatItsTagDoes)
{
    struct Outcome {
        int sent, closed, count;
        bool claimPending;
        bool operator==(const Outcome& o) const
        {
            return sent == o.sent && closed == o.closed && count == o.count && claimPending == o.claimPending;
        }
    };
    struct Case {
        const char* name;
        bool rate;
        bool canOpen;
        Outcome expected;
    } cases[] = {
        {"rate", true, true, {1, 0, 5, true}},
        {"later", false, true, {0, 1, 0, false}},
        {"rate without a review page acts as later", true, false, {0, 1, 0, false}},
    };
    RateAppManager* manager = RateAppManager::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome results[2];
        for (int way = 0; way < 2; ++way) {
            ::platform::UrlOpener::shared().reset();
            if (c.canOpen)
                ::platform::UrlOpener::shared().registerScheme("itms-apps");
            manager->resetPrompt();
            for (int i = 0; i < 5; ++i)
                manager->countFinishedMission();
            RecordingRateAppScene* scene = show(new RecordingRateAppScene());
            SpriteButton* button = c.rate ? scene->getRateButton() : scene->getLaterButton();
            ASSERT_NE(button, nullptr);
            if (way == 0)
                finger.tap(button->getX() + 96, button->getY() + 40);
            else
                scene->onButtonTag(button->getButtonId());
            results[way] = {scene->sent, scene->closed, manager->getPromptCount(), scene->isClaimPending()};
        }
        EXPECT_TRUE(results[0] == c.expected) << "tap: " << results[0].sent << results[0].closed << results[0].count;
        EXPECT_TRUE(results[1] == c.expected) << "tag: " << results[1].sent << results[1].closed << results[1].count;
    }
}

TEST_F(RateAppSceneTest, LeavingClearsTheWindowAndFreesTheLayersBelow)
{
    RateAppScene* scene = show(new RateAppScene());
    const int layer = scene->getWindowLayer();
    GameLayer* layers = GameLayer::shared();
    EXPECT_GT(layers->getLayer(layer)->getChildrenCount(), 0u);
    EXPECT_FALSE(layers->getLayer(layer - 1)->isScrollEnabled());
    EXPECT_FALSE(layers->getLayer(layer)->isSlideEnabled());
    EXPECT_TRUE(layers->getLayer(layer)->isScrollEnabled()) << "the buttons' layer stays touchable";
    scene->releaseLayers();
    EXPECT_EQ(layers->getLayer(layer)->getChildrenCount(), 0u);
    EXPECT_TRUE(layers->getLayer(layer - 1)->isScrollEnabled());
    EXPECT_TRUE(layers->getLayer(layer)->isSlideEnabled());
}

TEST_F(RateAppSceneTest, TheHomeScreensRateStepFollowsRewardSystemCountAndFlags)
{
    struct Case {
        bool rewarded;
        float system;
        int count;
        bool suppressed;
        bool pending;
        RateAppManager::PromptStep expected;
    } cases[] = {
        {true, 11.0f, 5, false, true, RateAppManager::kPromptNone},
        {false, 10.3f, 5, true, false, RateAppManager::kPromptSystemReview},
        {false, 10.3f, 4, false, true, RateAppManager::kPromptNone},
        {false, 9.0f, 5, false, true, RateAppManager::kPromptScreen},
        {false, 9.0f, 5, true, false, RateAppManager::kPromptNone},
        {false, 9.0f, 5, true, true, RateAppManager::kPromptReviewPage},
        {false, 9.0f, 2, false, true, RateAppManager::kPromptReviewPage},
        {false, 9.0f, 2, false, false, RateAppManager::kPromptNone},
    };
    RateAppManager* manager = RateAppManager::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rewarded << " " << c.system << " " << c.count << " " << c.suppressed
                                          << " " << c.pending);
        UserInfo::shared()->setRateAppRewarded(c.rewarded);
        engine::PlatformSettings::setSystemVersion(c.system);
        saveUserDefault(UserInfo::shared()->getRateAppCountKey(), std::to_string(c.count));
        manager->setPromptSuppressed(c.suppressed);
        manager->setReviewPending(c.pending);
        EXPECT_EQ(manager->choosePromptStep(), c.expected);
    }
    manager->setPromptSuppressed(false);
    manager->setReviewPending(false);
    UserInfo::shared()->setRateAppRewarded(false);
}

TEST_F(RateAppSceneTest, TheRateStepPushesTheRateScreenOrOpensThePendingReviewPageOnce)
{
    RateAppManager* manager = RateAppManager::shared();
    engine::PlatformSettings::setSystemVersion(9.0f);
    ::platform::StoreReview::shared().reset();
    chrometest::OpenerScene* home = start();
    saveUserDefault(UserInfo::shared()->getRateAppCountKey(), "5");
    EXPECT_EQ(manager->runPromptStep(home), RateAppManager::kPromptScreen);
    EXPECT_NE(waitFor<RateAppScene>(), nullptr);

    // Back on the home screen after the reward: the review page, once.
    home = start();
    manager->resetPrompt();
    manager->setReviewPending(true);
    EXPECT_EQ(manager->runPromptStep(home), RateAppManager::kPromptReviewPage);
    EXPECT_EQ(::platform::UrlOpener::shared().opened(), (std::vector<std::string>{manager->buildReviewAddress()}));
    EXPECT_EQ(manager->runPromptStep(home), RateAppManager::kPromptNone);
    EXPECT_EQ(::platform::UrlOpener::shared().opened().size(), 1u);
    EXPECT_EQ(::platform::StoreReview::shared().requests(), 0);
}

}  // namespace
