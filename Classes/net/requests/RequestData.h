#pragma once
// What the transport asks of every call to the game server: its request id, URL path and the
// key-table row of its payload key, whether it runs in the background, and the body text,
// built when its connection starts.

#include "engine/CCObject.h"

#include <string>

class RequestData : public engine::CCObject {
public:
    RequestData() = default;
    ~RequestData() override = default;

    virtual const char* getRequestId() = 0;
    // Builds the parameter groups; once per exchange.
    virtual void prepareParams() = 0;
    // The envelope text; may run once per attempt.
    virtual std::string buildBody() = 0;
    // The name of the payload key's row in the key table (role "request"); never the key.
    virtual const char* getEncodeKey() = 0;
    virtual const char* getUrlPath() = 0;
    virtual bool getVersionInfoFlag() = 0;
#ifndef NDEBUG
    // The debug page's description of the request; holds no key or token.
    virtual std::string dumpDebugHtml() = 0;
#endif
    virtual bool isBackground() = 0;
    virtual void onSucceeded() {}
};

#ifndef NDEBUG
// The secret fields (login key, social token, store receipt, transaction id) that the debug
// pages of requests and answers blank.
inline bool isDebugBlankedKey(const std::string& key)
{
    return key == "qrVcDe48" || key == "DOFV3qRF" || key == "X9Y2fHVk" || key == "V6wP5opU";
}
#endif
