// The scene base driven by the director at 1/60 s a frame: the entry pipeline and its loading
// screen, the layer fade-in, the three kinds of change with their fades, delays and black cover,
// the input gate, a thrown text, and the scene factory.

#include "tests/Classes/ui/LayerTestSupport.h"
#include "tests/support/UnusedPort.h"

#include "Classes/app/BmDataList.h"
#include "Classes/app/ConnectScene.h"
#include "Classes/app/EdgeAnimeList.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/LoadingScene.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/app/SceneHelpers.h"
#include "Classes/app/StateManageHelper.h"
#include "Classes/battle/BattleActionList.h"
#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleScene.h"
#include "Classes/battle/BattleState.h"
#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/CriFsHelper.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/DataMstManager.h"
#include "Classes/data/MapResourceMstList.h"
#include "Classes/data/ResourceMapVersionMstLocalizeList.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/SaveData.h"
#include "tests/support/MstFileWriter.h"
#include "Classes/data/DefineMst.h"
#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/ResourceVersionMstLocalize.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/data/SortFilter.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/files/TextureLoader.h"
#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/item/ItemList.h"
#include "Classes/item/ItemTopScene.h"
#include "Classes/map/MapEventStartScene.h"
#include "Classes/map/MapMenuCommon.h"
#include "Classes/map/MapMenuItem.h"
#include "Classes/mission/MissionResultUnitScene.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/net/requests/RequestData.h"
#include "Classes/shop/StoreTopScene.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NoticeScene.h"
#include "Classes/ui/PopupScene.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/ui/TouchObject.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/unit/UnitListScene.h"
#include "Classes/unit/UnitMenuScene.h"
#include "Classes/util/ParamList.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/fs_installer/FsInstaller.h"
#include "platform/reachability/Reachability.h"
#include "tests/support/ContentServerFixture.h"
#include "tests/support/TempDir.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "platform/crash_reporter/CrashReporter.h"

#include "tests/support/FakeClock.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <plist/plist.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <string>
#include <vector>

using engine::CCDirector;
using engine::CCLayerColor;
using layertest::LayerScreenTest;

namespace {

class ProbeScene : public GameScene {
public:
    static ProbeScene* make(const std::string& name)
    {
        ProbeScene* scene = new ProbeScene();
        scene->name = name;
        return scene;
    }

    void initialize() override
    {
        ++initializeCount;
        paramAtInitialize = ParamList::shared()->getString("word");
        if (!throwText.empty()) {
            const std::string text = throwText;
            throwText.clear();
            throw text;
        }
        if (build)
            build(this);
    }
    void updateEvent() override { ++updateCount; }
    void finishResourceDownload() override
    {
        GameScene::finishResourceDownload();
        m_resLoadWanted = wantsLoading;
    }
    std::string getSceneName() const override { return name; }

    std::string name;
    int initializeCount = 0;
    int updateCount = 0;
    std::string paramAtInitialize;
    std::string throwText;
    bool wantsLoading = false;
    std::function<void(ProbeScene*)> build;
};

// A loopback port that was free a moment ago: nothing answers there.

// A request that only needs to leave: the server it goes to is not there.
class UnansweredRequest : public RequestData {
public:
    const char* getRequestId() override { return "NoAnswer"; }
    void prepareParams() override {}
    std::string buildBody() override { return "{}"; }
    const char* getEncodeKey() override { return "NoAnswer"; }
    const char* getUrlPath() override { return "/quiet.php"; }
    bool getVersionInfoFlag() override { return false; }
#ifndef NDEBUG
    std::string dumpDebugHtml() override { return "quiet"; }
#endif
    bool isBackground() override { return false; }
};

// Sends its request at the first stage to a loopback port nobody listens on.
class AskingScene : public ProbeScene {
public:
    void sendInitialRequest() override
    {
        startConnection("https://127.0.0.1:" + std::to_string(port), "/quiet.php", new UnansweredRequest());
    }
    int port = 0;
};

class EdgeProbe : public EdgeAnime {
public:
    void update(float dt) override { advanced += dt; }
    float advanced = 0.0f;
};

// A plain sprite of the fill texture at the opacity on the layer.
GameSprite* opaqueNode(int layer, int opacity = 255)
{
    engine::CCNode* fill = addFillSprite(layer, engine::ccc3(255, 255, 255), 0, opacity, 0, 0, 10, 10);
    GameSprite* sprite = GameSprite::createWithTexture(static_cast<GameSprite*>(fill)->getTexture());
    fill->removeFromParentAndCleanup(true);
    sprite->setOpacity(static_cast<std::uint8_t>(opacity));
    GameLayer::shared()->addChildToLayer(layer, 0, sprite);
    return sprite;
}

class SceneBaseTest : public LayerScreenTest {
protected:
    void SetUp() override
    {
        LayerScreenTest::SetUp();
        CCDirector::sharedDirector()->setClock(&clock);
        GameScene::resetCommonBackgroundId();
    }
    void TearDown() override
    {
        EdgeAnimeList::shared()->removeAll();
        CCDirector::sharedDirector()->setClock(nullptr);
        LayerScreenTest::TearDown();
        TextureLoader::purgeShared();
        engine::CCDirector::sharedDirector()->setConnectionErrorShown(false);
    }

    // One director frame of 1/60 s: the scene updates, then a recorded switch happens.
    void frame()
    {
        clock.advance(1.0 / 60.0);
        CCDirector::sharedDirector()->drawScene();
    }
    // Frames until `done` holds (at most `limit`); answers how many ran, or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 120)
    {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (done())
                return i;
        }
        return -1;
    }
    static engine::CCScene* running() { return CCDirector::sharedDirector()->getRunningScene(); }

    ProbeScene* start(ProbeScene* scene)
    {
        CCDirector::sharedDirector()->runWithScene(scene);
        frame();
        return scene;
    }

    testsupport::FakeClock clock;
};

TEST_F(SceneBaseTest, EntryWithoutRequestsInitializesAtOnceWithTheParametersOfTheFirstEntryOnly)
{
    ParamList::shared()->setString("word", "lantern");
    ProbeScene* scene = start(ProbeScene::make("Plain"));
    EXPECT_EQ(scene->initializeCount, 1);
    EXPECT_TRUE(scene->isInitialized());
    EXPECT_EQ(scene->paramAtInitialize, "lantern");
    EXPECT_EQ(ParamList::shared()->getString("word"), "");
    EXPECT_EQ(InterfaceLayer::shared()->getScene(), scene);
    // Settling: five frames from the end of the entry, counted down by initialised frames.
    EXPECT_EQ(scene->getSettleFrames(), 5u);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(scene->getSettleFrames(), 0u);
    EXPECT_GT(scene->updateCount, 0);
}

TEST_F(SceneBaseTest, LayersFadeInToTheirRecordedOpacityExceptTheFixedOnes)
{
    std::vector<GameSprite*> fixed;
    GameSprite* work = nullptr;
    GameSprite* half = nullptr;
    ProbeScene* scene = ProbeScene::make("Fading");
    scene->build = [&](ProbeScene*) {
        work = opaqueNode(2);
        half = opaqueNode(40, 128);
        for (int layer : {1, 72, 74, 83})
            fixed.push_back(opaqueNode(layer));
    };
    CCDirector::sharedDirector()->runWithScene(scene);
    CCDirector::sharedDirector()->drawScene();  // the entry, without an update
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->getOpacity(), 0);
    EXPECT_EQ(half->getOpacity(), 0);
    EXPECT_TRUE(scene->isFadeInRunning());
    const int frames = framesUntil([scene] { return !scene->isFadeInRunning(); });
    EXPECT_EQ(frames, 13);
    EXPECT_EQ(work->getOpacity(), 255);
    EXPECT_EQ(half->getOpacity(), 128);
    for (GameSprite* node : fixed)
        EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(scene->updateCount, 1) << "no per-frame work before the fade finished";
}

