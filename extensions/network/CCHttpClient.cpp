#include "extensions/network/CCHttpClient.h"

#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"
#include "extensions/network/CCHttpResponse.h"
#include "extensions/network/CCNetworkSettings.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace engine::extension {

namespace {

CCHttpClient* s_sharedHttpClient = nullptr;

// Where a response's body or header goes, up to its limit.
struct HttpClientSink {
    std::vector<char>* bytes;
    std::size_t limit;
    bool exceeded = false;
};

size_t httpClientAppendBytes(char* data, size_t size, size_t count, void* userData)
{
    auto* sink = static_cast<HttpClientSink*>(userData);
    const size_t n = size * count;
    if (n > sink->limit - std::min(sink->limit, sink->bytes->size())) {
        // Answering less than was given makes libcurl end the transfer with an error.
        sink->exceeded = true;
        return 0;
    }
    sink->bytes->insert(sink->bytes->end(), data, data + n);
    return n;
}

// libcurl's progress call: a client going away abandons the transfer under way.
int httpClientCheckQuit(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(userData)->load() ? 1 : 0;
}

}  // namespace

CCHttpClient* CCHttpClient::getInstance()
{
    if (s_sharedHttpClient == nullptr) {
        s_sharedHttpClient = new CCHttpClient();
    }
    return s_sharedHttpClient;
}

void CCHttpClient::destroyInstance()
{
    if (s_sharedHttpClient == nullptr) {
        return;
    }
    CCHttpClient* client = s_sharedHttpClient;
    client->m_scheduler->unscheduleSelector(schedule_selector(CCHttpClient::dispatchResponseCallbacks), client);
    client->release();
}

CCHttpClient::CCHttpClient()
{
    CCNetworkSettings::ensureCurlInitialised();
    m_scheduler = CCDirector::sharedDirector()->getScheduler();
    m_scheduler->retain();
    m_scheduler->scheduleSelector(schedule_selector(CCHttpClient::dispatchResponseCallbacks), this, 0.0f,
                                  kCCRepeatForever, 0.0f, false);
    m_scheduler->pauseTarget(this);
}

CCHttpClient::~CCHttpClient()
{
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_quit = true;
    }
    m_sleepCondition.notify_all();
    if (m_worker.joinable()) {
        m_worker.join();
    }
    // The worker has ended: what it left behind belongs to this thread.
    for (Transfer& transfer : m_requestQueue) {
        transfer.request->release();
    }
    for (Transfer& transfer : m_responseQueue) {
        transfer.request->release();
    }
    m_scheduler->release();
    if (s_sharedHttpClient == this) {
        s_sharedHttpClient = nullptr;
    }
}

void CCHttpClient::ensureWorkerThread()
{
    if (!m_worker.joinable()) {
        m_worker = std::thread(&CCHttpClient::workerThreadMain, this);
    }
}

void CCHttpClient::send(CCHttpRequest* request)
{
    if (request == nullptr) {
        return;
    }
    ensureWorkerThread();
    ++m_pendingRequests;
    request->retain();

    Transfer transfer;
    transfer.request = request;
    transfer.type = request->getRequestType();
    transfer.url = request->getUrl();
    transfer.body.assign(request->getRequestData(), request->getRequestData() + request->getRequestDataSize());
    transfer.headers = request->getHeaders();
    transfer.connectTimeout = m_timeoutForConnect;
    transfer.readTimeout = m_timeoutForRead;
    transfer.maxResponseData = m_maxResponseData;
    transfer.maxResponseHeader = m_maxResponseHeader;
    transfer.caFile = CCNetworkSettings::getCAFile();
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_requestQueue.push_back(std::move(transfer));
    }
    m_sleepCondition.notify_one();
    // The dispatch looks for the answer from the next frame on.
    m_scheduler->resumeTarget(this);
}

std::size_t CCHttpClient::getQueuedResponseCount()
{
    std::lock_guard<std::mutex> lock(m_responseMutex);
    return m_responseQueue.size();
}

