#pragma once

// The process-wide asynchronous HTTP client. Requests sent on the main thread are transferred
// one after another by one worker thread with libcurl; each answer is handed back on the main
// thread by a callback that the director's scheduler runs once per frame, one response per
// frame, to the target and selector of its request.
//
// Threads: the worker sees only plain copies of what a request asks for and hands back plain
// results; every engine object (requests, responses, targets, the scheduler) is touched on
// the main thread only. The dispatch callback runs while requests are pending and pauses
// itself when the last response has been handed out; sending resumes it.

#include "engine/CCObject.h"
#include "extensions/network/CCHttpRequest.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class CCScheduler;
}

namespace engine::extension {

class CCHttpResponse;

class CCHttpClient : public CCObject {
public:
    /// The client, made on first use: its dispatch callback is scheduled (paused) on the
    /// director's scheduler. The worker starts with the first request.
    static CCHttpClient* getInstance();
    /// Unschedules the dispatch, wakes and joins the worker (a transfer under way is abandoned
    /// at libcurl's next progress call) and releases the client; requests not answered yet
    /// are dropped without callbacks.
    static void destroyInstance();

    /// Queues the request (retained until its response has been handed out); null does nothing.
    void send(CCHttpRequest* request);

    /// The scheduled callback: hands out at most one response.
    void dispatchResponseCallbacks(float dt);

    /// Time-outs in seconds, taken by each request when it is sent.
    void setTimeoutForConnect(int seconds) { m_timeoutForConnect = seconds; }
    int getTimeoutForConnect() const { return m_timeoutForConnect; }
    void setTimeoutForRead(int seconds) { m_timeoutForRead = seconds; }
    int getTimeoutForRead() const { return m_timeoutForRead; }

    /// The most body and header bytes a response may bring, taken by each request when it is
    /// sent; a response that brings more fails (code -1) and keeps nothing of what came.
    void setMaxResponseDataSize(std::size_t bytes) { m_maxResponseData = bytes; }
    std::size_t getMaxResponseDataSize() const { return m_maxResponseData; }
    void setMaxResponseHeaderSize(std::size_t bytes) { m_maxResponseHeader = bytes; }
    std::size_t getMaxResponseHeaderSize() const { return m_maxResponseHeader; }

    /// Responses finished by the worker and not yet handed out.
    std::size_t getQueuedResponseCount();

private:
    // What the worker needs of a request, copied on the main thread.
    struct Transfer {
        CCHttpRequest* request = nullptr;  // held for the main thread; the worker never touches it
        HttpRequestType type = kHttpUnknown;
        std::string url;
        std::vector<char> body;
        std::vector<std::string> headers;
        int connectTimeout = 0;
        int readTimeout = 0;
        std::size_t maxResponseData = 0;
        std::size_t maxResponseHeader = 0;
        std::string caFile;
        // Filled by the worker.
        int responseCode = -1;
        bool succeed = false;
        std::vector<char> responseData;
        std::vector<char> responseHeader;
        std::string errorBuffer;
    };

    CCHttpClient();
    ~CCHttpClient() override;

    void ensureWorkerThread();
    void workerThreadMain();
    static void runTransfer(Transfer& transfer, const std::atomic<bool>& quit);

    int m_timeoutForConnect = 30;
    int m_timeoutForRead = 60;
    std::size_t m_maxResponseData = 32u << 20;
    std::size_t m_maxResponseHeader = 64u << 10;
    CCScheduler* m_scheduler = nullptr;  // retained: the one the dispatch is scheduled on

    std::thread m_worker;
    std::mutex m_requestMutex;  // the request queue and the quit flag
    std::condition_variable m_sleepCondition;
    std::deque<Transfer> m_requestQueue;
    std::atomic<bool> m_quit{false};  // also read by the transfer under way
    std::mutex m_responseMutex;
    std::deque<Transfer> m_responseQueue;
    unsigned int m_pendingRequests = 0;  // main thread only
};

}  // namespace engine::extension
