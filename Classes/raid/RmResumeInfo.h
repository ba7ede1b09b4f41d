#pragma once
// What the suspend data says about an interrupted event-dungeon (raid) mission, in the least
// form the login's resume decision reads: the mission id, a second number, the supporter text
// and the resume state (-1 no record; 0, 1 and 3 waiting to be resumed; 2 handled). One shared
// record. Main thread only.

#include <string>

class RmResumeInfo {
public:
    static constexpr int kNoRecord = -1;

    static RmResumeInfo* shared();
    RmResumeInfo() = default;
    virtual ~RmResumeInfo() = default;

    virtual int getMissionId() const { return m_missionId; }
    virtual void setMissionId(int id) { m_missionId = id; }
    virtual int getSecondNumber() const { return m_secondNumber; }
    virtual void setSecondNumber(int number) { m_secondNumber = number; }
    virtual const std::string& getSupporterText() const { return m_supporterText; }
    virtual void setSupporterText(const std::string& text) { m_supporterText = text; }
    virtual int getState() const { return m_state; }
    virtual void setState(int state) { m_state = state; }

    // The state is 0, 1 or 3.
    bool isPending() const;

private:
    int m_missionId = 0;
    int m_secondNumber = 0;
    std::string m_supporterText;
    int m_state = kNoRecord;
};