TEST_F(SceneBaseTest, CoverFadeInStartsUnderABlackCoverWithoutLayerFade)
{
    GameSprite* work = nullptr;
    ProbeScene* scene = ProbeScene::make("Covered");
    scene->setCoverFadeIn(true);
    scene->build = [&](ProbeScene*) { work = opaqueNode(2); };
    start(scene);
    EXPECT_EQ(work->getOpacity(), 255);
    EXPECT_FALSE(scene->isFadeInRunning());
    ASSERT_NE(scene->getCoverInNode(), nullptr);
    EXPECT_TRUE(GameLayer::shared()->containsNode(75, scene->getCoverInNode()));
    EXPECT_GT(static_cast<CCLayerColor*>(scene->getCoverInNode())->getOpacity(), 200);
    framesUntil([] { return false; }, 14);
    EXPECT_EQ(static_cast<CCLayerColor*>(scene->getCoverInNode())->getOpacity(), 0);
}

TEST_F(SceneBaseTest, CoverFadeInClearsTheCoverLayerAndLeavesTheSystemBarUncovered)
{
    const float winHeight = CCDirector::sharedDirector()->getWinSize().height;
    for (int screenKind : {-1, 3}) {
        SCOPED_TRACE(screenKind);
        UserState::shared()->setScreenKind(screenKind);
        GameSprite* stale = opaqueNode(75);
        stale->retain();
        ProbeScene* scene = ProbeScene::make("Covered");
        scene->setCoverFadeIn(true);
        start(scene);
        EXPECT_EQ(stale->getParent(), nullptr) << "a leftover on the cover layer is gone";
        stale->release();
        ASSERT_NE(scene->getCoverInNode(), nullptr);
        EXPECT_TRUE(GameLayer::shared()->containsNode(75, scene->getCoverInNode()));
        const float expected = screenKind == 3 ? winHeight - 36.0f : winHeight;
        EXPECT_EQ(scene->getCoverInNode()->getContentSize().height, expected);
        EXPECT_EQ(scene->getCoverInNode()->getPosition().y, 0.0f);
    }
}

TEST_F(SceneBaseTest, CloseAndPopClearsThePopupFlagAndPopsAfterThePopDelay)
{
    ProbeScene* below = start(ProbeScene::make("Below"));
    PopupScene* popup = new PopupScene();
    below->pushScene(popup, false);
    ASSERT_GT(framesUntil([popup] { return running() == popup; }), 0);
    popup->setFlag(true);
    closeAndPop(popup);
    EXPECT_FALSE(popup->getFlag());
    EXPECT_EQ(running(), popup) << "the pop waits for its delay";
    const int popFrames = framesUntil([below] { return running() == below; });
    EXPECT_GE(popFrames, 5);
    EXPECT_LE(popFrames, 7);
    closeAndPop(nullptr);
}

TEST_F(SceneBaseTest, ChangeWithoutFadeHappensNextFrameAndTheNextSceneDoesNotFadeIn)
{
    ProbeScene* first = start(ProbeScene::make("First"));
    first->setNextScene(nullptr, true, 20);
    EXPECT_EQ(first->getNextScene(), nullptr) << "a null scene records nothing";
    ProbeScene* next = ProbeScene::make("Second");
    next->build = [](ProbeScene*) { opaqueNode(2); };
    first->changeScene(next, false);
    EXPECT_FALSE(first->isInputEnabled());
    first->changeScene(ProbeScene::make("Third"), false);
    EXPECT_EQ(first->getNextScene(), next) << "the first request wins";
    frame();
    EXPECT_EQ(running(), next);
    EXPECT_EQ(next->initializeCount, 1);
    EXPECT_FALSE(next->isFadeInRunning());
}

TEST_F(SceneBaseTest, PushInTheFrameOfAChangeIsRefusedAndTheChangeReplacesTheOldScene)
{
    ProbeScene* first = start(ProbeScene::make("First"));
    ProbeScene* next = ProbeScene::make("Second");
    logLines.clear();
    first->changeScene(next, false);
    first->pushScene(ProbeScene::make("Pushed"), false);
    EXPECT_FALSE(first->isPushPending());
    EXPECT_EQ(first->getNextScene(), next);
    EXPECT_EQ(logLines, (std::vector<std::string>{"First: push of Pushed refused: a change to Second is pending"}));

    // The change replaced the old scene: the director holds the new one alone.
    ASSERT_GT(framesUntil([next] { return running() == next; }), 0);
    EXPECT_EQ(CCDirector::sharedDirector()->getSceneCount(), 1u);
    EXPECT_EQ(next->getPreviousScene(), nullptr);
    EXPECT_EQ(next->initializeCount, 1);
}

TEST_F(SceneBaseTest, FadeChangeTakesThirteenFramesAndReplaceClearsEdgeAnimations)
{
    ProbeScene* first = ProbeScene::make("First");
    GameSprite* work = nullptr;
    first->build = [&](ProbeScene*) { work = opaqueNode(2); };
    start(first);
    framesUntil([first] { return !first->isFadeInRunning(); });
    EdgeProbe* edge = new EdgeProbe();
    EdgeAnimeList::shared()->add(edge);
    edge->release();
    frame();
    EXPECT_GT(edge->advanced, 0.0f);

    ProbeScene* next = ProbeScene::make("Second");
    first->changeScene(next, true);
    EXPECT_EQ(framesUntil([next] { return running() == next; }), 13);
    EXPECT_EQ(work->getOpacity(), 0);
    EXPECT_EQ(EdgeAnimeList::shared()->count(), 0u);
}

TEST_F(SceneBaseTest, PushWaitsATenthOfASecondAndADelayedPopReturnsAfterEightHundredths)
{
    ProbeScene* first = start(ProbeScene::make("Below"));
    EdgeProbe* edge = new EdgeProbe();
    EdgeAnimeList::shared()->add(edge);
    edge->release();
    ProbeScene* over = ProbeScene::make("Over");
    first->pushScene(over, false);
    first->pushScene(ProbeScene::make("Ignored"), false);
    EXPECT_EQ(first->getNextScene(), over);
    const int pushFrames = framesUntil([over] { return running() == over; });
    EXPECT_GE(pushFrames, 6);
    EXPECT_LE(pushFrames, 8);
    EXPECT_EQ(over->getPreviousScene(), first);
    EXPECT_EQ(EdgeAnimeList::shared()->count(), 1u) << "a push keeps the edge animations";

    over->popScene(false, true);
    const int popFrames = framesUntil([first] { return running() == first; });
    EXPECT_GE(popFrames, 5);
    EXPECT_LE(popFrames, 7);
    EXPECT_EQ(first->initializeCount, 1);
    EXPECT_FALSE(first->isPushPending());
    EXPECT_TRUE(first->isInputEnabled());
}

