#pragma once
// The timed missions by mission id. Least form: the records the battle state and the mission
// result groups read; the master-file reader comes with the master data of missions.
// Main thread only.

#include "engine/CCObject.h"

#include <map>

// One timed mission: its time limit in seconds and the kept extras of the master row.
class TimeMissionMst : public engine::CCObject {
public:
    static TimeMissionMst* create();

    int getMissionId() const { return m_missionId; }
    void setMissionId(int id) { m_missionId = id; }
    int getTimeLimit() const { return m_timeLimit; }
    void setTimeLimit(int seconds) { m_timeLimit = seconds; }
    int getTimeValue() const { return m_timeValue; }
    void setTimeValue(int value) { m_timeValue = value; }
    bool getTimeFlag1() const { return m_timeFlag1; }
    void setTimeFlag1(bool flag) { m_timeFlag1 = flag; }
    bool getTimeFlag2() const { return m_timeFlag2; }
    void setTimeFlag2(bool flag) { m_timeFlag2 = flag; }

private:
    TimeMissionMst() = default;
    int m_missionId = 0;
    int m_timeLimit = 0;
    int m_timeValue = 0;
    bool m_timeFlag1 = false;
    bool m_timeFlag2 = false;
};

class TimeMissionMstList {
public:
    static TimeMissionMstList* shared();
    bool contains(int missionId) const { return m_records.count(missionId) != 0; }
    // The record of the mission or null.
    TimeMissionMst* find(int missionId) const;
    // A record with only its mission id.
    void add(int missionId);
    // Stores (retains) the record under its mission id; a later record of one id replaces the
    // earlier one.
    void addRecord(TimeMissionMst* record);
    void clear();

private:
    TimeMissionMstList() = default;
    std::map<int, TimeMissionMst*> m_records;  // retained
};
