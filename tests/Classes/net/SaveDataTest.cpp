#include "Classes/net/SaveData.h"
#include "engine/CCDirector.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using engine::CCDirector;
using engine::platform::PlatformUserDefaults;

namespace {

class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/savedata-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        engine::platform::setWritableDataRoot(root);
        PlatformUserDefaults::resetStandard();
        SaveData::registerWithDirector();
    }
    void TearDown() override
    {
        CCDirector::sharedDirector()->purgeDirector();
        PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
        std::filesystem::remove_all(root);
    }

    // What a fresh start of the program would read: the file, not the memory.
    std::string stored(const std::string& key)
    {
        PlatformUserDefaults onDisk(engine::platform::writableDataRoot() + PlatformUserDefaults::kStandardFileName);
        return onDisk.hasKey(key) ? onDisk.getString(key) : "<missing>";
    }

    std::string root;
};

TEST_F(SaveDataTest, DirectorPauseAndResumeWriteTheMarkersThroughToTheFile)
{
    CCDirector* director = CCDirector::sharedDirector();
    director->setColosseumBattle(true);
    EXPECT_EQ(stored("clsm_retire"), "invalid");
    PlatformUserDefaults::standard().setString("suspend_restart_flg", "1");
    director->setRankingBattle(true);

    EXPECT_FALSE(SaveData::isArenaRetired());  // no marker yet
    director->pause();
    EXPECT_EQ(stored("clsm_retire"), "valid");
    EXPECT_EQ(stored("rb_retire"), "valid");
    EXPECT_EQ(stored("suspend_restart_flg"), "");
    EXPECT_TRUE(SaveData::isArenaRetired());
    EXPECT_TRUE(SaveData::isColosseumRetired());

    director->resume();
    EXPECT_EQ(stored("clsm_retire"), "invalid");
    EXPECT_EQ(stored("rb_retire"), "invalid");
    EXPECT_FALSE(SaveData::isArenaRetired());
    EXPECT_FALSE(SaveData::isColosseumRetired());
}

TEST_F(SaveDataTest, ConnectionErrorLeavesTheMarkersAlone)
{
    CCDirector* director = CCDirector::sharedDirector();
    director->setRankingBattle(true);
    director->setConnectionErrorShown(true);
    director->pause();
    director->resume();
    EXPECT_EQ(stored("rb_retire"), "<missing>");
    EXPECT_EQ(stored("suspend_restart_flg"), "");
}

} // namespace
