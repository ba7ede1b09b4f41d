#include "tests/Classes/net/parser/ParserFixture.h"

#include "Classes/app/GameScene.h"
#include "Classes/net/AsyncHttpConnector.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/NetworkReachable.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/net/WrapAsyncHttpConnector.h"
#include "engine/CCFileUtils.h"
#include "extensions/network/CCNetworkSettings.h"
#include "platform/reachability/Reachability.h"

using engine::extension::CCNetworkSettings;
using namespace parsertest;

namespace {

// A screen that sends requests and does nothing else.
class SendingScene : public GameScene {
public:
    bool touchBegan(engine::CCTouch*, engine::CCEvent*) override { return false; }
    void touchMoved(engine::CCTouch*, engine::CCEvent*) override {}
    void touchEnded(engine::CCTouch*, engine::CCEvent*) override {}
    void touchCancelled(engine::CCTouch*, engine::CCEvent*) override {}
    void touchesBegan(engine::CCSet*, engine::CCEvent*) override {}
    void touchesMoved(engine::CCSet*, engine::CCEvent*) override {}
    void touchesEnded(engine::CCSet*, engine::CCEvent*) override {}
    void touchesCancelled(engine::CCSet*, engine::CCEvent*) override {}
    void onTouchHold(TouchInfo*) override {}
    void onLongPress(TouchInfo*) override {}
    bool isInputEnabled() override { return true; }
    void initialize() override {}
    void updateEvent() override {}
};

struct RecordingReceiver : AsyncHttpConnectorReceiver {
    std::vector<std::string> finished;
    std::vector<std::string> errors;
    void onFinished(const std::string& text) override { finished.push_back(text); }
    void setErrorMessage(const std::string& text) override { errors.push_back(text); }
};

class EndToEndTest : public ParserFixture {
protected:
    void SetUp() override
    {
        ParserFixture::SetUp();
        // The process-wide key holder reads "rsa/public_key.txt" of the resources when made.
        engine::CCFileUtils::sharedFileUtils()->addSearchPath(certFile("resources").c_str());
        ASSERT_TRUE(SSLUtils::shared()->hasKey());
        CCNetworkSettings::setCAFile(certFile("ca.pem"));
        game.setClock([] { return std::int64_t{1488717296}; });
        game.handle(kRequestId, [this](const server::GameRequest&) { return answer; });
        game.handle(kOtherRequestId, [](const server::GameRequest&) {
            server::GameAnswer other;
            other.tags[kProbeTagB] = {{{"fieldOne", "quiet"}}};
            return other;
        });
        // One exchange per connection, so stopping the server waits for no idle connection.
        game.host().http().set_keep_alive_max_count(1);
        ASSERT_TRUE(game.start());
        // The content scheme in clear does not take the game server with it.
        UrlSettings::setScheme("http");
        UrlSettings::setGameServerHost("127.0.0.1:" + std::to_string(game.port()));
        answer = probeAnswer();
        scene = new SendingScene();
        scene->retain();
    }
    void TearDown() override
    {
        scene->release();
        HttpConnector* connector = HttpConnector::shared();
        connector->cancelAll();
        if (connector->getCurrent()) {
            testsupport::waitUntil([connector] {
                connector->update();
                return !connector->isRunning();
            });
            connector->removeCurrent();
        }
        dispatchAll(GameResponseParser::shared());
        game.stop();
        UrlSettings::reset();
        CCNetworkSettings::setCAFile("");
        platform::Reachability::shared().reset();
        ParserFixture::TearDown();
    }

    // Frames: the connector's poll and the scheduler, until `done` holds.
    static bool frames(const std::function<bool()>& done)
    {
        return testsupport::waitUntil([&done] {
            HttpConnector::shared()->update();
            engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60);
            return done();
        });
    }
    static bool idle()
    {
        return HttpConnector::shared()->getQueueSize() == 0 && GameResponseParser::shared()->getPendingJobs() == 0;
    }

    server::GameServer game{serverKeys(), server::TlsFiles{certFile("server.pem"), certFile("server.key")},
                            certFile("answer_signing_private.pem")};
    server::GameAnswer answer;
    SendingScene* scene = nullptr;  // the scene base autoreleases its scenes
};

