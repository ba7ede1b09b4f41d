#pragma once
// The mission master by id, in the least form the mission result groups, the mission
// analytics and the season-event checks need: whether a mission exists, its mission type,
// where it lies (world, land, area, dungeon), its battle type and its energy cost.

#include <map>
#include <string>

struct MissionMst {
    int missionType = 0;
    int id = 0;
    int worldId = 0;
    int landId = 0;
    int areaId = 0;
    int dungeonId = 0;
    int battleType = 0;  // 1 a wave mission, otherwise a field-map one
    int energyCost = 0;
    bool isType2() const { return missionType == 2; }
    // The category the analytics events name the mission by: "Vortex Daily" or "Vortex
    // Event" in world 2, else "Mission" for a wave mission and "Exploration" otherwise.
    std::string getAnalyticsCategory() const;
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
