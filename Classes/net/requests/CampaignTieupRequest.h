#pragma once
// Redeems a campaign code.

#include "Classes/net/requests/BaseRequest.h"

#include <string>

class CampaignTieupRequest : public BaseRequest {
public:
    CampaignTieupRequest() = default;
    const char* getRequestId() override { return "mI0Q2YhW"; }
    const char* getUrlPath() override { return "/actionSymbol/2u30vqfY.php"; }
    // "1d2sPnX5", then the common groups.
    void buildParams() override;

    virtual std::string getCampaignCode() const { return campaignCode; }
    virtual void setCampaignCode(const std::string& value) { campaignCode = value; }

private:
    std::string campaignCode;
};
