#include "server/GameServer.h"
#include "ServerTestSupport.h"

#include "Classes/net/TextCipher.h"

#include <gtest/gtest.h>

#include <picojson.h>

#include <chrono>

namespace {

using servertest::envelope;
using servertest::kRequestId;
using servertest::kRequestKey;

picojson::object parseObject(const std::string& text)
{
    picojson::value value;
    EXPECT_EQ(picojson::parse(value, text), "") << text;
    return value.is<picojson::object>() ? value.get<picojson::object>() : picojson::object{};
}

std::string field(const picojson::object& top, const char* tag, const char* key)
{
    const auto it = top.find(tag);
    if (it == top.end() || !it->second.get(key).is<std::string>()) return "<none>";
    return it->second.get(key).get<std::string>();
}

}  // namespace

class GameServerTest : public ::testing::Test {
protected:
    GameServerTest() : game(servertest::testKeys(), servertest::tlsFiles(), servertest::signingKey())
    {
        game.setClock([] { return std::int64_t{1488717296}; });
        game.handle(kRequestId, [this](const server::GameRequest& request) {
            seen = request;
            server::GameAnswer answer = next;
            answer.tags["Ab12Cd34"] = {{{"x1y2z3w4", "7"}, {"k9k9k9k9", "seven"}}};
            return answer;
        });
    }
    void SetUp() override
    {
        ASSERT_TRUE(game.signerLoaded());
        ASSERT_TRUE(game.start());
    }
    httplib::Result post(const std::string& path, const std::string& body)
    {
        auto c = servertest::client(game.port());
        c->set_read_timeout(5, 0);
        return c->Post(path.c_str(), body, "application/x-www-form-urlencoded");
    }
    httplib::Result postOwn(const std::string& path = "/actionSymbol/Qw3rTy12.php")
    {
        return post(path, envelope(kRequestId, kRequestKey, R"({"FcSk8kL4":[{"9Tbns0eI":"42"}]})"));
    }

    server::GameServer game;
    server::GameRequest seen;
    server::GameAnswer next;
};

TEST_F(GameServerTest, AnswersTheRequestIdWithASignedEncryptedEnvelope)
{
    auto res = postOwn();
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const auto top = parseObject(res->body);
    std::vector<std::string> tags;
    for (const auto& entry : top) tags.push_back(entry.first);
    EXPECT_EQ(tags, (std::vector<std::string>{"QFUPjOcL", "TEAYk6R1", "t7n6cVWf"}));
    EXPECT_EQ(field(top, "TEAYk6R1", "dNrSy63V"), "1488717296");
    EXPECT_EQ(field(top, "TEAYk6R1", "xFQj8of5"), "2017-03-05 12:34:56");

    const std::string cipher = field(top, "t7n6cVWf", "qrVcDe48");
    std::string plain;
    ASSERT_TRUE(decryptBase64Aes256(cipher.c_str(), kRequestKey, plain));
    EXPECT_EQ(plain, R"({"Ab12Cd34":[{"k9k9k9k9":"seven","x1y2z3w4":"7"}]})");
    EXPECT_TRUE(servertest::verifySignature(cipher, field(top, "QFUPjOcL", "qrVcDe48")));
    EXPECT_FALSE(servertest::verifySignature(cipher + "A", field(top, "QFUPjOcL", "qrVcDe48")));

    EXPECT_EQ(seen.requestId, kRequestId);
    EXPECT_EQ(seen.serial, "1207");
    ASSERT_TRUE(seen.decrypted);
    EXPECT_EQ(seen.payload.get("FcSk8kL4").get(0).get("9Tbns0eI").to_str(), "42");

    const auto exchanges = game.exchanges();
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0].request.path, "/actionSymbol/Qw3rTy12.php");
    EXPECT_EQ(exchanges[0].status, 200);
    EXPECT_EQ(exchanges[0].answer, res->body);
}

