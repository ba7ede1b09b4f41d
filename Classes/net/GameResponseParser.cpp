#include "Classes/net/GameResponseParser.h"

#include "Classes/net/BodyResponse.h"
#include "Classes/net/EnvelopeTags.h"
#include "Classes/net/HeaderResponse.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/MessageResponse.h"
#include "Classes/net/ResponseParseWorker.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/SSLUtils.h"
#include "Classes/net/SignalKeyResponse.h"
#include "Classes/net/SignatureResponse.h"
#include "Classes/net/UserFavoriteInfoList.h"
#include "Classes/net/UserState.h"
#include "Classes/net/requests/RequestData.h"
#include "Classes/util/MainThread.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"

#ifndef NDEBUG
#include "Classes/data/WritableFiles.h"
#include "engine/platform/FileBytes.h"
#include "engine/platform/WritableDataRoot.h"

#include <stdexcept>
#endif

#include <cstring>

namespace {

// The item-sell request: its answer empties the items selected for selling.
constexpr const char* kGameParserItemSellRequest = "d9Si7TYm";

GameResponseParser::FavoriteMarkHandler& gameParserFavoriteHandler()
{
    static GameResponseParser::FavoriteMarkHandler s_handler;
    return s_handler;
}

bool gameParserHasRejectedWord(const std::string& text, bool badRequestToo)
{
    return text.find("Fatal error") != std::string::npos || text.find("Notice") != std::string::npos ||
           (badRequestToo && text.find("Bad Request") != std::string::npos);
}

template <class Part>
ResponseData* gameParserMakePart(const ResponseTagRow&, bool)
{
    return new Part();
}

}  // namespace

void GameResponseParser::registerEnvelopeParts()
{
    ResponseTagTable::registerFactory("HeaderResponse", &gameParserMakePart<HeaderResponse>);
    ResponseTagTable::registerFactory("MessageResponse", &gameParserMakePart<MessageResponse>);
    ResponseTagTable::registerFactory("SignalKeyResponse", &gameParserMakePart<SignalKeyResponse>);
}

GameResponseParser* GameResponseParser::shared()
{
    static GameResponseParser* s_shared = [] {
        registerEnvelopeParts();
        return new GameResponseParser(SSLUtils::shared());
    }();
    return s_shared;
}

GameResponseParser* GameResponseParser::create(const SSLUtils* verifier)
{
    auto* parser = new GameResponseParser(verifier ? verifier : SSLUtils::shared());
    parser->autorelease();
    return parser;
}

GameResponseParser::GameResponseParser(const SSLUtils* verifier) : m_verifier(verifier) {}

// The scheduler holds the parser while answers are pending, so it goes only when idle; the
// worker stops with it.
GameResponseParser::~GameResponseParser() = default;

void GameResponseParser::setFavoriteMarkHandler(FavoriteMarkHandler handler)
{
    gameParserFavoriteHandler() = std::move(handler);
}

bool GameResponseParser::parse(const std::string& text, const char* key, bool background)
{
    bool readAsJson = false;
    return parseEnvelope(text, key, background, false,
                         "virtual bool GameResponseParser::parse(const string &, const char *, bool)", readAsJson);
}

bool GameResponseParser::parseResponse(const std::string& text, RequestData* request)
{
    ASSERT_MAIN_THREAD("GameResponseParser::parseResponse");
    if (text.empty() || request == nullptr)
        return false;
    if (gameParserHasRejectedWord(text, true))
        return false;
    const char* requestId = request->getRequestId();
    bool readAsJson = false;
    const bool accepted = parseEnvelope(text, request->getEncodeKey(), request->isBackground(),
                                        request->getVersionInfoFlag(), requestId ? requestId : "", readAsJson);
    if (readAsJson && requestId && std::strcmp(requestId, kGameParserItemSellRequest) == 0) {
        if (engine::CCArray* selected = UserState::shared()->getSelectedItems())
            selected->removeAllObjects();
    }
    return accepted;
}

