#pragma once
// Asks whether the unit data must be validated; the common groups only.

#include "Classes/net/requests/BaseRequest.h"

class IsNeedValidateRequest : public BaseRequest {
public:
    IsNeedValidateRequest() = default;
    const char* getRequestId() override { return "er5xMIj6"; }
    const char* getUrlPath() override { return "/actionSymbol/gk3Wtr8A.php"; }
};
