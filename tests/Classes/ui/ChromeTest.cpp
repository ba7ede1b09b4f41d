// The common chrome of the main screens: header values where the layout places them, the
// stamina timer and the slides; the footer's badges, slides and menu; the ticker's messages
// and scrolling; the system bar's clock, battery and signal; and a whole main screen read back
// from the framebuffer.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/app/StepScene.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/net/UserState.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/NumberBadge.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/util/ParamList.h"
#include "platform/clock/DeviceClock.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

using chrometest::ChromeSceneTest;
using chrometest::OpenerScene;

namespace {

class ChromeTest : public ChromeSceneTest {
protected:
    void SetUp() override
    {
        ChromeSceneTest::SetUp();
        platform::DeviceClock::setTimeZone("UTC0");
        platform::DeviceClock::setFixedTime(9 * 3600 + 5 * 60);
        writeCommonSheet();
        writeNumberFonts();
    }
    void TearDown() override
    {
        ChromeSceneTest::TearDown();
        platform::DeviceClock::useRealClocks();
        platform::DeviceClock::setTimeZone("");
    }

    static void player(int level, int exp, int stamina, int maxStamina)
    {
        UserTeamInfo* team = UserTeamInfo::shared();
        team->setLevel(level);
        team->setExp(exp);
        team->setEnergy(stamina);
        team->setMaxEnergy(maxStamina);
        team->setEnergyUpdatedAt(platform::DeviceClock::now());
    }
    // Frames until the layer's slide ends; the seconds it took on the 1/60 s clock.
    float slideSeconds(int layer)
    {
        const int n = framesUntil([layer] { return !GameLayer::shared()->hasRunningActions(layer); });
        return static_cast<float>(n) / 60.0f;
    }
    // The slide's move takes `seconds`: its zero delays before and after cost a frame more.
    void expectSlide(int layer, float seconds)
    {
        const float took = slideSeconds(layer);
        EXPECT_GE(took, seconds);
        EXPECT_LT(took, seconds + 2.5f / 60.0f);
    }
    static std::string text(BitmapLabelEx* label) { return label ? label->getString() : "<none>"; }
};

} // namespace

