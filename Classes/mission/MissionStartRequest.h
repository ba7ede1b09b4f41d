#pragma once
// The mission start, in the least form of its quest group: the quests the mission starts.
// The mission start screens add the request's own groups.

#include "Classes/net/requests/BaseRequest.h"

class MissionStartRequest : public BaseRequest {
public:
    MissionStartRequest() = default;
    const char* getRequestId() override { return "29JRaDbd"; }
    const char* getUrlPath() override { return "/actionSymbol/63VqtzbQ.php"; }
    // The started quests, then the common groups.
    void buildParams() override;
    // "1sGiqV9T" with one node per quest this mission starts; no group when none.
    void addStartedQuests();

    virtual int getMissionId() const { return missionId; }
    virtual void setMissionId(int value) { missionId = value; }

private:
    int missionId = 0;
};
