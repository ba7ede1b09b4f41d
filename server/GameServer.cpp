#include "server/GameServer.h"

#include "server/ServerCipher.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace server {
namespace {

picojson::value gameServerRecordValue(const AnswerRecord& record)
{
    picojson::object object;
    for (const auto& [key, value] : record) object[key] = picojson::value(value);
    return picojson::value(object);
}

picojson::value gameServerOneField(const std::string& value)
{
    return picojson::value(picojson::object{{"qrVcDe48", picojson::value(value)}});
}

std::string gameServerDateTime(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

GameServer::GameServer(const ServerKeys& keys, const TlsFiles& tls, const std::string& signingKey)
    : m_host(tls), m_keys(keys), m_clock([] { return static_cast<std::int64_t>(std::time(nullptr)); })
{
    m_signer.loadPrivateKey(signingKey);
    m_host.http().Post(".*", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
}

void GameServer::handle(const std::string& requestId, GameHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[requestId] = std::move(handler);
}

void GameServer::queueFault(const GameFault& fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(fault);
}

void GameServer::queueFaultFor(const std::string& requestId, const GameFault& fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faultsById[requestId].push_back(fault);
}

void GameServer::setClock(std::function<std::int64_t()> clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = std::move(clock);
}

std::int64_t GameServer::now() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clock();
}

std::vector<GameExchange> GameServer::exchanges() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_exchanges;
}

bool GameServer::readEnvelope(const std::string& body, GameRequest& request, std::string& cipherText)
{
    picojson::value envelope;
    if (!picojson::parse(envelope, body).empty() || !envelope.is<picojson::object>()) return false;
    const picojson::value& header = envelope.get("TEAYk6R1");
    const picojson::value& payload = envelope.get("t7n6cVWf");
    if (!header.is<picojson::object>() || !payload.is<picojson::object>() ||
        !header.get("z5hB3P01").is<std::string>() || !payload.get("qrVcDe48").is<std::string>())
        return false;
    request.requestId = header.get("z5hB3P01").get<std::string>();
    if (header.get("ytHoz4E2").is<std::string>()) request.serial = header.get("ytHoz4E2").get<std::string>();
    cipherText = payload.get("qrVcDe48").get<std::string>();
    return true;
}

bool GameServer::decodeRequest(const ServerKeys& keys, const std::string& body, GameRequest& request,
                               std::string* key)
{
    // The JSON reader throws for a number beyond the range of a double (1e999): such a request
    // is as unreadable as any other malformed one.
    try {
        std::string cipherText, found;
        if (!readEnvelope(body, request, cipherText)) return false;
        if (keys.find("request", request.requestId, found)) {
            std::string plain;
            if (serverDecryptText(cipherText, found, plain) && picojson::parse(request.payload, plain).empty() &&
                request.payload.is<picojson::object>())
                request.decrypted = true;
            if (key) *key = found;
        }
    } catch (const std::overflow_error&) {
        request.payload = picojson::value();
        request.decrypted = false;
        return false;
    }
    return true;
}

std::string GameServer::writeAnswer(const GameAnswer& answer, const std::string& key) const
{
    std::int64_t now = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        now = m_clock();
    }
    picojson::object top;
    top["TEAYk6R1"] = picojson::value(picojson::object{
        {"dNrSy63V", picojson::value(answer.headerTime.empty() ? std::to_string(now) : answer.headerTime)},
        {"xFQj8of5", picojson::value(answer.headerDateTime.empty() ? gameServerDateTime(now) : answer.headerDateTime)}});
    if (answer.message)
        top["bCf65yoK"] = picojson::value(picojson::object{{"D8aznm56", picojson::value(answer.messageValue)},
                                                           {"5oHZM9zK", picojson::value(answer.messageKind)},
                                                           {"Wk1v6upb", picojson::value(answer.messageText)},
                                                           {"8o6GLMTw", picojson::value(answer.messageSecond)}});
    if (!answer.noBody) {
        std::string plain = "[]";
        if (!answer.emptyListBody) {
            picojson::object body;
            for (const auto& [tag, records] : answer.tags) {
                picojson::array list;
                for (const AnswerRecord& record : records) list.push_back(gameServerRecordValue(record));
                body[tag] = picojson::value(list);
            }
            plain = picojson::value(body).serialize();
        }
        // Another key of the same length, so that only the key is wrong.
        std::string bodyKey = key;
        if (answer.wrongKey)
            for (char& c : bodyKey) c = c == 'z' ? 'a' : static_cast<char>(c + 1);
        std::string cipherText;
        serverEncryptText(plain, bodyKey, cipherText);
        top["t7n6cVWf"] = gameServerOneField(cipherText);
        if (answer.signature != SignatureMode::Missing) {
            std::string signature = m_signer.sign(cipherText);
            if (answer.signature == SignatureMode::Bad) signature = m_signer.sign(cipherText + "x");
            top["QFUPjOcL"] = gameServerOneField(signature);
        }
    }
    if (!answer.extraTag.empty()) top[answer.extraTag] = gameServerOneField("extra");
    return picojson::value(top).serialize();
}

