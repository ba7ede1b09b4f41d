#pragma once
// What the suspend data says about an interrupted mission, in the least form the login's resume
// decision reads: the mission id with a flag that marks the mission as already handled, the
// town the player was in with its own handled flag, and the supporter text the mission started
// with. One shared record. Main thread only.

#include <string>

class MissionResumeInfo {
public:
    static MissionResumeInfo* shared();
    MissionResumeInfo() = default;
    virtual ~MissionResumeInfo() = default;

    virtual int getMissionId() const { return m_missionId; }
    virtual void setMissionId(int id) { m_missionId = id; }
    virtual bool isMissionDone() const { return m_missionDone; }
    virtual void setMissionDone(bool done) { m_missionDone = done; }
    virtual int getTownId() const { return m_townId; }
    virtual void setTownId(int id) { m_townId = id; }
    virtual bool isTownDone() const { return m_townDone; }
    virtual void setTownDone(bool done) { m_townDone = done; }
    virtual const std::string& getSupporterText() const { return m_supporterText; }
    virtual void setSupporterText(const std::string& text) { m_supporterText = text; }

    // A town is recorded and not yet handled.
    bool isTownPending() const;
    // A recorded, not yet handled mission of the mission master of type 2 (field map) / 1
    // (waves).
    bool isFieldMissionPending() const;
    bool isWaveMissionPending() const;

private:
    bool isMissionOfTypePending(int missionType) const;

    int m_missionId = 0;
    bool m_missionDone = false;
    int m_townId = 0;
    bool m_townDone = false;
    std::string m_supporterText;
};
