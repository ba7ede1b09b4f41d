#include "Classes/app/AppController.h"
#include "Classes/app/AppDelegate.h"
#include "Classes/app/GameCenter.h"
#include "Classes/app/InterfaceLayer.h"
#include "Classes/app/NativeCallbackHandler.h"
#include "Classes/app/PostStartupScene.h"
#include "Classes/app/StartupScene.h"
#include "Classes/data/CriFsInstaller.h"
#include "Classes/data/ItemListTabDataList.h"
#include "Classes/data/SortFilterList.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserDiamondInfo.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserState.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/random/RandomNumbers.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/audio/CDAudioManager.h"
#include "engine/label_nodes/CCLabelAtlas.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/CCScene.h"
#include "engine/platform/CCDirectorCaller.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/UIApplication.h"
#include "engine/platform/WritableDataRoot.h"
#include "engine/text_input_node/CCTextFieldTTF.h"
#include "platform/crash_reporter/CrashReporter.h"
#include "platform/cri_atom/CriAtom.h"
#include "platform/customer_support/CustomerSupport.h"
#include "platform/game_center/GameCenter.h"
#include "platform/local_notifications/LocalNotifications.h"
#include "platform/offer_wall/OfferWall.h"
#include "platform/reachability/Reachability.h"
#include "platform/social/SocialPlugin.h"
#include "tests/support/FakeClock.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace engine;

namespace {

constexpr ccColor4B kOverlayBackdrop{24, 48, 96, 255};

class AppLaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformSettings::reset();
        UIApplication::shared()->reset();
        resetStandIns();
        // The launch itself reads the key file: no key left by an earlier test may stand in.
        KeyTable::clear();
        // What the game writes (the user defaults) stays in the test's own folder.
        ::engine::platform::setWritableDataRoot(dataDir.path());
        ::engine::platform::PlatformUserDefaults::resetStandard();
    }
    void TearDown() override
    {
        // The game ends as the engine does: the last scene popped, the next turn purges.
        if (launched) {
            CCDirector::sharedDirector()->popScene();
            FramePacer::shared()->step(1);
            EXPECT_EQ(EAGLView::sharedEGLView(), nullptr);
            EXPECT_EQ(FramePacer::shared()->linkCount(), 0);
        }
        delete CCEGLView::sharedEGLView();
        // The game's shared screen objects start afresh in the next test.
        InterfaceLayer::purgeShared();
        GameLayer::purgeShared();
        NativeCallbackHandler::purgeShared();
        resetStandIns();
        AppDelegate::setExitHook(nullptr);
        setRandomSourceForTesting(nullptr);
        LogSink::setCrashReporting(false);
        ::engine::platform::PlatformUserDefaults::resetStandard();
        ::engine::platform::setWritableDataRoot("");
    }

    static void resetStandIns()
    {
        ::platform::LocalNotifications::shared().reset();
        ::platform::SocialPlugin::shared().reset();
        ::platform::CustomerSupport::shared().reset();
        ::platform::CrashReporter::shared().reset();
        ::platform::Reachability::shared().reset();
        ::platform::GameCenter::shared().reset();
        ::platform::OfferWall::shared().reset();
        criatom::testControl().failInitialize(false);
        criatom::testControl().reset();
        GameCenter::purgeShared();
        CDAudioManager::end();
    }

    void launch(float widthPoints, float heightPoints)
    {
        PlatformSettings::setScreenSize(CCSize(widthPoints, heightPoints));
        ASSERT_TRUE(UIApplication::shared()->launch(&controller));
        launched = true;
    }

    unsigned framesAfterSteps(int refreshes)
    {
        const unsigned before = CCDirector::sharedDirector()->getTotalFrames();
        FramePacer::shared()->step(refreshes);
        return CCDirector::sharedDirector()->getTotalFrames() - before;
    }

    testsupport::TempDir dataDir;
    AppDelegate app;
    AppController controller;
    bool launched = false;
};

} // namespace