TEST_F(EndToEndTest, RequestsOfAScreenFillPartsOnTheMainThread)
{
    EXPECT_EQ(GameScene::getApiBaseUrl(), "https://127.0.0.1:" + std::to_string(game.port()) + "/vemraProd/app/");
    answer.tags["IVpWL6x5"] = {{{"qrVcDe48", "loopSignal"}}};
    scene->sendRequest(new TestRequest(kRequestId, false));
    EXPECT_TRUE(scene->isWaitingConnection());
    EXPECT_FALSE(scene->isBackgroundWait());
    scene->sendRequest(new TestRequest(kOtherRequestId, true));
    EXPECT_TRUE(scene->isBackgroundWait());
    ASSERT_TRUE(frames(idle));

    EXPECT_EQ(probeTexts(), (std::vector<std::string>{"bV34YIJQ 0:fieldOne=cedar", "bV34YIJQ 1:fieldOne=dune",
                                                      "wbet57nF 0:fieldOne=amber", "wbet57nF 0:fieldTwo=birch",
                                                      "succeeded TstReq01", "succeeded TstReq02",
                                                      "bV34YIJQ 0:fieldOne=quiet"}));
    const std::vector<ProbeEvent> events = probeEvents();
    for (const ProbeEvent& e : events) EXPECT_TRUE(e.mainThread) << e.text;
    EXPECT_TRUE(events.back().background);
    EXPECT_FALSE(events.front().background);
    EXPECT_EQ(UserInfo::shared()->getSignalKey(), "loopSignal");
    EXPECT_EQ(ConnectTime::shared()->getTime(), 1488717296);

    const std::vector<server::GameExchange> exchanges = game.exchanges();
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0].request.path, "/vemraProd/app/php/gme/actionSymbol/tstPath1.php");
    EXPECT_TRUE(exchanges[0].request.decrypted);
    EXPECT_EQ(exchanges[1].request.requestId, kOtherRequestId);
}

TEST_F(EndToEndTest, BadlySignedAnswerFailsTheExchangeUntilARetryGetsAGoodOne)
{
    answer.signature = server::SignatureMode::Bad;
    scene->sendRequest(new TestRequest(kRequestId, false));
    ASSERT_TRUE(frames([] { return HttpConnector::shared()->hasError(); }));
    EXPECT_TRUE(probeEvents().empty());

    answer.signature = server::SignatureMode::Good;
    HttpConnector::shared()->retry();
    ASSERT_TRUE(frames(idle));
    EXPECT_EQ(probeTexts().back(), "succeeded TstReq01");
    EXPECT_EQ(probeTexts().size(), 5u);
}

TEST_F(EndToEndTest, ServerFaultsReachTheParserAsTheirOutcomes)
{
    struct Case {
        const char* label;
        server::GameFault fault;
        bool error;
        std::vector<std::string> finished;
    };
    server::GameFault nonUtf8;
    nonUtf8.kind = server::GameFault::Kind::NonUtf8;
    server::GameFault truncated;
    truncated.kind = server::GameFault::Kind::Truncate;
    truncated.keepBytes = 0;
    server::GameFault retry;
    retry.kind = server::GameFault::Kind::RetryHeader;
    const Case cases[] = {
        {"undecodable", nonUtf8, false, {""}},
        {"empty", truncated, false, {""}},
        {"retry header", retry, true, {}},
    };
    TestRequest request(kRequestId, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        game.queueFault(c.fault);
        RecordingReceiver receiver;
        auto* connection = new AsyncHttpConnector();
        connection->start(GameScene::getApiBaseUrl() + "php/gme/actionSymbol/tstPath1.php", kRequestId, &request,
                          &receiver);
        ASSERT_TRUE(testsupport::waitUntil([connection] {
            AsyncHttpConnector::pump();
            return connection->isFinished();
        }));
        EXPECT_EQ(connection->isError(), c.error);
        EXPECT_EQ(receiver.finished, c.finished);
        connection->release();
    }
}

TEST_F(EndToEndTest, ServerUnderAnotherNameFailsTheHostCheck)
{
    // The same server reached by an address its certificate does not name.
    UrlSettings::setGameServerHost("[::ffff:127.0.0.1]:" + std::to_string(game.port()));
    scene->sendRequest(new TestRequest(kRequestId, false));
    ASSERT_TRUE(frames([] { return HttpConnector::shared()->hasError(); }));
    EXPECT_FALSE(HttpConnector::shared()->getCurrent()->getErrorMessage().empty());
    EXPECT_TRUE(game.exchanges().empty());
    EXPECT_TRUE(probeEvents().empty());
}

TEST_F(EndToEndTest, ReachabilityFollowsTheMonitor)
{
    EXPECT_TRUE(isNetworkReachable());
    platform::Reachability::shared().setPendingStatus(platform::Reachability::kNotReachable);
    platform::Reachability::shared().step();
    EXPECT_FALSE(isNetworkReachable());
    platform::Reachability::shared().setPendingStatus(platform::Reachability::kReachableViaWWAN);
    platform::Reachability::shared().step();
    EXPECT_TRUE(isNetworkReachable());
}

}  // namespace