bool GameResponseParser::parseEnvelope(const std::string& text, const char* key, bool background,
                                       bool versionInfoFlag, const std::string& label, bool& readAsJson)
{
    ASSERT_MAIN_THREAD("GameResponseParser::parse");
    readAsJson = false;
    if (text.empty() || gameParserHasRejectedWord(text, false))
        return false;
    bodyText.clear();
    signatureText.clear();
    picojson::value envelope;
    readAsJson = readAnswerJson(text, label, envelope);
    bool accepted = readAsJson && envelope.is<picojson::object>() && !envelope.get<picojson::object>().empty();
    if (accepted) {
        for (const auto& entry : envelope.get<picojson::object>()) {
            if (!parseTag(envelope.get<picojson::object>(), entry.first.c_str(), key, background, versionInfoFlag)) {
                accepted = false;
                break;
            }
        }
    }
    bodyText.clear();
    signatureText.clear();
    return accepted;
}

bool GameResponseParser::parseTag(const picojson::object& object, const char* tag, const char* key, bool background,
                                  bool versionInfoFlag)
{
    ResponseData* part = nullptr;
    if (std::strcmp(tag, EnvelopeTags::kHeader) == 0)
        part = new HeaderResponse();
    else if (std::strcmp(tag, EnvelopeTags::kBody) == 0)
        part = new BodyResponse();
    else if (std::strcmp(tag, EnvelopeTags::kMessage) == 0)
        part = new MessageResponse();
    else if (std::strcmp(tag, EnvelopeTags::kSignature) == 0)
        part = new SignatureResponse();
    else
        return false;
    part->setBackground(background);
    part->autorelease();

    const auto it = object.find(tag);
    if (it == object.end() || !it->second.is<picojson::object>() || it->second.get<picojson::object>().empty())
        return false;
    if (!part->readObject(0, it->second.get<picojson::object>()))
        return false;

    if (std::strcmp(tag, EnvelopeTags::kBody) == 0) {
        bodyText = static_cast<BodyResponse*>(part)->getText();
        return parseBody(key, background, versionInfoFlag);
    }
    if (std::strcmp(tag, EnvelopeTags::kSignature) == 0)
        signatureText = static_cast<SignatureResponse*>(part)->getText();
    return true;
}

bool GameResponseParser::parseBody(const char* key, bool background, bool versionInfoFlag)
{
    // The signature comes first in key order; it is checked before anything is decrypted.
    picojson::value body;
    if (!readVerifiedBody(m_verifier, bodyText, signatureText, key,
                          "bool GameResponseParser::parseTag(picojson::object &, const char *, const char *, bool)",
                          body))
        return false;
    const picojson::object& inner = body.get<picojson::object>();
    for (const auto& entry : inner)
        if (!parseBodyTag(inner, entry.first.c_str(), background, versionInfoFlag))
            return false;
    applyFavoriteChanges();
    return true;
}

void GameResponseParser::applyFavoriteChanges()
{
    UserFavoriteInfoList* favorites = UserFavoriteInfoList::shared();
    const auto apply = [](const std::string& list, bool favorite) {
        std::string::size_type begin = 0;
        while (begin <= list.size()) {
            std::string::size_type end = list.find(',', begin);
            if (end == std::string::npos)
                end = list.size();
            std::string id = list.substr(begin, end - begin);
            // "12.3" names the unit "12".
            id = id.substr(0, id.find('.'));
            if (!id.empty() && gameParserFavoriteHandler())
                gameParserFavoriteHandler()(id, favorite);
            begin = end + 1;
        }
    };
    apply(favorites->getText1(), true);
    favorites->setText1("");
    apply(favorites->getText2(), false);
    favorites->setText2("");
}

void GameResponseParser::parseResponseAsync(const std::string& text, RequestData* request)
{
    ASSERT_MAIN_THREAD("GameResponseParser::parseResponseAsync");
    if (request == nullptr)
        return;
    if (!m_worker)
        m_worker = std::make_unique<ResponseParseWorker>(m_verifier);
    if (m_pendingJobs == 0)
        engine::CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(GameResponseParser::dispatchAsyncResponses), this, 0, false);
    ++m_pendingJobs;
    ParseJob job;
    job.requestId = request->getRequestId() ? request->getRequestId() : "";
    job.text = text;
    job.key = request->getEncodeKey() ? request->getEncodeKey() : "";
    job.versionInfoFlag = request->getVersionInfoFlag();
    m_worker->push(std::move(job));
}