TEST_F(SceneBaseTest, CoverChangeWaitsForTheCoverAndThreeFramesAndTheNextComesInCovered)
{
    ProbeScene* first = start(ProbeScene::make("First"));
    first->setCoverFade(true);
    ProbeScene* next = ProbeScene::make("Second");
    first->changeScene(next, true);
    frame();
    ASSERT_NE(first->getCoverOutNode(), nullptr);
    EXPECT_TRUE(GameLayer::shared()->containsNode(75, first->getCoverOutNode()));
    const int frames = 1 + framesUntil([next] { return running() == next; });
    // 0.2 s of cover fade is 12 frames; three more frames and the switch frame.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);
    EXPECT_NE(next->getCoverInNode(), nullptr);
}

TEST_F(SceneBaseTest, NoInputWhileWorkLayersRunActions)
{
    ProbeScene* scene = start(ProbeScene::make("Still"));
    EXPECT_TRUE(scene->isInputEnabled());
    GameLayer::shared()->getLayer(5)->runAction(engine::CCDelayTime::create(0.05f));
    EXPECT_FALSE(scene->isInputEnabled());
    EXPECT_GT(framesUntil([scene] { return scene->isInputEnabled(); }), 0);
}

TEST_F(SceneBaseTest, ThrownTextIsLoggedAndTheNextEntryInitializesAgain)
{
    ::platform::CrashReporter& reporter = ::platform::CrashReporter::shared();
    reporter.reset();
    LogSink::setCrashReporting(false);
    ProbeScene* first = ProbeScene::make("Brittle");
    first->throwText = "broken ledger";
    start(first);
    EXPECT_FALSE(first->isInitialized());
    int hits = 0;
    for (const std::string& line : logLines)
        hits += line.find("broken ledger") != std::string::npos;
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(reporter.lines().empty()) << "no crash log while reporting is off";

    // Covered and uncovered again: the entry retries the initialisation. With reporting on, the
    // crash log gets the text and the breadcrumbs name the scenes entered.
    LogSink::setCrashReporting(true);
    ProbeScene* over = ProbeScene::make("Over");
    over->throwText = "torn page";
    first->pushScene(over, false);
    ASSERT_GT(framesUntil([over] { return running() == over; }), 0);
    over->popScene(false, false);
    ASSERT_GT(framesUntil([first] { return running() == first; }), 0);
    LogSink::setCrashReporting(false);
    EXPECT_EQ(first->initializeCount, 2);
    EXPECT_TRUE(first->isInitialized());
    ASSERT_EQ(reporter.lines().size(), 1u);
    EXPECT_NE(reporter.lines()[0].find("torn page"), std::string::npos);
    EXPECT_EQ(reporter.breadcrumbs(), (std::vector<std::string>{"Over", "Brittle"}));
    reporter.reset();
}

TEST_F(SceneBaseTest, LoadingSceneCoversTheEntryAndPopsAfterTheQueueDrained)
{
    ProbeScene* scene = ProbeScene::make("Loader");
    scene->wantsLoading = true;
    CCDirector::sharedDirector()->runWithScene(scene);
    CCDirector::sharedDirector()->drawScene();
    EXPECT_EQ(scene->initializeCount, 0);
    EXPECT_TRUE(scene->isPushPending());
    const int pushFrames = framesUntil([] { return dynamic_cast<LoadingScene*>(running()) != nullptr; });
    EXPECT_GE(pushFrames, 6) << "the 0.1 s push delay";
    EXPECT_LE(pushFrames, 8);
    EXPECT_EQ(scene->initializeCount, 0);
    // The loading scene enters, sees the empty queue and pops 0.08 s later.
    const int popFrames = framesUntil([scene] { return running() == scene; });
    EXPECT_GE(popFrames, 5);
    EXPECT_LE(popFrames, 8);
    EXPECT_EQ(scene->initializeCount, 1);
}

