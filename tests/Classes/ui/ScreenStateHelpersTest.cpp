#include "Classes/ui/ScreenStateHelpers.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/UString.h"
#include "Classes/data/UserLevelMstList.h"
#include "Classes/net/ServerTimeInfo.h"
#include "Classes/net/UserTeamInfo.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class ScreenDataPanelScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
};

TEST(ScreenStateHelpersTest, WaitsAndCopies)
{
    ServerTimeInfo::shared()->setClockOffset(3600);
    const std::int64_t wait = getSecondsUntil(getDeviceTime() + 3600 + 90);
    EXPECT_TRUE(wait == 90 || wait == 89) << wait;
    ServerTimeInfo::shared()->setClockOffset(0);

    const char text[] = "h\xC3\xA9llo";
    UString* copy = createUStringFromUtf8(text, 6);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->getLength(), 6u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(copy->getData()), 6), text);
    EXPECT_EQ(createUStringFromUtf8(nullptr, 3), nullptr);
}

TEST(ScreenStateHelpersTest, PanelKindsPickTheirContentLayers)
{
    auto* scene = new ScreenDataPanelScene();
    for (const auto& c : {std::pair<int, int>{0, 1}, {1, 2}, {2, 8}, {3, 14}, {-1, 14}})
        EXPECT_EQ(getPanelLayerIndex(*scene, c.first), scene->getLayerIndex(c.second)) << c.first;
}

TEST(ScreenStateHelpersTest, NextLevelPercentFromTheLevelTable)
{
    UserLevelMstList* levels = UserLevelMstList::shared();
    levels->clear();
    levels->setTotalExp(1, 0);
    levels->setTotalExp(2, 200);
    levels->setTotalExp(3, 600);
    const struct {
        int level;
        int exp;
        int percent;
    } cases[] = {
        {1, 50, 25}, {1, 0, 0}, {1, 200, 100},  // the next level needs nothing more
        {2, 500, 75}, {3, 900, 100},            // no level above
    };
    UserTeamInfo* team = UserTeamInfo::shared();
    for (const auto& c : cases) {
        team->setLevel(c.level);
        team->setExp(c.exp);
        EXPECT_EQ(getNextLevelExpPercent(), c.percent) << c.level << " " << c.exp;
    }
    team->setLevel(1);
    team->setExp(0);
    levels->clear();
}

} // namespace