TEST_F(AppLaunchTest, AHeadlessLaunchRunsPacedFramesAndSavesTheLastOne)
{
    launch(320, 480);
    CCDirector* director = CCDirector::sharedDirector();
    EXPECT_EQ(UIApplication::shared()->state(), UIApplication::kActive);
    EXPECT_EQ(director->getOpenGLView(), CCEGLView::sharedEGLView());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_EQ(FramePacer::shared()->linkCount(), 1);

    EXPECT_EQ(framesAfterSteps(10), 10u);
    EXPECT_NE(dynamic_cast<StartupScene*>(director->getRunningScene()), nullptr);

    testsupport::TempDir dir;
    const std::string path = dir.path() + "/frame.png";
    ASSERT_TRUE(EAGLView::sharedEGLView()->saveFrameToFile(path.c_str()));
    CCImage* image = new CCImage();
    ASSERT_TRUE(image->initWithImageFile(path.c_str()));
    ASSERT_EQ(image->getWidth(), 640);
    ASSERT_EQ(image->getHeight(), 960);
    // The image is top row first. Without the title images the cards are plain fills over the
    // whole window: every corner and the middle show the same colour.
    auto at = [&](int x, int y) {
        const unsigned char* p = image->getData() + (y * 640 + x) * 4;
        return testsupport::RGBA{p[0], p[1], p[2], p[3]};
    };
    const testsupport::RGBA middle = at(320, 480);
    for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {0, 959}, {639, 959}})
        EXPECT_TRUE(testsupport::pixelNear(at(x, y), middle, 1)) << x << "," << y;
    image->release();
}

