#include "Classes/net/HttpConnector.h"

#include "Classes/data/text/MessageState.h"
#include "Classes/net/AsyncHttpConnector.h"
#include "Classes/net/ResponseParserInterface.h"
#include "Classes/net/WrapAsyncHttpConnector.h"
#include "Classes/net/requests/RequestData.h"
#include "extensions/network/CCNetworkSettings.h"
#include "platform/reachability/Reachability.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

using engine::extension::CCNetworkSettings;

namespace {

std::vector<std::string>& connectorEvents()
{
    static std::vector<std::string> s_events;
    return s_events;
}

class ScriptedRequest : public RequestData {
public:
    ScriptedRequest(std::string name, std::string path, bool background)
        : m_name(std::move(name)), m_path(std::move(path)), m_background(background)
    {
    }
    const char* getRequestId() override { return m_name.c_str(); }
    void prepareParams() override { ++prepared; }
    std::string buildBody() override { return "body-" + m_name + "-" + std::to_string(prepared); }
    const char* getEncodeKey() override { return "plain"; }
    const char* getUrlPath() override { return m_path.c_str(); }
    bool getVersionInfoFlag() override { return false; }
#ifndef NDEBUG
    std::string dumpDebugHtml() override { return m_name; }
#endif
    bool isBackground() override { return m_background; }
    void onSucceeded() override { connectorEvents().push_back("ok " + m_name); }

    int prepared = 0;

private:
    std::string m_name;
    std::string m_path;
    bool m_background;
};

struct RecordingParser : ResponseParserInterface {
    bool accept = true;
    bool parseResponse(const std::string& text, RequestData*) override
    {
        connectorEvents().push_back("parse " + text);
        return accept;
    }
    void parseResponseAsync(const std::string& text, RequestData*) override
    {
        connectorEvents().push_back("async " + text);
    }
};

std::string connectorCert(const char* name)
{
    return std::string(TEST_CERT_DIR) + "/" + name;
}

class HttpConnectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        connectorEvents().clear();
        CCNetworkSettings::setCAFile(connectorCert("ca.pem"));
        MessageState::shared()->clear();
        // One exchange per connection, so stopping the server waits for no idle connection.
        server.server().set_keep_alive_max_count(1);
        // Every exchange is logged with its path and body; "fail" answers 503 while failing holds.
        server.server().Post(R"(/vemraProd/app/php/gme/actionSymbol/(\w+)\.php)",
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 const int now = ++inFlight;
                                 maxInFlight = std::max(maxInFlight.load(), now);
                                 std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                 const std::string name = req.matches[1];
                                 {
                                     std::lock_guard<std::mutex> lock(mutex);
                                     posts.push_back(req.path + " " + req.body);
                                 }
                                 if (name == "missing")
                                     res.status = 404;
                                 else if (name == "fail" && failing)
                                     res.status = 503;
                                 else
                                     res.set_content("answer " + req.body, "text/plain");
                                 --inFlight;
                             });
        ASSERT_TRUE(server.start());
        baseUrl = server.url("/vemraProd/app/");
    }
    void TearDown() override
    {
        connector()->cancelAll();
        if (connector()->getCurrent()) {
            testsupport::waitUntil([this] {
                connector()->update();
                return !connector()->isRunning();
            });
            connector()->removeCurrent();
        }
        CCNetworkSettings::setCAFile("");
        platform::Reachability::shared().reset();
        MessageState::shared()->clear();
    }

    static HttpConnector* connector() { return HttpConnector::shared(); }

    void send(const std::string& name, bool background = false)
    {
        auto* request = new ScriptedRequest(name, "/actionSymbol/" + name + ".php", background);
        connector()->enqueue(baseUrl, request->getUrlPath(), request, &parser);
    }

    // Polls frames until `done` holds.
    bool pollUntil(const std::function<bool()>& done)
    {
        return testsupport::waitUntil([&] {
            connector()->update();
            return done();
        });
    }

    std::vector<std::string> postedPaths()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return posts;
    }

    testsupport::LoopbackServer server{connectorCert("server.pem"), connectorCert("server.key")};
    std::string baseUrl;
    RecordingParser parser;
    std::mutex mutex;
    std::vector<std::string> posts;
    std::atomic<int> inFlight{0};
    std::atomic<int> maxInFlight{0};
    std::atomic<bool> failing{true};
};

TEST_F(HttpConnectorTest, ExchangesRunOneAtATimeInOrder)
{
    send("alpha");
    send("bravo");
    send("delta", true);
    EXPECT_TRUE(connector()->isRunning());
    ASSERT_TRUE(pollUntil([] { return connector()->getQueueSize() == 0; }));
    EXPECT_EQ(maxInFlight.load(), 1);
    EXPECT_EQ(connectorEvents(), (std::vector<std::string>{"parse answer body-alpha-1", "ok alpha",
                                                           "parse answer body-bravo-1", "ok bravo",
                                                           "async answer body-delta-1", "ok delta"}));
}

