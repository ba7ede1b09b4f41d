#include "extensions/network/CCHttpClient.h"
#include "extensions/network/CCHttpRequest.h"
#include "extensions/network/CCHttpResponse.h"
#include "extensions/network/CCNetworkSettings.h"

#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;
using testsupport::LoopbackServer;
using testsupport::waitUntil;

namespace {

struct Answer {
    std::string tag;
    int code;
    bool succeed;
    std::string body;
    std::string header;
    std::string error;
    int frame;
};

class Receiver : public CCObject {
public:
    explicit Receiver(const int* frame, bool* destroyed = nullptr) : frame(frame), destroyed(destroyed) {}
    ~Receiver() override
    {
        if (destroyed)
            *destroyed = true;
    }
    void onResponse(CCHttpClient*, CCHttpResponse* r)
    {
        answers.push_back({r->getHttpRequest()->getTag(), r->getResponseCode(), r->isSucceed(),
                           std::string(r->getResponseData()->begin(), r->getResponseData()->end()),
                           std::string(r->getResponseHeader()->begin(), r->getResponseHeader()->end()),
                           r->getErrorBuffer(), *frame});
    }
    std::vector<Answer> answers;
    const int* frame;
    bool* destroyed;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& s = server.server();
        s.Get("/empty", [this](const httplib::Request&, httplib::Response& res) {
            ++served;
            res.status = 200;
        });
        s.Get("/text", [this](const httplib::Request& req, httplib::Response& res) {
            ++served;
            res.set_content("text:" + req.get_param_value("n"), "text/plain");
        });
        s.Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
            ++served;
            res.status = 404;
            res.set_header("X-Reason", "absent");
            res.set_content("gone", "text/plain");
        });
        s.Get("/created", [](const httplib::Request&, httplib::Response& res) { res.status = 201; });
        s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text?n=moved"); });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content("late", "text/plain");
        });
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            ++served;
            res.set_content(req.method + "|" + req.get_header_value("X-Probe") + "|" + req.body, "text/plain");
        };
        s.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(hangMutex);
            hanging = true;
            // Answers when the test lets go, or gives up after a while so no run can hang.
            const bool released = hangRelease.wait_for(lock, std::chrono::seconds(20), [this] { return letGo; });
            hangTimedOut = !released;
            res.set_content("late", "text/plain");
        });
        s.Get("/header", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Long", std::string(300, 'h'));
            res.set_content("ok", "text/plain");
        });
        s.Post("/echo", echo);
        s.Put("/echo", echo);
        s.Delete("/echo", echo);
        ASSERT_TRUE(server.start());

        client = CCHttpClient::getInstance();
        scheduler = CCDirector::sharedDirector()->getScheduler();
        receiver = new Receiver(&frameNo);
    }

    void TearDown() override
    {
        CCHttpClient::destroyInstance();
        receiver->release();
        CCNetworkSettings::setCAFile("");
    }

    void frame()
    {
        ++frameNo;
        scheduler->update(1.0f / 60.0f);
    }

    // Sends a request answered to the receiver; the test keeps no reference.
    void send(HttpRequestType type, const std::string& url, const std::string& tag, const std::string& body = "",
              const std::vector<std::string>& headers = {})
    {
        auto* r = new CCHttpRequest();
        r->setRequestType(type);
        r->setUrl(url.c_str());
        r->setTag(tag.c_str());
        r->setRequestData(body.data(), body.size());
        r->setHeaders(headers);
        r->setResponseCallback(receiver, httpresponse_selector(Receiver::onResponse));
        client->send(r);
        r->release();
    }

    // Steps frames until `count` answers have arrived.
    void answer(std::size_t count)
    {
        ASSERT_TRUE(waitUntil([&] {
            if (client->getQueuedResponseCount() > 0)
                frame();
            return receiver->answers.size() >= count;
        }));
    }

    void letTheHangGo()
    {
        {
            std::lock_guard<std::mutex> lock(hangMutex);
            letGo = true;
        }
        hangRelease.notify_all();
    }

    std::mutex hangMutex;
    std::condition_variable hangRelease;
    bool hanging = false, letGo = false, hangTimedOut = false;
    LoopbackServer server;  // after what its handlers use: stopped first
    std::atomic<int> served{0};
    CCHttpClient* client = nullptr;
    CCScheduler* scheduler = nullptr;
    Receiver* receiver = nullptr;
    int frameNo = 0;
};

