#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/data/mst/SwitchTypeMstList.h"
#include "engine/CCInteger.h"
#include "Classes/net/UserState.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/net/UserTempOperationSwitchInfo.h"
#include "tests/Classes/net/PlayerStateFixture.h"

namespace {

class SwitchStateTest : public PlayerStateFixture {
protected:
    void SetUp() override
    {
        PlayerStateFixture::SetUp();
        UserSwitchInfo::shared()->clearAll();
        UserState::shared()->setSwitchSyncPending(false);
        // Switches 100..104 are bits 0..4 of group 7; 200 is bit 2 of group 8.
        for (int i = 0; i < 5; ++i) SwitchMstList::shared()->setSwitch(100 + i, 7, static_cast<std::uint16_t>(i));
        SwitchMstList::shared()->setSwitch(200, 8, 2);
    }
    void TearDown() override
    {
        UserTempOperationSwitchInfo::shared()->discard();
        UserSwitchInfo::shared()->clearAll();
        SwitchMstList::shared()->clearData();
        SwitchTypeMstList::shared()->clearData();
        UserState::shared()->setSwitchSyncPending(false);
        PlayerStateFixture::TearDown();
    }
    static std::string flags(int first, int count)
    {
        std::string out;
        for (int id = first; id < first + count; ++id) out += UserSwitchInfo::shared()->isSwitchOn(id) ? '1' : '0';
        return out;
    }
};

TEST_F(SwitchStateTest, GroupTextsComeFromAnswersAndReadByTheHexFlagRule)
{
    ASSERT_TRUE(answer("8J1R5PXG", R"([{"5opcUT9t":7,"juA0Z4m7":"A"},{"5opcUT9t":"8","juA0Z4m7":"2"}])"));
    EXPECT_EQ(flags(100, 5), "10100");
    EXPECT_TRUE(UserSwitchInfo::shared()->isSwitchOn(200));
    // A character that is no hexadecimal digit is off; the digits after it still count.
    ASSERT_TRUE(answer("ExQ7H1ok", R"({"5opcUT9t":7,"juA0Z4m7":"z8"})"));
    EXPECT_EQ(flags(100, 5), "00001");
    // A record with only the text lands under group 0.
    ASSERT_TRUE(answer("8J1R5PXG", R"({"juA0Z4m7":"f"})"));
    EXPECT_EQ(UserSwitchInfo::shared()->getGroupText(0), "f");
    EXPECT_EQ(UserSwitchInfo::shared()->getGroupText(7), "z8");
    // No master record: off, and cannot be changed.
    EXPECT_FALSE(UserSwitchInfo::shared()->isSwitchOn(999));
    EXPECT_FALSE(UserSwitchInfo::shared()->turnOnSwitch(999));
    EXPECT_FALSE(UserSwitchInfo::shared()->isSwitchOn(999));
}

TEST_F(SwitchStateTest, ChangesRewriteTheirDigitAndListsTestEverySwitch)
{
    UserSwitchInfo* switches = UserSwitchInfo::shared();
    EXPECT_TRUE(switches->turnOnSwitch(104));
    EXPECT_EQ(switches->getGroupText(7), "08");
    EXPECT_FALSE(switches->turnOnSwitch(104));
    EXPECT_TRUE(switches->turnOnSwitch(102));
    EXPECT_EQ(switches->getGroupText(7), "28");
    EXPECT_EQ(switches->getBits(7)->getBits(), "28");
    BitDataBase* fresh = switches->getBits(31);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getBits(), "");
    EXPECT_EQ(switches->getBits(31), fresh);

    const struct {
        const char* list;
        bool expect;
    } cases[] = {{"0", true}, {"", false}, {"102,104", true}, {"102,103", false}, {"102, 104", true}, {"999", false}};
    for (const auto& c : cases) EXPECT_EQ(switches->areSwitchesOn(c.list), c.expect) << c.list;

    EXPECT_FALSE(switches->turnOffSwitches("102,103,104"));  // 103 was already off
    EXPECT_EQ(flags(100, 5), "00000");
    switches->turnOnSwitch(101);
    EXPECT_TRUE(switches->turnOffSwitches("101"));

    EXPECT_FALSE(switches->isHomeCheckSwitchOff());
    SwitchMstList::shared()->setSwitch(10000155, 9, 0);
    EXPECT_TRUE(switches->isHomeCheckSwitchOff());
    switches->turnOnSwitch(10000155);
    EXPECT_FALSE(switches->isHomeCheckSwitchOff());
}

