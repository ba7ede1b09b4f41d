#pragma once
// The process-wide queue of game-server exchanges: one runs at a time, in the order queued.
// Scenes poll it once per frame; a failed foreground exchange stays current until it is
// retried, a failed background one is dropped. Main thread only.

#include "engine/CCObject.h"

#include <deque>
#include <string>

class RequestData;
class ResponseParserInterface;
class WrapAsyncHttpConnector;

class HttpConnector : public engine::CCObject {
public:
    static HttpConnector* shared();
    ~HttpConnector() override;

    // Queues an exchange (taking over the reference to the request) and starts it when idle.
    void enqueue(const std::string& baseUrl, const std::string& path, RequestData* request,
                 ResponseParserInterface* parser);
    void startNext(WrapAsyncHttpConnector* wrapper);

    // The per-frame poll: advances the transfers, reports success, removes finished and
    // failed background exchanges, and starts the next one.
    void update();
    using engine::CCObject::update;
    bool isRunning() const;
    bool isCurrentBackground() const;
    bool hasError() const;
    // A new attempt of the failed current exchange (nothing while the network is unreachable).
    void retry();
    void removeCurrent();
    // The connection screen's retry: a new attempt of the current exchange unless the system
    // version reads "8.2" while the network is unreachable; nothing without a current exchange.
    void retryCurrent();
    bool isAllFinished() const;
    int getRetryCount() const { return m_retryCount; }
    // Drops every queued exchange but the current one, and the current one too when it failed.
    void cancelAll();

    WrapAsyncHttpConnector* getCurrent() const { return m_current; }
    std::size_t getQueueSize() const { return m_queue.size(); }

protected:
    HttpConnector() = default;

private:
    void removeWrapper(WrapAsyncHttpConnector* wrapper);

    std::deque<WrapAsyncHttpConnector*> m_queue;
    int m_retryCount = 0;
    WrapAsyncHttpConnector* m_current = nullptr;
};

// The second connector every scene polls; same behaviour, own instance.
class HttpConnectorBkgd : public HttpConnector {
public:
    static HttpConnectorBkgd* shared();

private:
    HttpConnectorBkgd() = default;
};
