#pragma once
// The player's name and team message. Both are copied from the player state at construction;
// a screen may replace either before the request is sent.

#include "Classes/net/requests/BaseRequest.h"

#include <string>

class UpdateUserInfoRequest : public BaseRequest {
public:
    UpdateUserInfoRequest();
    const char* getRequestId() override { return "ey8mupb4"; }
    const char* getUrlPath() override { return "/actionSymbol/v3RD1CUB.php"; }
    // "MZzST52W", then the user, signal-key and version groups.
    void buildParams() override;

    virtual const std::string& getUserName() const { return userName; }
    virtual void setUserName(const std::string& value) { userName = value; }
    virtual const std::string& getTeamMessage() const { return teamMessage; }
    virtual void setTeamMessage(const std::string& value) { teamMessage = value; }

private:
    std::string userName;
    std::string teamMessage;
};
