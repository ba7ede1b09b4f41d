#pragma once

// The answer to a CCHttpRequest, handed to the request's selector on the main thread. It keeps
// its request retained.

#include "engine/CCObject.h"

#include <string>
#include <vector>

namespace engine::extension {

class CCHttpRequest;

class CCHttpResponse : public CCObject {
public:
    /// Retains the request (when not null).
    explicit CCHttpResponse(CCHttpRequest* request);
    ~CCHttpResponse() override;

    CCHttpRequest* getHttpRequest() const { return m_httpRequest; }
    /// True when the transfer completed with status 200 (or no transfer was asked for).
    bool isSucceed() const { return m_succeed; }
    std::vector<char>* getResponseData() { return &m_responseData; }
    /// The raw header lines as received.
    std::vector<char>* getResponseHeader() { return &m_responseHeader; }
    /// The HTTP status, or -1 when none was obtained.
    int getResponseCode() const { return m_responseCode; }
    /// libcurl's message for a failed transfer.
    const char* getErrorBuffer() const { return m_errorBuffer.c_str(); }

    void setSucceed(bool succeed) { m_succeed = succeed; }
    void setResponseData(const std::vector<char>& data) { m_responseData = data; }
    void setResponseHeader(const std::vector<char>& header) { m_responseHeader = header; }
    void setResponseCode(int code) { m_responseCode = code; }
    void setErrorBuffer(const char* text) { m_errorBuffer = text != nullptr ? text : ""; }

private:
    friend class CCHttpClient;

    CCHttpRequest* m_httpRequest = nullptr;
    bool m_succeed = false;
    std::vector<char> m_responseData;
    std::vector<char> m_responseHeader;
    int m_responseCode = -1;
    std::string m_errorBuffer;
};

}  // namespace engine::extension
