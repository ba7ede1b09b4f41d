#pragma once
// The background-download information after start-up; the common groups only. The one
// request whose answer's version part is read the special way.

#include "Classes/net/requests/BaseRequest.h"

class GetBackgroundDownloadInfoRequest : public BaseRequest {
public:
    GetBackgroundDownloadInfoRequest() = default;
    const char* getRequestId() override { return "lEHBdOEf"; }
    const char* getUrlPath() override { return "/actionSymbol/action.php"; }
    bool getVersionInfoFlag() override { return true; }
};
