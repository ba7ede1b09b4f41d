#pragma once
// Gives a mission up. Least form: the mission group without the carried items (the item
// screens add that group when they come), then the common groups. `fromLogin` stays with the
// sender; the body does not carry it.

#include "Classes/net/requests/BaseRequest.h"

class MissionRetireRequest : public BaseRequest {
public:
    MissionRetireRequest() = default;
    const char* getRequestId() override { return "v51PM7wj"; }
    const char* getUrlPath() override { return "/actionSymbol/gbZ64SQ2.php"; }
    // "jQsE54Iz" with the mission id, then the common groups.
    void buildParams() override;

    virtual int getMissionId() const { return m_missionId; }
    virtual void setMissionId(int missionId) { m_missionId = missionId; }
    bool isFromLogin() const { return m_fromLogin; }
    void setFromLogin(bool fromLogin) { m_fromLogin = fromLogin; }

private:
    int m_missionId = 0;
    bool m_fromLogin = false;
};
