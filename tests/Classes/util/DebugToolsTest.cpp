#include "Classes/util/debug/DebugConsole.h"
#include "Classes/util/debug/UserDebugInfo.h"
#include "engine/CCDictionary.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace {

template <class T, class = void>
struct HasHdOverrideSetter : std::false_type {};
template <class T>
struct HasHdOverrideSetter<T, std::void_t<decltype(std::declval<T&>().setHdOverride(true))>> : std::true_type {};

// The switches of the debug server screen can be set only where that screen exists.
#ifdef NDEBUG
static_assert(!HasHdOverrideSetter<UserDebugInfo>::value, "debug-only setter in a release build");
#else
static_assert(HasHdOverrideSetter<UserDebugInfo>::value, "debug builds set the debug-screen switches");
#endif

TEST(UserDebugInfoTest, TheRecordStartsWithItsDefaults)
{
    UserDebugInfo* info = UserDebugInfo::shared();
    EXPECT_EQ(info, UserDebugInfo::shared());
    EXPECT_FALSE(info->getShowLabelBounds());
    EXPECT_FALSE(info->getBattleDebugView());
    EXPECT_FALSE(info->getSwitchConditionsMet());
    EXPECT_TRUE(info->getDebugFlag12());
    EXPECT_EQ(info->getOverrideAValue(), 20);
    EXPECT_EQ(info->getOverrideBValue(), 20);
    EXPECT_EQ(info->getOverrideCValue(), 250);
    EXPECT_EQ(info->getOverrideDValue1(), 250);
    EXPECT_EQ(info->getOverrideDValue2(), 250);
    EXPECT_EQ(info->getOverrideEValue(), -1);
    EXPECT_EQ(info->getDebugValue4(), 1);
    EXPECT_FALSE(info->getAilmentValueZero());
    EXPECT_FALSE(info->getPartiesNeverDefeated());
    EXPECT_FALSE(info->getHdOverride());
    EXPECT_EQ(info->getScreenSizeOverride(), -1);
    EXPECT_FALSE(info->getSimulateTamperedResponse());
    EXPECT_FALSE(info->getPreferLooseFiles());
    EXPECT_EQ(info->getDebugText(), "");

    info->setPartiesNeverDefeated(true);
    EXPECT_TRUE(info->getPartiesNeverDefeated());
    info->setPartiesNeverDefeated(false);
#ifndef NDEBUG
    info->setScreenSizeOverride(4);
    EXPECT_EQ(info->getScreenSizeOverride(), 4);
    info->setScreenSizeOverride(-1);
#endif
}

TEST(DebugConsoleTest, StartsAtItsDefaults)
{
    DebugConsole console;
    EXPECT_EQ(console.getOrigin().x, 8.0f);
    EXPECT_EQ(console.getOrigin().y, 8.0f);
    EXPECT_EQ(console.getLineSpacing(), 2.0f);
    EXPECT_EQ(console.getFontSize(), 16.0f);
    ASSERT_NE(console.getEntries(), nullptr);
    EXPECT_EQ(console.getEntries()->count(), 0u);
    console.setFontSize(12.0f);
    EXPECT_EQ(console.getFontSize(), 12.0f);
}

}  // namespace
