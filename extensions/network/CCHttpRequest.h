#pragma once

// A request record of the engine HTTP client: method, URL, headers, body, a tag and the
// target and selector that receive the response on the main thread. The request keeps its
// target retained until the request itself is destroyed.

#include "engine/CCObject.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine::extension {

class CCHttpClient;
class CCHttpResponse;

/// The response callback: (target->*selector)(client, response).
typedef void (CCObject::*SEL_HttpResponse)(CCHttpClient* client, CCHttpResponse* response);
#define httpresponse_selector(_SELECTOR) static_cast<engine::extension::SEL_HttpResponse>(&_SELECTOR)

enum HttpRequestType {
    kHttpGet = 0,
    kHttpPost = 1,
    kHttpPut = 2,
    kHttpDelete = 3,
    kHttpUnknown = 4,
};

class CCHttpRequest : public CCObject {
public:
    CCHttpRequest() = default;
    ~CCHttpRequest() override;

    void setRequestType(HttpRequestType type) { m_requestType = type; }
    HttpRequestType getRequestType() const { return m_requestType; }

    void setUrl(const char* url) { m_url = url != nullptr ? url : ""; }
    const char* getUrl() const { return m_url.c_str(); }

    /// Copies the body that POST and PUT send.
    void setRequestData(const char* buffer, std::size_t length);
    char* getRequestData() { return m_requestData.data(); }
    std::size_t getRequestDataSize() const { return m_requestData.size(); }

    void setTag(const char* tag) { m_tag = tag != nullptr ? tag : ""; }
    const char* getTag() const { return m_tag.c_str(); }

    /// Stores the callback; the target is retained (the previous one released).
    void setResponseCallback(CCObject* target, SEL_HttpResponse selector);
    CCObject* getTarget() const { return m_target; }
    SEL_HttpResponse getSelector() const { return m_selector; }

    /// The caller's data; not owned.
    void setUserData(void* userData) { m_userData = userData; }
    void* getUserData() const { return m_userData; }

    /// Complete header lines ("Name: value").
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }

private:
    HttpRequestType m_requestType = kHttpUnknown;
    std::string m_url;
    std::vector<char> m_requestData;
    std::string m_tag;
    CCObject* m_target = nullptr;
    SEL_HttpResponse m_selector = nullptr;
    void* m_userData = nullptr;
    std::vector<std::string> m_headers;
};

}  // namespace engine::extension
