#pragma once

// The connection of one attempt of a server exchange: posts a request's body over verified
// HTTPS (libcurl is allowed no other protocol, for the URL or a redirect) and hands the answer text, or the failure, to its receiver. Transfers run on the
// process's transfer pump (one libcurl multi handle, shared with file downloads), which pump()
// drives once per frame on the main thread, so nothing blocks the main thread and every
// callback arrives there.

#include "engine/CCObject.h"
#include "platform/download_task/TransferPump.h"

#include <curl/curl.h>

#include <cstddef>
#include <string>

class RequestData;

// What a connection reports to (the connection wrapper of the exchange). Main thread only.
class AsyncHttpConnectorReceiver {
public:
    virtual ~AsyncHttpConnectorReceiver() = default;
    // The whole answer arrived with status 200 and no retry header; the text is trimmed.
    virtual void onFinished(const std::string& text) = 0;
    // The attempt failed; the text describes the failure (empty for the server's retry header).
    virtual void setErrorMessage(const std::string& text) = 0;
};

class AsyncHttpConnector : public engine::CCObject, private platform::TransferPump::Client {
public:
    AsyncHttpConnector() = default;
    // Cancels a transfer still under way.
    ~AsyncHttpConnector() override;

    // Starts an attempt: posts the request's buildBody() to the URL. The request id is
    // accepted and not used. Neither the request nor the receiver is retained.
    void start(const std::string& url, const char* requestId, RequestData* request,
               AsyncHttpConnectorReceiver* receiver);
    // The same with a body already built.
    void startWithBody(const std::string& url, const std::string& body, AsyncHttpConnectorReceiver* receiver);

    bool isError() const { return m_errorFlg; }
    bool isFinished() const { return m_finishFlg; }
    bool isNotFoundError() const { return m_notFoundErrorFlg; }
    // The collected answer, trimmed of white space and line ends at both ends; empty when it is
    // not UTF-8 text.
    std::string getData() const;

    // Advances every transfer of the pump and delivers the callbacks of those that ended.
    static void pump();
    // Whether any transfer of the pump is under way.
    static bool hasTransfers();
    // The time-out of one attempt, 15 seconds by default.
    static void setTimeoutMilliseconds(long milliseconds);
    static long getTimeoutMilliseconds();
    // The most bytes an answer may hold, 64 MiB by default; a longer one fails the attempt as a
    // connection error.
    static void setAnswerLimitBytes(std::size_t bytes);
    static std::size_t getAnswerLimitBytes();

private:
    void connectError();
    void cancelTransfer();
    void onTransferDone(CURL* easy, CURLcode result) override;
    static size_t onBodyChunk(char* data, size_t size, size_t count, void* self);
    static size_t onHeaderLine(char* data, size_t size, size_t count, void* self);

    CURL* m_easy = nullptr;
    struct curl_slist* m_headers = nullptr;
    std::string m_body;
    std::string m_data;
    bool m_retryHeader = false;
    bool m_statusChecked = false;
    bool m_keepBody = false;
    bool m_tooLarge = false;
    bool m_errorFlg = false;
    bool m_finishFlg = false;
    bool m_notFoundErrorFlg = false;
    AsyncHttpConnectorReceiver* m_receiver = nullptr;
};
