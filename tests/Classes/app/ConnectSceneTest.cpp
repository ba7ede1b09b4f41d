// The connecting screen over a scene whose request goes to a closed loopback port: the notice
// after a full second of failure, the second text from the fourth notice on, nothing for a
// failure that ends sooner, the waiting nodes on layer 82 and no touch for the scene below.
// Over the local game server: closing the notice tries the failed exchange again.

#include "tests/Classes/app/SceneStepFixture.h"

#include "Classes/app/ConnectScene.h"
#include "Classes/ui/NoticeScene.h"
#include "Classes/app/EdgeAnimeList.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/ResponseParserInterface.h"
#include "Classes/net/requests/RequestData.h"
#include "extensions/network/CCNetworkSettings.h"
#include "server/GameServer.h"
#include "server/ServerCipher.h"
#include "tests/support/LoopbackServer.h"

#include <chrono>
#include <thread>

namespace {

// Nobody listens on port 1 of the loopback address: every exchange fails at once.
constexpr const char* kClosedBaseUrl = "https://127.0.0.1:1";

// A foreground request of an id with a ready body.
class StubRequest : public RequestData {
public:
    StubRequest(std::string id, std::string body) : m_id(std::move(id)), m_body(std::move(body)) {}
    const char* getRequestId() override { return m_id.c_str(); }
    void prepareParams() override {}
    std::string buildBody() override { return m_body; }
    const char* getEncodeKey() override { return m_id.c_str(); }
    const char* getUrlPath() override { return "/stub.php"; }
    bool getVersionInfoFlag() override { return false; }
#ifndef NDEBUG
    std::string dumpDebugHtml() override { return m_id; }
#endif
    bool isBackground() override { return false; }

private:
    std::string m_id;
    std::string m_body;
};

class ClosedPortScene : public GameScene {
public:
    void sendInitialRequest() override
    {
        startConnection(kClosedBaseUrl, "/stub.php", new StubRequest("ClosedPort", "{}"));
    }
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

// A request the local game server routes: its envelope carries the request id and a payload
// enciphered under the id's key.
constexpr const char* kServedRequestId = "SrvReq01";
constexpr const char* kServedRequestKey = "srvKey01";

StubRequest* newServedRequest()
{
    std::string cipher;
    server::serverEncryptText("{}", kServedRequestKey, cipher);
    return new StubRequest(kServedRequestId, std::string("{\"TEAYk6R1\":{\"ytHoz4E2\":\"1\",\"z5hB3P01\":\"") +
                                                 kServedRequestId + "\"},\"t7n6cVWf\":{\"qrVcDe48\":\"" + cipher +
                                                 "\"}}");
}

// Takes every answer: the test is about the transport's failure and its retry, not the parts.
class AcceptingParser : public ResponseParserInterface {
public:
    bool parseResponse(const std::string&, RequestData*) override
    {
        ++answers;
        return true;
    }
    void parseResponseAsync(const std::string&, RequestData*) override { ++answers; }
    int answers = 0;
};

class ServedScene : public GameScene {
public:
    ServedScene(std::string base, AcceptingParser* parser) : m_base(std::move(base)), m_parser(parser) {}
    void sendInitialRequest() override
    {
        m_connecting = true;
        m_connector->enqueue(m_base, "/stub.php", newServedRequest(), m_parser);
    }
    void initialize() override { ++initializeCount; }
    void updateEvent() override {}
    int initializeCount = 0;

private:
    std::string m_base;
    AcceptingParser* m_parser;
};

class ConnectSceneTest : public scenestep::SceneStepFixture<layertest::LayerScreenTest> {
protected:
    void TearDown() override
    {
        HttpConnector::shared()->cancelAll();
        engine::extension::CCNetworkSettings::setCAFile("");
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
    EXPECT_EQ(connect->getRunnerAnime()->getLayerIndex(), 82);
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
        // Closing it tries the exchange again, which fails again.
        notice->onBack();
        ASSERT_GT(framesUntil([connect] { return running() == connect; }), 0);
        EXPECT_EQ(HttpConnector::shared()->getRetryCount(), round);
        ASSERT_EQ(frameUntilFailed(), connect);
    }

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
    EXPECT_EQ(noticesLogged(-3997), 0);
    EXPECT_FALSE(engine::CCDirector::sharedDirector()->isConnectionErrorShown());
    EXPECT_EQ(scene->initializeCount, 1);
    EXPECT_EQ(EdgeAnimeList::shared()->count(), 0u) << "the runner left with the screen";
}

TEST_F(ConnectSceneTest, ClosingTheNoticeRetriesAndTheScreenClosesWhenTheRetryIsAnswered)
{
    server::ServerKeys keys;
    keys.set("request", kServedRequestId, kServedRequestKey);
    // The game server is reached over https only: a loopback one through the test CA.
    const std::string certs = std::string(TEST_CERT_DIR) + "/";
    server::GameServer game{keys, server::TlsFiles{certs + "server.pem", certs + "server.key"}, ""};
    engine::extension::CCNetworkSettings::setCAFile(certs + "ca.pem");
    game.handle(kServedRequestId, [](const server::GameRequest&) { return server::GameAnswer{}; });
    game.host().http().set_keep_alive_max_count(1);
    game.queueFault(server::GameFault{server::GameFault::Kind::Status, 500});
    ASSERT_TRUE(game.start());
    AcceptingParser parser;
    ServedScene* scene = new ServedScene("https://127.0.0.1:" + std::to_string(game.port()) + "/", &parser);
    engine::CCDirector::sharedDirector()->runWithScene(scene);
    ConnectScene* connect = frameUntilFailed();
    ASSERT_NE(connect, nullptr);

    logLines.clear();
    NoticeScene* notice = nullptr;
    ASSERT_GT(framesUntil([&notice] { return (notice = dynamic_cast<NoticeScene*>(running())) != nullptr; }), 0);
    EXPECT_EQ(notice->getPopupId(), -3997);
    notice->onBack();
    // The retry reaches the server and is answered; the connecting screen closes and the scene
    // below completes its entry. No second notice.
    const bool entered = testsupport::waitUntil([this, scene] {
        frame();
        return running() == scene && scene->initializeCount == 1;
    });
    EXPECT_TRUE(entered);
    EXPECT_EQ(noticesLogged(-3997), 1);
    EXPECT_EQ(HttpConnector::shared()->getRetryCount(), 1);
    EXPECT_EQ(parser.answers, 1);
    const std::vector<server::GameExchange> exchanges = game.exchanges();
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0].status, 500);
    EXPECT_EQ(exchanges[1].status, 200);
    EXPECT_EQ(exchanges[1].request.requestId, kServedRequestId);
    game.stop();
}
