#include "Classes/net/ResponseParseWorker.h"

#include "Classes/net/EnvelopeTags.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/SSLUtils.h"
#include "Classes/util/LogSink.h"

#include <cstring>
#include <stdexcept>

namespace {

// The "qrVcDe48" text of an envelope part, or empty.
std::string parseWorkerFieldText(const picojson::value& part)
{
    if (!part.is<picojson::object>())
        return std::string();
    const picojson::object& object = part.get<picojson::object>();
    const auto it = object.find(EnvelopeTags::kTextField);
    if (it == object.end() || !it->second.is<std::string>())
        return std::string();
    return it->second.get<std::string>();
}

picojson::value parseWorkerAsArray(picojson::value value)
{
    if (value.is<picojson::array>())
        return value;
    picojson::array one(1);
    one[0] = std::move(value);
    return picojson::value(std::move(one));
}

}  // namespace

bool readAnswerJson(const std::string& text, const std::string& label, picojson::value& out)
{
    const char* begin = text.c_str();
    const char* end = begin + std::strlen(begin);
    std::string error;
    const char* stop = begin;
    try {
        picojson::parse(out, begin, end, &error);
        if (error.empty())
            return true;
        // With a message the reader runs on to the end of the line; without one it stops
        // where the fault is.
        picojson::value ignored;
        stop = picojson::parse(ignored, begin, end, nullptr);
    } catch (const std::overflow_error&) {
        // The reader throws for a number beyond the range of a double (1e999): a refused
        // answer, not the end of the process.
    }
    LogSink::crashReportLog("parseError " + label + " at " + std::to_string(stop - begin) + " of " +
                            std::to_string(end - begin));
    out = picojson::value();
    return false;
}

ResponseParseWorker::ResponseParseWorker(const SSLUtils* verifier)
    : m_verifier(verifier), m_thread(&ResponseParseWorker::run, this)
{
}

ResponseParseWorker::~ResponseParseWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_inputMutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ResponseParseWorker::push(ParseJob job)
{
    {
        std::lock_guard<std::mutex> lock(m_inputMutex);
        m_input.push_back(std::move(job));
    }
    m_wake.notify_one();
}

bool ResponseParseWorker::pop(ParsedAnswer& answer)
{
    std::lock_guard<std::mutex> lock(m_outputMutex);
    if (m_output.empty())
        return false;
    answer = std::move(m_output.front());
    m_output.pop_front();
    return true;
}

void ResponseParseWorker::run()
{
    while (true) {
        ParseJob job;
        {
            std::unique_lock<std::mutex> lock(m_inputMutex);
            m_wake.wait(lock, [this] { return m_stop || !m_input.empty(); });
            if (m_input.empty())
                return;  // stopping, nothing left
            job = std::move(m_input.front());
            m_input.pop_front();
        }
        ParsedAnswer answer = decode(job, m_verifier);
        std::lock_guard<std::mutex> lock(m_outputMutex);
        m_output.push_back(std::move(answer));
    }
}

bool readVerifiedBody(const SSLUtils* verifier, const std::string& cipherText, const std::string& signature,
                      const char* key, const std::string& label, picojson::value& out)
{
    if (!verifier || !verifier->verify(cipherText, signature))
        return false;
    std::string clear;
    if (!KeyTable::decryptText(KeyRole::Request, key ? key : "", cipherText.c_str(), clear) || clear.empty() ||
        clear == "[]")
        return false;
    return readAnswerJson(clear, label, out) && out.is<picojson::object>();
}

ParsedAnswer ResponseParseWorker::decode(const ParseJob& job, const SSLUtils* verifier)
{
    ParsedAnswer answer;
    picojson::value envelope;
    if (!readAnswerJson(job.text, "parseResponseAsync " + job.requestId, envelope) ||
        !envelope.is<picojson::object>())
        return answer;
    std::string signature;
    // Key order puts the signature before the header, the message and the body.
    for (const auto& [tag, value] : envelope.get<picojson::object>()) {
        if (tag == EnvelopeTags::kHeader || tag == EnvelopeTags::kMessage) {
            answer.tags.push_back(ParsedTag{tag, picojson::value(picojson::array{value}), job.versionInfoFlag});
        } else if (tag == EnvelopeTags::kSignature) {
            signature = parseWorkerFieldText(value);
        } else if (tag == EnvelopeTags::kBody) {
            picojson::value body;
            if (!readVerifiedBody(verifier, parseWorkerFieldText(value), signature, job.key.c_str(),
                                  "parseResponseAsync body " + job.requestId, body))
                continue;
            for (auto& [inner, innerValue] : body.get<picojson::object>())
                answer.tags.push_back(ParsedTag{inner, parseWorkerAsArray(std::move(innerValue)), job.versionInfoFlag});
        }
    }
    return answer;
}
