#pragma once
// The device's first contact with the game server in a run: it names the device and the
// account kept in the save data (nothing of it on a first install) before the player state is
// known, so it writes its own identification group in place of the common user group and sends
// no login-key group. The server tells a new player apart by the missing account keys.

#include "Classes/net/requests/BaseRequest.h"

class InitializeRequest : public BaseRequest {
public:
    InitializeRequest() = default;
    const char* getRequestId() override { return "04qVvMvu"; }
    const char* getUrlPath() override { return "/actionSymbol/fSG1eXI9.php"; }
    // "FcSk8kL4" (the saved account, the device, the account texts and, while the account is
    // linked or a social login is pending, the social identity with "Euv8cncS"), then versions.
    void buildParams() override;
};
