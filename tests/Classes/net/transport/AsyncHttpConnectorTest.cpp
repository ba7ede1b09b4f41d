#include "Classes/net/AsyncHttpConnector.h"

#include "engine/CCAutoreleasePool.h"
#include "extensions/network/CCNetworkSettings.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

using engine::extension::CCNetworkSettings;

namespace {

std::string transportCert(const char* name)
{
    return std::string(TEST_CERT_DIR) + "/" + name;
}

struct RecordingReceiver : AsyncHttpConnectorReceiver {
    std::vector<std::string> finished;
    std::vector<std::string> errors;
    void onFinished(const std::string& text) override { finished.push_back(text); }
    void setErrorMessage(const std::string& text) override { errors.push_back(text); }
};

class AsyncHttpConnectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCNetworkSettings::setCAFile(transportCert("ca.pem"));
        AsyncHttpConnector::setTimeoutMilliseconds(15000);
        auto& http = server.server();
        http.Post("/status/503", [](const httplib::Request&, httplib::Response& res) {
            res.status = 503;
            res.set_content("busy", "text/plain");
        });
        http.Post("/status/404", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        http.Post("/retry", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Retry", "true");
            res.set_content("later", "text/plain");
        });
        // As an HTTP/2 answer delivers it: the name in lower case.
        http.Post("/retry-lower", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("retry", "true");
            res.set_content("later", "text/plain");
        });
        http.Post("/empty", [](const httplib::Request&, httplib::Response&) {});
        http.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            lastContentType = req.get_header_value("Content-Type");
            lastExpect = req.get_header_value("Expect");
            res.set_content(" \r\n\t" + req.body + "\n \n", "text/plain");
        });
        http.Post("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        ASSERT_TRUE(server.start());
    }
    void TearDown() override
    {
        CCNetworkSettings::setCAFile("");
        AsyncHttpConnector::setTimeoutMilliseconds(15000);
        AsyncHttpConnector::setAnswerLimitBytes(std::size_t{64} << 20);
    }

    // Pumps frames until the connection ended.
    static bool pumpUntilFinished(AsyncHttpConnector* connection)
    {
        return testsupport::waitUntil([connection] {
            AsyncHttpConnector::pump();
            return connection->isFinished();
        });
    }

    testsupport::LoopbackServer server{transportCert("server.pem"), transportCert("server.key")};
    std::string lastContentType = "unset";
    std::string lastExpect = "unset";
};