TEST_F(AppLaunchTest, TheDesignResolutionAndScreenKindFollowTheDevice)
{
    // Frames in pixels at two pixels a point.
    struct Case {
        const char* name;
        PlatformSettings::Idiom idiom;
        CCSize screenPoints;
        float designHeight;
        ResolutionPolicy policy;
        int screenKind;
    } cases[] = {
        {"640x960 phone", PlatformSettings::kIdiomPhone, {320, 480}, 960, kResolutionExactFit, 4},
        {"640x1136 phone", PlatformSettings::kIdiomPhone, {320, 568}, 1136, kResolutionNoBorder, 3},
        {"1242x2208 phone", PlatformSettings::kIdiomPhone, {621, 1104}, 1136, kResolutionShowAll, 3},
        {"320x480 phone", PlatformSettings::kIdiomPhone, {160, 240}, 960, kResolutionShowAll, 4},
        {"tablet", PlatformSettings::kIdiomPad, {768, 1024}, 960, kResolutionExactFit, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlatformSettings::setDeviceIdiom(c.idiom);
        launch(c.screenPoints.width, c.screenPoints.height);
        CCEGLView* glView = CCEGLView::sharedEGLView();
        EXPECT_TRUE(glView->getDesignResolutionSize().equals(CCSize(640, c.designHeight)));
        EXPECT_EQ(glView->getResolutionPolicy(), c.policy);
        EXPECT_EQ(UserState::shared()->getScreenKind(), c.screenKind);
        EXPECT_EQ(isSystemBarEnabled(), c.screenKind == 3);
        TearDown();
        UIApplication::shared()->reset();
        SetUp();
        launched = false;
    }
}

TEST_F(AppLaunchTest, ADesignSizeFromOutsideIsShownWhole)
{
    app.setDesignResolutionOverride(CCSize(480, 320));
    launch(320, 480);
    EXPECT_TRUE(CCEGLView::sharedEGLView()->getDesignResolutionSize().equals(CCSize(480, 320)));
    EXPECT_EQ(CCEGLView::sharedEGLView()->getResolutionPolicy(), kResolutionShowAll);
}

TEST_F(AppLaunchTest, TheBackgroundStopsTheFramesAndTheForegroundBringsThemBack)
{
    launch(320, 480);
    ASSERT_EQ(framesAfterSteps(3), 3u);

    // An interruption: paused, drawing four frames a second.
    UIApplication::shared()->resignActive();
    EXPECT_TRUE(CCDirector::sharedDirector()->isPaused());
    EXPECT_EQ(framesAfterSteps(30), 2u);
    UIApplication::shared()->becomeActive();
    EXPECT_FALSE(CCDirector::sharedDirector()->isPaused());
    EXPECT_EQ(framesAfterSteps(3), 3u);

    UIApplication::shared()->enterBackground();
    EXPECT_EQ(UIApplication::shared()->state(), UIApplication::kBackground);
    EXPECT_TRUE(CCDirector::sharedDirector()->isPaused());
    EXPECT_EQ(framesAfterSteps(60), 0u);

    UIApplication::shared()->enterForeground();
    EXPECT_EQ(UIApplication::shared()->state(), UIApplication::kActive);
    EXPECT_FALSE(CCDirector::sharedDirector()->isPaused());
    EXPECT_EQ(framesAfterSteps(4), 4u);
    EXPECT_EQ(FramePacer::shared()->linkCount(), 1);
}

TEST_F(AppLaunchTest, PausingTheLaunchedGameWritesTheRetireMarkersToTheSaveData)
{
    launch(320, 480);
    CCDirector* director = CCDirector::sharedDirector();
    ::engine::platform::PlatformUserDefaults& store = ::engine::platform::PlatformUserDefaults::standard();
    store.setString("suspend_restart_flg", "1");
    director->setColosseumBattle(true);
    EXPECT_EQ(store.getString("clsm_retire"), "invalid");

    UIApplication::shared()->resignActive();
    EXPECT_EQ(store.getString("clsm_retire"), "valid");
    EXPECT_EQ(store.getString("suspend_restart_flg"), "");
    // Written through to the file, where the next start reads it.
    ::engine::platform::PlatformUserDefaults onDisk(::engine::platform::writableDataRoot() +
                                          ::engine::platform::PlatformUserDefaults::kStandardFileName);
    EXPECT_EQ(onDisk.getString("clsm_retire"), "valid");

    UIApplication::shared()->becomeActive();
    EXPECT_EQ(store.getString("clsm_retire"), "invalid");
    director->setColosseumBattle(false);
}

TEST_F(AppLaunchTest, KeyboardTypingReachesTheAttachedTextField)
{
    launch(320, 480);
    CCTextFieldTTF* field = CCTextFieldTTF::textFieldWithPlaceHolder("name", "Helvetica", 20);
    ASSERT_NE(field, nullptr);
    field->retain();
    ASSERT_TRUE(field->attachWithIME());
    EAGLView* surface = EAGLView::sharedEGLView();
    EXPECT_TRUE(surface->isFirstResponder());
    surface->typeText("héllo");
    surface->typeBackspace();
    EXPECT_STREQ(field->getString(), "héll");
    EXPECT_TRUE(field->detachWithIME());
    surface->typeText("x");
    EXPECT_STREQ(field->getString(), "héll");
    field->release();
}

TEST_F(AppLaunchTest, TheStatisticsOverlayShowsFrameRateMemoryAndDrawCalls)
{
    launch(320, 480);
    CCDirector* director = CCDirector::sharedDirector();
    // The overlay over a plain dark scene of one layer, in place of the start-up cards.
    CCScene* plain = CCScene::create();
    plain->addChild(CCLayerColor::create(kOverlayBackdrop));
    director->replaceScene(plain);
    testsupport::FakeClock clock;
    director->setClock(&clock);
    director->setDisplayStats(true);
    for (int i = 0; i < 100; ++i) {
        clock.advance(1.0 / 60);
        FramePacer::shared()->step(1);
    }
    ASSERT_NE(director->getFPSLabel(), nullptr);
    EXPECT_STREQ(director->getFPSLabel()->getString(), "60.0");
    // The plain scene's layer, counted before the labels draw.
    EXPECT_STREQ(director->getDrawsLabel()->getString(), "   1");
    const std::string memory = director->getMemoryLabel()->getString();
    EXPECT_EQ(memory.find_first_not_of("0123456789."), std::string::npos) << memory;

    testsupport::TempDir dir;
    const std::string path = dir.path() + "/stats.png";
    ASSERT_TRUE(EAGLView::sharedEGLView()->saveFrameToFile(path.c_str()));
    director->setClock(nullptr);
    CCImage* image = new CCImage();
    ASSERT_TRUE(image->initWithImageFile(path.c_str()));
    auto at = [&](int x, int y) {
        const unsigned char* p = image->getData() + (y * 640 + x) * 4;
        return testsupport::RGBA{p[0], p[1], p[2], p[3]};
    };
    // "60.0" three times enlarged in the bottom left corner (cells in rows 864 to 959 of the
    // image, glyphs in their lowest 16 cell rows): the top and middle bars of the 6, the
    // dot, and the dark gaps between 6 and 0 and below the glyphs.
    // The cells are magnified with linear filtering, so the bars' edges are soft.
    auto bright = [&](int x, int y) {
        const testsupport::RGBA p = at(x, y);
        return p.r >= 200 && p.g >= 200 && p.b >= 200;
    };
    EXPECT_TRUE(bright(15, 909));
    EXPECT_TRUE(bright(15, 930));
    EXPECT_TRUE(bright(89, 951));
    const ccColor4B bg = kOverlayBackdrop;
    EXPECT_TRUE(testsupport::pixelNear(at(36, 930), testsupport::RGBA{bg.r, bg.g, bg.b, 255}, 8));
    EXPECT_TRUE(testsupport::pixelNear(at(15, 956), testsupport::RGBA{bg.r, bg.g, bg.b, 255}, 8));
    image->release();

    // A new content scale rebuilds the labels.
    director->setContentScaleFactor(2.0f);
    EXPECT_NE(director->getFPSLabel(), nullptr);
    EXPECT_STREQ(director->getFPSLabel()->getString(), "00.0");
}

TEST_F(AppLaunchTest, TheLaunchRegistersStartsTheSdksAndRunsTheStartupScene)
{
    launch(320, 480);
    // The social SDK's launch hook comes before the engine application starts its plug-in;
    // activation follows the launch.
    EXPECT_EQ(::platform::SocialPlugin::shared().calls(), (std::vector<std::string>{"launch", "init", "activate"}));
    const ::platform::LocalNotifications& centre = ::platform::LocalNotifications::shared();
    EXPECT_EQ(centre.calls(), (std::vector<std::string>{"user:7", "remote"}));
    // The badge cleared by the controller, then set to 0 by the application.
    EXPECT_EQ(centre.badgeHistory(), (std::vector<int>{1, 0, 0}));
    // The token 0a 1b 2c 3d as text.
    EXPECT_EQ(UserState::shared()->getPushToken(), "0a1b2c3d");
    ASSERT_EQ(::platform::CustomerSupport::shared().calls().size(), 1u);
    const std::string install = ::platform::CustomerSupport::shared().calls()[0];
    EXPECT_EQ(install.rfind("install+key:", 0), 0u) << install;
    EXPECT_NE(install.find("pluginVersion=1.5.0;runtimeVersion=engine"), std::string::npos) << install;
    EXPECT_NE(install.find("sdkType=engine;"), std::string::npos) << install;
    // The game service signs the player in at start.
    EXPECT_EQ(::platform::GameCenter::shared().authenticateHandlerInstalls(), 1);
    EXPECT_EQ(getNetworkStatus(), 1);
    FramePacer::shared()->step(2);
    EXPECT_NE(dynamic_cast<StartupScene*>(CCDirector::sharedDirector()->getRunningScene()), nullptr);

    // The offer wall: the token first, connected with its key, the home placement made; its
    // session follows the app.
    UIApplication::shared()->enterBackground();
    UIApplication::shared()->enterForeground();
    // The home screen's ad placement is made by the launch's ad set-up.
    EXPECT_EQ(::platform::OfferWall::shared().calls(),
              (std::vector<std::string>{"token:4", "connect", "create:AdHomeScene", "session:end", "session:start"}));
    EXPECT_TRUE(controller.isEnterForeground());
}

TEST_F(AppLaunchTest, ThreeFailedAudioStartsEndTheProcessBeforeAnyScene)
{
    std::vector<int> exits;
    AppDelegate::setExitHook([&](int status) { exits.push_back(status); });
    criatom::testControl().failInitialize(true);
    PlatformSettings::setScreenSize(CCSize(320, 480));
    UIApplication::shared()->launch(&controller);
    EXPECT_EQ(exits, (std::vector<int>{1}));
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), nullptr);
    // The process would be gone; here the director lets go of the view before it is freed.
    CCDirector::sharedDirector()->purgeDirector();
}

