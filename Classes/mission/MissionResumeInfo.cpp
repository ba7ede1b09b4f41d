#include "Classes/mission/MissionResumeInfo.h"

#include "Classes/mission/MissionMstList.h"

MissionResumeInfo* MissionResumeInfo::shared()
{
    static MissionResumeInfo* record = new MissionResumeInfo();
    return record;
}

bool MissionResumeInfo::isTownPending() const
{
    return getTownId() != 0 && !isTownDone();
}

bool MissionResumeInfo::isMissionOfTypePending(int missionType) const
{
    if (getMissionId() <= 0 || isMissionDone())
        return false;
    const MissionMst* mission = MissionMstList::shared()->find(getMissionId());
    return mission != nullptr && mission->getMissionType() == missionType;
}

bool MissionResumeInfo::isFieldMissionPending() const
{
    return isMissionOfTypePending(2);
}

bool MissionResumeInfo::isWaveMissionPending() const
{
    return isMissionOfTypePending(1);
}
