#pragma once
// The switches changed since the last confirmed update whose groups are reported to the
// server. Success empties the pending set; a failure keeps it, so the switches go again with
// the next update.

#include "Classes/net/requests/BaseRequest.h"

#include <string>

class UpdateSwitchInfoRequest : public BaseRequest {
public:
    UpdateSwitchInfoRequest() = default;
    const char* getRequestId() override { return "mRPo5n2j"; }
    const char* getUrlPath() override { return "/actionSymbol/SqoB3a1T.php"; }
    // "0jqUZuT1" (sent even with an empty list), then the user, signal-key and version groups.
    void buildParams() override;
    void onSucceeded() override;

    // The pending switch ids whose group is reported, in the set's order, joined by ",".
    static std::string writeChangedSwitchList();
};