TEST_F(AppLaunchTest, CrashReportingIsDrawnOncePerInstallation)
{
    int draws = 0;
    std::uint32_t value = 5;
    setRandomSourceForTesting([&] {
        ++draws;
        return value;
    });
    launch(320, 480);
    EXPECT_GT(draws, 0);
    EXPECT_EQ(loadUserDefault("smartbeat_state").value_or(""), "1");
    EXPECT_TRUE(::platform::CrashReporter::shared().isStarted());
    EXPECT_TRUE(::platform::CrashReporter::shared().mirrorsToConsole());
    EXPECT_TRUE(LogSink::isCrashReporting());

    // The next start of the same installation draws nothing and reports again.
    TearDown();
    UIApplication::shared()->reset();
    SetUp();
    launched = false;
    draws = 0;
    value = 50;
    setRandomSourceForTesting([&] {
        ++draws;
        return value;
    });
    launch(320, 480);
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(::platform::CrashReporter::shared().isStarted());

    // A stored 2 never starts the reporter: crash-log lines go nowhere.
    TearDown();
    UIApplication::shared()->reset();
    SetUp();
    launched = false;
    saveUserDefault("smartbeat_state", "2");
    launch(320, 480);
    EXPECT_EQ(draws, 0);
    EXPECT_FALSE(::platform::CrashReporter::shared().isStarted());
    EXPECT_FALSE(LogSink::isCrashReporting());
    crashReportLog("applicationDidReceiveMemoryWarning");
    EXPECT_TRUE(::platform::CrashReporter::shared().lines().empty());
}

