#pragma once
// The mission master by id, in the least form the mission result groups need: whether a
// mission exists, its mission type and its dungeon.

#include <map>

struct MissionMst {
    int missionType = 0;
    int dungeonId = 0;
    bool isType2() const { return missionType == 2; }
};

class MissionMstList {
public:
    static MissionMstList* shared();
    // The record; null when there is none.
    const MissionMst* find(int missionId) const;
    void setRecord(int missionId, const MissionMst& record) { records[missionId] = record; }
    void clear() { records.clear(); }

private:
    MissionMstList() = default;
    std::map<int, MissionMst> records;
};
