#include "Classes/data/UserLevelMstList.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/ui/ScreenStateHelpers.h"
#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class NextLevelExpTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UserLevelMstList* levels = UserLevelMstList::shared();
        levels->clear();
        levels->setTotalExp(1, 0);
        levels->setTotalExp(2, 40);
        levels->setTotalExp(3, 100);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    void TearDown() override
    {
        UserLevelMstList::shared()->clear();
        UserTeamInfo::shared()->setLevel(1);
        UserTeamInfo::shared()->setExp(0);
    }
};

TEST_F(NextLevelExpTextTest, TheExperienceStillNeededOrDashesAtTheTop)
{
    struct Case {
        int level;
        int exp;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, "40"},
        {1, 39, "1"},
        {2, 55, "45"},
        {2, 100, "0"},      // reached the total but not yet raised by the server
        {2, 130, "-30"},    // the difference is shown as it is
        {3, 100, "-----"},  // the highest level of the table
        {7, 900, "-----"},
        {INT_MAX, 0, "-----"},
    };
    for (const Case& c : cases) {
        UserTeamInfo::shared()->setLevel(c.level);
        UserTeamInfo::shared()->setExp(c.exp);
        EXPECT_EQ(nextLevelExpText(), c.text) << "level " << c.level << ", exp " << c.exp;
    }
}

TEST_F(NextLevelExpTextTest, ReadsTheTableAsItIsNow)
{
    UserTeamInfo::shared()->setLevel(2);
    UserTeamInfo::shared()->setExp(60);
    UserLevelMstList::shared()->setTotalExp(3, 250);  // a reloaded table replaces the total
    EXPECT_EQ(nextLevelExpText(), "190");
    UserLevelMstList::shared()->clear();
    EXPECT_EQ(nextLevelExpText(), "-----");
}

TEST(UserLevelMstListTest, AnAbsentLevelReadsMinusOne)
{
    UserLevelMstList* levels = UserLevelMstList::shared();
    levels->clear();
    EXPECT_EQ(levels->getTotalExp(1), -1);
    levels->setTotalExp(4, 320);
    EXPECT_EQ(levels->getTotalExp(4), 320);
    EXPECT_EQ(levels->getTotalExp(5), -1);
    levels->clear();
}

}  // namespace