TEST_F(AppLaunchTest, TheNetworkStatusFollowsReachability)
{
    launch(320, 480);
    ::platform::Reachability& reachability = ::platform::Reachability::shared();
    reachability.setPendingStatus(::platform::Reachability::kReachableViaWWAN);
    reachability.step();
    EXPECT_EQ(getNetworkStatus(), 2);
    reachability.setPendingStatus(::platform::Reachability::kNotReachable);
    reachability.step();
    EXPECT_EQ(getNetworkStatus(), 0);
    reachability.setPendingStatus(::platform::Reachability::kReachableViaWiFi);
    reachability.step();
    EXPECT_EQ(getNetworkStatus(), 1);
}

TEST_F(AppLaunchTest, TheLanguageIsTheStoredOneOrTheSystemsOnFirstLaunch)
{
    const struct {
        const char* system;
        const char* stored;
        int language;
        const char* storedAfter;
    } cases[] = {
        {"ja", nullptr, 0, "0"},
        {"ko", nullptr, 7, "7"},
        {"pt-BR", nullptr, 0, "0"},  // Portuguese has no texts: English
        {"ko", "6", 6, "6"},
        {"ko", "99", 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        ::engine::platform::PlatformUserDefaults::standard().remove(LocalizationManager::kLanguageDefaultsKey);
        if (c.stored)
            saveUserDefault(LocalizationManager::kLanguageDefaultsKey, c.stored);
        PlatformSettings::setPreferredLanguage(c.system);
        app.setupLanguage(LocalizationManager::shared());
        EXPECT_EQ(LocalizationManager::shared()->getLanguage(), c.language);
        EXPECT_EQ(loadUserDefault(LocalizationManager::kLanguageDefaultsKey).value_or(""), c.storedAfter);
    }
    LocalizationManager::shared()->setLanguage(0);
}

namespace {

class BackProbeScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
    bool isInputEnabled() override { return inputEnabled; }
    bool cancelAndBack() override
    {
        ++backs;
        return true;
    }
    bool inputEnabled = true;
    int backs = 0;
};

} // namespace