void GameServer::serve(const httplib::Request& req, httplib::Response& res)
{
    m_host.noteRequest();
    // An answer is always whole: a Range header would otherwise have the library cut the body
    // while the status still says 200.
    const_cast<httplib::Request&>(req).ranges.clear();
    GameExchange exchange;
    GameRequest& request = exchange.request;
    request.path = req.path;
    request.headers = req.headers;

    GameFault fault;
    bool faulted = false;
    GameHandler handler;
    std::string key;
    const bool envelope = decodeRequest(m_keys, req.body, request, &key);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto own = envelope ? m_faultsById.find(request.requestId) : m_faultsById.end();
        if (own != m_faultsById.end() && !own->second.empty()) {
            fault = own->second.front();
            own->second.pop_front();
            faulted = true;
        } else if (!m_faults.empty()) {
            fault = m_faults.front();
            faulted = true;
            const bool fallback = req.path == kFallbackActionPath;
            if (fault.kind != GameFault::Kind::NotFoundUntilFallback || fallback) m_faults.pop_front();
            // The fall-back exchange itself is answered normally.
            if (fault.kind == GameFault::Kind::NotFoundUntilFallback && fallback) faulted = false;
        }
        const auto it = m_handlers.find(request.requestId);
        if (envelope && it != m_handlers.end()) handler = it->second;
    }
    if (faulted && fault.kind == GameFault::Kind::Delay && !m_host.pause(fault.delayMs)) return;
    if (faulted && fault.kind == GameFault::Kind::NotFoundUntilFallback) {
        res.status = 404;
    } else if (faulted && fault.kind == GameFault::Kind::Status) {
        res.status = fault.status;
    } else if (!request.decrypted || !handler) {
        res.status = 400;
        res.set_content("Bad Request", "text/plain");
    } else {
        std::string answer = writeAnswer(handler(request), key);
        if (faulted) {
            switch (fault.kind) {
            case GameFault::Kind::RetryHeader: res.set_header("Retry", "true"); break;
            case GameFault::Kind::Truncate: answer.resize(std::min(answer.size(), fault.keepBytes)); break;
            case GameFault::Kind::Pad: answer = " \r\n\t" + answer + "\n \r\n"; break;
            case GameFault::Kind::NonUtf8: answer.insert(answer.size() / 2, "\xC3\x28\xFF"); break;
            default: break;
            }
        }
        res.status = 200;
        res.set_content(answer, "application/json");
    }
    exchange.status = res.status;
    exchange.answer = res.body;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_exchanges.push_back(std::move(exchange));
}

GameAnswer gameSettingAnswer(int contentPort, const std::string& noticeHost)
{
    GameAnswer answer;
    answer.tags["PJm9d197"] = {AnswerRecord{{"P_GS_CDN_PATH", "127.0.0.1:" + std::to_string(contentPort) + "/cdn"},
                                            {"P_GS_NOTICE_HOST_SERVER", noticeHost}}};
    return answer;
}

}  // namespace server
