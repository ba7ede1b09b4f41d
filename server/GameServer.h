#pragma once
// The local game server. It takes the client's envelope (a JSON object: "TEAYk6R1" holding the
// object serial "ytHoz4E2" and the request id "z5hB3P01", and "t7n6cVWf" holding the Base64
// cipher text "qrVcDe48"), routes by the request id alone (never by path or header), decrypts
// the payload under that request id's key and asks the handler registered for the id. The
// handler's body tags are written as the answer envelope: header "TEAYk6R1" (server time and
// date), body "t7n6cVWf" (the tags as JSON, encrypted under the request's key), message
// "bCf65yoK" when asked for, and signature "QFUPjOcL" (RSA over the exact Base64 text of the
// body). Every exchange is recorded for assertions; faults are queued for the next exchanges.

#include "server/AnswerSigner.h"
#include "server/LoopbackHost.h"
#include "server/ServerKeys.h"

#include <picojson.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace server {

// One record of a body tag: field keys to texts (every value travels as a JSON string).
using AnswerRecord = std::map<std::string, std::string>;

struct GameRequest {
    std::string path;
    httplib::Headers headers;
    std::string serial;     // "ytHoz4E2"
    std::string requestId;  // "z5hB3P01"
    bool decrypted = false; // the payload decrypted and read as a JSON object
    picojson::value payload;
};

enum class SignatureMode { Good, Bad, Missing };

struct GameAnswer {
    std::map<std::string, std::vector<AnswerRecord>> tags;
    // The message part "bCf65yoK" (written only when `message` is set).
    bool message = false;
    std::string messageValue, messageKind, messageText, messageSecond;
    // Header values; empty texts take the server clock.
    std::string headerTime, headerDateTime;
    SignatureMode signature = SignatureMode::Good;
    std::string extraTag;        // a further top-level tag, when not empty
    bool emptyListBody = false;  // the body's clear text is "[]"
    bool wrongKey = false;       // the body is encrypted under another key
    bool noBody = false;         // header (and message) only
};

using GameHandler = std::function<GameAnswer(const GameRequest&)>;

// Faults, each used by one exchange (the not-found one until the fall-back path is asked).
struct GameFault {
    enum class Kind {
        Status,         // answer with `status` and no envelope
        RetryHeader,    // status 200, the answer and the header "Retry: true"
        Delay,          // wait `delayMs`, then answer
        Truncate,       // only the first `keepBytes` bytes of the answer
        Pad,            // white space and line ends around the answer
        NonUtf8,        // bytes that are no UTF-8 inside the answer
        NotFoundUntilFallback,  // 404 for every path but "/actionSymbol/action.php", then 200 there
    };
    Kind kind = Kind::Status;
    int status = 500;
    int delayMs = 0;
    std::size_t keepBytes = 0;
};

struct GameExchange {
    GameRequest request;
    int status = 0;
    std::string answer;
};

// The path of the fall-back exchange after a 404.
constexpr const char* kFallbackActionPath = "/actionSymbol/action.php";

class GameServer {
public:
    // `signingKey` is the PEM private key of the answer signature.
    GameServer(const ServerKeys& keys, const TlsFiles& tls, const std::string& signingKey);
    // Stops serving first: a request still in progress uses the members declared after the host.
    ~GameServer() { stop(); }
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    void handle(const std::string& requestId, GameHandler handler);
    void queueFault(const GameFault& fault);
    // A fault for the next exchange of one request id only; it goes before the shared queue.
    void queueFaultFor(const std::string& requestId, const GameFault& fault);
    // The clock of the header (seconds since the epoch); the system clock by default.
    void setClock(std::function<std::int64_t()> clock);
    // The time that clock gives now (the time a handler's answer carries in its header).
    std::int64_t now() const;

    bool start(int port = 0) { return m_host.start(port); }
    void stop() { m_host.stop(); }
    int port() const { return m_host.port(); }
    bool signerLoaded() const { return m_signer.loaded(); }
    LoopbackHost& host() { return m_host; }

    std::vector<GameExchange> exchanges() const;

    // The answer envelope for `answer` under `key` (also used without a running server).
    std::string writeAnswer(const GameAnswer& answer, const std::string& key) const;

    // Reads a request body as the server does: false when the envelope cannot be read;
    // otherwise fills the serial and request id and, when the payload decrypts under the
    // request id's key into a JSON object, the payload with `decrypted` set. `key` receives
    // that key when found.
    static bool decodeRequest(const ServerKeys& keys, const std::string& body, GameRequest& request,
                              std::string* key = nullptr);

private:
    void serve(const httplib::Request& req, httplib::Response& res);
    static bool readEnvelope(const std::string& body, GameRequest& request, std::string& cipherText);

    LoopbackHost m_host;
    ServerKeys m_keys;
    AnswerSigner m_signer;
    mutable std::mutex m_mutex;
    std::map<std::string, GameHandler> m_handlers;
    std::deque<GameFault> m_faults;
    std::map<std::string, std::deque<GameFault>> m_faultsById;
    std::vector<GameExchange> m_exchanges;
    std::function<std::int64_t()> m_clock;
};

// The canned game-setting answer (tag "PJm9d197"): the content path
// "127.0.0.1:<contentPort>/cdn" and the notice host.
GameAnswer gameSettingAnswer(int contentPort, const std::string& noticeHost);

}  // namespace server