TEST_F(AsyncHttpConnectorTest, OutcomesByServerAnswer)
{
    struct Case {
        const char* path;
        bool error;
        bool notFound;
        std::vector<std::string> finished;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"/status/503", true, false, {}, {}},
        {"/status/404", true, true, {}, {}},
        {"/retry", true, false, {}, {""}},
        {"/retry-lower", true, false, {}, {""}},
        {"/empty", false, false, {""}, {}},
        {"/echo", false, false, {"body text"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        RecordingReceiver receiver;
        auto* connection = new AsyncHttpConnector();
        connection->startWithBody(server.url(c.path), "body text", &receiver);
        ASSERT_TRUE(pumpUntilFinished(connection));
        EXPECT_EQ(connection->isError(), c.error);
        EXPECT_EQ(connection->isNotFoundError(), c.notFound);
        EXPECT_EQ(receiver.finished, c.finished);
        EXPECT_EQ(receiver.errors, c.errors);
        // Nothing of the answer stays: a failed answer's body is never kept.
        EXPECT_EQ(connection->getData(), "");
        connection->release();
    }
    EXPECT_FALSE(AsyncHttpConnector::hasTransfers());
    // The envelope is posted as it is, without libcurl's default headers.
    EXPECT_EQ(lastContentType, "");
    EXPECT_EQ(lastExpect, "");
}

TEST_F(AsyncHttpConnectorTest, AnAnswerOverTheLimitFailsAsAConnectionError)
{
    EXPECT_EQ(AsyncHttpConnector::getAnswerLimitBytes(), std::size_t{64} << 20);
    AsyncHttpConnector::setAnswerLimitBytes(1024);
    // The echo adds 7 bytes of white space around the body.
    for (const std::size_t bodySize : {std::size_t{1017}, std::size_t{1018}, std::size_t{200000}}) {
        SCOPED_TRACE(bodySize);
        RecordingReceiver receiver;
        auto* connection = new AsyncHttpConnector();
        connection->startWithBody(server.url("/echo"), std::string(bodySize, 'w'), &receiver);
        ASSERT_TRUE(pumpUntilFinished(connection));
        if (bodySize == 1017) {
            EXPECT_FALSE(connection->isError());
            ASSERT_EQ(receiver.finished.size(), 1u);
            EXPECT_EQ(receiver.finished[0].size(), bodySize);
        } else {
            EXPECT_TRUE(connection->isError());
            EXPECT_FALSE(connection->isNotFoundError());
            EXPECT_TRUE(receiver.finished.empty());
            EXPECT_EQ(receiver.errors, std::vector<std::string>{"the answer is too large"});
        }
        connection->release();
    }
}

TEST_F(AsyncHttpConnectorTest, AServerInClearIsNeverReached)
{
    testsupport::LoopbackServer plain;
    std::atomic<int> hits{0};
    plain.server().Post("/echo", [&hits](const httplib::Request& req, httplib::Response& res) {
        ++hits;
        res.set_content(req.body, "text/plain");
    });
    ASSERT_TRUE(plain.start());
    ASSERT_EQ(plain.url("/echo").compare(0, 7, "http://"), 0);
    RecordingReceiver receiver;
    auto* connection = new AsyncHttpConnector();
    connection->startWithBody(plain.url("/echo"), "identity", &receiver);
    ASSERT_TRUE(pumpUntilFinished(connection));
    EXPECT_TRUE(connection->isError());
    EXPECT_TRUE(receiver.finished.empty());
    EXPECT_EQ(receiver.errors.size(), 1u);
    EXPECT_EQ(hits.load(), 0);
    connection->release();
}

TEST_F(AsyncHttpConnectorTest, TimeOutFailsWithATextAndHandsNothingOn)
{
    AsyncHttpConnector::setTimeoutMilliseconds(300);
    RecordingReceiver receiver;
    auto* connection = new AsyncHttpConnector();
    connection->startWithBody(server.url("/slow"), "x", &receiver);
    ASSERT_TRUE(pumpUntilFinished(connection));
    EXPECT_TRUE(connection->isError());
    EXPECT_TRUE(receiver.finished.empty());
    ASSERT_EQ(receiver.errors.size(), 1u);
    EXPECT_FALSE(receiver.errors[0].empty());
    connection->release();
}

TEST_F(AsyncHttpConnectorTest, ServerOfAnUnknownCAFails)
{
    CCNetworkSettings::setCAFile("");
    RecordingReceiver receiver;
    auto* connection = new AsyncHttpConnector();
    connection->startWithBody(server.url("/echo"), "x", &receiver);
    ASSERT_TRUE(pumpUntilFinished(connection));
    EXPECT_TRUE(connection->isError());
    EXPECT_TRUE(receiver.finished.empty());
    EXPECT_EQ(receiver.errors.size(), 1u);
    connection->release();
}

TEST_F(AsyncHttpConnectorTest, ReleasingCancelsTheTransfer)
{
    RecordingReceiver receiver;
    auto* connection = new AsyncHttpConnector();
    connection->startWithBody(server.url("/slow"), "x", &receiver);
    AsyncHttpConnector::pump();
    EXPECT_TRUE(AsyncHttpConnector::hasTransfers());
    connection->release();
    EXPECT_FALSE(AsyncHttpConnector::hasTransfers());
    AsyncHttpConnector::pump();
    EXPECT_TRUE(receiver.finished.empty());
    EXPECT_TRUE(receiver.errors.empty());
}

}  // namespace
