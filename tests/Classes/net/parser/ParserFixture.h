#pragma once
// What the parser tests share: made-up payload keys in the client's key table and the game
// server's key store, the build's answer-signing key pair (the game server's writer signs,
// the client's SSLUtils checks), answers written by the game server's own writer, a test
// request, and probe parts that record every field they are offered together with the thread
// and the background mark they saw.

#include "Classes/data/text/MessageState.h"
#include "Classes/net/BaseResponse.h"
#include "Classes/net/ConnectTime.h"
#include "Classes/net/GameResponseParser.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/SSLUtils.h"
#include "Classes/net/UserFavoriteInfoList.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/requests/RequestData.h"
#include "Classes/util/LogSink.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"
#include "engine/platform/WritableDataRoot.h"
#include "server/GameServer.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace parsertest {

inline std::string certFile(const char* name) { return std::string(TEST_CERT_DIR) + "/" + name; }

constexpr const char* kRequestId = "TstReq01";
constexpr const char* kRequestKey = "reqKey01";
constexpr const char* kOtherRequestId = "TstReq02";
// The item-sell request, whose answer empties the items selected for selling.
constexpr const char* kSellRequestId = "d9Si7TYm";

// Tags whose classes no feature of this program registers: the probes stand in for them.
constexpr const char* kProbeTagA = "wbet57nF";
constexpr const char* kProbeTagB = "bV34YIJQ";
constexpr const char* kProbeClassA = "MonsterMstResponse";
constexpr const char* kProbeClassB = "MonsterPartsMstResponse";

struct ProbeEvent {
    std::string text;  // "<tag> <record>:<key>=<value>"
    bool mainThread;
    bool background;
};

inline std::vector<ProbeEvent>& probeEvents()
{
    static std::vector<ProbeEvent> s_events;
    return s_events;
}

inline std::vector<std::string> probeTexts()
{
    std::vector<std::string> texts;
    for (const ProbeEvent& e : probeEvents()) texts.push_back(e.text);
    return texts;
}

// A part that records what it reads; it refuses a field holding "refuse".
class ProbePart : public BaseResponse {
public:
    explicit ProbePart(std::string tag) : m_tag(std::move(tag)) {}
    bool readParam(int record, int, const char* key, const char* value, bool) override
    {
        probeEvents().push_back(ProbeEvent{m_tag + " " + std::to_string(record) + ":" + key + "=" + value,
                                           std::this_thread::get_id() == mainThreadId(), isBackground()});
        return std::string(value) != "refuse";
    }
    static std::thread::id& mainThreadId()
    {
        static std::thread::id s_id = std::this_thread::get_id();
        return s_id;
    }

private:
    std::string m_tag;
};

class TestRequest : public RequestData {
public:
    TestRequest(std::string id, bool background, bool versionInfo = false)
        : m_id(std::move(id)), m_background(background), m_versionInfo(versionInfo)
    {
    }
    const char* getRequestId() override { return m_id.c_str(); }
    void prepareParams() override {}
    // The envelope as the client writes it, with a small payload.
    std::string buildBody() override
    {
        std::string cipher;
        KeyTable::encryptText(KeyRole::Request, m_id, "{\"tstGroup\":[{\"tstField\":\"1\"}]}", cipher);
        return "{\"TEAYk6R1\":{\"ytHoz4E2\":\"1207\",\"z5hB3P01\":\"" + m_id + "\"},\"t7n6cVWf\":{\"qrVcDe48\":\"" +
               cipher + "\"}}";
    }
    const char* getEncodeKey() override { return m_id.c_str(); }
    const char* getUrlPath() override { return "/actionSymbol/tstPath1.php"; }
    bool getVersionInfoFlag() override { return m_versionInfo; }
#ifndef NDEBUG
    std::string dumpDebugHtml() override { return "request " + m_id + "<br>"; }
#endif
    bool isBackground() override { return m_background; }
    void onSucceeded() override { probeEvents().push_back(ProbeEvent{"succeeded " + m_id, true, m_background}); }

private:
    std::string m_id;
    bool m_background;
    bool m_versionInfo;
};

inline server::ServerKeys serverKeys()
{
    server::ServerKeys keys;
    keys.set("request", kRequestId, kRequestKey);
    keys.set("request", kOtherRequestId, "reqKey02");
    keys.set("request", kSellRequestId, "reqKey03");
    return keys;
}

class ParserFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProbePart::mainThreadId();
        probeEvents().clear();
        engine::platform::setWritableDataRoot(dir.path());
        ASSERT_TRUE(KeyTable::loadForTesting(dir.write("keys.tsv", "request TstReq01 reqKey01\n"
                                                                   "request TstReq02 reqKey02\n"
                                                                   "request d9Si7TYm reqKey03\n")));
        ASSERT_TRUE(verifier.loadPublicKey(certFile("resources/rsa/public_key.txt")));
        ASSERT_TRUE(writer.signerLoaded());
        writer.setClock([] { return std::int64_t{1488717296}; });
        for (const auto& [tag, name] : {std::pair{kProbeTagA, kProbeClassA}, std::pair{kProbeTagB, kProbeClassB}})
            ResponseTagTable::registerFactory(name, [tag = std::string(tag)](const ResponseTagRow&, bool) {
                return new ProbePart(tag);
            });
        GameResponseParser::registerEnvelopeParts();
        parser = GameResponseParser::create(&verifier);
        parser->retain();
        ConnectTime::shared()->reset();
        MessageState::shared()->clear();
        MessageState::shared()->setKind(0);
        MessageState::shared()->setSubKind(0);
    }
    void TearDown() override
    {
        ResponseTagTable::unregisterFactory(kProbeClassA);
        ResponseTagTable::unregisterFactory(kProbeClassB);
        GameResponseParser::setFavoriteMarkHandler(nullptr);
        LogSink::setListener(nullptr);
        parser->release();
        engine::CCPoolManager::sharedPoolManager()->pop();
        KeyTable::clear();
        engine::platform::setWritableDataRoot("");
    }

    // An answer to `requestId` as the game server writes it.
    std::string write(const server::GameAnswer& answer, const std::string& requestId = kRequestId) const
    {
        std::string key;
        serverKeys().find("request", requestId, key);
        return writer.writeAnswer(answer, key);
    }

    // Steps frames until every background answer was dispatched.
    bool dispatchAll(GameResponseParser* p = nullptr)
    {
        GameResponseParser* target = p ? p : parser;
        return testsupport::waitUntil([target] {
            engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60);
            return target->getPendingJobs() == 0;
        });
    }

    testsupport::TempDir dir;
    SSLUtils verifier;
    server::GameServer writer{serverKeys(), server::TlsFiles{certFile("server.pem"), certFile("server.key")},
                              certFile("answer_signing_private.pem")};
    GameResponseParser* parser = nullptr;
};

// Two records for each probe tag, made-up words as values.
inline server::GameAnswer probeAnswer()
{
    server::GameAnswer answer;
    answer.tags[kProbeTagA] = {{{"fieldOne", "amber"}, {"fieldTwo", "birch"}}};
    answer.tags[kProbeTagB] = {{{"fieldOne", "cedar"}}, {{"fieldOne", "dune"}}};
    return answer;
}

}  // namespace parsertest
