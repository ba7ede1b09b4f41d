#pragma once
// What a connection wrapper hands a finished answer to: the synchronous parse of a foreground
// answer and the worker-thread parse of a background one. Main thread only.

#include <string>

class RequestData;

class ResponseParserInterface {
public:
    virtual ~ResponseParserInterface() = default;
    // Parses and dispatches the answer now; false when it is rejected.
    virtual bool parseResponse(const std::string& text, RequestData* request) = 0;
    // Hands the answer to the worker; its parts are dispatched on a later frame.
    virtual void parseResponseAsync(const std::string& text, RequestData* request) = 0;
};
