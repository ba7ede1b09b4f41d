// Answers of the game server. Input: one byte, then a text. The byte modulo 4 picks the path:
// 0 the text is a whole answer parsed as a foreground answer, 1 the same decoded as a
// background answer and its parts dispatched; 2 and 3 take the text as the clear body, which
// the target encrypts under the request's key, signs and wraps in an envelope first, so that
// mutations reach the body's reading past the signature, then parse it as 0 and 1 do. Every
// registered player-state part reads what it is given.
// Checked after each input: an accepted foreground answer with a body came from a body that
// is a JSON object, and a sealed body that is a JSON object yields as many background tags as
// it has keys (beside the header).

#include "fuzz/AnswerFuzzKey.h"
#include "fuzz/FuzzSupport.h"

#include "Classes/net/GameResponseParser.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/PlayerStateResponses.h"
#include "Classes/net/ResponseParseWorker.h"
#include "Classes/net/SSLUtils.h"
#include "Classes/net/TextCipher.h"
#include "Classes/net/requests/RequestData.h"

#include <mbedtls/base64.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

class AnswersFuzzRequest : public RequestData {
public:
    const char* getRequestId() override { return fuzzsupport::kAnswerFuzzRequestId; }
    void prepareParams() override {}
    std::string buildBody() override { return std::string(); }
    const char* getEncodeKey() override { return fuzzsupport::kAnswerFuzzRequestId; }
    const char* getUrlPath() override { return "/actionSymbol/FuzReq01.php"; }
    bool getVersionInfoFlag() override { return true; }
#ifndef NDEBUG
    std::string dumpDebugHtml() override { return std::string(); }
#endif
    bool isBackground() override { return false; }
};

SSLUtils& answersVerifier()
{
    static SSLUtils s_verifier;
    return s_verifier;
}

void answersFail(const char* what)
{
    std::fprintf(stderr, "answers: %s\n", what);
    std::abort();
}

std::string answersSign(const std::string& data)
{
    unsigned char hash[32];
    mbedtls_sha256_ret(reinterpret_cast<const unsigned char*>(data.data()), data.size(), hash, 0);
    unsigned char signature[512];
    size_t length = 0;
    std::mt19937 rng(7u);
    if (mbedtls_pk_sign(&fuzzsupport::answerFuzzKeyPair(), MBEDTLS_MD_SHA256, hash, sizeof hash, signature, &length,
                        fuzzsupport::answerFuzzRandom, &rng) != 0)
        return std::string();
    unsigned char text[1024];
    size_t textLength = 0;
    mbedtls_base64_encode(text, sizeof text, &textLength, signature, length);
    return std::string(reinterpret_cast<const char*>(text), textLength);
}

// The clear body encrypted, signed and wrapped as the game server does it.
std::string answersSeal(const std::string& clear)
{
    std::string cipher;
    encryptAes256Base64(clear.c_str(), fuzzsupport::answerFuzzPayloadKey().c_str(), cipher);
    return "{\"QFUPjOcL\":{\"qrVcDe48\":\"" + answersSign(cipher) +
           "\"},\"TEAYk6R1\":{\"dNrSy63V\":\"1488717296\",\"xFQj8of5\":\"2017-03-05 12:34:56\"},"
           "\"t7n6cVWf\":{\"qrVcDe48\":\"" + cipher + "\"}}";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string keys = fuzzsupport::scratchFolder() + "answer_keys.tsv";
    std::ofstream(keys) << "request\t" << fuzzsupport::kAnswerFuzzRequestId << "\t"
                        << fuzzsupport::answerFuzzPayloadKey() << "\n";
    KeyTable::loadForTesting(keys);
    if (!answersVerifier().loadPublicKeyText(fuzzsupport::answerFuzzPem(true))) answersFail("no public key");
    GameResponseParser::registerEnvelopeParts();
    registerPlayerStateResponses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzzsupport::InputScope scope;
    const unsigned selector = data[0] % 4;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    // A sealed body is the input up to its first zero byte, and only when that is UTF-8 text.
    const std::string clearText(input.c_str());
    const std::string text = selector >= 2 ? answersSeal(clearText) : input;
    picojson::value clear;
    std::string error;
    const bool sealable = selector >= 2 && isValidUtf8(reinterpret_cast<const unsigned char*>(clearText.data()),
                                                       clearText.size());
    if (sealable) {
        try {
            picojson::parse(clear, clearText.begin(), clearText.end(), &error);
        } catch (const std::overflow_error&) {
            error = "number out of range";
        }
    }
    const bool clearIsObject = sealable && error.empty() && clear.is<picojson::object>();
    if (selector % 2 == 0) {
        GameResponseParser* parser = GameResponseParser::create(&answersVerifier());
        AnswersFuzzRequest request;
        const bool accepted = parser->parseResponse(text, &request);
        if (selector == 2 && accepted && !clearIsObject) answersFail("a body that is no object was accepted");
    } else {
        ParseJob job;
        job.requestId = fuzzsupport::kAnswerFuzzRequestId;
        job.key = fuzzsupport::kAnswerFuzzRequestId;
        job.versionInfoFlag = true;
        job.text = text;
        ParsedAnswer answer = ResponseParseWorker::decode(job, &answersVerifier());
        if (selector == 3 && clearIsObject &&
            answer.tags.size() != 1 + clear.get<picojson::object>().size())
            answersFail("a sealed body lost tags");
        GameResponseParser::dispatchParsedAnswer(answer);
    }
    return 0;
}
