#pragma once
// Creates the player's account. The chosen name travels in the standard user group (the
// account-creation screen puts it into UserInfo first); there is no login key yet, so no
// login-key group.

#include "Classes/net/requests/BaseRequest.h"

class CreateUserRequest : public BaseRequest {
public:
    CreateUserRequest() = default;
    const char* getRequestId() override { return "X3sMg0HR"; }
    const char* getUrlPath() override { return "/actionSymbol/0FK8NJRX.php"; }
    // The user group, then the version group.
    void buildParams() override;
};
