#pragma once
// The switches a mission changed (groups 104 and 204), sent while the mission runs. The
// carried-item group is added by the item screens' builder.

#include "Classes/net/requests/BaseRequest.h"

#include <string>

class MissionSwitchUpdateRequest : public BaseRequest {
public:
    MissionSwitchUpdateRequest() = default;
    const char* getRequestId() override { return "Tvq54dx6"; }
    const char* getUrlPath() override { return "/actionSymbol/1Xz8kJLr.php"; }
    // The common groups, then the mission switch group.
    void buildParams() override;
    void addMissionSwitchGroup();

    // The pending ids whose switch group is 104 or 204, joined by ",".
    static std::string writeMissionSwitchList();
};
