#include "Classes/mission/MissionMstList.h"

MissionMstList* MissionMstList::shared()
{
    static MissionMstList* list = new MissionMstList();
    return list;
}

const MissionMst* MissionMstList::find(int missionId) const
{
    const auto it = records.find(missionId);
    return it == records.end() ? nullptr : &it->second;
}

std::string MissionMst::getAnalyticsCategory() const
{
    if (worldId == 2) {
        static const int kDailyDungeons[] = {21110, 21102, 21103, 21104, 21105};
        for (int daily : kDailyDungeons)
            if (dungeonId == daily) return "Vortex Daily";
        return "Vortex Event";
    }
    return battleType == 1 ? "Mission" : "Exploration";
}
