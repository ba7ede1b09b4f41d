#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/data/mst/SwitchTypeMstList.h"
#include "tests/Classes/data/MstFixture.h"

namespace {

class SwitchTablesTest : public MstFixture {
protected:
    void SetUp() override
    {
        MstFixture::SetUp();
        ASSERT_TRUE(writer.loadKeys(root.path(), {"F_SWITCH_MST", "F_SWITCH_TYPE_MST"}));
        DataMstManager::shared()->setLoaderVersion("F_SWITCH_MST", 3);
        DataMstManager::shared()->setLoaderVersion("F_SWITCH_TYPE_MST", 3);
    }
    void TearDown() override
    {
        SwitchMstList::shared()->clearData();
        SwitchTypeMstList::shared()->clearData();
        MstFixture::TearDown();
    }
};

TEST_F(SwitchTablesTest, SwitchRowsGiveGroupAndBitAndARepeatedIdReplaces)
{
    SwitchMstList* switches = SwitchMstList::shared();
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_SWITCH_MST"), static_cast<MstDataLoader*>(switches));
    put("Ver3_T46RpNZH.dat", writer.file("F_SWITCH_MST", {R"({"8vAYn3IX":"101","5opcUT9t":"7","QLfe23bu":"5"})",
                                                          R"({"8vAYn3IX":102,"5opcUT9t":70000,"QLfe23bu":1})",
                                                          R"({"8vAYn3IX":101,"5opcUT9t":8,"QLfe23bu":2})"}));
    ASSERT_EQ(switches->load(), 0);
    EXPECT_EQ(switches->count(), 2u);
    const SwitchMst* first = switches->getSwitch(101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->groupKey, 8);
    EXPECT_EQ(first->index, 2);
    ASSERT_NE(switches->getSwitch(102), nullptr);
    EXPECT_EQ(switches->getSwitch(102)->groupKey, 70000 % 65536);  // unsigned 16-bit
    EXPECT_EQ(switches->getSwitch(103), nullptr);

    // A file with a bad line fails and leaves nothing behind.
    put("Ver3_T46RpNZH.dat", writer.line("F_SWITCH_MST", R"({"8vAYn3IX":5})") + "\nnot-a-row\n");
    EXPECT_EQ(switches->load(), 2);
    EXPECT_FALSE(exists("Ver3_T46RpNZH.dat"));
}

TEST_F(SwitchTablesTest, OnlyTypeZeroGroupsAreListed)
{
    SwitchTypeMstList* types = SwitchTypeMstList::shared();
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_SWITCH_TYPE_MST"), static_cast<MstDataLoader*>(types));
    put("Ver3_PJw28YRg.dat",
        writer.file("F_SWITCH_TYPE_MST", {R"({"2n9Zm8FG":0,"5opcUT9t":4})", R"({"2n9Zm8FG":1,"5opcUT9t":5})",
                                          R"({"5opcUT9t":6})"}));
    ASSERT_EQ(types->load(), 0);
    EXPECT_TRUE(types->isListedGroup(4));
    EXPECT_FALSE(types->isListedGroup(5));
    EXPECT_TRUE(types->isListedGroup(6));  // a missing type reads as 0
    EXPECT_EQ(types->count(), 2u);
}

}  // namespace
