#pragma once
// Claims the rate-the-app reward. The group always sends 1; `intValue` is kept for the screen
// and never written into the body.

#include "Classes/net/requests/BaseRequest.h"

class RateAppRewardRequest : public BaseRequest {
public:
    RateAppRewardRequest() = default;
    const char* getRequestId() override { return "D8WmcYfM"; }
    const char* getUrlPath() override { return "/actionSymbol/D8WmcYfM.php"; }
    // The common groups, then "VaAm7WzL".
    void buildParams() override;

    virtual int getIntValue() const { return intValue; }
    virtual void setIntValue(int value) { intValue = value; }

private:
    int intValue = 0;
};
