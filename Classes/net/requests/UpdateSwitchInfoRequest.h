#pragma once
// The switches changed since the last confirmed update whose groups are reported to the
// server. Success takes out of the pending set only the ids the body carried: a switch turned
// on while the report was in flight stays pending and goes with the next report. A failure
// keeps them all.

#include "Classes/net/requests/BaseRequest.h"

#include <string>
#include <vector>

class UpdateSwitchInfoRequest : public BaseRequest {
public:
    UpdateSwitchInfoRequest() = default;
    const char* getRequestId() override { return "mRPo5n2j"; }
    const char* getUrlPath() override { return "/actionSymbol/SqoB3a1T.php"; }
    // "0jqUZuT1" (sent even with an empty list), then the user, signal-key and version groups.
    void buildParams() override;
    void onSucceeded() override;

    // The pending switch ids whose group is reported, ascending, joined by ",".
    static std::string writeChangedSwitchList();
    // The ids of writeChangedSwitchList.
    static std::vector<int> changedSwitchIds();

private:
    std::vector<int> m_reported;
};
