#include "tests/Classes/net/parser/ParserFixture.h"

#include "Classes/data/WritableFiles.h"
#include "Classes/net/UserState.h"
#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "platform/crash_reporter/CrashReporter.h"

#include <fstream>
#include <sstream>

using namespace parsertest;

namespace {

class GameResponseParserTest : public ParserFixture {
protected:
    bool parseAs(const std::string& text, const std::string& requestId = kRequestId)
    {
        TestRequest request(requestId, false);
        return parser->parseResponse(text, &request);
    }
};

TEST_F(GameResponseParserTest, AcceptedAnswerRunsTheEnvelopeAndBodyPartsInKeyOrder)
{
    server::GameAnswer answer = probeAnswer();
    answer.message = true;
    answer.messageValue = "42";
    answer.messageKind = "3";
    answer.messageText = "NOTICE_WORD";
    answer.messageSecond = "Heading";
    answer.tags["IVpWL6x5"] = {{{"qrVcDe48", "signalWord"}}};
    answer.tags["q02dyFhL"] = {{{"fieldOne", "ignored"}}};  // read by nobody
    answer.tags["zzUnknwn"] = {{{"fieldOne", "ignored"}}};  // not in the table

    ASSERT_TRUE(parseAs(write(answer)));
    EXPECT_EQ(probeTexts(), (std::vector<std::string>{"bV34YIJQ 0:fieldOne=cedar", "bV34YIJQ 1:fieldOne=dune",
                                                      "wbet57nF 0:fieldOne=amber", "wbet57nF 0:fieldTwo=birch"}));
    for (const ProbeEvent& e : probeEvents()) {
        EXPECT_TRUE(e.mainThread);
        EXPECT_FALSE(e.background);
    }
    EXPECT_EQ(ConnectTime::shared()->getTime(), 1488717296);
    EXPECT_EQ(ConnectTime::shared()->getYear(), 2017);
    EXPECT_EQ(ConnectTime::shared()->getSecond(), 56);
    MessageState* message = MessageState::shared();
    EXPECT_EQ(message->getCode(), 42);
    EXPECT_EQ(message->getKind(), 3);
    EXPECT_EQ(message->getMessageKey(), "NOTICE_WORD");
    EXPECT_EQ(message->getTitle(), "Heading");
    EXPECT_EQ(UserInfo::shared()->getSignalKey(), "signalWord");
}

TEST_F(GameResponseParserTest, RejectedAnswers)
{
    server::GameAnswer badSignature = probeAnswer();
    badSignature.signature = server::SignatureMode::Bad;
    server::GameAnswer missingSignature = probeAnswer();
    missingSignature.signature = server::SignatureMode::Missing;
    server::GameAnswer emptyList = probeAnswer();
    emptyList.emptyListBody = true;
    server::GameAnswer wrongKey = probeAnswer();
    wrongKey.wrongKey = true;
    server::GameAnswer extraTag = probeAnswer();
    extraTag.extraTag = "AAextra1";
    server::GameAnswer refused = probeAnswer();
    refused.tags[kProbeTagB] = {{{"fieldOne", "refuse"}}};
    server::GameAnswer notice = probeAnswer();
    notice.message = true;
    notice.messageText = "a Notice inside";
    const std::string good = write(probeAnswer());

    struct Case {
        const char* label;
        std::string text;
        std::vector<std::string> partsRun;
    };
    const Case cases[] = {
        {"empty text", "", {}},
        {"empty object", "{}", {}},
        {"not JSON", "<html>busy</html>", {}},
        {"top level array", "[" + good + "]", {}},
        {"truncated", good.substr(0, good.size() / 2), {}},
        {"Fatal error", good + " Fatal error", {}},
        {"Notice in a value", write(notice), {}},
        {"Bad Request", "{\"TEAYk6R1\":{\"dNrSy63V\":\"Bad Request\"}}", {}},
        {"bad signature", write(badSignature), {}},
        {"missing signature", write(missingSignature), {}},
        {"body of []", write(emptyList), {}},
        {"body under another key", write(wrongKey), {}},
        {"unknown envelope tag", write(extraTag), {}},
        {"header that is no object", "{\"TEAYk6R1\":\"text\"}", {}},
        {"number out of range", "{\"TEAYk6R1\":{\"dNrSy63V\":1e999}}", {}},
        {"refused field", write(refused), {"bV34YIJQ 0:fieldOne=refuse"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        probeEvents().clear();
        EXPECT_FALSE(parseAs(c.text));
        EXPECT_EQ(probeTexts(), c.partsRun);
    }
    // Only the request's parse looks for "Bad Request".
    EXPECT_TRUE(parser->parse("{\"TEAYk6R1\":{\"dNrSy63V\":\"Bad Request\"}}", kRequestId, false));
}

TEST_F(GameResponseParserTest, AnswerWithoutBodyIsAcceptedUnsigned)
{
    server::GameAnswer answer;
    answer.noBody = true;
    answer.message = true;
    answer.messageKind = "1";
    answer.messageText = "WORD";
    const std::string text = write(answer);
    ASSERT_EQ(text.find("QFUPjOcL"), std::string::npos);
    EXPECT_TRUE(parseAs(text));
    EXPECT_EQ(MessageState::shared()->getMessageKey(), "WORD");

    // Without a public key an answer with a body is refused, one without is not.
    SSLUtils noKey;
    GameResponseParser* unkeyed = GameResponseParser::create(&noKey);
    TestRequest request(kRequestId, false);
    EXPECT_TRUE(unkeyed->parseResponse(text, &request));
    EXPECT_FALSE(unkeyed->parseResponse(write(probeAnswer()), &request));
}

TEST_F(GameResponseParserTest, ItemSellAnswerEmptiesTheSelectionOnceItWasReadAsJson)
{
    const auto select = [] {
        engine::CCArray* items = engine::CCArray::create();
        items->addObject(engine::CCString::create("item"));
        UserState::shared()->setSelectedItems(items);
    };
    struct Case {
        const char* label;
        std::string requestId;
        std::string text;
        bool accepted;
        unsigned int left;
    };
    server::GameAnswer refused = probeAnswer();
    refused.tags[kProbeTagA] = {{{"fieldOne", "refuse"}}};
    const Case cases[] = {
        {"accepted", kSellRequestId, write(probeAnswer(), kSellRequestId), true, 0},
        {"refused after reading", kSellRequestId, write(refused, kSellRequestId), false, 0},
        {"not JSON", kSellRequestId, "{\"TEAYk6R1\":", false, 1},
        {"another request", kRequestId, write(probeAnswer()), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        select();
        EXPECT_EQ(parseAs(c.text, c.requestId), c.accepted);
        EXPECT_EQ(UserState::shared()->getSelectedItems()->count(), c.left);
    }
}

TEST_F(GameResponseParserTest, FavouriteChangesApplyAfterTheLastBodyTag)
{
    GameResponseParser::setFavoriteMarkHandler([](const std::string& unit, bool favourite) {
        probeEvents().push_back(ProbeEvent{"favourite " + unit + (favourite ? " on" : " off"), true, false});
    });
    UserFavoriteInfoList::shared()->setText1("12,340.2");
    UserFavoriteInfoList::shared()->setText2("56");
    server::GameAnswer answer;
    answer.tags[kProbeTagA] = {{{"fieldOne", "amber"}}};
    ASSERT_TRUE(parseAs(write(answer)));
    EXPECT_EQ(probeTexts(), (std::vector<std::string>{"wbet57nF 0:fieldOne=amber", "favourite 12 on",
                                                      "favourite 340 on", "favourite 56 off"}));
    EXPECT_EQ(UserFavoriteInfoList::shared()->getText1(), "");
    EXPECT_EQ(UserFavoriteInfoList::shared()->getText2(), "");

    // A refused body applies nothing.
    UserFavoriteInfoList::shared()->setText1("77");
    server::GameAnswer refused;
    refused.tags[kProbeTagA] = {{{"fieldOne", "refuse"}}};
    EXPECT_FALSE(parseAs(write(refused)));
    EXPECT_EQ(UserFavoriteInfoList::shared()->getText1(), "77");
    UserFavoriteInfoList::shared()->setText1("");
}

TEST_F(GameResponseParserTest, ParseErrorsLogLabelPositionAndLengthOnly)
{
    platform::CrashReporter& reporter = platform::CrashReporter::shared();
    reporter.reset();
    ASSERT_TRUE(reporter.start("reporterkey01"));
    LogSink::setCrashReporting(true);
    EXPECT_FALSE(parseAs("{\"TEAYk6R1\":{\"dNrSy63V\":secretWord}}"));
    LogSink::setCrashReporting(false);
    const std::vector<std::string> lines = reporter.lines();
    reporter.reset();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" at 24 "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("parseError TstReq01"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" of 36"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("secretWord"), std::string::npos) << lines[0];
}

#ifndef NDEBUG
TEST_F(GameResponseParserTest, DebugPageShowsTheClearBodyWithSecretsBlanked)
{
    server::GameAnswer answer;
    answer.tags["IVpWL6x5"] = {{{"qrVcDe48", "signalWord"}}};
    answer.tags["TstPurch"] = {{{"X9Y2fHVk", "receiptWord"}, {"V6wP5opU", "transactionWord"}, {"fieldOne", "amber"}}};
    TestRequest request(kRequestId, false);
    const std::string text = write(answer);
    GameResponseParser::writeDebugPage(&request, &text);
    std::ifstream file(getWritableFilePath("debug.html"));
    std::stringstream page;
    page << file.rdbuf();
    const std::string html = page.str();
    EXPECT_EQ(html.rfind("<html><head>", 0), 0u);
    EXPECT_NE(html.find("request TstReq01"), std::string::npos);
    EXPECT_NE(html.find("amber"), std::string::npos);
    for (const char* secret : {"signalWord", "receiptWord", "transactionWord"})
        EXPECT_EQ(html.find(secret), std::string::npos) << secret;
    EXPECT_NE(html.find("-- response end --<br></body></html>"), std::string::npos);

    const std::string broken = "{\"TEAYk6R1\": oops\nrest of the text";
    GameResponseParser::writeDebugPage(&request, &broken);
    std::ifstream again(getWritableFilePath("debug.html"));
    std::stringstream second;
    second << again.rdbuf();
    EXPECT_NE(second.str().find("rest of the text"), std::string::npos);
    EXPECT_EQ(second.str().find("oops"), std::string::npos);
}
#endif

}  // namespace
