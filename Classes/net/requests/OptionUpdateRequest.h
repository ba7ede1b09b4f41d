#pragma once
// The option settings the server keeps (the unit lock rank).

#include "Classes/net/requests/BaseRequest.h"

class OptionUpdateRequest : public BaseRequest {
public:
    OptionUpdateRequest() = default;
    const char* getRequestId() override { return "otgXV79T"; }
    const char* getUrlPath() override { return "/actionSymbol/0Xh2ri5E.php"; }
    // The common groups, then "Dqx0MA42".
    void buildParams() override;
};
