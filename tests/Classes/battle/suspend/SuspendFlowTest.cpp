// The suspend flow's slot tests and clears, the restart guard and the values beside them.

#include "tests/Classes/battle/suspend/SuspendTestRecords.h"

#include "Classes/battle/suspend/SuspendFlow.h"
#include "Classes/net/SaveData.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace suspendtest;

namespace {

class SuspendFlowTest : public ::testing::Test {
protected:
    testsupport::TempDir root;

    void SetUp() override
    {
        engine::platform::setWritableDataRoot(root.path());
        engine::platform::PlatformUserDefaults::resetStandard();
        ASSERT_TRUE(loadSuspendTestKeys(root.path()));
        engine::CCArray* list = listOf({new RawRecord("{}")});
        for (const std::string& slot : slotNames()) SuspendManager::shared()->writeSuspendSlot(list, slot, slot);
        list->release();
    }
    void TearDown() override
    {
        KeyTable::clear();
        engine::platform::PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
    }
    static std::string stored(const std::string& key) { return loadUserDefault(key).value_or("<missing>"); }
};

TEST_F(SuspendFlowTest, TheRestartGuardHidesMissionWaveAndTownAtTwo)
{
    EXPECT_EQ(getResumeCount(), 0) << "a missing count reads 0";
    EXPECT_TRUE(hasTownSlot());
    EXPECT_TRUE(hasFieldMissionSlot());
    EXPECT_TRUE(hasWaveMissionSlots());
    countResumeStart();
    EXPECT_EQ(stored("suspend_restart_cnt"), "1");
    EXPECT_TRUE(hasFieldMissionSlot());
    countResumeStart();
    EXPECT_EQ(getResumeCount(), 2);
    EXPECT_FALSE(hasFieldMissionSlot());
    EXPECT_FALSE(hasWaveMissionSlots());
    EXPECT_FALSE(hasTownSlot()) << "a town restore that keeps crashing is not offered again";
    EXPECT_TRUE(hasFieldMissionBattleSlots()) << "the battle pair is only reached through the mission";
    resetResumeCount();
    EXPECT_EQ(stored("suspend_restart_cnt"), "0");
    EXPECT_TRUE(hasTownSlot());
    saveUserDefault("suspend_restart_cnt", "x");
    EXPECT_EQ(getResumeCount(), 0);
}

TEST_F(SuspendFlowTest, BothSlotsOfAPairMustHoldData)
{
    SuspendManager::shared()->clearSuspendSlot(kSuspendWaveMissionReadySlot);
    EXPECT_FALSE(hasWaveMissionSlots());
    clearFieldMissionBattleSlots();
    EXPECT_EQ(stored(kSuspendFieldMissionBattleSlot), "none");
    EXPECT_EQ(stored(kSuspendFieldMissionBattleReadySlot), "none");
    EXPECT_FALSE(hasFieldMissionBattleSlots());

    CounterRecord* battle = new CounterRecord();
    CounterRecord* ready = new CounterRecord();
    engine::CCArray* battleList = listOf({battle});
    engine::CCArray* readyList = listOf({ready});
    ready->toWrite = 6;
    writeSuspendSlotPair(battleList, kSuspendFieldMissionBattleSlot, readyList, kSuspendFieldMissionBattleReadySlot);
    EXPECT_TRUE(hasFieldMissionBattleSlots());
    auto generationOf = [](const char* slot) {
        const std::string check = stored(SuspendManager::checkKeyOf(slot));
        return check.substr(0, check.find(':'));
    };
    EXPECT_EQ(generationOf(kSuspendFieldMissionBattleSlot), generationOf(kSuspendFieldMissionBattleReadySlot));
    battleList->release();
    readyList->release();
}

TEST_F(SuspendFlowTest, SingleClearsTouchTheirOwnSlotOnly)
{
    struct Case {
        void (*clear)();
        const char* slot;
    };
    for (const Case& c : {Case{&clearTownSlot, kSuspendTownSlot}, Case{&clearFieldMissionSlot, kSuspendFieldMissionSlot},
                          Case{&clearFieldMissionSuspend, kSuspendFieldMissionSlot},
                          Case{&clearWaveMissionSlot, kSuspendWaveMissionSlot}}) {
        SCOPED_TRACE(c.slot);
        SetUp();
        c.clear();
        for (const std::string& slot : slotNames())
            EXPECT_EQ(SuspendManager::shared()->hasSuspendSlot(slot), slot != c.slot) << slot;
    }
}

TEST_F(SuspendFlowTest, StoredValuesBesideTheSlots)
{
    for (const auto& [text, valid] : std::vector<std::pair<const char*, bool>>{
             {"valid", true}, {"Valid", false}, {"valid ", false}, {"", false}}) {
        saveUserDefault("suspend_restart_flg", text);
        EXPECT_EQ(isSuspendRestartValid(), valid) << "\"" << text << "\"";
    }
    SaveData::clearSuspendRestartFlag();
    EXPECT_FALSE(isSuspendRestartValid());

    EXPECT_EQ(getMissionSuspend(), "");
    EXPECT_EQ(decodeMissionSuspend(kSuspendTownSlot), "");
    SaveData::shared()->saveMissionSuspend("mission 12", kSuspendTownSlot);
    EXPECT_NE(getMissionSuspend(), "");
    EXPECT_NE(getMissionSuspend(), "mission 12") << "stored enciphered";
    EXPECT_EQ(decodeMissionSuspend(kSuspendTownSlot), "mission 12");
    EXPECT_EQ(decodeMissionSuspend(kSpareKeyName), "") << "another key does not decipher it";

    EXPECT_EQ(getDungeonEventState(), "");
    saveUserDefault("dungeon_event_state", "1,2,3");
    EXPECT_EQ(getDungeonEventState(), "1,2,3");

    EXPECT_FALSE(hasScreenSize());
    engine::platform::PlatformUserDefaults::standard().setInt("screen_size", 2);
    EXPECT_TRUE(hasScreenSize());
}

}  // namespace
