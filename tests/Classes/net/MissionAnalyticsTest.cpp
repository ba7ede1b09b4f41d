// The mission events of the analytics: what "Dungeon Start" carries, when it is not sent, and
// when the energy the mission costs is reported as spent.

#include "tests/Classes/net/AnalyticsRecorder.h"
#include "tests/Classes/net/PlayerStateFixture.h"

#include "Classes/data/DefineMst.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/mission/MissionAnalytics.h"
#include "Classes/net/UserTeamInfo.h"
#include "engine/CCString.h"

namespace {

class MissionAnalyticsTest : public PlayerStateFixture {
protected:
    void SetUp() override
    {
        PlayerStateFixture::SetUp();
        installRecordingTrackers();
        VemraAnalytics::shared()->loadItemTable("kind^id^use^obtain^remaining^name\n9990^0^1^0^0^Energy\n");
        defineValue("DUNGEON_NO_COST_LV", "5");
        defineValue("TUTORIAL_MISSION_ID", "100");
        TextManager::shared()->getMstEnglishTexts()["MST_MISSION_NAME_31"] = "Quiet Meadow";
        TextManager::shared()->getMstEnglishTexts()["MST_LAND_NAME_4"] = "Low Hills";
        UserTeamInfo::shared()->setLevel(5);
    }
    void TearDown() override
    {
        TextManager::shared()->getMstEnglishTexts().clear();
        UserTeamInfo::shared()->setLevel(1);
        VemraAnalytics::shared()->loadItemTable("");
        VemraAnalytics::shared()->removeAllTrackers();
        clearRecordedEvents();
        for (MissionMst* record : held) record->release();
        PlayerStateFixture::TearDown();
    }
    static void defineValue(const char* name, const char* value)
    {
        DefineMst::shared()->setObject(engine::CCString::create(value), name);
    }
    // A record the fixture holds until the test ends.
    const MissionMst* mission(int id, int worldId, int dungeonId, int battleType, int energyCost)
    {
        auto* record = new MissionMst();
        record->setId(id);
        record->setWorldId(worldId);
        record->setLandId(4);
        record->setAreaId(6);
        record->setDungeonId(dungeonId);
        record->setBattleType(battleType);
        record->setEnergyCost(energyCost);
        held.push_back(record);
        return record;
    }
    std::vector<MissionMst*> held;
    static std::vector<std::string> eventNames()
    {
        std::vector<std::string> names;
        for (const RecordedEvent& event : recordedEventsOf(0)) names.push_back(event.name);
        return names;
    }
};

}  // namespace

TEST_F(MissionAnalyticsTest, StartCarriesTheIdsNamesAndCategoryThenTheEnergySpent)
{
    trackMissionStart(mission(31, 1, 1201, 1, 8));
    const std::vector<RecordedEvent> events = recordedEventsOf(0);
    ASSERT_EQ(eventNames(), (std::vector<std::string>{"Dungeon Start", "Energy Used"}));
    const AnalyticsParams expected = {
        {"ID", "31"},          {"Dungeon ID", "1201"}, {"Area ID", "6"},
        {"World ID", "1"},     {"Land ID", "4"},       {"Type", "Mission"},
        {"Mission", "Quiet Meadow"}, {"Dungeon", "MST_DUNGEONS_NAME_1201"}, {"Area", "MST_AREA_NAME_6"},
        {"World", "MST_DUNGEONS_NAME_1"}, {"Land", "Low Hills"},
    };
    EXPECT_EQ(events[0].params, expected);
    EXPECT_EQ(events[1].params.at("Source"), "Mission");
    EXPECT_EQ(events[1].params.at("Amount"), "8");
}

TEST_F(MissionAnalyticsTest, CategoriesAndWhenNothingOrNoSpendIsSent)
{
    struct Case {
        const MissionMst* record;
        int teamLevel;
        std::vector<std::string> names;
        std::string type;
    };
    const std::vector<Case> cases = {
        {mission(32, 1, 1201, 2, 8), 5, {"Dungeon Start", "Energy Used"}, "Exploration"},
        {mission(33, 2, 21103, 1, 8), 9, {"Dungeon Start", "Energy Used"}, "Vortex Daily"},
        {mission(34, 2, 21200, 1, 8), 9, {"Dungeon Start", "Energy Used"}, "Vortex Event"},
        // Below the free-energy level, or without a cost, the spending is not reported.
        {mission(35, 1, 1201, 1, 8), 4, {"Dungeon Start"}, "Mission"},
        {mission(36, 1, 1201, 1, 0), 9, {"Dungeon Start"}, "Mission"},
        // The tutorial mission sends no event.
        {mission(100, 1, 1201, 1, 0), 9, {}, ""},
    };
    for (const Case& c : cases) {
        clearRecordedEvents();
        UserTeamInfo::shared()->setLevel(c.teamLevel);
        trackMissionStart(c.record);
        EXPECT_EQ(eventNames(), c.names) << c.record->getId();
        if (!c.names.empty()) {
            EXPECT_EQ(recordedEventsOf(0)[0].params.at("Type"), c.type) << c.record->getId();
        }
    }
    clearRecordedEvents();
    trackMissionStart(nullptr);
    EXPECT_TRUE(recordedEvents().empty());
}
