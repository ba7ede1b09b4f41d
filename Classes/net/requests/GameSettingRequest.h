#pragma once
// The server's game settings at start-up (answered with the game-settings part); the common
// groups only.

#include "Classes/net/requests/BaseRequest.h"

class GameSettingRequest : public BaseRequest {
public:
    GameSettingRequest() = default;
    const char* getRequestId() override { return "OTX6Fmvu"; }
    const char* getUrlPath() override { return "/actionSymbol/OTX6Fmvu.php"; }
};
