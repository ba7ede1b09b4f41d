#include "Classes/net/AsyncHttpConnector.h"

#include "Classes/net/TextCipher.h"
#include "Classes/net/requests/RequestData.h"

#include <cstring>
#include <strings.h>

namespace {

long& asyncHttpConnectorTimeout()
{
    static long s_timeout = 15000;
    return s_timeout;
}

std::size_t& asyncHttpConnectorAnswerLimit()
{
    static std::size_t s_limit = std::size_t{64} << 20;
    return s_limit;
}

bool asyncHttpConnectorIsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string asyncHttpConnectorTrim(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && asyncHttpConnectorIsSpace(text[begin]))
        ++begin;
    while (end > begin && asyncHttpConnectorIsSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

}  // namespace

AsyncHttpConnector::~AsyncHttpConnector()
{
    cancelTransfer();
}

void AsyncHttpConnector::setTimeoutMilliseconds(long milliseconds)
{
    asyncHttpConnectorTimeout() = milliseconds;
}

long AsyncHttpConnector::getTimeoutMilliseconds()
{
    return asyncHttpConnectorTimeout();
}

void AsyncHttpConnector::setAnswerLimitBytes(std::size_t bytes)
{
    asyncHttpConnectorAnswerLimit() = bytes;
}

std::size_t AsyncHttpConnector::getAnswerLimitBytes()
{
    return asyncHttpConnectorAnswerLimit();
}

void AsyncHttpConnector::start(const std::string& url, const char* /*requestId*/, RequestData* request,
                               AsyncHttpConnectorReceiver* receiver)
{
    startWithBody(url, request ? request->buildBody() : std::string(), receiver);
}

void AsyncHttpConnector::startWithBody(const std::string& url, const std::string& body,
                                       AsyncHttpConnectorReceiver* receiver)
{
    cancelTransfer();
    m_receiver = receiver;
    m_data.clear();
    m_retryHeader = m_statusChecked = m_keepBody = m_tooLarge = false;
    m_errorFlg = m_finishFlg = m_notFoundErrorFlg = false;
    m_body = body;

    platform::TransferPump::ensureCurlInitialised();
    m_easy = curl_easy_init();
    bool ok = m_easy != nullptr;
    if (ok) {
        // The envelope goes as it is: no header is added, libcurl's defaults are suppressed.
        m_headers = curl_slist_append(m_headers, "Content-Type:");
        m_headers = curl_slist_append(m_headers, "Expect:");
        ok = curl_easy_setopt(m_easy, CURLOPT_URL, url.c_str()) == CURLE_OK &&
             curl_easy_setopt(m_easy, CURLOPT_POST, 1L) == CURLE_OK &&
             curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_body.data()) == CURLE_OK &&
             curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_body.size())) ==
                 CURLE_OK &&
             curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers) == CURLE_OK &&
             curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, asyncHttpConnectorTimeout()) == CURLE_OK &&
             curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
             platform::TransferPump::applyVerifiedTls(m_easy) == CURLE_OK &&
             // Never in clear, not even through a redirect: narrower than the shared set-up,
             // which also lets content come over http, so it is set after it.
             curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK &&
             curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK &&
             curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &AsyncHttpConnector::onBodyChunk) == CURLE_OK &&
             curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this) == CURLE_OK &&
             curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &AsyncHttpConnector::onHeaderLine) == CURLE_OK &&
             curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this) == CURLE_OK &&
             platform::TransferPump::shared().add(m_easy, this);
    }
    if (!ok) {
        cancelTransfer();
        if (m_receiver)
            m_receiver->setErrorMessage("the connection could not be set up");
        connectError();
        return;
    }
}

void AsyncHttpConnector::cancelTransfer()
{
    if (m_easy) {
        platform::TransferPump::shared().remove(m_easy);
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    if (m_headers) {
        curl_slist_free_all(m_headers);
        m_headers = nullptr;
    }
}

void AsyncHttpConnector::connectError()
{
    m_errorFlg = true;
    m_finishFlg = true;
}

size_t AsyncHttpConnector::onBodyChunk(char* data, size_t size, size_t count, void* self)
{
    auto* connector = static_cast<AsyncHttpConnector*>(self);
    const size_t bytes = size * count;
    if (!connector->m_statusChecked) {
        long status = 0;
        curl_easy_getinfo(connector->m_easy, CURLINFO_RESPONSE_CODE, &status);
        connector->m_statusChecked = true;
        connector->m_keepBody = status == 200;
    }
    // The body of a failed answer is never used: it is not kept.
    if (!connector->m_keepBody || connector->m_retryHeader)
        return bytes;
    if (bytes > asyncHttpConnectorAnswerLimit() - connector->m_data.size()) {
        // Stops the transfer: libcurl ends it with a write error.
        connector->m_tooLarge = true;
        connector->m_data.clear();
        connector->m_data.shrink_to_fit();
        return 0;
    }
    connector->m_data.append(data, bytes);
    return bytes;
}

size_t AsyncHttpConnector::onHeaderLine(char* data, size_t size, size_t count, void* self)
{
    auto* connector = static_cast<AsyncHttpConnector*>(self);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    // A status line starts a new header block (after a redirect or an interim answer).
    if (line.compare(0, 5, "HTTP/") == 0) {
        connector->m_retryHeader = false;
        return size * count;
    }
    // Header names are case-insensitive, and HTTP/2 delivers them in lower case.
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
        return size * count;
    const std::string name = asyncHttpConnectorTrim(line.substr(0, colon));
    if (name.size() == 5 && strncasecmp(name.c_str(), "Retry", 5) == 0 &&
        asyncHttpConnectorTrim(line.substr(colon + 1)) == "true")
        connector->m_retryHeader = true;
    return size * count;
}

std::string AsyncHttpConnector::getData() const
{
    std::string text = asyncHttpConnectorTrim(m_data);
    // An answer that is no UTF-8 text is handed on empty, which the parser refuses.
    if (!isValidUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size()))
        return std::string();
    return text;
}

void AsyncHttpConnector::onTransferDone(CURL* easy, CURLcode result)
{
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // The receiver may release this object inside its callback: keep it alive until the end.
    retain();
    m_finishFlg = true;
    if (result != CURLE_OK) {
        if (m_receiver)
            m_receiver->setErrorMessage(m_tooLarge ? "the answer is too large" : curl_easy_strerror(result));
        connectError();
    } else if (status != 200) {
        m_notFoundErrorFlg = status == 404;
        connectError();
    } else if (m_retryHeader) {
        if (m_receiver)
            m_receiver->setErrorMessage("");
        connectError();
    } else {
        const std::string text = getData();
        m_data.clear();
        if (m_receiver)
            m_receiver->onFinished(text);
    }
    release();
}

void AsyncHttpConnector::pump()
{
    platform::TransferPump::shared().pump();
}

bool AsyncHttpConnector::hasTransfers()
{
    return platform::TransferPump::shared().hasTransfers();
}
