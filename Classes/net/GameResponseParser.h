#pragma once
// The process-wide parser of the game server's answers. A foreground answer is parsed at once
// on the main thread (parseResponse): the text is checked, read as JSON, and the envelope's
// tags are visited in key order: signature, header, message, body. The body's signature is
// checked as soon as its cipher text is read, before it is decrypted, so an unsigned or
// badly signed body runs no part; an answer without a body is accepted unsigned (TLS is
// verified). The body is decrypted under the request's payload key and each inner tag runs
// its part from the tag table.
//
// A background answer goes to the worker thread (parseResponseAsync), which turns it into
// plain data; a per-frame scheduler callback on the main thread runs the parts of each
// finished answer whole, answers in arrival order, and unschedules itself once every queued
// answer was handed over. Main thread only, apart from the worker inside.

#include "Classes/net/ResponseParserInterface.h"
#include "engine/CCObject.h"

#include <picojson.h>

#include <functional>
#include <memory>
#include <string>

class RequestData;
class ResponseParseWorker;
class SSLUtils;
struct ParsedAnswer;

class GameResponseParser : public engine::CCObject, public ResponseParserInterface {
public:
    // The process-wide parser; its creation loads the answer-signing public key
    // (SSLUtils::shared) and registers the envelope parts with the tag table.
    static GameResponseParser* shared();
    // A parser of its own (tests, tools), checking signatures with `verifier` (not owned;
    // null means SSLUtils::shared). Autoreleased.
    static GameResponseParser* create(const SSLUtils* verifier = nullptr);
    ~GameResponseParser() override;

    // Synchronous parse with an explicit key (its key-table name) and background flag; true
    // when the answer was accepted.
    virtual bool parse(const std::string& text, const char* key, bool background);
    // The request's answer, on the main thread; false when it is rejected.
    bool parseResponse(const std::string& text, RequestData* request) override;
    // Queues the request's answer for the worker; its parts run on a later frame.
    void parseResponseAsync(const std::string& text, RequestData* request) override;

    // One top-level tag of an envelope; false when it is not one of the four or is refused.
    bool parseTag(const picojson::object& object, const char* tag, const char* key, bool background,
                  bool versionInfoFlag);

    // The scheduler callback: runs the parts of every answer the worker has finished.
    void dispatchAsyncResponses(float dt);
    // Runs the parts of one decoded background answer, tag by tag. Main thread.
    static void dispatchParsedAnswer(ParsedAnswer& answer);
    // Background answers queued and not yet dispatched.
    int getPendingJobs() const { return m_pendingJobs; }

    // Sets or clears the favourite mark of one of the player's units. The unit feature
    // registers it at start-up; until then the pending favourite changes are only emptied.
    using FavoriteMarkHandler = std::function<void(const std::string& unitId, bool favorite)>;
    static void setFavoriteMarkHandler(FavoriteMarkHandler handler);

#ifndef NDEBUG
    // Writes "debug.html" in the writable directory: the request and its answer, the body as
    // clear text, with the signal key, access token, receipt and transaction id blanked.
    static void writeDebugPage(RequestData* request, const std::string* answerText);
#endif

    // Registers the envelope's header, message and signal-key parts with the tag table.
    static void registerEnvelopeParts();

private:
    explicit GameResponseParser(const SSLUtils* verifier);
    bool parseEnvelope(const std::string& text, const char* key, bool background, bool versionInfoFlag,
                       const std::string& label, bool& readAsJson);
    bool parseBody(const char* key, bool background, bool versionInfoFlag);
    static void applyFavoriteChanges();

    std::string bodyText;
    std::string signatureText;
    const SSLUtils* m_verifier;
    std::unique_ptr<ResponseParseWorker> m_worker;
    int m_pendingJobs = 0;
};
