// Which units get a season-event ability in a mission: groups aimed at the mission's dungeon or
// at the mission, sets whose unit conditions hold, abilities whose type is known.

#include "Classes/event/SeasonEventAbilityCheck.h"
#include "Classes/event/SeasonEventAbilityMstList.h"
#include "Classes/event/SeasonEventAbilityTypeMstList.h"
#include "Classes/event/SeasonEventGroupAbilityMstList.h"
#include "Classes/event/SeasonEventGroupMstList.h"
#include "Classes/mission/DungeonMstList.h"
#include "Classes/mission/MissionMstList.h"
#include "Classes/net/UserState.h"
#include "Classes/unit/UnitMstList.h"
#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

class SeasonEventAbilityCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnitMst* seven = UnitMst::create(7, "seven", 3);
        seven->setGroupValues(10, 20, 30);
        UnitMst* eight = UnitMst::create(8, "eight", 3);
        eight->setGroupValues(11, 21, 31);
        UnitMstList::shared()->add(seven);
        UnitMstList::shared()->add(eight);

        // Missions 100 and 102 lie in known dungeons, 101 in one the master lacks.
        for (auto [mission, dungeon] : {std::pair{100, 50}, std::pair{101, 51}, std::pair{102, 52}}) {
            auto* record = new MissionMst();
            record->setDungeonId(dungeon);
            MissionMstList::shared()->setRecord(mission, record);
            record->release();
        }
        DungeonMstList::shared()->add(DungeonMst::create(50, 1, 1, 1));
        DungeonMstList::shared()->add(DungeonMst::create(52, 1, 1, 1));

        SeasonEventGroupMstList* groups = SeasonEventGroupMstList::shared();
        groups->addObject(SeasonEventGroupMst::create(1, 9, SeasonEventGroupMst::kTargetDungeon, 50));
        groups->addObject(SeasonEventGroupMst::create(2, 9, SeasonEventGroupMst::kTargetMission, 102));
        groups->addObject(SeasonEventGroupMst::create(3, 9, 3, 52));  // aimed nowhere
        groups->addObject(SeasonEventGroupMst::create(4, 9, SeasonEventGroupMst::kTargetDungeon, 99));

        SeasonEventGroupAbilityMstList* sets = SeasonEventGroupAbilityMstList::shared();
        // Ability 900 is unknown, 901 has a known type, 902's type is missing.
        sets->addObject(SeasonEventGroupAbilityMst::create(1, 1, 10, 0, 0, {900, 901}));
        sets->addObject(SeasonEventGroupAbilityMst::create(1, 0, 0, 2, 21, {902}));
        sets->addObject(SeasonEventGroupAbilityMst::create(2, 5, 11, 3, 31, {901}));
        sets->addObject(SeasonEventGroupAbilityMst::create(3, 1, 10, 0, 0, {901}));
        sets->addObject(SeasonEventGroupAbilityMst::create(4, 1, 10, 1, 11, {901}));
        SeasonEventAbilityMstList::shared()->addObject(SeasonEventAbilityMst::create(901, 5, 10));
        SeasonEventAbilityMstList::shared()->addObject(SeasonEventAbilityMst::create(902, 6, 10));
        SeasonEventAbilityTypeMstList::shared()->addObject(SeasonEventAbilityTypeMst::create(5, 1, 2));
    }
    void TearDown() override
    {
        UnitMstList::shared()->clear();
        MissionMstList::shared()->clear();
        DungeonMstList::shared()->clear();
        SeasonEventGroupMstList::shared()->removeAllObjects();
        SeasonEventGroupAbilityMstList::shared()->removeAllObjects();
        SeasonEventAbilityMstList::shared()->removeAllObjects();
        SeasonEventAbilityTypeMstList::shared()->removeAllObjects();
        UserState::shared()->setMissionId(0);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
};

TEST_F(SeasonEventAbilityCheckTest, UnitsInMissions)
{
    struct Case {
        int unitId;
        int missionId;
        bool expected;
        const char* why;
    };
    const Case cases[] = {
        {7, 100, true, "the dungeon's group, first condition, a typed ability after an unknown one"},
        {8, 100, false, "the set that applies lists only an ability without a known type"},
        {8, 102, true, "the mission's group, second condition of kind 3"},
        {7, 102, false, "a group of another target kind counts for nothing"},
        {7, 101, false, "the mission's dungeon is unknown"},
        {9, 100, false, "the unit is unknown"},
        {7, 555, false, "the mission is unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasSeasonEventAbility(c.unitId, c.missionId), c.expected)
            << c.unitId << " in " << c.missionId << ": " << c.why;
}

TEST_F(SeasonEventAbilityCheckTest, MinusOneStandsForTheCurrentMission)
{
    UserState::shared()->setMissionId(100);
    EXPECT_TRUE(hasSeasonEventAbility(7, -1));
    EXPECT_FALSE(hasSeasonEventAbility(8, -1));
    UserState::shared()->setMissionId(102);
    EXPECT_TRUE(hasSeasonEventAbility(8, -1));
    UserState::shared()->setMissionId(0);
    EXPECT_FALSE(hasSeasonEventAbility(7, -1));
}

} // namespace
