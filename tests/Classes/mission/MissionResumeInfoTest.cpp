#include "Classes/mission/MissionMstList.h"
#include "Classes/mission/MissionResumeInfo.h"

#include <gtest/gtest.h>

namespace {

// Holds a record of the type under the id (the table keeps its own reference).
void holdMissionOfType(int id, int type)
{
    auto* mission = new MissionMst();
    mission->setMissionType(type);
    MissionMstList::shared()->setRecord(id, mission);
    mission->release();
}

TEST(MissionResumeInfo, PendingMissionsAreToldApartByTheirType)
{
    MissionMstList* missions = MissionMstList::shared();
    missions->clear();
    holdMissionOfType(11, 2);
    holdMissionOfType(12, 1);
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