void CCHttpClient::dispatchResponseCallbacks(float dt)
{
    (void)dt;
    Transfer transfer;
    bool taken = false;
    {
        std::lock_guard<std::mutex> lock(m_responseMutex);
        if (!m_responseQueue.empty()) {
            transfer = std::move(m_responseQueue.front());
            m_responseQueue.pop_front();
            taken = true;
        }
    }
    if (taken) {
        --m_pendingRequests;
        CCHttpRequest* request = transfer.request;
        auto* response = new CCHttpResponse(request);
        request->release();  // the reference taken by send
        response->m_responseCode = transfer.responseCode;
        response->m_succeed = transfer.succeed;
        response->m_responseData = std::move(transfer.responseData);
        response->m_responseHeader = std::move(transfer.responseHeader);
        response->m_errorBuffer = std::move(transfer.errorBuffer);
        CCObject* target = request->getTarget();
        SEL_HttpResponse selector = request->getSelector();
        if (target != nullptr && selector != nullptr) {
            (target->*selector)(this, response);
        }
        response->release();
    }
    if (m_pendingRequests == 0) {
        m_scheduler->pauseTarget(this);
    }
}

void CCHttpClient::workerThreadMain()
{
    for (;;) {
        Transfer transfer;
        {
            std::unique_lock<std::mutex> lock(m_requestMutex);
            m_sleepCondition.wait(lock, [this] { return m_quit || !m_requestQueue.empty(); });
            if (m_quit) {
                return;
            }
            transfer = std::move(m_requestQueue.front());
            m_requestQueue.pop_front();
        }
        runTransfer(transfer, m_quit);
        std::lock_guard<std::mutex> lock(m_responseMutex);
        m_responseQueue.push_back(std::move(transfer));
    }
}

void CCHttpClient::runTransfer(Transfer& transfer, const std::atomic<bool>& quit)
{
    transfer.responseCode = -1;
    if (transfer.type != kHttpGet && transfer.type != kHttpPost && transfer.type != kHttpPut &&
        transfer.type != kHttpDelete) {
        // Nothing to transfer: answered at once, as a success without data.
        transfer.succeed = true;
        return;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    bool ok = curl != nullptr;
    // Each step runs only while the ones before it succeeded.
    auto set = [&](auto option, auto value) {
        ok = ok && curl_easy_setopt(curl, option, value) == CURLE_OK;
    };
    set(CURLOPT_ERRORBUFFER, errorBuffer);
    set(CURLOPT_TIMEOUT, static_cast<long>(transfer.readTimeout));
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(transfer.connectTimeout));
    if (ok)
        ok = CCNetworkSettings::applyVerifiedTls(curl, transfer.caFile) == CURLE_OK;
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, httpClientCheckQuit);
    set(CURLOPT_XFERINFODATA, static_cast<const void*>(&quit));
    if (ok && !transfer.headers.empty()) {
        for (const std::string& line : transfer.headers) {
            curl_slist* grown = curl_slist_append(headers, line.c_str());
            if (grown == nullptr) {
                ok = false;
                break;
            }
            headers = grown;
        }
        set(CURLOPT_HTTPHEADER, headers);
    }
    set(CURLOPT_URL, transfer.url.c_str());
    set(CURLOPT_WRITEFUNCTION, httpClientAppendBytes);
    HttpClientSink body{&transfer.responseData, transfer.maxResponseData};
    HttpClientSink header{&transfer.responseHeader, transfer.maxResponseHeader};
    set(CURLOPT_WRITEDATA, &body);
    set(CURLOPT_HEADERFUNCTION, httpClientAppendBytes);
    set(CURLOPT_HEADERDATA, &header);
    // An empty body is sent as such: without post fields libcurl would read the body from stdin.
    const char* requestBody = transfer.body.empty() ? "" : transfer.body.data();
    switch (transfer.type) {
    case kHttpGet:
        set(CURLOPT_FOLLOWLOCATION, 1L);
        break;
    case kHttpPost:
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, requestBody);
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
        break;
    case kHttpPut:
        set(CURLOPT_CUSTOMREQUEST, "PUT");
        set(CURLOPT_POSTFIELDS, requestBody);
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
        break;
    default:
        set(CURLOPT_CUSTOMREQUEST, "DELETE");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        break;
    }
    if (ok && curl_easy_perform(curl) == CURLE_OK) {
        long code = -1;
        ok = curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK;
        if (ok) {
            transfer.responseCode = static_cast<int>(code);
        }
        ok = ok && code == 200;
    } else {
        ok = false;
    }
    transfer.succeed = ok;
    if (body.exceeded || header.exceeded) {
        // Nothing of an oversized answer is handed on.
        transfer.responseData.clear();
        transfer.responseHeader.clear();
        transfer.errorBuffer = body.exceeded ? "response body larger than the limit" : "response header larger than the limit";
    } else if (!ok) {
        transfer.errorBuffer = errorBuffer;
    }
    curl_slist_free_all(headers);
    if (curl != nullptr) {
        curl_easy_cleanup(curl);
    }
}

}  // namespace engine::extension