TEST_F(AppLaunchTest, TheBackRequestReachesOnlyAnInitialisedSceneThatTakesInput)
{
    launch(320, 480);
    BackProbeScene* scene = new BackProbeScene();
    scene->retain();
    CCDirector::sharedDirector()->replaceScene(scene);
    FramePacer::shared()->step(1);
    ASSERT_EQ(CCDirector::sharedDirector()->getRunningScene(), scene);
    NativeCallbackHandler* handler = NativeCallbackHandler::shared();
    const struct {
        const char* name;
        bool initialised;
        bool input;
        bool blocked;
        int backs;
    } cases[] = {
        {"ready", true, true, false, 1},
        {"not initialised", false, true, false, 0},
        {"input disabled", true, false, false, 0},
        {"input layer blocked", true, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->backs = 0;
        scene->setInitialized(c.initialised);
        scene->inputEnabled = c.input;
        InterfaceLayer::shared()->setBlocked(c.blocked);
        handler->requestBack();
        FramePacer::shared()->step(1);
        EXPECT_EQ(scene->backs, c.backs);
        EXPECT_FALSE(handler->isBackRequested());
        // Nothing more without a new request.
        FramePacer::shared()->step(1);
        EXPECT_EQ(scene->backs, c.backs);
    }
    InterfaceLayer::shared()->setBlocked(false);
    scene->release();
}

TEST_F(AppLaunchTest, TheRestartNoticeAndTheDeepLinkChooseTheNextScene)
{
    launch(320, 480);
    FramePacer::shared()->step(2);
    StartupScene* startup = dynamic_cast<StartupScene*>(CCDirector::sharedDirector()->getRunningScene());
    ASSERT_NE(startup, nullptr);
    startup->onNoticeClosed(-3999);
    EXPECT_EQ(startup->getNextScene(), nullptr);
    startup->onNoticeClosed(StartupScene::kRestartNoticeId);
    EXPECT_NE(dynamic_cast<StartupScene*>(startup->getNextScene()), nullptr);

    // The title is entered whether or not an account is known (the factory resets it).
    const struct {
        const char* deepLink;
        const char* userId;
        const char* next;
    } cases[] = {
        {"gacha", "", "InitializeScene"},
        {"ShopTop", "", "TitleScene"},
        {nullptr, "u-77", "TitleScene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        ::engine::platform::PlatformUserDefaults::standard().remove("deep_link_scene");
        if (c.deepLink)
            SaveData::shared()->setDeepLinkScene(c.deepLink);
        UserInfo::shared()->setUserId(c.userId);
        PostStartupScene* post = PostStartupScene::create();
        post->retain();
        post->goToNextScene();
        ASSERT_NE(post->getNextScene(), nullptr);
        EXPECT_EQ(post->getNextScene()->getSceneName(), c.next);
        post->release();
    }
    UserInfo::shared()->setUserId("");
}

TEST_F(AppLaunchTest, TheLaunchRestoresTheListSettingsAndTurnsTheInstallCheckOn)
{
    ::engine::platform::PlatformUserDefaults& store = ::engine::platform::PlatformUserDefaults::standard();
    // Sort records of two lists (a third too short to read); tab records, one of type 0 and
    // one with two parts, which are dropped.
    store.setString("sort_filter", "20:0:1:0:3_0:1,21:2:0:1:0:0,9:9");
    store.setString("tab_data", "22:1:3,0:4:2,23:5,21:0:1");
    setInstallVerification(false);
    launch(320, 480);

    EXPECT_TRUE(isInstallVerification());
    SortFilterList* filters = SortFilterList::shared();
    ASSERT_EQ(filters->count(), 2u);
    EXPECT_EQ(filters->objectAtIndex(1)->getType(), 21);
    EXPECT_EQ(filters->objectAtIndex(1)->getSub(), 2);
    ItemListTabDataList* tabs = ItemListTabDataList::shared();
    ASSERT_EQ(tabs->count(), 2u);
    EXPECT_EQ(ItemListTabDataList::find(22, 1)->getTab(), 3);
    EXPECT_EQ(ItemListTabDataList::find(21, 0)->getTab(), 1);
    // A list opened for the first time starts on tab 0 and is kept from then on.
    ItemListTabDataList::find(22, 2)->setTab(4);
    ItemListTabDataList::save();
    EXPECT_EQ(store.getString("tab_data"), "22:1:3,21:0:1,22:2:4");

    // The analytics reads the player's holdings through the reward functions.
    UserDiamondInfo::shared()->setStoneCount1(4);
    EXPECT_EQ(VemraAnalytics::shared()->getHolding(50, 0), 4);

    UserDiamondInfo::shared()->setStoneCount1(0);
    VemraAnalytics::shared()->setHoldingsSource(nullptr);
    VemraAnalytics::shared()->setRewardNameKeySource(nullptr);
    SortFilterList::purgeShared();
    ItemListTabDataList::purgeShared();
}

TEST_F(AppLaunchTest, TheBackgroundSuspendsTheAudioOutputAndTheForegroundResumesIt)
{
    launch(320, 480);
    ASSERT_TRUE(criatom::isAudioGraphRunning());
    criatom::TweenHn tween = criatom::createTween(1.0f);
    criatom::moveTween(tween, 1000, 0.0f);

    // The engine's own audio follows the app by itself.
    ASSERT_NE(CDAudioManager::sharedManagerIfCreated(), nullptr);
    EXPECT_EQ(CDAudioManager::sharedManagerIfCreated()->resignBehavior(), kAMResignStopAndResume);

    UIApplication::shared()->enterBackground();
    EXPECT_TRUE(criatom::isSoundProcessingPaused());
    EXPECT_FALSE(criatom::isAudioGraphRunning());
    // Time does not move for the kit while it is suspended.
    criatom::executeMain(500);
    EXPECT_FLOAT_EQ(criatom::getTweenValue(tween), 1.0f);

    UIApplication::shared()->enterForeground();
    EXPECT_FALSE(criatom::isSoundProcessingPaused());
    EXPECT_TRUE(criatom::isAudioGraphRunning());
    criatom::executeMain(500);
    EXPECT_FLOAT_EQ(criatom::getTweenValue(tween), 0.5f);

    // An interruption that stopped the output: becoming active starts it again.
    UIApplication::shared()->resignActive();
    criatom::stopAudioGraph();
    UIApplication::shared()->becomeActive();
    EXPECT_TRUE(criatom::isAudioGraphRunning());
    criatom::destroyTween(tween);
}

TEST_F(AppLaunchTest, AnAudioKitErrorWhileTheLibraryStartsFailsTheStart)
{
    std::vector<int> exits;
    AppDelegate::setExitHook([&](int status) { exits.push_back(status); });
    criatom::testControl().reportOnInitialize("E2024 output device refused");
    PlatformSettings::setScreenSize(CCSize(320, 480));
    UIApplication::shared()->launch(&controller);
    EXPECT_EQ(exits, (std::vector<int>{1}));
    EXPECT_EQ(CCDirector::sharedDirector()->getRunningScene(), nullptr);
    EXPECT_EQ(criatom::testControl().defaultErrors(), (std::vector<std::string>{"E2024 output device refused"}));
    EXPECT_EQ(criatom::getErrorNotificationLevel(), 0);
    CCDirector::sharedDirector()->purgeDirector();
}

TEST_F(AppLaunchTest, AnAudioKitErrorAfterTheStartOnlyReachesTheErrorOutput)
{
    launch(320, 480);
    VemraSoundPlayer* player = VemraSoundPlayer::shared();
    ASSERT_EQ(player->getLibraryState(), VemraSoundPlayer::kStateSetUp);
    AppDelegate::onAudioKitError("W1001 voice limit");
    EXPECT_EQ(player->getLibraryState(), VemraSoundPlayer::kStateSetUp);
    EXPECT_EQ(criatom::testControl().defaultErrors(), (std::vector<std::string>{"W1001 voice limit"}));
}
