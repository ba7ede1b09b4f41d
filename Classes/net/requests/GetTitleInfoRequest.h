#pragma once
// The title screen's first request: the identity of the account stored on the device (the
// name falling back to the stored one), the device keys, the signal-key group and the versions
// with the master-data version always 0, so that the answer names every master file the
// client should hold. No social-network group.

#include "Classes/net/requests/BaseRequest.h"

class GetTitleInfoRequest : public BaseRequest {
public:
    GetTitleInfoRequest() = default;
    const char* getRequestId() override { return "fhV5X6YB"; }
    const char* getUrlPath() override { return "/actionSymbol/BbIeq31M.php"; }
    void buildParams() override;
    unsigned int getMstVersion() override { return 0; }
};