void GameResponseParser::dispatchParsedAnswer(ParsedAnswer& answer)
{
    for (ParsedTag& entry : answer.tags) {
        ResponseData* part = createResponseForTag(entry.tag.c_str(), entry.versionInfoFlag);
        if (part == nullptr)
            continue;
        part->setBackground(true);
        part->autorelease();
        ResponseData::parseArray(part, entry.values);
    }
}

void GameResponseParser::dispatchAsyncResponses(float)
{
    ASSERT_MAIN_THREAD("GameResponseParser::dispatchAsyncResponses");
    if (!m_worker)
        return;
    ParsedAnswer answer;
    while (m_pendingJobs > 0 && m_worker->pop(answer)) {
        dispatchParsedAnswer(answer);
        // Every answer counts once, whether it yielded parts or not.
        --m_pendingJobs;
    }
    if (m_pendingJobs == 0)
        engine::CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(GameResponseParser::dispatchAsyncResponses), this);
}

#ifndef NDEBUG
namespace {

void gameParserBlankSecrets(picojson::value& value)
{
    if (value.is<picojson::array>()) {
        for (picojson::value& element : value.get<picojson::array>())
            gameParserBlankSecrets(element);
    } else if (value.is<picojson::object>()) {
        for (auto& [key, field] : value.get<picojson::object>()) {
            if (isDebugBlankedKey(key))
                field = picojson::value(std::string());
            else
                gameParserBlankSecrets(field);
        }
    }
}

}  // namespace

void GameResponseParser::writeDebugPage(RequestData* request, const std::string* answerText)
{
    static const char kScript[] = "<script type=\"text/javascript\">document.write(JSON.stringify(";
    static const char kScriptEnd[] = ",null,' '));</script><br>";
    std::string page =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"><style>body{color:white;"
        "background-color:black;white-space:pre-wrap;font-family:monospace;word-wrap:break-word;}</style></head>"
        "<body>";
    if (request)
        page += request->dumpDebugHtml();
    if (answerText) {
        page += "<br>-- response start --<br>";
        const char* begin = answerText->c_str();
        const char* end = begin + std::strlen(begin);
        picojson::value answer;
        std::string error;
        const char* stop = begin;
        try {
            stop = picojson::parse(answer, begin, end, &error);
        } catch (const std::overflow_error&) {
            error = "number out of range";
        }
        if (error.empty() && answer.is<picojson::object>()) {
            for (auto& [tag, value] : answer.get<picojson::object>()) {
                page += tag + ":<br>" + kScript;
                if (tag == EnvelopeTags::kBody) {
                    std::string clear;
                    const picojson::value& cipher = value.get(EnvelopeTags::kTextField);
                    if (request && cipher.is<std::string>() &&
                        KeyTable::decryptText(KeyRole::Request, request->getEncodeKey(),
                                              cipher.get<std::string>().c_str(), clear)) {
                        picojson::value body;
                        if (readAnswerJson(clear, "debug page", body)) {
                            gameParserBlankSecrets(body);
                            clear = body.serialize();
                        } else {
                            clear.clear();
                        }
                    }
                    page += clear.empty() ? std::string("\"\"") : clear;
                } else {
                    page += value.serialize();
                }
                page += kScriptEnd;
            }
        } else {
            // What follows the value, or the line that holds the fault (the reader has read
            // to its end).
            page += kScript + std::string(stop, end) + kScriptEnd;
        }
    }
    page += "-- response end --<br></body></html>";
    engine::platform::ensureFolder(getWritableDirectory());
    engine::platform::writeFileAtomically(getWritableFilePath("debug.html"), page.data(), page.size());
}
#endif