TEST_F(ChromeTest, HeaderShowsThePlayerWhereTheLayoutPlacesIt)
{
    writeHeaderResources();
    OpenerScene* scene = start();
    scene->loadLayout("layout/header/layout_header");
    UserInfo::shared()->setUserName("Orin");
    UserTeamInfo::shared()->setGil(1234);
    UserDiamondInfo::shared()->setStoneCount1(3);
    UserDiamondInfo::shared()->setStoneCount2(4);
    UserLevelMstList::shared()->setTotalExp(3, 200);
    UserLevelMstList::shared()->setTotalExp(4, 400);
    player(3, 250, 5, 10);
    UIHeader* header = UIHeader::shared();
    header->build();
    EXPECT_EQ(text(header->getDiaLabel()), "7");
    EXPECT_EQ(text(header->getCoinLabel()), "1234");
    EXPECT_EQ(header->getUserNameLabel()->getJoinedText(), "Orin");
    EXPECT_EQ(text(header->getStaminaNowLabel()), "5");
    EXPECT_EQ(text(header->getStaminaMaxLabel()), "/10");
    EXPECT_EQ(text(header->getLevelLabel()), "3");
    EXPECT_EQ(text(header->getExpToNextLabel()), "150");
    EXPECT_FLOAT_EQ(header->getStaminaBar()->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(header->getExpBar()->getScaleX(), 250.0f / 400.0f);
    EXPECT_EQ(header->getExpToNextLabel()->getPositionX(), 300.0f);
    EXPECT_EQ(static_cast<GameSprite*>(header->getStaminaBar())->getPositionX(), 100.0f);
    EXPECT_EQ(static_cast<GameSprite*>(header->getExpBar())->getPositionX(), 300.0f);
    const unsigned int nodes = GameLayer::shared()->getLayer(72)->getChildrenCount();
    header->build();
    EXPECT_EQ(GameLayer::shared()->getLayer(72)->getChildrenCount(), nodes) << "a rebuild leaves one set";

    // Above the maximum: orange, bar full. At the top level: the exp bar full and 0 to go.
    player(4, 450, 12, 10);
    UserDiamondInfo::shared()->setStoneCount2(10);
    header->refresh(false);
    EXPECT_EQ(text(header->getStaminaNowLabel()), "12");
    const engine::ccColor3B orange = header->getStaminaNowLabel()->getColor();
    EXPECT_EQ(orange.r, 255);
    EXPECT_EQ(orange.g, 165);
    EXPECT_EQ(orange.b, 0);
    EXPECT_FLOAT_EQ(header->getStaminaBar()->getScaleX(), 1.0f);
    EXPECT_EQ(text(header->getDiaLabel()), "13");
    EXPECT_EQ(text(header->getLevelLabel()), "4");
    EXPECT_EQ(text(header->getExpToNextLabel()), "0");
    EXPECT_FLOAT_EQ(header->getExpToNextLabel()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(header->getExpBar()->getScaleX(), 1.0f);

    UserInfo::shared()->setUserName("Brisk");
    UserTeamInfo::shared()->setGil(5);
    header->refresh(false);
    EXPECT_EQ(header->getUserNameLabel()->getJoinedText(), "Orin") << "the name waits for withName";
    header->refresh(true);
    EXPECT_EQ(header->getUserNameLabel()->getJoinedText(), "Brisk");
    EXPECT_EQ(text(header->getCoinLabel()), "5");

    // HD moves the stamina bar 3 points left and the exp bar 3 points right.
    setHD(true);
    header->build();
    EXPECT_NEAR(static_cast<GameSprite*>(header->getStaminaBar())->getPositionX(), 97.0f, 0.01f);
    EXPECT_NEAR(static_cast<GameSprite*>(header->getExpBar())->getPositionX(), 303.0f, 0.01f);
    setHD(false);
}

TEST_F(ChromeTest, StaminaTimerShowsMinutesAndSecondsUntilFull)
{
    const struct {
        int remaining, period;
        const char* text;
    } cases[] = {{125, 300, "2:05"}, {425, 300, "2:05"}, {125, 0, "2:05"}, {125, -1, "0:05"}, {59, 300, "0:59"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatStaminaTime(c.remaining, c.period), c.text) << c.remaining << " " << c.period;

    writeHeaderResources();
    OpenerScene* scene = start();
    scene->loadLayout("layout/header/layout_header");
    setDefine("RECOVER_TIME_ACTION", "300");
    DefineMst::shared()->onLoaded();
    player(1, 0, 5, 10);
    UserTeamInfo::shared()->setEnergyRemainSeconds(425);
    UIHeader* header = UIHeader::shared();
    header->build();
    header->updateStamina();
    EXPECT_EQ(text(header->getStaminaTimeLabel()), "2:05");
    EXPECT_TRUE(header->getStaminaTimeLabel()->isVisible());
    EXPECT_FALSE(header->getStaminaFull()->isVisible());

    // The per-frame update notices a stamina change and refreshes the numbers.
    UserTeamInfo::shared()->setEnergy(10);
    frame();
    EXPECT_EQ(text(header->getStaminaNowLabel()), "10");
    EXPECT_FALSE(header->getStaminaTimeLabel()->isVisible());
    EXPECT_TRUE(header->getStaminaFull()->isVisible());
}

TEST_F(ChromeTest, HeaderSlidesOutOnceAndBackIn154Thousandths)
{
    writeHeaderResources();
    OpenerScene* scene = start();
    scene->loadLayout("layout/header/layout_header");
    UIHeader::slideIn(-1.0f);
    EXPECT_FALSE(GameLayer::shared()->hasRunningActions(72)) << "nothing pending: no slide";
    UIHeader::shared()->build();
    UIHeader::slideOut(-1.0f);
    EXPECT_TRUE(UIHeader::isSlideInPending());
    expectSlide(72, 0.154f);
    const float outY = GameLayer::shared()->getLayer(72)->getOffsetPosition().y;
    EXPECT_FLOAT_EQ(outY, 154.0f);
    UIHeader::slideOut(-1.0f);
    EXPECT_FALSE(GameLayer::shared()->hasRunningActions(72)) << "a second slide-out waits for the slide-in";
    UIHeader::slideIn(-1.0f);
    EXPECT_FALSE(UIHeader::isSlideInPending());
    expectSlide(72, 0.154f);
    EXPECT_FLOAT_EQ(GameLayer::shared()->getLayer(72)->getOffsetPosition().y, 0.0f);
}

TEST_F(ChromeTest, FooterBadgesCountSummonsAndRefreshOnlyOnChange)
{
    writeFooterResources();
    OpenerScene* scene = start();
    UIFooter::purgeShared();
    EXPECT_FALSE(hasFooterAfterCreate());
    EXPECT_TRUE(UIFooter::hasShared());
    UserTeamInfo::shared()->setFriendPoints(399);
    scene->setupFooter();
    EXPECT_TRUE(hasFooterAfterCreate());
    ASSERT_TRUE(GameLayer::shared()->hasFooter());
    UIFooter* footer = UIFooter::shared();
    for (int slot = 0; slot < UIFooter::kButtonCount; ++slot)
        ASSERT_NE(footer->getButton(slot), nullptr) << slot;
    EXPECT_EQ(footer->getHomeButton()->getButtonId(), -1996);
    EXPECT_EQ(footer->getFriendButton()->getButtonId(), -1991);
    scene->refreshFooter();
    EXPECT_EQ(footer->getSummonBadgeCount(), 1);
    EXPECT_EQ(footer->getFriendBadgeCount(), 0);

    // Unchanged: the footer table is not read again.
    LayoutCacheList::shared()->removeEntry("footer_bg");
    scene->refreshFooter();
    EXPECT_EQ(LayoutCacheList::shared()->getObject("footer_bg"), nullptr);
    EXPECT_EQ(logLinesWith("UIFooter: badge sources not installed"), 1) << "logged once";

    UIFooter::Sources sources;
    sources.summonCost = [] { return 0; };
    sources.friendCount = [] { return 4; };
    static bool unitNews = false;
    sources.isEventBadgeShown = [](const std::string& key) { return unitNews && key == "FOOTER_MENU_UNIT"; };
    UIFooter::setSources(sources);
    scene->refreshFooter();
    EXPECT_NE(LayoutCacheList::shared()->getObject("footer_bg"), nullptr);
    EXPECT_EQ(footer->getSummonBadgeCount(), 0);
    EXPECT_EQ(footer->getFriendBadgeCount(), 4);
    ASSERT_NE(footer->getEventBadge("FOOTER_MENU_UNIT"), nullptr);
    EXPECT_FALSE(footer->getEventBadge("FOOTER_MENU_UNIT")->isVisible());

    unitNews = true;
    footer->updateEventBadge("SHOP_TOP");
    footer->updateEventBadge("FOOTER_MENU_ITEMS");
    EXPECT_FALSE(footer->getEventBadge("FOOTER_MENU_UNIT")->isVisible()) << "other keys change nothing";
    footer->updateEventBadge("FOOTER_MENU_UNIT");
    EXPECT_TRUE(footer->getEventBadge("FOOTER_MENU_UNIT")->isVisible());
    unitNews = false;
}

TEST_F(ChromeTest, FooterSlidesAndTheSlidOutFooterTakesNoPress)
{
    writeFooterResources();
    OpenerScene* scene = start();
    scene->setupFooter();
    slideFooterOut(-1.0f);
    EXPECT_TRUE(UIFooter::isSlidOut());
    expectSlide(74, 0.104f);
    EXPECT_FLOAT_EQ(GameLayer::shared()->getLayer(74)->getOffsetPosition().y, -104.0f);
    EXPECT_FALSE(scene->handleFooterMenu(UIFooter::shared()->getUnitButton()));
    UIFooter::slideIn(-1.0f);
    EXPECT_FALSE(UIFooter::isSlidOut());
    framesUntil([] { return !GameLayer::shared()->hasRunningActions(74); });
    UIFooter::slideOut(0.1f);
    EXPECT_TRUE(UIFooter::isSlidOut());
    EXPECT_FALSE(UIFooter::shared()->getHomeButton()->isEnabled());
    framesUntil([] { return !GameLayer::shared()->hasRunningActions(74); });
    EXPECT_FLOAT_EQ(GameLayer::shared()->getLayer(74)->getOffsetPosition().y, -246.0f);
    scene->setupFooter();
    EXPECT_FALSE(UIFooter::isSlidOut());
    EXPECT_TRUE(UIFooter::shared()->getHomeButton()->isEnabled());
}

TEST_F(ChromeTest, FooterMenuGoesThroughAStepScene)
{
    writeFooterResources();
    struct Case {
        int slot;
        const char* target;
    } cases[] = {{4, "GachaEntryScene"}, {1, "UnitTopScene"}, {0, "HomeScene"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        OpenerScene* scene = start();
        scene->setupFooter();
        UIFooter::shared()->setSources({});
        EXPECT_FALSE(scene->handleFooterMenu(nullptr));
        EXPECT_TRUE(scene->handleFooterMenu(UIFooter::shared()->getButton(c.slot)));
        EXPECT_EQ(scene->answers, std::vector<std::string>{"leave"});
        EXPECT_NE(dynamic_cast<StepScene*>(scene->getNextScene()), nullptr);
        StepScene* step = waitFor<StepScene>();
        ASSERT_NE(step, nullptr);
        const int frames = framesUntil(
            [&c] {
                auto* now = dynamic_cast<BaseScene*>(running());
                return now && now->getSceneName() == c.target;
            },
            200);
        EXPECT_GT(frames, 0);
    }
}

static int g_chromeHomeResets = 0;

TEST_F(ChromeTest, FooterMenuSetsReturnIdsAndFriendRefreshAndKeepsTownMusic)
{
    writeFooterResources();
    GameScene::FooterMenuResets resets;
    resets.homeState = [] { ++g_chromeHomeResets; };
    GameScene::setFooterMenuResets(resets);
    const std::string homeMusic = "wq003_mypage_normal1.acb";
    const std::string townMusic = "wq020_lantern_town.acb";
    struct Case {
        int slot;
        bool fromTown;
        const char* music;
        bool fromTownAfter;
        int unitReturn;
        int itemReturn;
        bool friendRefresh;
    } cases[] = {
        {0, true, "home", false, 7, 7, false},   // home drops the keep-music flag
        {1, true, "town", true, 100, 7, false},  // the town's music keeps playing
        {2, false, "home", false, 7, 100, false},
        {5, false, "home", false, 7, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        OpenerScene* scene = start();
        scene->setupFooter();
        GameScene::setUnitReturnSceneId(7);
        GameScene::setItemReturnSceneId(7);
        GameScene::clearFriendRefreshRequest();
        UserState::shared()->setOpenedFromTown(c.fromTown);
        VemraSoundPlayer::shared()->playBgm(townMusic);
        g_chromeHomeResets = 0;
        EXPECT_TRUE(scene->handleFooterMenu(UIFooter::shared()->getButton(c.slot)));
        EXPECT_EQ(VemraSoundPlayer::shared()->getLastBgmName(), std::string(c.music) == "home" ? homeMusic : townMusic);
        EXPECT_EQ(UserState::shared()->getOpenedFromTown(), c.fromTownAfter);
        EXPECT_EQ(GameScene::getUnitReturnSceneId(), c.unitReturn);
        EXPECT_EQ(GameScene::getItemReturnSceneId(), c.itemReturn);
        EXPECT_EQ(GameScene::isFriendRefreshRequested(), c.friendRefresh);
        EXPECT_EQ(g_chromeHomeResets, 1) << "the footer jump resets the feature states once";
        EXPECT_NE(waitFor<StepScene>(), nullptr);
    }
    GameScene::setFooterMenuResets({});
    GameScene::setUnitReturnSceneId(100);
    GameScene::setItemReturnSceneId(100);
    GameScene::clearFriendRefreshRequest();
    UserState::shared()->setOpenedFromTown(false);
}

TEST_F(ChromeTest, TickerCyclesTheDefinedMessagesWithoutShowingOneTwice)
{
    writeFooterResources();
    start();
    FooterTicker* ticker = FooterTicker::shared();
    setTickerMessages({"alpha", "beta", "gamma"});
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i)
        shown.push_back(ticker->nextMessage());
    EXPECT_EQ(shown, (std::vector<std::string>{"alpha", "beta", "gamma", "alpha"}));
    EXPECT_EQ(ticker->getMode(), FooterTicker::kModeDefined);
    EXPECT_EQ(logLinesWith("FooterTicker: log sources not installed"), 1) << "logged once";

    TickerDefineMessageMstList::shared()->removeAllObjects();
    setTickerMessages({"solo"});
    FooterTicker::purgeShared();
    ticker = FooterTicker::shared();
    ticker->build();
    ticker->startScroll();
    EXPECT_EQ(ticker->getLabel()->getString(), std::string("solo"));
    ticker->startScroll();
    EXPECT_EQ(ticker->getLabel()->getString(), std::string("solo"));
    EXPECT_EQ(ticker->getNextMessageNo(), 1);
}

TEST_F(ChromeTest, TickerLogLinesNameTheirRecordsAndAnEmptyLineStillScrolls)
{
    writeFooterResources();
    OpenerScene* scene = start();
    TextManager::shared()->getMstTexts()["MST_TICKERLOG_MSGFORMAT_2"] =
        "<param=player_name> learned <param=ability_name> at rank <param=rank>";
    static std::vector<TickerLogEntry> entries;
    entries = {{"Vell", 2, 4, "77"}};
    FooterTicker::Sources sources;
    sources.nextLogEntry = [](TickerLogEntry& entry) {
        if (entries.empty())
            return false;
        entry = entries.front();
        return true;
    };
    sources.logCount = [] { return static_cast<int>(entries.size()); };
    sources.ability = [](int, std::string&, int&) { return false; };
    sources.magic = [](int id, std::string& name, int& rank) {
        name = id == 77 ? "Frost" : "";
        rank = 3;
        return id == 77;
    };
    FooterTicker::setSources(sources);
    FooterTicker* ticker = FooterTicker::shared();
    EXPECT_EQ(ticker->nextMessage(), "Vell learned Frost at rank 3");
    EXPECT_EQ(ticker->getMode(), FooterTicker::kModeLog);

    // A category without a format text: an empty line that enters, holds and leaves.
    entries = {{"Vell", 9, 1, "S"}};
    setDefine("TICKER_LOG_DISP_TIME", "0");
    setDefine("TICKER_LOG_FLOW_SPEED_COEFFICIENT", "0.001");
    scene->setupFooter();
    scene->showFooterTicker();
    EXPECT_EQ(ticker->getLabel()->getString(), std::string(""));
    EXPECT_TRUE(ticker->getNewsIcon()->isVisible());
    EXPECT_FALSE(ticker->isScrollFinished());
    entries.clear();
    setTickerMessages({"after"});
    // Once the line has left, the scene's update starts the next text.
    EXPECT_GT(framesUntil([ticker] { return ticker->getLabel()->getString() == std::string("after"); }, 200), 0);
    EXPECT_EQ(ticker->getMode(), FooterTicker::kModeDefined);
    EXPECT_FALSE(ticker->getNewsIcon()->isVisible());
}

TEST_F(ChromeTest, SystemBarShowsTheClockBatteryAndSignal)
{
    writeSystemBarResources();
    UserState::shared()->setScreenKind(3);
    start();
    SystemBar* bar = SystemBar::shared();
    ASSERT_NE(bar->getBatch(), nullptr) << "the scene update builds the bar on a tall screen";
    EXPECT_EQ(bar->getClockLabel()->getString(), "9:05");
    const struct {
        int type;
        float x, y;
    } signals[] = {{3, 0, 44}, {2, 0, 30}, {1, 30, 30}, {0, 0, 44}};
    for (const auto& s : signals) {
        NetworkStatus::set(s.type);
        platform::DeviceClock::advance(1000000);
        frame();
        EXPECT_EQ(bar->getNetworkType(), s.type);
        const engine::CCRect rect = bar->getSignalIcon()->getTextureRect();
        EXPECT_EQ(rect.origin.x, s.x) << s.type;
        EXPECT_EQ(rect.origin.y, s.y) << s.type;
    }
    platform::BatteryMonitor::setLevel(0.25f);
    platform::BatteryMonitor::setState(platform::BatteryMonitor::State::Charging);
    platform::DeviceClock::advance(60 * 1000000);
    frame();
    EXPECT_EQ(bar->getClockLabel()->getString(), "9:06");
    EXPECT_FLOAT_EQ(bar->getGauge()->getScaleX(), 0.25f);
    EXPECT_TRUE(bar->getChargeIcon()->isVisible());
    platform::BatteryMonitor::setState(platform::BatteryMonitor::State::Unplugged);
    platform::DeviceClock::advance(1000000);
    frame();
    EXPECT_FALSE(bar->getChargeIcon()->isVisible());

    // Its layer cleared, the bar comes back on the next frame.
    GameLayer::shared()->clearLayer(83, true);
    frame();
    EXPECT_TRUE(GameLayer::shared()->containsNode(83, bar->getBatch()));
}

TEST_F(ChromeTest, MainScreenShowsHeaderFooterTickerAndSystemBar)
{
    writeHeaderResources();
    writeFooterResources();
    writeSystemBarResources();
    UserState::shared()->setScreenKind(3);
    setTickerMessages({"news"});
    setDefine("TICKER_LOG_DISP_TIME", "5");
    setDefine("TICKER_LOG_FLOW_SPEED_COEFFICIENT", "0.01");
    UserInfo::shared()->setUserName("Orin");
    player(3, 10, 5, 10);
    start(mainScreen());
    frames(40);
    draw();
    EXPECT_TRUE(writeScreenshot("main_screen"));
    // The system bar on top, the header under it, the footer at the bottom of the usable height.
    EXPECT_TRUE(isColour(designPixel(100, 10), chrometest::kBarColour));
    EXPECT_TRUE(isColour(designPixel(500, 36 + 130), chrometest::kHeaderColour));
    EXPECT_TRUE(isColour(designPixel(320, 36 + 870), chrometest::kFooterColour));
    // The ticker strip above the footer: usable height 924, strip from 924 - 148.
    EXPECT_TRUE(isColour(designPixel(600, 36 + 924 - 130), chrometest::kFooterColour));
}

TEST_F(ChromeTest, ANumberBadgeShowsAtMostNinetyNineAndHidesWithoutACount)
{
    writeCommonSheet();
    writeNumberFonts();
    start();
    NumberBadge* badge = NumberBadge::create();
    badge->setCount(5, 1, 150, 200, 300);
    auto* label = dynamic_cast<BitmapLabelEx*>(badge->getNumberLabel());
    ASSERT_NE(label, nullptr);
    ASSERT_NE(badge->getBadgeSprite(), nullptr);
    EXPECT_EQ(label->getString(), "99");
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(badge->getBadgeSprite()->isVisible());
    EXPECT_EQ(badge->getBadgeSprite()->getParent()->getParent(), static_cast<engine::CCNode*>(GameLayer::shared()->getLayer(5)));
    EXPECT_FLOAT_EQ(label->getPositionX(), 199.0f);

    // None (or less) hides both and keeps them for the next count.
    engine::CCNode* sprite = badge->getBadgeSprite();
    for (int none : {0, -4}) {
        badge->setCount(5, 1, none, 200, 300);
        EXPECT_FALSE(badge->getBadgeSprite()->isVisible()) << none;
        EXPECT_FALSE(badge->getNumberLabel()->isVisible()) << none;
        EXPECT_EQ(badge->getBadgeSprite(), sprite);
        EXPECT_EQ(badge->getNumberLabel(), label);
    }
    badge->setCount(5, 1, 7, 200, 300);
    EXPECT_EQ(label->getString(), "7");
    EXPECT_TRUE(label->isVisible() && sprite->isVisible());
}
