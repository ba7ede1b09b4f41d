#pragma once
// The first-start account creation. Its identification groups belong to the title flow, which
// appends them before calling buildParams of this class; no signal-key group.

#include "Classes/net/requests/BaseRequest.h"

class InitializeRequest : public BaseRequest {
public:
    InitializeRequest() = default;
    const char* getRequestId() override { return "04qVvMvu"; }
    const char* getUrlPath() override { return "/actionSymbol/fSG1eXI9.php"; }
    void buildParams() override { addVersionInfo(); }
};