TEST_F(SwitchStateTest, ListsTurnOnInOrderAndPendingTypeZeroSwitchesAreFound)
{
    UserSwitchInfo* switches = UserSwitchInfo::shared();
    EXPECT_TRUE(switches->turnOnSwitchList(""));
    switches->turnOnSwitch(102);
    UserSwitchInfo::getPendingSwitches()->remove(102);
    // 102 already on: 103 is still turned on, and the answer is false.
    EXPECT_FALSE(switches->turnOnSwitchList("102,103"));
    EXPECT_EQ(flags(100, 5), "00110");
    EXPECT_EQ(UserSwitchInfo::getPendingSwitches()->count(), 1);
    EXPECT_EQ(UserSwitchInfo::getChangedSwitchSet(), UserSwitchInfo::getPendingSwitches());
    // A character that is no hexadecimal digit is off, and is rewritten when a list sets it.
    switches->setGroupText(8, "z");
    EXPECT_TRUE(switches->turnOnSwitchList("200"));
    EXPECT_EQ(switches->getGroupText(8), "2");
    // Upper case stays when the bit is already set.
    switches->setGroupText(8, "F");
    EXPECT_FALSE(switches->turnOnSwitch(200));
    EXPECT_EQ(switches->getGroupText(8), "F");
    EXPECT_EQ(switches->groupFor(8), switches->getGroup(8));

    // Pending: 103 (group 7) and 200 (group 8). Only a group of type 0 counts.
    EXPECT_FALSE(UserSwitchInfo::hasPendingTypeZeroSwitch());
    SwitchTypeMstList::shared()->setObject(engine::CCInteger::create(0), 8);
    EXPECT_TRUE(UserSwitchInfo::hasPendingTypeZeroSwitch());
    switches->turnOffSwitch(200);
    EXPECT_FALSE(UserSwitchInfo::hasPendingTypeZeroSwitch());
    switches->clearAll();
    EXPECT_FALSE(UserSwitchInfo::hasPendingTypeZeroSwitch());
}

TEST_F(SwitchStateTest, PendingSwitchesSurviveAStaleAnswerWhileASyncIsPending)
{
    UserSwitchInfo* switches = UserSwitchInfo::shared();
    ASSERT_TRUE(answer("8J1R5PXG", R"({"5opcUT9t":7,"juA0Z4m7":"8"})"));
    switches->turnOnSwitch(103);
    switches->turnOnSwitch(101);
    switches->turnOffSwitch(101);
    EXPECT_EQ(UserSwitchInfo::getPendingSwitches()->count(), 1);

    UserState::shared()->setSwitchSyncPending(true);
    ASSERT_TRUE(answer("8J1R5PXG", R"({"5opcUT9t":7,"juA0Z4m7":"8"})"));
    EXPECT_EQ(flags(100, 5), "10010");
    EXPECT_FALSE(UserState::shared()->getSwitchSyncPending());

    // Without a pending sync the server's text stands.
    ASSERT_TRUE(answer("8J1R5PXG", R"({"5opcUT9t":7,"juA0Z4m7":"8"})"));
    EXPECT_EQ(flags(100, 5), "10000");
}

TEST_F(SwitchStateTest, TheReplayOverlayRestoresOrKeepsTheGroupsItChanged)
{
    UserSwitchInfo* switches = UserSwitchInfo::shared();
    UserTempOperationSwitchInfo* overlay = UserTempOperationSwitchInfo::shared();
    ASSERT_TRUE(answer("8J1R5PXG", R"({"5opcUT9t":7,"juA0Z4m7":"8"})"));
    overlay->turnOnSwitch(101);
    overlay->turnOffSwitch(100);
    overlay->turnOnSwitch(200);
    EXPECT_EQ(overlay->savedGroupCount(), 2u);
    EXPECT_EQ(flags(100, 2), "01");
    overlay->restore();
    EXPECT_EQ(switches->getGroupText(7), "8");
    EXPECT_EQ(switches->getGroupText(8), "");
    EXPECT_EQ(overlay->savedGroupCount(), 0u);

    overlay->turnOnSwitch(102);
    overlay->discard();
    EXPECT_EQ(switches->getGroupText(7), "a");
    overlay->restore();
    EXPECT_EQ(switches->getGroupText(7), "a");
}

}  // namespace
