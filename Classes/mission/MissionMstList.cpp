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
