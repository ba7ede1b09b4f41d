#include "tests/Classes/net/PlayerStateFixture.h"

#include "Classes/battle/MathTbl.h"
#include "Classes/data/MstShareFunctions.h"
#include "Classes/data/UString.h"
#include "Classes/ui/SharedObjectHolder.h"

namespace {

TEST(SharedFunctions, IdListTextIsSortedPerGroupByLeadingNumber)
{
    const std::pair<const char*, const char*> cases[] = {
        {"3:1-1:2@5:0-2:9", "1:2-3:1@2:9-5:0"},
        {"2:0-10:0", "2:0-10:0"},
        {"10:0-2:0", "2:0-10:0"},
        {"", ""},
        {"7:1@3:2", "7:1@3:2"},
        {"4", "4"},
    };
    for (const auto& c : cases) EXPECT_EQ(normaliseIdListText(c.first), c.second) << c.first;
}

TEST(SharedFunctions, LineStartForbiddenMarksAreSingleFullWidthMarks)
{
    for (const char* mark : {"\xE3\x80\x81", "\xE3\x80\x82", "\xE3\x80\x8D", "\xEF\xBC\x89", "\xE2\x80\x9D"})
        EXPECT_TRUE(isLineStartForbidden(mark)) << mark;
    for (const char* text : {"\xE3\x80\x82\xE3\x80\x82", ".", ")", "", "a"})
        EXPECT_FALSE(isLineStartForbidden(text)) << text;
}

TEST(SharedFunctions, PeriodIncludesStartAndExcludesEnd)
{
    struct Schedule {
        long long start, end;
        long long getStartTime() const { return start; }
        long long getEndTime() const { return end; }
    };
    const Schedule record{1000, 2000};
    EXPECT_FALSE(isTimeInPeriod(record, 999));
    EXPECT_TRUE(isTimeInPeriod(record, 1000));
    EXPECT_TRUE(isTimeInPeriod(record, 1999));
    EXPECT_FALSE(isTimeInPeriod(record, 2000));
    EXPECT_TRUE(isTimeInPeriod(-5000000000LL, 5000000000LL, 4000000000LL));
}

TEST(SharedFunctions, SineTableAndSmallObjects)
{
    MathTbl* table = MathTbl::shared();
    EXPECT_EQ(table, MathTbl::shared());
    EXPECT_NEAR(table->getSin(90), 1.f, 1e-6);
    EXPECT_NEAR(table->getCos(180), -1.f, 1e-6);
    EXPECT_NEAR(table->getSin(-90), -1.f, 1e-6);
    EXPECT_NEAR(table->getSin(390), 0.5f, 1e-6);

    UString empty;
    EXPECT_EQ(empty.getData(), nullptr);
    EXPECT_EQ(empty.getLength(), 0u);

    SharedObjectHolder holder;
    holder.leadingFlag = holder.trailingFlag = true;
    engine::CCObject* kept = new engine::CCObject();
    kept->retain();  // the holder's reference
    holder.objects[1] = kept;
    EXPECT_EQ(releaseHolderObjects(&holder), &holder);
    EXPECT_EQ(kept->retainCount(), 1u);
    EXPECT_EQ(holder.objects[1], nullptr);
    EXPECT_TRUE(holder.leadingFlag && holder.trailingFlag);
    releaseHolderObjects(&holder);  // nothing left to release
    kept->release();
}

class SharedFunctionsDefaults : public PlayerStateFixture {};

TEST_F(SharedFunctionsDefaults, WritersStoreTheirKeys)
{
    saveDailyQuestButtonFlag(3);
    saveDataRecoveryState(true);
    EXPECT_EQ(stored("daily_quest_flag_button_ui"), "3");
    EXPECT_EQ(stored("data_recovery"), "valid");
    saveDataRecoveryState(false);
    EXPECT_EQ(stored("data_recovery"), "invalid");
}

}  // namespace