TEST_F(HttpClientTest, RequestsOfOneFrameAreAnsweredInOrderInSuccessiveFramesThenDispatchPauses)
{
    EXPECT_TRUE(scheduler->isTargetPaused(client));
    send(kHttpGet, server.url("/text?n=1"), "first");
    send(kHttpGet, server.url("/text?n=2"), "second");
    ASSERT_TRUE(waitUntil([&] { return client->getQueuedResponseCount() == 2; }));
    EXPECT_TRUE(receiver->answers.empty());  // nothing reaches the caller outside a frame

    // The scheduler's timer starts on its first tick; from then on one answer per frame.
    for (int i = 0; i < 2 && receiver->answers.empty(); ++i)
        frame();
    ASSERT_EQ(receiver->answers.size(), 1u);
    frame();
    ASSERT_EQ(receiver->answers.size(), 2u);
    EXPECT_EQ(receiver->answers[0].tag, "first");
    EXPECT_EQ(receiver->answers[0].body, "text:1");
    EXPECT_EQ(receiver->answers[1].tag, "second");
    EXPECT_EQ(receiver->answers[1].frame, receiver->answers[0].frame + 1);
    EXPECT_TRUE(scheduler->isTargetPaused(client));

    // The next request wakes the dispatch again.
    send(kHttpGet, server.url("/text?n=3"), "third");
    EXPECT_FALSE(scheduler->isTargetPaused(client));
    answer(3);
    EXPECT_EQ(receiver->answers[2].body, "text:3");
    EXPECT_TRUE(scheduler->isTargetPaused(client));
}

TEST_F(HttpClientTest, OutcomesByStatusAndTransport)
{
    const std::string unreachable = "http://127.0.0.1:" + std::to_string(testsupport::unusedLoopbackPort()) + "/x";
    struct Case {
        HttpRequestType type;
        std::string url;
        int code;
        bool succeed;
        std::string body;
    };
    const Case cases[] = {
        {kHttpGet, server.url("/empty"), 200, true, ""},
        {kHttpGet, server.url("/missing"), 404, false, "gone"},
        {kHttpGet, server.url("/created"), 201, false, ""},
        // Redirects may lead to https only.
        {kHttpGet, server.url("/redirect"), -1, false, ""},
        {kHttpDelete, server.url("/echo"), 200, true, "DELETE||"},
        {kHttpGet, unreachable, -1, false, ""},
        {kHttpUnknown, server.url("/empty"), -1, true, ""},
    };
    for (const Case& c : cases)
        send(c.type, c.url, c.url);
    answer(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Answer& a = receiver->answers[i];
        SCOPED_TRACE(c.url);
        EXPECT_EQ(a.tag, c.url);
        EXPECT_EQ(a.code, c.code);
        EXPECT_EQ(a.succeed, c.succeed);
        EXPECT_EQ(a.body, c.body);
    }
    EXPECT_NE(receiver->answers[1].header.find("X-Reason: absent"), std::string::npos);
    EXPECT_NE(receiver->answers[1].header.find("404"), std::string::npos);
    EXPECT_FALSE(receiver->answers[5].error.empty());
    // Counted pages: the empty one, the missing one and the DELETE; the redirect's target was
    // not fetched and the unknown type made no transfer.
    EXPECT_EQ(served.load(), 3);
}

TEST_F(HttpClientTest, PostAndPutSendTheirBodiesAndHeaders)
{
    const std::string binary("a\0b", 3);
    send(kHttpPost, server.url("/echo"), "post", binary, {"X-Probe: one"});
    send(kHttpPut, server.url("/echo"), "put", "payload", {"X-Probe: two", "X-Other: x"});
    send(kHttpPost, server.url("/echo"), "empty");
    answer(3);
    EXPECT_EQ(receiver->answers[0].body, "POST|one|" + binary);
    EXPECT_EQ(receiver->answers[1].body, "PUT|two|payload");
    EXPECT_EQ(receiver->answers[2].body, "POST||");
    for (const Answer& a : receiver->answers)
        EXPECT_TRUE(a.succeed) << a.tag;
}

TEST_F(HttpClientTest, TheRequestKeepsItsTargetAlive)
{
    bool destroyed = false;
    auto* owner = new Receiver(&frameNo, &destroyed);
    auto* r = new CCHttpRequest();
    r->setRequestType(kHttpGet);
    r->setUrl(server.url("/text?n=kept").c_str());
    r->setResponseCallback(owner, httpresponse_selector(Receiver::onResponse));
    client->send(r);
    r->release();
    owner->retain();  // the test's look at the answers outlives its owner's reference
    owner->release();
    owner->release();  // the owner lets go; the request still holds it
    ASSERT_FALSE(destroyed);
    ASSERT_TRUE(waitUntil([&] {
        frame();
        return destroyed || !owner->answers.empty();
    }));
    // The answer came, then the request (and with it the target) went.
    EXPECT_TRUE(destroyed);
}

