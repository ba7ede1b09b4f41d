#pragma once
// One queued exchange with the game server: its request, where it goes, and the connection of
// its current attempt. Hands the answer to the parser when it has arrived. Main thread only.

#include "Classes/net/AsyncHttpConnector.h"
#include "engine/CCObject.h"

#include <string>

class RequestData;
class ResponseParserInterface;

class WrapAsyncHttpConnector : public engine::CCObject, public AsyncHttpConnectorReceiver {
public:
    // Takes over the caller's reference to the request.
    WrapAsyncHttpConnector(const std::string& baseUrl, const std::string& path, RequestData* request,
                           ResponseParserInterface* parser);
    // Releases the request and the connection (which cancels its transfer).
    ~WrapAsyncHttpConnector() override;

    virtual RequestData* getRequest() { return m_request; }
    virtual bool isHeld() { return m_held; }
    virtual void setHeld(bool held) { m_held = held; }

    // The first attempt: prepares the request's groups once and posts its body.
    void start();
    // A repeated attempt; after a 404 it goes to the fall-back path.
    void retry();

    bool isError() const;
    bool isFinished() const;
    const std::string& getErrorMessage() const { return m_errorMessage; }
    const std::string& getPath() const { return m_path; }
    // "php/gme" joined between the base URL and the path.
    std::string makeApiUrl() const;

    void onFinished(const std::string& text) override;
    void setErrorMessage(const std::string& text) override { m_errorMessage = text; }

private:
    void startConnection();

    bool m_rejected = false;
    bool m_finished = false;
    AsyncHttpConnector* m_connection = nullptr;
    std::string m_path;
    std::string m_baseUrl;
    ResponseParserInterface* m_parser = nullptr;
    RequestData* m_request = nullptr;
    bool m_held = false;
    std::string m_errorMessage;
};
