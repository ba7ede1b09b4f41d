#include "Classes/data/CriFsHelper.h"
#include "Classes/data/DefineMst.h"
#include "Classes/data/RbDefineMst.h"
#include "platform/crash_reporter/CrashReporter.h"
#include "tests/Classes/data/MstFixture.h"

#include <algorithm>

namespace {

class DefineMstTest : public MstFixture {
protected:
    void SetUp() override
    {
        MstFixture::SetUp();
        ASSERT_TRUE(writer.loadKeys(root.path(), {"F_DEFINE_MST", "F_RB_DEFINE_MST"}));
        DataMstManager::shared()->setLoaderVersion("F_DEFINE_MST", 2);
        DataMstManager::shared()->setLoaderVersion("F_RB_DEFINE_MST", 6);
        getCriFsHelper()->setRetryCount(0);
    }
    void TearDown() override
    {
        DefineMst::shared()->removeAllObjects();
        LogSink::setCrashReporting(false);
        platform::CrashReporter::shared().reset();
        MstFixture::TearDown();
    }
    static std::string row(const std::string& name, const std::string& value)
    {
        return R"({"AK8Nn7ta":")" + name + R"(","YjIUDJ97":)" + value + "}";
    }
    int loadDefines(const std::vector<std::string>& rows)
    {
        put("Ver2_zg5P1AxM.dat", writer.file("F_DEFINE_MST", rows));
        return DefineMst::shared()->load();
    }
};

TEST_F(DefineMstTest, ConstantsAnswerByNameAndARepeatedNameReplaces)
{
    DefineMst* defines = DefineMst::shared();
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_DEFINE_MST"), static_cast<MstDataLoader*>(defines));
    ASSERT_EQ(loadDefines({row("GIL_POSSESSION_LIMIT", R"("12abc")"), row("RECOVER_TIME_ACTION", "300"),
                           row("GIL_POSSESSION_LIMIT", R"("900")"), row("EMPTY", R"("")")}),
              0);
    EXPECT_EQ(defines->count(), 3u);
    EXPECT_EQ(defines->getString("GIL_POSSESSION_LIMIT"), "900");
    EXPECT_EQ(defines->getInt("RECOVER_TIME_ACTION"), 300);
    EXPECT_EQ(defines->getRecoverTimeAction(), 300);
    EXPECT_EQ(defines->getInt("EMPTY"), 0);

    platform::CrashReporter& reporter = platform::CrashReporter::shared();
    ASSERT_TRUE(reporter.start("reporterkey01"));
    LogSink::setCrashReporting(true);
    EXPECT_EQ(defines->getValue("TUTORIAL_END_SWITCH_ID"), nullptr);
    EXPECT_EQ(defines->getInt("TUTORIAL_END_SWITCH_ID"), 0);
    EXPECT_EQ(defines->getString("TUTORIAL_END_SWITCH_ID"), "");
    const auto& lines = reporter.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "not found key : TUTORIAL_END_SWITCH_ID"), 3);

    // A reload starts from an empty table; recovery times absent from it keep their values.
    ASSERT_EQ(loadDefines({row("OTHER", "1")}), 0);
    EXPECT_EQ(defines->count(), 1u);
    EXPECT_EQ(defines->getRecoverTimeAction(), 300);
}

TEST_F(DefineMstTest, TheRetryCountReachesTheFileSystemUnlessNegative)
{
    const struct {
        std::vector<std::string> rows;
        int expect;
    } cases[] = {
        {{row("RESOURCE_DL_RETRY_CNT", R"("3")")}, 3},
        {{row("RESOURCE_DL_RETRY_CNT", R"("-2")")}, 3},
        {{row("RECOVER_TIME_EVENT_ORB", "40")}, 0},
        {{row("RESOURCE_DL_RETRY_CNT", "5")}, 5},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(loadDefines(c.rows), 0);
        EXPECT_EQ(getCriFsHelper()->getRetryCount(), c.expect);
    }
    EXPECT_EQ(DefineMst::shared()->getRecoverTimeEventOrb(), 40);
}

TEST_F(DefineMstTest, RankingBattleConstantsComeThroughTheirResponsePart)
{
    std::string fields;
    for (int i = 0; i < 9; ++i)
        fields += std::string(i ? "," : "") + "\"" + RbDefineMst::kFieldKeys[i] + "\":" + std::to_string(10 + i);
    put("Ver6_qzTG4ba0.dat", writer.file("F_RB_DEFINE_MST", {"{" + fields + R"(,"zzzzzzzz":"x"})"}));
    RbDefineMst* rb = RbDefineMst::shared();
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_RB_DEFINE_MST"), static_cast<MstDataLoader*>(rb));
    ASSERT_EQ(rb->load(), 0);
    EXPECT_EQ(rb->getConstant1(), 10);
    EXPECT_EQ(rb->getConstant7(), 16);
    EXPECT_EQ(rb->getArenaMaxDamage(), 17);
    EXPECT_EQ(rb->getArenaDamageRate(), 18);
}

}  // namespace