TEST_F(HttpClientTest, NullRequestChangesNothingAndDestroyDropsUnansweredRequests)
{
    client->send(nullptr);
    frame();
    EXPECT_TRUE(scheduler->isTargetPaused(client));

    bool destroyed = false;
    auto* owner = new Receiver(&frameNo, &destroyed);
    auto* r = new CCHttpRequest();
    r->setRequestType(kHttpGet);
    r->setUrl(server.url("/slow").c_str());
    r->setResponseCallback(owner, httpresponse_selector(Receiver::onResponse));
    client->send(r);
    client->send(r);  // queued behind the slow one
    r->release();
    owner->release();
    CCHttpClient::destroyInstance();  // abandons the transfer under way
    EXPECT_TRUE(destroyed);
    CCHttpClient::destroyInstance();  // harmless without a client
    client = CCHttpClient::getInstance();
    EXPECT_TRUE(scheduler->isTargetPaused(client));
}

TEST_F(HttpClientTest, AnswersOverTheirLimitsAndForeignSchemesFail)
{
    client->setMaxResponseDataSize(5);
    send(kHttpGet, server.url("/text?n=1"), "small");       // "text:1" is six bytes
    send(kHttpGet, server.url("/header"), "long header");   // its body fits
    client->setMaxResponseDataSize(64);
    client->setMaxResponseHeaderSize(200);
    send(kHttpGet, server.url("/header"), "long header");
    send(kHttpGet, server.url("/text?n=1"), "fits");
    send(kHttpGet, "file:///etc/hostname", "file");
    send(kHttpGet, "ftp://127.0.0.1:" + std::to_string(server.port()) + "/x", "ftp");
    answer(6);
    const struct {
        bool succeed;
        std::string body;
    } expected[] = {{false, ""}, {true, "ok"}, {false, ""}, {true, "text:1"}, {false, ""}, {false, ""}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Answer& a = receiver->answers[i];
        SCOPED_TRACE(a.tag + " " + std::to_string(i));
        EXPECT_EQ(a.succeed, expected[i].succeed);
        EXPECT_EQ(a.body, expected[i].body);
        if (!a.succeed) {
            EXPECT_EQ(a.code, -1);
            EXPECT_TRUE(a.header.empty());
            EXPECT_FALSE(a.error.empty());
        }
    }
}

TEST_F(HttpClientTest, DestroyAbandonsATransferTheServerHoldsOpen)
{
    client->setTimeoutForRead(3600);
    send(kHttpGet, server.url("/hang"), "held");
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard<std::mutex> lock(hangMutex);
        return hanging;
    }));
    CCHttpClient::destroyInstance();
    letTheHangGo();
    server.stop();
    // The client was gone before the server had answered or given up.
    EXPECT_FALSE(hangTimedOut);
    EXPECT_TRUE(receiver->answers.empty());
}

class HttpsClientTest : public HttpClientTest {
protected:
    static std::string cert(const char* name) { return std::string(TEST_CERT_DIR) + "/" + name; }
};

TEST_F(HttpsClientTest, OnlyCertificatesOfATrustedAuthorityAreAccepted)
{
    LoopbackServer signedServer(cert("server.pem"), cert("server.key"));
    LoopbackServer selfSigned(cert("selfsigned.pem"), cert("selfsigned.key"));
    for (LoopbackServer* s : {&signedServer, &selfSigned}) {
        s->server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secure", "text/plain");
        });
        s->server().Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        ASSERT_TRUE(s->start());
    }
    // The system store alone knows neither.
    send(kHttpGet, signedServer.url("/hello"), "untrusted");
    answer(1);
    CCNetworkSettings::setCAFile(cert("ca.pem"));
    send(kHttpGet, signedServer.url("/hello"), "trusted");
    send(kHttpGet, selfSigned.url("/hello"), "self-signed");
    answer(3);

    EXPECT_FALSE(receiver->answers[0].succeed);
    EXPECT_EQ(receiver->answers[0].code, -1);
    EXPECT_TRUE(receiver->answers[1].succeed);
    EXPECT_EQ(receiver->answers[1].body, "secure");
    EXPECT_FALSE(receiver->answers[2].succeed);
    EXPECT_EQ(receiver->answers[2].code, -1);
    EXPECT_FALSE(receiver->answers[2].error.empty());

    // A redirect that stays on https is followed.
    send(kHttpGet, signedServer.url("/moved"), "moved");
    answer(4);
    EXPECT_TRUE(receiver->answers[3].succeed);
    EXPECT_EQ(receiver->answers[3].body, "secure");
}

}  // namespace