TEST_F(SceneBaseTest, FailedRequestKeepsTheConnectSceneShowingTheErrorEverySecond)
{
    AskingScene* scene = new AskingScene();
    scene->port = testsupport::unusedLoopbackPort();
    ASSERT_GT(scene->port, 0);
    CCDirector::sharedDirector()->runWithScene(scene);
    CCDirector::sharedDirector()->drawScene();
    EXPECT_TRUE(scene->isPushPending());
    ConnectScene* connect = nullptr;
    bool failed = false;
    for (int i = 0; i < 2000 && !failed; ++i) {
        frame();
        connect = dynamic_cast<ConnectScene*>(running());
        failed = connect && HttpConnector::shared()->hasError();
        if (!failed)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(failed);
    EXPECT_EQ(connect->getParentScene(), scene);
    EXPECT_FALSE(CCDirector::sharedDirector()->isConnectionErrorShown());
    logLines.clear();
    const int waited = framesUntil([] { return CCDirector::sharedDirector()->isConnectionErrorShown(); });
    EXPECT_GE(waited, 58) << "a full second of failure";
    EXPECT_LE(waited, 61);
    NoticeScene* notice = nullptr;
    framesUntil([&notice] { return (notice = dynamic_cast<NoticeScene*>(running())) != nullptr; });
    ASSERT_NE(notice, nullptr) << "the connection-error notice opens over the connection scene";
    EXPECT_EQ(notice->getPopupId(), -3997);
    EXPECT_EQ(notice->getSettings().message, "CONNECT_ERROR");
    EXPECT_EQ(notice->getOpener(), connect);
    EXPECT_EQ(scene->initializeCount, 0);

    HttpConnector::shared()->cancelAll();
    notice->onBack();
    EXPECT_GT(framesUntil([connect] { return running() == connect; }), 0) << "the connection scene never gives up by itself";
    framesUntil([] { return HttpConnector::shared()->getQueueSize() == 0; });
    EXPECT_GT(framesUntil([scene] { return running() == scene; }, 3), 0) << "all finished: it pops at once";
    EXPECT_EQ(scene->initializeCount, 1);
}

TEST_F(SceneBaseTest, CommonBackgroundIsKeptForTheSameId)
{
    ProbeScene* scene = start(ProbeScene::make("Backdrop"));
    scene->showCommonBackground(7);
    GameSprite* marker = opaqueNode(1);
    scene->showCommonBackground(7);
    EXPECT_TRUE(GameLayer::shared()->containsNode(1, marker));
    scene->showCommonBackground(8);
    EXPECT_FALSE(GameLayer::shared()->containsNode(1, marker));
}

TEST_F(SceneBaseTest, CachedNodesAreFoundByGroupAndKeyWithTheBatchKeyForAnEmptyOne)
{
    ProbeScene* scene = start(ProbeScene::make("Cached"));
    engine::CCNode* batch = engine::CCNode::create();
    engine::CCNode* named = engine::CCNode::create();
    UICacheTable::shared()->setNode("panel", "cache_batch", batch);
    UICacheTable::shared()->setNode("panel", "frame", named);
    EXPECT_EQ(scene->getCachedNode("panel", ""), batch);
    EXPECT_EQ(scene->getCachedNode("panel", "frame"), named);
    EXPECT_EQ(scene->getCachedNode("panel", "other"), nullptr);
    EXPECT_EQ(scene->getCachedNode("nothing", "frame"), nullptr);
    UICacheTable::shared()->removeGroup("panel");
}

TEST_F(SceneBaseTest, FactoryKnowsTheTableAndEntersNothing)
{
    EXPECT_EQ(sceneIdCount(), 200);
    for (int id : {82, 84}) {
        GameScene* scene = createSceneById(id);
        ASSERT_NE(scene, nullptr) << id;
        EXPECT_EQ(scene->getSceneName(), "EncountBattleScene");
        EXPECT_FALSE(scene->isInitialized());
        EXPECT_FALSE(scene->isRunning());
    }
    for (int id : {0, 11, 83, 102, 1251, 80004})
        EXPECT_EQ(createSceneForId(id), nullptr) << id;
    EXPECT_NE(dynamic_cast<ConnectScene*>(createSceneById(80001)), nullptr);
    EXPECT_NE(dynamic_cast<LoadingScene*>(createSceneById(80002)), nullptr);
    EXPECT_NE(dynamic_cast<NoticeScene*>(createSceneById(80003)), nullptr);
    EXPECT_EQ(createSceneById(2)->getSceneName(), "InitializeScene");
    EXPECT_EQ(createSceneById(10005)->getSceneName(), "MapEventStartScene");
    EXPECT_FALSE(setSceneCreator(83, nullptr));
}

TEST_F(SceneBaseTest, SmallSharedPieces)
{
    StateManageHelper helper;
    EXPECT_EQ(helper.getState(), 0);
    EXPECT_EQ(helper.getNextState(), -1);
    EXPECT_FALSE(helper.advance());
    helper.setNextState(3);
    StateManageHelper copy = helper;
    EXPECT_TRUE(copy.advance());
    EXPECT_EQ(copy.getState(), 3);
    EXPECT_EQ(copy.getNextState(), -1);
    EXPECT_EQ(helper.getNextState(), 3);

    for (int kind : {0, 3, -1})
        EXPECT_EQ(getRaidInfoImage(kind), "home_raid_info.png") << kind;
    for (int kind : {1, 2})
        EXPECT_EQ(getRaidInfoImage(kind), "quest_raid_info.png") << kind;
    EXPECT_EQ(getTextOrZero("reed", {{"reed", "14"}}), "14");
    EXPECT_EQ(getTextOrZero("moss", {{"reed", "14"}}), "0");

    EXPECT_FALSE(isTextureLoadPending());
    TextureLoader::shared()->queueTexture("image/none/absent_pebble.png", true);
    EXPECT_TRUE(isTextureLoadPending());
    TextureLoader::shared()->getQueue()->removeAllObjects();

    ProbeScene* scene = ProbeScene::make("Layered");
    EXPECT_EQ(scene->getLayerIndex(0), 2);
    EXPECT_FALSE(isNestedScene(scene));
    scene->setLayerRange(20, 24);
    EXPECT_EQ(scene->getLayerIndex(1), 26);
    EXPECT_TRUE(isNestedScene(scene));
}

TEST(SceneSharedLists, ActionListFindsTheEntryAndRepetitionOfTheNthAction)
{
    BattleActionList* list = BattleActionList::create();
    list->addAction(BattleActionEntry::create(5, 2));
    list->addAction(BattleActionEntry::create(6, 0));
    list->addAction(BattleActionEntry::create(7, 3));
    list->addAction(nullptr);
    ASSERT_EQ(list->getActionCount(), 3);
    EXPECT_EQ(list->getActionAt(0)->getActionId(), 5);
    EXPECT_EQ(list->getActionAt(2)->getActionId(), 7);
    for (int index : {-1, 3})
        EXPECT_EQ(list->getActionAt(index), nullptr) << index;

    // number -> entry index and repetition; an empty entry is passed over.
    struct Case { int number; bool found; int index; int offset; };
    const Case cases[] = {
        {1, true, 0, 0}, {2, true, 0, 1}, {3, true, 2, 0}, {5, true, 2, 2},
        {6, false, -1, 0}, {0, false, -1, 0}, {-4, false, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list->locate(c.number), c.found) << c.number;
        EXPECT_EQ(list->getFoundIndex(), c.index) << c.number;
        EXPECT_EQ(list->getFoundOffset(), c.offset) << c.number;
    }
    EXPECT_FALSE(BattleActionList::create()->locate(1));
}

TEST(SceneSharedLists, ItemListRebuildLeavesHiddenEntriesOut)
{
    ItemList* list = ItemList::create();
    for (int id : {11, 12, 13})
        list->addEntry(ItemListEntry::create(id));
    list->getEntries()->objectAtIndex(1)->setHidden(true);
    list->rebuild();
    ASSERT_EQ(list->getShownEntries()->count(), 2u);
    EXPECT_EQ(list->getShownEntries()->objectAtIndex(0)->getItemId(), 11);
    EXPECT_EQ(list->getShownEntries()->objectAtIndex(1)->getItemId(), 13);

    // Showing it again and rebuilding twice keeps one row per entry, in list order.
    list->getEntries()->objectAtIndex(1)->setHidden(false);
    list->rebuild();
    list->rebuild();
    ASSERT_EQ(list->getShownEntries()->count(), 3u);
    EXPECT_EQ(list->getShownEntries()->objectAtIndex(1)->getItemId(), 12);
}

TEST(SceneSharedLists, BattleSceneIsReachedThroughTheRegisteredManager)
{
    EXPECT_EQ(BattleState::shared()->getBattleScene(), nullptr);
    BattleScene* scene = new BattleScene();
    scene->retain();
    engine::CCPoolManager::sharedPoolManager()->push();
    BattleManager* manager = BattleManager::create(scene);
    EXPECT_EQ(BattleState::shared()->getBattleManager(), manager);
    EXPECT_EQ(manager->getBattleScene(), scene);
    EXPECT_EQ(BattleState::shared()->getBattleScene(), scene);
    // Once the manager is gone the state no longer answers it (nor its screen).
    engine::CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(BattleState::shared()->getBattleManager(), nullptr);
    EXPECT_EQ(BattleState::shared()->getBattleScene(), nullptr);
    scene->release();
}


// A writable directory and user defaults of the test's own.
struct SceneWritableRoot {
    SceneWritableRoot()
    {
        engine::platform::setWritableDataRoot(dir.path());
        engine::platform::PlatformUserDefaults::resetStandard();
        engine::platform::ensureFolder(getWritableDirectory());
    }
    ~SceneWritableRoot()
    {
        engine::platform::PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
    }
    testsupport::TempDir dir;
};

void resetSceneInstalls()
{
    CriFsInstallerPool::shared()->reset();
    CriFileInstaller::shared()->reset();
    CriFsInstallerPool::shared()->releaseInstallers();
    CriFsInstallerPool::shared()->setPaused(false);
    ::platform::FsInstallerControl::shared().reset();
    ::platform::Reachability::shared().reset();
    getCriFsHelper()->clearFailedResourceIds();
    setInstallVerification(false);
}

engine::CCTouch* touchAtView(float x, float y)
{
    engine::CCTouch* touch = new engine::CCTouch();
    touch->setTouchInfo(0, x, y, 0.0f);
    touch->autorelease();
    return touch;
}

TEST_F(SceneBaseTest, StageHooksQueueTheListedDownloadsAndSaveTheResourceVersion)
{
    SceneWritableRoot root;
    resetSceneInstalls();
    CriFileInstaller* installer = CriFileInstaller::shared();
    ProbeScene* scene = ProbeScene::make("Fetching");
    scene->requestDataLoad(true);
    scene->startMstDownload();
    EXPECT_TRUE(installer->isDone()) << "nothing listed: no install starts";
    EXPECT_FALSE(scene->isMstDownloadWanted());

    DownloadMstFileList::shared()->addFile("F_UNIT_MST", 5, 0, false);
    const std::string name = DownloadMstFileList::shared()->getFile(0, false)->getLocalFileName();
    ASSERT_FALSE(name.empty());
    scene->startMstDownload();
    ASSERT_EQ(installer->getRequestCount(), 1);
    EXPECT_EQ(installer->getPrimaryList()[0].destinationPath, getWritableFilePath(name));
    const std::string& url = installer->getPrimaryList()[0].sourceUrl;
    EXPECT_EQ(url.substr(url.size() - name.size() - 4), "mst/" + name);
    EXPECT_FALSE(installer->isDone());
    EXPECT_TRUE(scene->isMstDownloadWanted());
    installer->reset();
    EXPECT_TRUE(installer->isDone());
    EXPECT_EQ(installer->getRequestCount(), 0);
    DownloadMstFileList::shared()->clear(false);

    // One listed resource has a record and a common version, the other has no record.
    ResourceMst* record = ResourceMst::create();
    record->setId(12);
    record->setType(10);
    record->setFileName("pebble.cpk");
    record->setSubFolder("unit");
    ResourceMstList::shared()->setObject(record, 12);
    ResourceVersionMstLocalizeBase* versions = ResourceVersionMstLocalizeList::shared()->createRecord();
    versions->setVersions("common_lang", 3, 3);
    ResourceVersionMstLocalizeList::shared()->setObject(versions, 12);
    DownloadResourceList::shared()->addResource(12, 3, "", 0);
    DownloadResourceList::shared()->addResource(345, 1, "", 0);
    DataMstManager::shared()->setResourceVersion(4321);
    scene->startResourceDownload();
    EXPECT_EQ(scene->getResourceDownloadCount(), 1);
    EXPECT_TRUE(scene->isResLoadWanted());
    ASSERT_EQ(installer->getRequestCount(), 1);
    EXPECT_EQ(installer->getPrimaryList()[0].resourceId, 12);
    EXPECT_NE(installer->getPrimaryList()[0].destinationPath.find("common_lang/sd/unit/Ver3_pebble.cpk"),
              std::string::npos);
    scene->finishResourceDownload();
    EXPECT_EQ(loadUserDefault("parent_resource_version").value_or(""), "4321");
    EXPECT_EQ(DownloadResourceList::shared()->getPending()->count(), 0u);
    EXPECT_EQ(scene->getResourceDownloadCount(), 0);

    resetSceneInstalls();
    DataMstManager::shared()->setResourceVersion(0);
    ResourceMstList::shared()->clearData();
    ResourceVersionMstLocalizeList::shared()->clearData();
}

TEST_F(SceneBaseTest, AnnouncedMapResourcesAreFetchedIntoTheirFolderAndTheirVersionKept)
{
    SceneWritableRoot root;
    resetSceneInstalls();
    testsupport::MstFileWriter writer;
    ASSERT_TRUE(writer.loadKeys(root.dir.path(), {"F_RESOURCE_MAP_MST"}));
    DataMstManager::shared()->setLoaderVersion("F_RESOURCE_MAP_MST", 1);
    testsupport::MstFileWriter::write(
        getWritableDirectory() + "Ver1_C0HjE5OB.dat",
        writer.file("F_RESOURCE_MAP_MST", {R"({"Xtg01gcC":"7","dX0SkK3j":"10","pJ56sAEo":"meadow.cpk","3LHdc6Qa":"map"})"}));
    ASSERT_EQ(MapResourceMstList::shared()->load(), 0);
    ResourceVersionMstLocalizeBase* versions = ResourceMapVersionMstLocalizeList::shared()->createRecord();
    versions->setVersions("common_lang", 2, 2);
    ResourceMapVersionMstLocalizeList::shared()->setObject(versions, 7);
    DownloadResourceList::shared()->addMapResource(7, 2, "", 0);
    DownloadResourceList::shared()->addMapResource(8, 1, "", 0);  // no record: nothing fetched

    ProbeScene* scene = ProbeScene::make("Fetching");
    scene->requestDataLoad(true);
    scene->startResourceDownload();
    CriFileInstaller* installer = CriFileInstaller::shared();
    ASSERT_EQ(installer->getRequestCount(), 1);
    EXPECT_EQ(installer->getPrimaryList()[0].resourceId, 7);
    EXPECT_EQ(installer->getPrimaryList()[0].destinationPath, getWritableDirectory() + "common_lang/sd/map/Ver2_meadow.cpk");
    const std::string& url = installer->getPrimaryList()[0].sourceUrl;
    EXPECT_EQ(url.substr(url.size() - 34), "common_lang/sd/map/Ver2_meadow.cpk");
    scene->finishResourceDownload();
    EXPECT_EQ(SaveData::shared()->getMapResourceVersion(7), 2);
    EXPECT_EQ(SaveData::shared()->getMapResourceVersion(8), 0);
    EXPECT_EQ(DownloadResourceList::shared()->getMapPending()->count(), 0u);

    resetSceneInstalls();
    MapResourceMstList::shared()->resetIndex();
    ResourceMapVersionMstLocalizeList::shared()->clearData();
    KeyTable::clear();
}

TEST_F(SceneBaseTest, SceneFramesRunTheInstallsSaveTheRedownloadListAndRecordThirdFailures)
{
    SceneWritableRoot root;
    testsupport::ContentServerFixture content;
    ASSERT_TRUE(content.start());
    resetSceneInstalls();
    setInstallVerification(true);
    CriFileInstaller* installer = CriFileInstaller::shared();
    CriFsInstallerPool* pool = CriFsInstallerPool::shared();
    ::platform::FsInstallerControl& control = ::platform::FsInstallerControl::shared();
    start(ProbeScene::make("Installing"));
    // Frames over real sockets: the transfers finish in their own time.
    auto realFramesUntil = [this](const std::function<bool()>& done) {
        for (int i = 0; i < 3000; ++i) {
            frame();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    };

    content.put("res/Ver1_pebble.cpk", "abc");
    installer->addRequest(getWritableFilePath("Ver1_pebble.cpk"), content.url("res/Ver1_pebble.cpk"), "", 0, 12, 0);
    installer->startInstall();
    pool->setPaused(true);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(control.copiesStarted(), 0) << "a paused pool is left alone";
    pool->setPaused(false);
    getCriFsHelper()->addFailedResourceId(12);
    getCriFsHelper()->addFailedResourceId(345);
    ASSERT_TRUE(realFramesUntil([installer] { return installer->isDone(); }));
    EXPECT_EQ(control.copiesStarted(), 1);
    EXPECT_EQ(pollArchiveInstalls(), 1);
    EXPECT_EQ(loadUserDefault("redownload_resource_id").value_or(""), "12,345,");
    EXPECT_TRUE(getCriFsHelper()->getFailedResourceIds().empty());
    setInstallVerification(false);

    const std::pair<const char*, int> cases[] = {{"Ver12_Ab3dEf7h.dat", CriFsInstallerPool::kMarkMasterFile},
                                                 {"Ver12_pebble.cpk", CriFsInstallerPool::kMarkOtherFile}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        resetSceneInstalls();
        control.failNextCopies(3);
        installer->addRequest(getWritableFilePath(c.first), content.url("res/Ver1_pebble.cpk"), "", 0, 0, 0);
        installer->startInstall();
        for (int attempt = 1; attempt <= 3; ++attempt) {
            ASSERT_TRUE(realFramesUntil([pool] { return pool->isFailed(); })) << attempt;
            EXPECT_EQ(pool->getInstallErrorMark(), attempt < 3 ? 0 : c.second) << attempt;
            if (attempt < 3)
                installer->retry();
        }
        EXPECT_EQ(pollArchiveInstalls(), 2);
    }
    resetSceneInstalls();
}

TEST_F(SceneBaseTest, RetryOfTheCurrentConnectionSkipsOnlyTheOldSystemWithoutNetwork)
{
    HttpConnector* connector = HttpConnector::shared();
    connector->retryCurrent();
    EXPECT_EQ(connector->getRetryCount(), 0) << "no current connection";
    connector->enqueue("https://127.0.0.1:" + std::to_string(testsupport::unusedLoopbackPort()), "/quiet.php",
                       new UnansweredRequest(), nullptr);
    ::platform::Reachability& reachability = ::platform::Reachability::shared();
    struct Case {
        float version;
        bool reachable;
        int retries;
    };
    const Case cases[] = {{8.2f, false, 0}, {8.3f, false, 1}, {8.2f, true, 2}, {12.0f, true, 3}};
    for (const Case& c : cases) {
        engine::PlatformSettings::setSystemVersion(c.version);
        reachability.setPendingStatus(c.reachable ? ::platform::Reachability::kReachableViaWiFi
                                                  : ::platform::Reachability::kNotReachable);
        reachability.step();
        connector->retryCurrent();
        EXPECT_EQ(connector->getRetryCount(), c.retries) << c.version << " " << c.reachable;
    }
    reachability.reset();
    for (int i = 0; i < 2000 && !connector->hasError(); ++i) {
        connector->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(connector->hasError());
    connector->cancelAll();
    EXPECT_EQ(connector->getQueueSize(), 0u);
}

TEST_F(SceneBaseTest, SlidesOutOnLeaveAndBackInOnReturn)
{
    ProbeScene* first = start(ProbeScene::make("Sliding"));
    GameLayer* layers = GameLayer::shared();
    opaqueNode(5);
    opaqueNode(71);
    first->setWorkLayerSlide(true);
    first->setSubHeaderSlide(true);
    first->setPushSlideEnable(true);
    ProbeScene* over = ProbeScene::make("Over");
    first->pushScene(over, false);
    ASSERT_GT(framesUntil([over] { return running() == over; }), 0);
    EXPECT_EQ(layers->getLayer(5)->getOffsetPosition().x, layertest::kScreenWidth + 100.0f);
    EXPECT_LT(layers->getLayer(71)->getOffsetPosition().x, -200.0f) << "the sub-header slides out to the left";
    EXPECT_EQ(layers->getLayer(40)->getOffsetPosition().x, layertest::kScreenWidth + 100.0f);
    EXPECT_TRUE(first->workLayersDisplaced());

    over->popScene(false, false);
    ASSERT_GT(framesUntil([first] { return running() == first; }), 0);
    EXPECT_TRUE(layers->hasRunningActions(5));
    EXPECT_FALSE(first->isInputEnabled()) << "no input while the work layers slide";
    EXPECT_GT(framesUntil([first] { return !first->workLayersDisplaced() && first->isInputEnabled(); }), 0);

    // The popped scene cleared the sub-header layer; a rebuilt sub-header slides in from the left.
    framesUntil([layers] { return !layers->hasRunningActions(71); });
    opaqueNode(71);
    first->playPushSlideIn();
    EXPECT_EQ(layers->getLayer(71)->getOffsetPosition().x, -424.0f);
    EXPECT_GE(framesUntil([layers] { return !layers->hasRunningActions(71); }), 8) << "about 0.14 s";
    EXPECT_EQ(layers->getLayer(71)->getOffsetPosition().x, 0.0f);
}

class HoldingScene : public ProbeScene {
public:
    bool held = false;

protected:
    bool isButtonHeld() const override { return held; }
};

TEST_F(SceneBaseTest, TouchObjectsAreFoundThroughContainersAndLayerMovesRespectAHeldButton)
{
    HoldingScene* scene = new HoldingScene();
    start(scene);
    // A touch area with its top-left corner at (10, 10), 50 by 40 points; a tagged node inside an
    // untagged container.
    TouchObject* area = createTouchObject(3, 7, 10, 10, 50, 40);
    engine::CCNode* box = engine::CCNode::create();
    GameLayer::shared()->addChildToLayer(3, 0, box);
    engine::CCNode* inner = engine::CCNode::create();
    inner->setTag(9);
    inner->setContentSize(engine::CCSize(30, 30));
    inner->setPosition(engine::CCPoint(200, 100));
    box->addChild(inner);
    EXPECT_EQ(scene->findTouchObjectInLayer(3, touchAtView(20, 20)), area);
    EXPECT_EQ(scene->findTouchObjectInLayer(3, touchAtView(210, 365)), inner);
    EXPECT_EQ(scene->findTouchObjectInLayer(3, touchAtView(300, 300)), nullptr);
    EXPECT_EQ(scene->findTouchObjectInLayer(4, touchAtView(20, 20)), nullptr);

    // A vertical list: a drag of 60 points scrolls it, unless a held button swallows a small move.
    ScrlLayer* layer = GameLayer::shared()->getLayer(6);
    GameLayer::shared()->setScrollLimit(6, true, false, 400.0f);
    auto drag = [&](float dy) {
        engine::CCTouch* touch = touchAtView(100, 200);
        scene->onLayerTouchBegan(touch, nullptr, 6);
        touch->setTouchInfo(0, 100, 200 - dy, 0.0f);
        const bool moved = scene->onLayerTouchMoved(touch, nullptr, 6);
        scene->onLayerTouchEnded(touch, nullptr, 6);
        return moved;
    };
    scene->held = true;
    EXPECT_FALSE(drag(10.0f));
    EXPECT_EQ(layer->getScrollY(), 0.0f);
    scene->held = false;
    drag(60.0f);
    EXPECT_NE(layer->getScrollY(), 0.0f);

    InterfaceLayer::shared()->setDragEnabled(true);
    scene->resetLayerScroll(6);
    EXPECT_NE(layer->getScrollY(), 0.0f) << "without a scroll bar the scroll stays";
    EXPECT_FALSE(InterfaceLayer::shared()->isDragEnabled());
}

TEST_F(SceneBaseTest, FeatureScenesStartTheirStepHelpers)
{
    MapEventStartScene* event = new MapEventStartScene();
    EXPECT_EQ(event->getStateHelper().getState(), 0);
    EXPECT_EQ(event->getStateHelper().getNextState(), -1);
    EXPECT_EQ(event->getEventNodes()->count(), 0u);
    EXPECT_EQ(event->getEffectNodes()->count(), 0u);

    MissionResultUnitScene* result = new MissionResultUnitScene();
    EXPECT_EQ(result->getWaitFrames(), 60);
    EXPECT_EQ(result->getStateHelper().getNextState(), -1);
    EXPECT_TRUE(isStateDone(result)) << "no unit shown";
    engine::CCNode* unit = engine::CCNode::create();
    result->setCurrentUnit(unit);
    EXPECT_FALSE(isStateDone(result));
    result->getStateHelper().setState(8);
    EXPECT_TRUE(isStateDone(result));

    StoreTopScene* store = new StoreTopScene();
    EXPECT_NE(store->getMessageWindow(), nullptr);
    EXPECT_EQ(store->getSelectedItem(), nullptr);
    EXPECT_EQ(store->getStateHelper().getState(), 0);
    EXPECT_EQ(store->getStateHelper().getNextState(), -1);
    EXPECT_TRUE(store->getMessageText().empty());
    EXPECT_TRUE(store->isMessageShown());
    EXPECT_FALSE(store->isMessageChanged());
}


class CountingEffect : public BmData {
public:
    void step(float dt) override
    {
        stepped += dt;
        if (spawn) {
            BmDataList::shared()->add(spawn);
            spawn = nullptr;
        }
    }
    bool isFinished() const override { return stepped >= lifetime; }
    float stepped = 0.0f;
    float lifetime = 1.0f;
    BmData* spawn = nullptr;
};

TEST_F(SceneBaseTest, RunningEffectsStepWithTheFramesUntilTheyFinish)
{
    start(ProbeScene::make("Effects"));
    CountingEffect* brief = new CountingEffect();
    brief->lifetime = 2.5f / 60.0f;
    CountingEffect* late = new CountingEffect();
    brief->spawn = late;
    BmDataList::shared()->add(brief);
    BmDataList::shared()->add(brief);
    EXPECT_EQ(BmDataList::shared()->count(), 1u);
    frame();
    EXPECT_NEAR(brief->stepped, 1.0f / 60.0f, 1e-5);
    EXPECT_EQ(late->stepped, 0.0f) << "started during the step: stepped from the next frame";
    EXPECT_EQ(BmDataList::shared()->count(), 2u);
    frame();
    frame();
    EXPECT_EQ(BmDataList::shared()->count(), 1u) << "finished effects are dropped";
    EXPECT_NEAR(late->stepped, 2.0f / 60.0f, 1e-5);
    BmDataList::shared()->removeAll();
    brief->release();
    late->release();
}

TEST_F(SceneBaseTest, TutorialResourcesAreFetchedOnlyWhileTheTutorialRuns)
{
    DefineMst::shared()->setObject(engine::CCString::create("9001"), "TUTORIAL_END_SWITCH_ID");
    DefineMst::shared()->onLoaded();
    SwitchMstList::shared()->setSwitch(9001, 3, 1);
    UserSwitchInfo* switches = UserSwitchInfo::shared();
    switches->clearAll();
    UserInfo::shared()->setTutorialFinished(false);
    ProbeScene* scene = ProbeScene::make("Tutor");
    ResourceMst* plain = ResourceMst::create();
    plain->setId(5);
    MapResourceMst* map = MapResourceMst::create();
    map->setId(6);
    EXPECT_TRUE(scene->needsResourceDownload(plain));
    EXPECT_FALSE(scene->needsResourceDownload(map)) << "map resources never";
    switches->turnOnSwitch(9001);
    EXPECT_FALSE(scene->needsResourceDownload(plain));
    switches->turnOffSwitch(9001);
    EXPECT_FALSE(UserInfo::shared()->isTutorialRunning()) << "once over, the tutorial stays over";
    EXPECT_FALSE(scene->needsResourceDownload(plain));

    switches->clearAll();
    UserInfo::shared()->setTutorialFinished(false);
    DefineMst::shared()->removeAllObjects();
    DefineMst::shared()->onLoaded();
}

TEST_F(SceneBaseTest, SceneStartingUnderACoverNeitherSlidesInNorOut)
{
    ProbeScene* scene = ProbeScene::make("CoveredSlider");
    scene->setWorkLayerSlide(true);
    scene->setSubHeaderSlide(true);
    scene->setPushSlideEnable(true);
    scene->setCoverFadeIn(true);
    scene->build = [](ProbeScene*) { opaqueNode(5); };
    start(scene);
    EXPECT_FALSE(scene->isWorkLayerSlide());
    EXPECT_FALSE(scene->isSubHeaderSlide());
    EXPECT_EQ(GameLayer::shared()->getLayer(5)->getOffsetPosition().x, 0.0f);

    ProbeScene* over = ProbeScene::make("Over");
    scene->pushScene(over, false);
    ASSERT_GT(framesUntil([over] { return running() == over; }), 0);
    EXPECT_EQ(GameLayer::shared()->getLayer(5)->getOffsetPosition().x, 0.0f) << "no slide-out on the push";
}

class ClosingOwner : public PopupOwner {
public:
    void markClosed() override
    {
        closed = true;
        popupFlagWhenClosed = popup->getFlag();
    }
    PopupScene* popup = nullptr;
    bool closed = false;
    bool popupFlagWhenClosed = false;
};

TEST_F(SceneBaseTest, CloseAndPopWithAnOwnerMarksTheOwnerClosedFirst)
{
    ProbeScene* below = start(ProbeScene::make("Below"));
    PopupScene* popup = new PopupScene();
    below->pushScene(popup, false);
    ASSERT_GT(framesUntil([popup] { return running() == popup; }), 0);
    popup->setFlag(true);
    ClosingOwner owner;
    owner.popup = popup;
    closeAndPop(popup, &owner);
    EXPECT_TRUE(owner.closed);
    EXPECT_TRUE(owner.popupFlagWhenClosed) << "the owner hears of it before the popup lets go";
    EXPECT_FALSE(popup->getFlag());
    EXPECT_GT(framesUntil([below] { return running() == below; }), 4);
    closeAndPop(nullptr, nullptr);
}

std::vector<std::string> g_sceneBaseResets;

TEST_F(SceneBaseTest, FooterMenuResetsRunInOrderAndKeepTheGachaListsDuringTheTutorial)
{
    GameScene::FooterMenuResets resets;
    resets.homeState = [] { g_sceneBaseResets.push_back("home"); };
    resets.rankingBattle = [] { g_sceneBaseResets.push_back("ranking"); };
    resets.gachaLists = [] { g_sceneBaseResets.push_back("gacha"); };
    resets.colosseum = [] { g_sceneBaseResets.push_back("colosseum"); };
    resets.equipmentGrowth = [] { g_sceneBaseResets.push_back("growth"); };
    GameScene::setFooterMenuResets(resets);
    DefineMst::shared()->setObject(engine::CCString::create("9002"), "TUTORIAL_END_SWITCH_ID");
    DefineMst::shared()->onLoaded();
    SwitchMstList::shared()->setSwitch(9002, 3, 1);
    UserSwitchInfo::shared()->clearAll();
    struct Case {
        bool tutorial;
        std::vector<std::string> expected;
    } cases[] = {
        {true, {"home", "ranking", "colosseum", "growth"}},
        {false, {"home", "ranking", "gacha", "colosseum", "growth"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorial);
        UserInfo::shared()->setTutorialFinished(!c.tutorial);
        g_sceneBaseResets.clear();
        GameScene::resetAfterFooterMenu();
        EXPECT_EQ(g_sceneBaseResets, c.expected);
    }
    GameScene::setFooterMenuResets({});
    g_sceneBaseResets.clear();
    GameScene::resetModeStateForFooterMenu();
    EXPECT_TRUE(g_sceneBaseResets.empty()) << "unregistered features are skipped";
    UserInfo::shared()->setTutorialFinished(false);
    DefineMst::shared()->removeAllObjects();
    DefineMst::shared()->onLoaded();
}

TEST_F(SceneBaseTest, NamedEntriesChildValuesAndPropertyListValues)
{
    engine::CCArray* areas = engine::CCArray::create();
    const char* names[] = {"reed", "moss", "reed"};
    for (int i = 0; i < 3; ++i) {
        TouchObject* area = createTouchObject(3, 40 + i, 0, 0, 10, 10);
        area->setName(names[i]);
        areas->addObject(area);
    }
    TouchObject* firstReed = static_cast<TouchObject*>(areas->objectAtIndex(0));
    TouchObject* secondReed = static_cast<TouchObject*>(areas->objectAtIndex(2));
    removeNamedEntry(areas, "reed");
    EXPECT_EQ(areas->count(), 2u);
    EXPECT_FALSE(areas->containsObject(firstReed));
    EXPECT_TRUE(areas->containsObject(secondReed)) << "only the first of a name goes";
    EXPECT_TRUE(GameLayer::shared()->containsNode(3, secondReed));
    removeNamedEntry(areas, "fern");
    EXPECT_EQ(areas->count(), 2u);
    removeNamedEntry(nullptr, "reed");

    engine::CCArray* groups = engine::CCArray::create();
    std::vector<FilterInfo*> options;
    for (int g = 0; g < 2; ++g) {
        engine::CCArray* group = engine::CCArray::create();
        for (int i = 0; i <= g; ++i) {
            options.push_back(FilterInfo::create());
            group->addObject(options.back());
        }
        groups->addObject(group);
    }
    groups->addObject(engine::CCString::create("not a group"));
    setAllChildValues(groups, 7);
    for (FilterInfo* option : options)
        EXPECT_EQ(option->getValue(), 7);

    engine::CCDictionary* inner = engine::CCDictionary::create();
    inner->setObjectForKey(engine::CCString::create("pebble"), "stone");
    engine::CCArray* list = engine::CCArray::create();
    list->addObject(engine::CCString::create("dew"));
    list->addObject(engine::CCInteger::create(4));
    list->addObject(inner);
    engine::CCDictionary* outer = engine::CCDictionary::create();
    outer->setObjectForKey(list, "list");
    outer->setObjectForKey(engine::CCInteger::create(9), "number");
    plist_t target = plist_new_dict();
    EXPECT_TRUE(setPropertyListValue(target, "outer", outer));
    EXPECT_FALSE(setPropertyListValue(target, "number", engine::CCInteger::create(3)));
    EXPECT_FALSE(setPropertyListValue(target, "none", nullptr));
    EXPECT_EQ(plist_dict_get_size(target), 1u);
    plist_t converted = plist_dict_get_item(target, "outer");
    ASSERT_EQ(plist_get_node_type(converted), PLIST_DICT);
    EXPECT_EQ(plist_dict_get_item(converted, "number"), nullptr) << "numbers are left out";
    plist_t array = plist_dict_get_item(converted, "list");
    ASSERT_EQ(plist_get_node_type(array), PLIST_ARRAY);
    ASSERT_EQ(plist_array_get_size(array), 2u);
    char* text = nullptr;
    plist_get_string_val(plist_array_get_item(array, 0), &text);
    EXPECT_STREQ(text, "dew");
    std::free(text);
    plist_t stone = plist_dict_get_item(plist_array_get_item(array, 1), "stone");
    ASSERT_NE(stone, nullptr);
    plist_get_string_val(stone, &text);
    EXPECT_STREQ(text, "pebble");
    std::free(text);
    plist_t list2 = plist_new_array();
    EXPECT_FALSE(setPropertyListValue(list2, "outer", outer)) << "only a dictionary takes keys";
    plist_free(list2);
    plist_free(target);
}

TEST_F(SceneBaseTest, FeatureScenesKeepTheirOpeningParametersAndMenuLayers)
{
    UnitMenuScene* menu = new UnitMenuScene();
    engine::CCObject* unit = engine::CCString::create("unit");
    engine::CCObject* party = engine::CCString::create("party");
    const unsigned int unitRefs = unit->retainCount();
    menu->setMenuParams(2, 4, unit, 200, party);
    EXPECT_EQ(menu->getPartyIndex(), 2);
    EXPECT_EQ(menu->getSlotIndex(), 4);
    EXPECT_EQ(menu->getUnit(), unit);
    EXPECT_EQ(menu->getCallerSceneId(), 200);
    EXPECT_EQ(menu->getParty(), party);
    EXPECT_EQ(unit->retainCount(), unitRefs + 1);
    menu->setMenuParams(0, 0, nullptr, 0, nullptr);
    EXPECT_EQ(unit->retainCount(), unitRefs);
    // The opener's action flags: all on until set.
    EXPECT_TRUE(menu->isChangeEnabled() && menu->isEquipEnabled() && menu->isPowerUpEnabled() &&
                menu->isClassUpEnabled());
    setSceneFlags(menu, true, false, true, false);
    EXPECT_EQ(std::vector<bool>({menu->isChangeEnabled(), menu->isEquipEnabled(), menu->isPowerUpEnabled(),
                                 menu->isClassUpEnabled()}),
              std::vector<bool>({true, false, true, false}));
    setSceneFlags(nullptr, false, false, false, false);  // no menu: nothing to set

    UnitListScene* list = new UnitListScene();
    list->setListParams(3, 11, 210, 5);
    list->setListParams(6, 12, 220);
    EXPECT_EQ(list->getPurpose(), 6);
    EXPECT_EQ(list->getSecondaryValue(), 12);
    EXPECT_EQ(list->getCallerSceneId(), 220);
    EXPECT_EQ(list->getListKind(), 5) << "a kind of 0 keeps the kind";

    EXPECT_EQ(ItemTopScene::getReturnSceneId(), 100);
    ItemTopScene::setReturnSceneId(503);
    EXPECT_EQ(ItemTopScene::getReturnSceneId(), 503);
    EXPECT_EQ(GameScene::getItemReturnSceneId(), 503);
    ItemTopScene::setReturnSceneId(100);

    MapMenuCommon mapMenu;
    std::vector<GameSprite*> nodes;
    for (int layer : {40, 41, 42, 43, 44})
        nodes.push_back(opaqueNode(layer));
    clearMenuLayers(&mapMenu);  // nothing recorded yet
    EXPECT_TRUE(GameLayer::shared()->containsNode(41, nodes[1]));
    mapMenu.setMenuLayerBase(40);
    clearMenuLayers(&mapMenu);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(GameLayer::shared()->containsNode(40 + i, nodes[static_cast<unsigned>(i)]), i == 0 || i == 4)
            << 40 + i;
    clearMenuLayers(nullptr);

    SpriteButton* button = SpriteButton::create();
    StringLabelList* caption = new StringLabelList();
    MapMenuItem item(button, caption);
    for (bool enabled : {false, true}) {
        item.setEnabled(enabled);
        EXPECT_EQ(button->isEnabled(), enabled);
        EXPECT_EQ(caption->getOpacity(), enabled ? 255 : 128);
    }
}
} // namespace

TEST_F(SceneBaseTest, AFailedArchiveBindOpensTheLoadErrorNoticeOverTheRunningScene)
{
    ProbeScene* scene = start(ProbeScene::make("Binding"));
    logLines.clear();
    FileManager::shared()->bindArchive("cpk/absent/archive.cpk");
    EXPECT_FALSE(FileManager::shared()->checkCpkBind());
    NoticeScene* notice = nullptr;
    ASSERT_GT(framesUntil([&notice] { return (notice = dynamic_cast<NoticeScene*>(running())) != nullptr; }), 0);
    EXPECT_EQ(notice->getOpener(), scene);
    // The restart notice: closing it starts the game again, which fetches the file anew.
    EXPECT_EQ(std::count(logLines.begin(), logLines.end(), "Binding: notice -3992"), 1);
}