TEST_F(HttpConnectorTest, FailedForegroundBlocksTheQueueUntilARetrySucceeds)
{
    send("fail");
    send("alpha");
    ASSERT_TRUE(pollUntil([] { return connector()->hasError(); }));
    for (int frame = 0; frame < 5; ++frame)
        connector()->update();
    EXPECT_TRUE(connector()->hasError());
    EXPECT_EQ(postedPaths().size(), 1u);
    EXPECT_FALSE(connector()->isAllFinished());

    connector()->retry();  // still failing
    EXPECT_EQ(connector()->getRetryCount(), 1);
    ASSERT_TRUE(pollUntil([] { return connector()->hasError(); }));
    failing = false;
    connector()->retry();
    ASSERT_TRUE(pollUntil([] { return connector()->getQueueSize() == 0; }));
    // The groups are prepared once per exchange; each attempt builds its body from them.
    EXPECT_EQ(postedPaths(), (std::vector<std::string>{
                                 "/vemraProd/app/php/gme/actionSymbol/fail.php body-fail-1",
                                 "/vemraProd/app/php/gme/actionSymbol/fail.php body-fail-1",
                                 "/vemraProd/app/php/gme/actionSymbol/fail.php body-fail-1",
                                 "/vemraProd/app/php/gme/actionSymbol/alpha.php body-alpha-1",
                             }));
    EXPECT_EQ(connectorEvents(), (std::vector<std::string>{"parse answer body-fail-1", "ok fail",
                                                           "parse answer body-alpha-1", "ok alpha"}));
}

TEST_F(HttpConnectorTest, RetryIsRefusedWhileTheNetworkIsUnreachable)
{
    send("fail");
    ASSERT_TRUE(pollUntil([] { return connector()->hasError(); }));
    platform::Reachability::shared().setPendingStatus(platform::Reachability::kNotReachable);
    platform::Reachability::shared().step();
    connector()->retry();
    EXPECT_TRUE(connector()->hasError());
    EXPECT_EQ(connector()->getRetryCount(), 0);
}

TEST_F(HttpConnectorTest, FailedBackgroundIsDroppedAndTheNextStartsInThatPoll)
{
    send("fail", true);
    send("alpha");
    ASSERT_TRUE(testsupport::waitUntil([] {
        AsyncHttpConnector::pump();
        return connector()->hasError();
    }));
    connector()->update();
    ASSERT_NE(connector()->getCurrent(), nullptr);
    EXPECT_STREQ(connector()->getCurrent()->getRequest()->getRequestId(), "alpha");
    EXPECT_TRUE(connector()->isRunning());
    ASSERT_TRUE(pollUntil([] { return connector()->getQueueSize() == 0; }));
    EXPECT_EQ(connectorEvents(), (std::vector<std::string>{"parse answer body-alpha-1", "ok alpha"}));
}

TEST_F(HttpConnectorTest, NotFoundRetriesTheSameBodyOnTheFallBackPath)
{
    send("missing");
    ASSERT_TRUE(pollUntil([] { return connector()->hasError(); }));
    connector()->retry();
    ASSERT_TRUE(pollUntil([] { return connector()->getQueueSize() == 0; }));
    EXPECT_EQ(postedPaths(), (std::vector<std::string>{
                                 "/vemraProd/app/php/gme/actionSymbol/missing.php body-missing-1",
                                 "/vemraProd/app/php/gme/actionSymbol/action.php body-missing-1",
                             }));
}

TEST_F(HttpConnectorTest, RejectedAnswerFailsTheExchange)
{
    parser.accept = false;
    send("alpha");
    ASSERT_TRUE(pollUntil([] { return connector()->hasError(); }));
    EXPECT_EQ(connectorEvents(), (std::vector<std::string>{"parse answer body-alpha-1"}));
}

TEST_F(HttpConnectorTest, PendingMessageIsClearedOnlyWhenAnExchangeStarts)
{
    send("alpha");
    MessageState::shared()->setMessageKey("NOTICE_KEY");
    send("bravo");  // queued behind a running exchange: the message stays
    EXPECT_TRUE(MessageState::shared()->hasMessage());
    // A finished exchange with a waiting message (not of the holding kind) reports no success.
    MessageState::shared()->setKind(1);
    ASSERT_TRUE(pollUntil([] { return connector()->getCurrent() &&
                                      std::string(connector()->getCurrent()->getRequest()->getRequestId()) == "bravo"; }));
    EXPECT_FALSE(MessageState::shared()->hasMessage());
    ASSERT_TRUE(pollUntil([] { return connector()->getQueueSize() == 0; }));
    EXPECT_EQ(connectorEvents(), (std::vector<std::string>{"parse answer body-alpha-1",
                                                           "parse answer body-bravo-1", "ok bravo"}));
}

TEST_F(HttpConnectorTest, MessageOfTheHoldingKindHoldsTheExchange)
{
    send("alpha");
    send("bravo");
    MessageState::shared()->setMessageKey("NOTICE_KEY");
    MessageState::shared()->setKind(6);
    ASSERT_TRUE(pollUntil([] { return connector()->getCurrent()->isHeld(); }));
    connector()->update();
    EXPECT_EQ(connector()->getQueueSize(), 2u);
    EXPECT_STREQ(connector()->getCurrent()->getRequest()->getRequestId(), "alpha");
    connector()->getCurrent()->setHeld(false);
    MessageState::shared()->clear();
    MessageState::shared()->setKind(0);
    ASSERT_TRUE(pollUntil([] { return connector()->getQueueSize() == 0; }));
}

}  // namespace