TEST_F(GameServerTest, RoutesByTheRequestIdAloneAndRefusesWhatItCannotRead)
{
    std::string other;
    game.handle("TstReq02", [&other](const server::GameRequest& request) {
        other = request.path;
        return server::GameAnswer{};
    });
    auto res = post("/actionSymbol/TstReq01.php", envelope("TstReq02", "reqkey02", "{}"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(other, "/actionSymbol/TstReq01.php");
    EXPECT_TRUE(seen.requestId.empty());

    const std::string refused[] = {
        envelope("Unknown9", kRequestKey, "{}"),     // no handler, no key
        envelope(kRequestId, "reqkey02", "{}"),       // payload under another key
        envelope(kRequestId, kRequestKey, "[1]"),     // payload not an object
        "{\"TEAYk6R1\":{\"z5hB3P01\":\"TstReq01\"}}",  // no payload
        "not json",
    };
    for (const std::string& body : refused) {
        auto bad = post("/actionSymbol/x.php", body);
        ASSERT_TRUE(bad);
        EXPECT_EQ(bad->status, 400) << body;
        EXPECT_EQ(bad->body, "Bad Request");
    }
}

TEST_F(GameServerTest, ANumberBeyondADoubleIsABadRequestThatIsRecordedAndTakesItsFault)
{
    const std::string bodies[] = {
        R"({"TEAYk6R1":{"z5hB3P01":"TstReq01","n":1e999},"t7n6cVWf":{"qrVcDe48":""}})",  // the envelope
        envelope(kRequestId, kRequestKey, R"({"FcSk8kL4":-1e999})"),                        // the payload
    };
    for (const std::string& body : bodies) {
        auto res = post("/actionSymbol/x.php", body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << body;
    }
    game.queueFault({server::GameFault::Kind::Status, 503});
    auto res = post("/actionSymbol/x.php", bodies[0]);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503);
    const auto exchanges = game.exchanges();
    ASSERT_EQ(exchanges.size(), 3u);
    EXPECT_EQ(exchanges[0].status, 400);
    EXPECT_EQ(exchanges[2].status, 503);
    res = postOwn();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << "the fault was used up";
}

TEST_F(GameServerTest, ARangeHeaderIsIgnoredAndTheWholeAnswerSentWith200)
{
    auto c = servertest::client(game.port());
    auto res = c->Post("/actionSymbol/Qw3rTy12.php", {{"Range", "bytes=2-5"}},
                       envelope(kRequestId, kRequestKey, "{}"), "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_FALSE(res->has_header("Content-Range"));
    EXPECT_GT(res->body.size(), 4u);
    EXPECT_EQ(res->body.front(), '{');
    EXPECT_EQ(game.exchanges().back().answer, res->body);
}

TEST_F(GameServerTest, EnvelopeOptions)
{
    struct Case {
        const char* name;
        std::function<void(server::GameAnswer&)> set;
        std::function<void(const picojson::object&)> check;
    };
    const auto bodyPlain = [](const picojson::object& top, std::string& plain) {
        return decryptBase64Aes256(field(top, "t7n6cVWf", "qrVcDe48").c_str(), kRequestKey, plain);
    };
    const Case cases[] = {
        {"bad signature", [](server::GameAnswer& a) { a.signature = server::SignatureMode::Bad; },
         [](const picojson::object& top) {
             EXPECT_FALSE(servertest::verifySignature(field(top, "t7n6cVWf", "qrVcDe48"),
                                                      field(top, "QFUPjOcL", "qrVcDe48")));
         }},
        {"no signature", [](server::GameAnswer& a) { a.signature = server::SignatureMode::Missing; },
         [](const picojson::object& top) { EXPECT_EQ(top.count("QFUPjOcL"), 0u); }},
        {"extra tag", [](server::GameAnswer& a) { a.extraTag = "zz00Extr"; },
         [](const picojson::object& top) { EXPECT_EQ(top.count("zz00Extr"), 1u); }},
        {"empty list", [](server::GameAnswer& a) { a.emptyListBody = true; },
         [&](const picojson::object& top) {
             std::string plain;
             ASSERT_TRUE(bodyPlain(top, plain));
             EXPECT_EQ(plain, "[]");
         }},
        {"wrong key", [](server::GameAnswer& a) { a.wrongKey = true; },
         [&](const picojson::object& top) {
             std::string plain;
             EXPECT_TRUE(!bodyPlain(top, plain) || plain.find("Ab12Cd34") == std::string::npos);
         }},
        {"no body", [](server::GameAnswer& a) { a.noBody = true; },
         [](const picojson::object& top) {
             EXPECT_EQ(top.size(), 1u);
             EXPECT_EQ(top.count("TEAYk6R1"), 1u);
         }},
        {"message and header",
         [](server::GameAnswer& a) {
             a.message = true;
             a.messageKind = "11";
             a.messageText = "Maintenance soon";
             a.headerTime = "12";
             a.headerDateTime = "2017-3-5";
         },
         [](const picojson::object& top) {
             EXPECT_EQ(field(top, "bCf65yoK", "5oHZM9zK"), "11");
             EXPECT_EQ(field(top, "bCf65yoK", "Wk1v6upb"), "Maintenance soon");
             EXPECT_EQ(field(top, "bCf65yoK", "D8aznm56"), "");
             EXPECT_EQ(field(top, "TEAYk6R1", "dNrSy63V"), "12");
             EXPECT_EQ(field(top, "TEAYk6R1", "xFQj8of5"), "2017-3-5");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        next = server::GameAnswer{};
        c.set(next);
        auto res = postOwn();
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
        c.check(parseObject(res->body));
    }
}

TEST_F(GameServerTest, FaultsOnDemand)
{
    using Kind = server::GameFault::Kind;
    auto plainAnswer = postOwn();
    ASSERT_TRUE(plainAnswer);
    const std::string normal = plainAnswer->body;

    game.queueFault({Kind::Status, 503});
    auto res = postOwn();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503);

    game.queueFault({Kind::RetryHeader});
    res = postOwn();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Retry"), "true");

    server::GameFault cut{Kind::Truncate};
    cut.keepBytes = 20;
    game.queueFault(cut);
    res = postOwn();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, normal.substr(0, 20));

    game.queueFault({Kind::Pad});
    res = postOwn();
    ASSERT_TRUE(res);
    EXPECT_NE(res->body, normal);
    EXPECT_EQ(res->body.substr(res->body.find('{'), normal.size()), normal);

    game.queueFault({Kind::NonUtf8});
    res = postOwn();
    ASSERT_TRUE(res);
    EXPECT_FALSE(isValidUtf8(reinterpret_cast<const unsigned char*>(res->body.data()), res->body.size()));

    // The faults were used up: the next answer is whole again.
    res = postOwn();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, normal);
}

TEST_F(GameServerTest, NotFoundUntilTheFallbackPath)
{
    game.queueFault({server::GameFault::Kind::NotFoundUntilFallback});
    for (const char* path : {"/actionSymbol/Qw3rTy12.php", "/actionSymbol/Qw3rTy12.php"}) {
        auto res = postOwn(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
    }
    auto res = postOwn(server::kFallbackActionPath);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    res = postOwn();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

TEST_F(GameServerTest, ADelayPastTheClientTimeOutAndAStopThatDoesNotWaitForIt)
{
    server::GameFault delay{server::GameFault::Kind::Delay};
    delay.delayMs = 60000;
    game.queueFault(delay);
    auto c = servertest::client(game.port());
    c->set_read_timeout(0, 300000);
    auto res = c->Post("/actionSymbol/Qw3rTy12.php", envelope(kRequestId, kRequestKey, "{}"), "text/plain");
    EXPECT_FALSE(res);
    const auto before = std::chrono::steady_clock::now();
    game.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(30));
}

TEST(GameSettingAnswer, PointsTheClientAtTheContentServer)
{
    const auto answer = server::gameSettingAnswer(4711, "http://127.0.0.1:4711/notice");
    ASSERT_EQ(answer.tags.count("PJm9d197"), 1u);
    const auto& record = answer.tags.at("PJm9d197").at(0);
    EXPECT_EQ(record.at("P_GS_CDN_PATH"), "127.0.0.1:4711/cdn");
    EXPECT_EQ(record.at("P_GS_NOTICE_HOST_SERVER"), "http://127.0.0.1:4711/notice");
}

// A body past the cap is answered 413 and never reaches a handler; one under it still does.
TEST_F(GameServerTest, RefusesABodyPastTheCap)
{
    auto c = servertest::client(game.port());
    const std::string tooLarge(server::kMaxRequestBody + 1, ' ');
    auto res = c->Post("/actionSymbol/a.php", tooLarge, "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
    EXPECT_TRUE(game.exchanges().empty());
    // Padding past the envelope keeps it readable, and stays under the cap.
    const std::string body = envelope(kRequestId, kRequestKey, "{}") + std::string(64 * 1024, ' ');
    res = c->Post("/actionSymbol/a.php", body, "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}
