// The connecting screen over a scene whose request goes to a closed loopback port: the notice
// after a full second of failure, the second text from the fourth notice on, nothing for a
// failure that ends sooner, the waiting nodes on layer 82 and no touch for the scene below.

#include "tests/Classes/app/SceneStepFixture.h"

#include "Classes/app/ConnectScene.h"
#include "Classes/ui/NoticeScene.h"
#include "Classes/app/LoadingRunnerAnime.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/requests/RequestData.h"

#include <chrono>
#include <thread>

namespace {

// Nobody listens on port 1 of the loopback address: every exchange fails at once.
constexpr const char* kClosedBaseUrl = "https://127.0.0.1:1";

class ClosedPortRequest : public RequestData {
public:
    const char* getRequestId() override { return "ClosedPort"; }
    void prepareParams() override {}
    std::string buildBody() override { return "{}"; }
    const char* getEncodeKey() override { return "ClosedPort"; }
    const char* getUrlPath() override { return "/shut.php"; }
    bool getVersionInfoFlag() override { return false; }
#ifndef NDEBUG
    std::string dumpDebugHtml() override { return "shut"; }
#endif
    bool isBackground() override { return false; }
};

class ClosedPortScene : public GameScene {
public:
    void sendInitialRequest() override { startConnection(kClosedBaseUrl, "/shut.php", new ClosedPortRequest()); }
    void initialize() override { ++initializeCount; }
    void updateEvent() override {}
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override
    {
        ++touches;
        return true;
    }
    int initializeCount = 0;
    int touches = 0;
};

class ConnectSceneTest : public scenestep::SceneStepFixture<layertest::LayerScreenTest> {
protected:
    void TearDown() override
    {
        HttpConnector::shared()->cancelAll();
        SceneStepFixture<layertest::LayerScreenTest>::TearDown();
    }
    // Frames (the exchange runs on a worker) until the connecting screen sees a failure.
    ConnectScene* frameUntilFailed()
    {
        for (int i = 0; i < 2000; ++i) {
            frame();
            auto* connect = dynamic_cast<ConnectScene*>(running());
            if (connect && HttpConnector::shared()->hasError())
                return connect;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(ConnectSceneTest, FourthNoticeAfterThreeFailedRetriesUsesTheSecondText)
{
    ClosedPortScene* scene = new ClosedPortScene();
    engine::CCDirector::sharedDirector()->runWithScene(scene);
    ConnectScene* connect = frameUntilFailed();
    ASSERT_NE(connect, nullptr);
    EXPECT_EQ(connect->getParentScene(), scene);
    // The waiting nodes stand on layer 82.
    ASSERT_NE(connect->getRunnerAnime(), nullptr);
    EXPECT_TRUE(GameLayer::shared()->containsNode(82, connect->getRunnerAnime()->getSprite()));
    EXPECT_EQ(EdgeAnimeList::shared()->count(), 1u);

    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        logLines.clear();
        EXPECT_GE(framesUntil([this] { return !logLines.empty(); }), 58);
        EXPECT_EQ(notices(-3997, round < 4 ? "CONNECT_ERROR" : "CONNECT_ERROR2"), 1);
        EXPECT_TRUE(engine::CCDirector::sharedDirector()->isConnectionErrorShown());
        // The notice opens over the connecting screen; the player closes it.
        NoticeScene* notice = nullptr;
        framesUntil([&notice] { return (notice = dynamic_cast<NoticeScene*>(running())) != nullptr; });
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getOpener(), connect);
        notice->onBack();
        ASSERT_GT(framesUntil([connect] { return running() == connect; }), 0);
        if (round < 4) {
            HttpConnector::shared()->retry();
            ASSERT_EQ(frameUntilFailed(), connect);
        }
    }
    EXPECT_EQ(HttpConnector::shared()->getRetryCount(), 3);

    // A touch on the connecting screen never reaches the scene below.
    finger.tap(100, 100);
    EXPECT_EQ(scene->touches, 0);
    EXPECT_EQ(scene->initializeCount, 0);
}

TEST_F(ConnectSceneTest, FailureThatEndsBeforeASecondShowsNothingAndTheScreenCloses)
{
    ClosedPortScene* scene = new ClosedPortScene();
    engine::CCDirector::sharedDirector()->runWithScene(scene);
    ASSERT_NE(frameUntilFailed(), nullptr);
    logLines.clear();
    for (int i = 0; i < 50; ++i)
        frame();
    HttpConnector::shared()->cancelAll();
    EXPECT_GT(framesUntil([scene] { return running() == scene; }, 5), 0);
    EXPECT_EQ(notices(-3997, "CONNECT_ERROR"), 0);
    EXPECT_FALSE(engine::CCDirector::sharedDirector()->isConnectionErrorShown());
    EXPECT_EQ(scene->initializeCount, 1);
    EXPECT_EQ(EdgeAnimeList::shared()->count(), 0u) << "the runner left with the screen";
}
