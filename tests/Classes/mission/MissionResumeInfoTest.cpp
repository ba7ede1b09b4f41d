#include "Classes/mission/MissionMstList.h"
#include "Classes/mission/MissionResumeInfo.h"

#include <gtest/gtest.h>

namespace {

MissionMst missionOfType(int id, int type)
{
    MissionMst mission;
    mission.id = id;
    mission.missionType = type;
    return mission;
}

TEST(MissionResumeInfo, PendingMissionsAreToldApartByTheirType)
{
    MissionMstList* missions = MissionMstList::shared();
    missions->clear();
    missions->setRecord(11, missionOfType(11, 2));
    missions->setRecord(12, missionOfType(12, 1));
    MissionResumeInfo record;
    EXPECT_FALSE(record.isFieldMissionPending());
    EXPECT_FALSE(record.isTownPending());

    record.setMissionId(11);
    EXPECT_TRUE(record.isFieldMissionPending());
    EXPECT_FALSE(record.isWaveMissionPending());
    record.setMissionDone(true);
    EXPECT_FALSE(record.isFieldMissionPending());

    record.setMissionDone(false);
    record.setMissionId(12);  // a wave mission is not a field mission
    EXPECT_FALSE(record.isFieldMissionPending());
    EXPECT_TRUE(record.isWaveMissionPending());
    record.setMissionId(13);  // unknown to the mission master
    EXPECT_FALSE(record.isWaveMissionPending());

    record.setTownId(4);
    EXPECT_TRUE(record.isTownPending());
    record.setTownDone(true);
    EXPECT_FALSE(record.isTownPending());
    missions->clear();
}

}  // namespace
