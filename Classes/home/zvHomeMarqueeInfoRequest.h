#pragma once
// The home marquee's records for the player's language and image quality; sent with the login
// screen's first requests.

#include "Classes/net/requests/BaseRequest.h"

class zvHomeMarqueeInfoRequest : public BaseRequest {
public:
    zvHomeMarqueeInfoRequest() = default;
    const char* getRequestId() override { return "BQYO8yh7"; }
    const char* getUrlPath() override { return "/actionSymbol/BQYO8yh7.php"; }
    // "yJjS7dKX" (language folder), "H6o3079i" ("hd" or "sd"), then the common groups.
    void buildParams() override;
};
