#include "platform/game_center/GameCenter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class GameCenterTest : public ::testing::Test {
protected:
    void TearDown() override { platform::GameCenter::shared().reset(); }
};

TEST_F(GameCenterTest, AResetCompletesAtTheNextStepWithTheInjectedFailureOnly)
{
    platform::GameCenter& center = platform::GameCenter::shared();
    std::vector<std::optional<std::string>> outcomes;
    auto record = [&outcomes](const std::optional<std::string>& error) { outcomes.push_back(error); };

    center.failNextReset("service offline");
    center.resetAchievements(record);
    center.resetAchievements(record);  // the failure was for one reset only
    EXPECT_EQ(center.resetRequestCount(), 2);
    EXPECT_TRUE(outcomes.empty());

    center.step();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0], std::optional<std::string>("service offline"));
    EXPECT_FALSE(outcomes[1].has_value());
    EXPECT_EQ(center.completedResetCount(), 2);

    center.step();
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(GameCenterTest, AResetAskedFromAHandlerWaitsForTheFollowingStep)
{
    platform::GameCenter& center = platform::GameCenter::shared();
    int answers = 0;
    center.resetAchievements([&](const std::optional<std::string>&) {
        ++answers;
        center.resetAchievements([&](const std::optional<std::string>&) { ++answers; });
    });
    center.step();
    EXPECT_EQ(answers, 1);
    center.step();
    EXPECT_EQ(answers, 2);
}

}  // namespace
