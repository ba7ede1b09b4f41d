#include "tests/Classes/net/requests/RequestFixture.h"

#include "Classes/mission/MissionEndRequest.h"
#include "Classes/mission/MissionMstList.h"
#include "Classes/mission/MissionResultInfo.h"
#include "Classes/mission/TimeMissionMstList.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/VemraAnalytics.h"
#include "tests/Classes/net/AnalyticsRecorder.h"

class MissionResultGroupsTest : public RequestFixture {
protected:
    // Holds a mission of the type under the id (the table keeps its own reference).
    static void holdMission(int id, int type)
    {
        auto* mission = new MissionMst();
        mission->setMissionType(type);
        MissionMstList::shared()->setRecord(id, mission);
        mission->release();
    }
    void SetUp() override
    {
        RequestFixture::SetUp();
        info->clear();
        MissionMstList::shared()->clear();
        TimeMissionMstList::shared()->clear();
        installRecordingTrackers();
        VemraAnalytics::shared()->setStepReportPending(false);
    }
    void TearDown() override
    {
        info->clear();
        MissionMstList::shared()->clear();
        TimeMissionMstList::shared()->clear();
        RequestFixture::TearDown();
    }

    DecodedRequest sendEnd()
    {
        MissionEndRequest* request = new MissionEndRequest();
        const DecodedRequest decoded = send(request);
        request->release();
        return decoded;
    }

    static void storeTutorialStep(int step)
    {
        saveUserDefault("tuto_step", std::to_string(step));
        SaveData::shared()->loadTutorialStep();
    }

    MissionResultInfo* info = MissionResultInfo::shared();
};

TEST_F(MissionResultGroupsTest, EmptyResultSendsZerosAndNoListKeys)
{
    info->missionId = 900;
    holdMission(900, 1);
    const DecodedRequest d = sendEnd();
    EXPECT_EQ(d.groupKeys, (std::vector<std::string>{"09HRWXDf", "L4i4418y", "FcSk8kL4", "IVpWL6x5", "v9eXq07H"}));
    const std::string node = d.plain.substr(0, d.plain.find("]"));
    EXPECT_EQ(node,
              "{\"09HRWXDf\":[{\"S4U09svH\":\"0\",\"ZGSr7T06\":\"0\",\"Wdi3MAs2\":\"0\",\"Syar71nw\":\"0\","
              "\"8CfoLQv5\":\"0\",\"wQhu9G7n\":\"0\",\"7a1Ugx4e\":\"0\",\"t4v2o0zM\":\"0\",\"PB3vLE2r\":\"0\","
              "\"PB3vLE2r\":\"0\",\"aK4k1PvY\":\"0\",\"NCFk6Zv1\":\"0\"}");
    EXPECT_EQ(d.text("L4i4418y", "6q35TL07"), "0");
}

TEST_F(MissionResultGroupsTest, StatisticsValuesAndListTexts)
{
    info->missionId = 901;
    info->timedValue = 345;
    info->resultCount = 3;
    info->statEntries = {{30, 0, 4, -250, 0}, {80, 0, 13, 5, 0}, {80, 0, 18, 8, 0}, {20, 11, 0, 2, 0},
                         {20, 12, 0, 3, 9},   {22, 7, 6, 1, 0},  {10, 40, 0, 6, 0}, {10, 41, 1, 7, 0}};
    info->idList = {4, 5};
    info->namedCounts = {{"bolt", 2}};
    info->items = {{1, 2, 3}};
    const DecodedRequest d = sendEnd();
    EXPECT_EQ(d.text("09HRWXDf", "8CfoLQv5"), "250");
    EXPECT_NE(d.plain.find("\"PB3vLE2r\":\"5\",\"PB3vLE2r\":\"8\""), std::string::npos);
    EXPECT_EQ(d.text("09HRWXDf", "PB3vLE2r"), "8");  // the server keeps the last
    EXPECT_EQ(d.text("09HRWXDf", "xF9Sr1a6"), "20:11:2,20:12:3:9");
    EXPECT_EQ(d.text("09HRWXDf", "1Z2TD5ai"), "22:7:1");
    EXPECT_EQ(d.text("09HRWXDf", "2U05aV9Z"), "10:40:6:100:1");
    EXPECT_EQ(d.text("09HRWXDf", "nar74pDu"), "4,5");
    EXPECT_EQ(d.text("09HRWXDf", "A90DrNfp"), "bolt:2");
    EXPECT_EQ(d.text("09HRWXDf", "V59rxm82"), "1:2:3");
    EXPECT_EQ(d.text("09HRWXDf", "Dq4V7FtU"), "<absent>");
    // No mission record: no timed value.
    EXPECT_EQ(d.text("09HRWXDf", "GQ0Jowm2"), "<absent>");
    EXPECT_EQ(d.text("L4i4418y", "6q35TL07"), "3");
}

