#pragma once
// The player's data at login; the common groups only.

#include "Classes/net/requests/BaseRequest.h"

class GetUserInfoRequest : public BaseRequest {
public:
    GetUserInfoRequest() = default;
    const char* getRequestId() override { return "O38nCyd4"; }
    const char* getUrlPath() override { return "/actionSymbol/u7sHDCg4.php"; }
};
