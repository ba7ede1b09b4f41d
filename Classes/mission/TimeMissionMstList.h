#pragma once
// The timed missions by mission id, in the least form the mission result groups need: which
// missions are listed.

#include <set>

class TimeMissionMstList {
public:
    static TimeMissionMstList* shared();
    bool contains(int missionId) const { return missionIds.count(missionId) != 0; }
    void add(int missionId) { missionIds.insert(missionId); }
    void clear() { missionIds.clear(); }

private:
    TimeMissionMstList() = default;
    std::set<int> missionIds;
};