TEST_F(MissionResultGroupsTest, TimedValueOnlyForTimedOrTypeTwoMissions)
{
    info->timedValue = 77;
    struct Case {
        int type;
        bool timed;
        const char* sent;
    };
    const Case cases[] = {{1, false, "<absent>"}, {2, false, "77"}, {1, true, "77"}};
    for (const Case& c : cases) {
        MissionMstList::shared()->clear();
        TimeMissionMstList::shared()->clear();
        info->missionId = 902;
        holdMission(902, c.type);
        if (c.timed) TimeMissionMstList::shared()->add(902);
        EXPECT_EQ(sendEnd().text("09HRWXDf", "GQ0Jowm2"), c.sent) << c.type << c.timed;
    }
}

TEST_F(MissionResultGroupsTest, ShortFormHoldsOnlyTheTwoLists)
{
    info->idList = {3};
    info->intList = {-1, 2};
    info->statEntries = {{99, 0, 0, 4, 0}};
    JsonGroup* group = buildShortStatisticsGroup(info);
    std::string text;
    group->write(text);
    EXPECT_EQ(text, "\"09HRWXDf\":[{\"nar74pDu\":\"3\",\"Dq4V7FtU\":\"-1,2\"}]");
    group->release();
}

TEST_F(MissionResultGroupsTest, TutorialReportLogsOnceAndAlwaysClearsTheFlag)
{
    struct Case {
        int missionId;
        int storedStep;
        bool logs;
        int stepAfter;
    };
    const Case cases[] = {
        {1110101, 0, true, 10},
        {1110101, 10, false, 10},
        {1110103, 10, true, 15},
        {1110199, 0, false, 0},
    };
    VemraAnalytics* analytics = VemraAnalytics::shared();
    for (const Case& c : cases) {
        storeTutorialStep(c.storedStep);
        clearRecordedEvents();
        analytics->setStepReportPending(true);
        MissionEndRequest::reportTutorialStep(analytics, c.missionId);
        EXPECT_FALSE(analytics->isStepReportPending());
        EXPECT_EQ(SaveData::shared()->getTutorialStep(), c.stepAfter) << c.missionId;
        const std::vector<RecordedEvent> events = recordedEvents();
        ASSERT_EQ(events.size(), c.logs ? 2u : 0u) << c.missionId;
        if (c.logs) {
            EXPECT_EQ(events[0].name, "Tutorial Complete");
            EXPECT_EQ(events[0].service, 0);
            EXPECT_EQ(events[1].name, "tutorial_complete");
            EXPECT_EQ(events[1].service, 1);
            EXPECT_EQ(events[1].params.at("Tutorial Step"),
                      c.missionId == 1110101 ? "Basic Tutorial" : "Skill Tutorial");
        }
    }
    // Without the flag nothing is asked.
    storeTutorialStep(0);
    clearRecordedEvents();
    MissionEndRequest::reportTutorialStep(analytics, 1110101);
    EXPECT_TRUE(recordedEvents().empty());
    EXPECT_EQ(SaveData::shared()->getTutorialStep(), 0);
}

TEST_F(MissionResultGroupsTest, IdCountsReadFromKeyValueTextAndWrittenBack)
{
    MissionResultInfo* info = MissionResultInfo::shared();
    info->readIdCounts("10:3, 20:7,30:1 40:2, 10:5");
    EXPECT_EQ(info->idCounts.size(), 4u);
    EXPECT_EQ(info->getIdCount(10), 5);  // a later piece of an id replaces
    EXPECT_EQ(info->getIdCount(30), 1);
    std::string text;
    info->writeIdCounts(text);
    EXPECT_EQ(text, "10:5,20:7,30:1,40:2");

    // A piece with one number is skipped; extra numbers are ignored; the counts start anew.
    info->readIdCounts("7, 8:9:10, x:2");
    EXPECT_EQ(info->idCounts.size(), 2u);
    EXPECT_EQ(info->getIdCount(8), 9);
    EXPECT_EQ(info->getIdCount(0), 2);
    EXPECT_EQ(info->getIdCount(7), 0);

    info->readIdCounts("");
    EXPECT_TRUE(info->idCounts.empty());
}
