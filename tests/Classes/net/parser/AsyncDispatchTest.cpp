#include "tests/Classes/net/parser/ParserFixture.h"

#include "Classes/net/ResponseParseWorker.h"

using namespace parsertest;

namespace {

class AsyncDispatchTest : public ParserFixture {
protected:
    void queue(const std::string& text, const std::string& requestId = kRequestId)
    {
        TestRequest request(requestId, true);
        parser->parseResponseAsync(text, &request);
    }
};

TEST_F(AsyncDispatchTest, PartsRunOnTheMainThreadAnswerByAnswerInArrivalOrder)
{
    server::GameAnswer first;
    first.tags[kProbeTagB] = {{{"fieldOne", "amber"}}};
    first.tags[kProbeTagA] = {{{"fieldOne", "birch"}}};
    first.message = true;
    first.messageKind = "4";
    first.messageText = "FIRST";
    server::GameAnswer second;
    second.tags[kProbeTagA] = {{{"fieldOne", "cedar"}}, {{"fieldOne", "dune"}}};
    queue(write(first));
    queue(write(second, kOtherRequestId), kOtherRequestId);
    EXPECT_EQ(parser->getPendingJobs(), 2);
    EXPECT_TRUE(probeEvents().empty());  // nothing runs before a frame
    ASSERT_TRUE(dispatchAll());
    EXPECT_EQ(probeTexts(), (std::vector<std::string>{"bV34YIJQ 0:fieldOne=amber", "wbet57nF 0:fieldOne=birch",
                                                      "wbet57nF 0:fieldOne=cedar", "wbet57nF 1:fieldOne=dune"}));
    for (const ProbeEvent& e : probeEvents()) {
        EXPECT_TRUE(e.mainThread) << e.text;
        EXPECT_TRUE(e.background) << e.text;
    }
    EXPECT_EQ(MessageState::shared()->getMessageKey(), "FIRST");
    // The header of a background answer leaves the server clock alone.
    EXPECT_EQ(ConnectTime::shared()->getTime(), -1);
}

TEST_F(AsyncDispatchTest, AnswersWithoutPartsAreCountedOnceAndTheCallbackStops)
{
    server::GameAnswer badSignature = probeAnswer();
    badSignature.signature = server::SignatureMode::Bad;
    badSignature.message = true;
    badSignature.messageText = "STILL";
    server::GameAnswer missingSignature = probeAnswer();
    missingSignature.signature = server::SignatureMode::Missing;
    server::GameAnswer emptyList = probeAnswer();
    emptyList.emptyListBody = true;
    for (const std::string& text : {std::string("not json"), std::string("{}"), std::string("[1e999]"), write(badSignature),
                                    write(missingSignature), write(emptyList)})
        queue(text);
    server::GameAnswer last;
    last.tags[kProbeTagA] = {{{"fieldOne", "last"}}};
    queue(write(last));
    ASSERT_TRUE(dispatchAll());
    // Only the signed body's parts ran; the message of the badly signed answer still arrived.
    EXPECT_EQ(probeTexts(), (std::vector<std::string>{"wbet57nF 0:fieldOne=last"}));
    EXPECT_EQ(MessageState::shared()->getMessageKey(), "STILL");

    EXPECT_EQ(parser->getPendingJobs(), 0);
}

TEST_F(AsyncDispatchTest, DecodeTurnsEnvelopesIntoPlainArrays)
{
    server::GameAnswer answer = probeAnswer();
    answer.message = true;
    ParseJob job;
    job.requestId = kRequestId;
    job.key = kRequestId;
    job.versionInfoFlag = true;
    job.text = write(answer);
    const ParsedAnswer parsed = ResponseParseWorker::decode(job, &verifier);
    std::vector<std::string> tags;
    for (const ParsedTag& tag : parsed.tags) {
        tags.push_back(tag.tag);
        EXPECT_TRUE(tag.values.is<picojson::array>()) << tag.tag;
        EXPECT_TRUE(tag.versionInfoFlag);
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"TEAYk6R1", "bCf65yoK", kProbeTagB, kProbeTagA}));
    EXPECT_EQ(parsed.tags[0].values.get<picojson::array>().size(), 1u);  // the header, wrapped
    EXPECT_EQ(parsed.tags[2].values.get<picojson::array>().size(), 2u);
    // Without a verifier no body is decoded.
    EXPECT_EQ(ResponseParseWorker::decode(job, nullptr).tags.size(), 2u);
}

TEST_F(AsyncDispatchTest, ManyAnswersFromTheWorkerKeepTheirOrder)
{
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) {
        server::GameAnswer answer;
        const std::string word = "word" + std::to_string(i);
        answer.tags[kProbeTagA] = {{{"fieldOne", word}}};
        expected.push_back(std::string(kProbeTagA) + " 0:fieldOne=" + word);
        queue(write(answer));
        // Frames pass while the worker runs.
        engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60);
    }
    ASSERT_TRUE(dispatchAll());
    EXPECT_EQ(probeTexts(), expected);
}

}  // namespace

#ifndef NDEBUG
namespace {

TEST(MainThreadCheckTest, PartsReadOffTheMainThreadAbort)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread([] {
                     ProbePart part("off");
                     ResponseData::parseArray(&part, picojson::value(picojson::array{}));
                 }).join(),
                 "ResponseData::parseArray called off the main thread");
}

}  // namespace
#endif
