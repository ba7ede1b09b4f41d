#include "platform/clock/DeviceClock.h"
#include "platform/offer_wall/OfferWall.h"
#include "platform/reachability/Reachability.h"
#include "platform/url_opener/UrlOpener.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(DeviceClockTest, AFixedClockMovesOnlyWhenStepped)
{
    platform::DeviceClock::setFixedTime(1000, 999999);
    EXPECT_EQ(platform::DeviceClock::now(), 1000);
    platform::DeviceClock::advance(1);
    EXPECT_EQ(platform::DeviceClock::timeOfDay().seconds, 1001);
    EXPECT_EQ(platform::DeviceClock::timeOfDay().microseconds, 0);
    platform::DeviceClock::advance(-2000001);
    EXPECT_EQ(platform::DeviceClock::timeOfDay().seconds, 998);
    EXPECT_EQ(platform::DeviceClock::timeOfDay().microseconds, 999999);
    platform::DeviceClock::setFixedProcessorMilliseconds(42);
    EXPECT_EQ(platform::DeviceClock::processorMilliseconds(), 42);
    platform::DeviceClock::useRealClocks();
    EXPECT_GT(platform::DeviceClock::now(), 1600000000);

    platform::DeviceClock::setTimeZone("ABC-2");
    time_t zero = 0;
    struct tm local {};
    ::localtime_r(&zero, &local);
    EXPECT_EQ(local.tm_hour, 2);
    platform::DeviceClock::setTimeZone("");
}

TEST(ReachabilityTest, AChangeTakesEffectOnTheNextStep)
{
    platform::Reachability& net = platform::Reachability::shared();
    net.reset();
    std::vector<int> heard;
    net.addListener([&heard](platform::Reachability::Status s) { heard.push_back(s); });
    net.setPendingStatus(platform::Reachability::kNotReachable);
    EXPECT_EQ(net.currentStatus(), platform::Reachability::kReachableViaWiFi);
    net.step();
    EXPECT_EQ(net.currentStatus(), platform::Reachability::kNotReachable);
    net.step();
    net.setPendingStatus(platform::Reachability::kNotReachable);
    net.step();
    net.setPendingStatus(platform::Reachability::kReachableViaWWAN);
    net.step();
    EXPECT_EQ(heard, (std::vector<int>{0, 2}));
    net.reset();
}

TEST(UrlOpenerTest, OpensWebLinksAndRegisteredSchemesOnly)
{
    platform::UrlOpener& opener = platform::UrlOpener::shared();
    opener.reset();
    EXPECT_TRUE(opener.open("https://example.test/page"));
    EXPECT_FALSE(opener.open("javascript:alert(1)"));
    EXPECT_FALSE(opener.open("httpx://nowhere"));
    EXPECT_FALSE(opener.canOpen("store:item"));
    opener.registerScheme("store");
    EXPECT_TRUE(opener.open("store:item"));
    opener.setFailOpen(true);
    EXPECT_FALSE(opener.open("https://example.test/other"));
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.test/page", "store:item"}));
    opener.reset();
}

TEST(OfferWallTest, RecordsCallsAndAnswersWhatTheTestSet)
{
    platform::OfferWall& wall = platform::OfferWall::shared();
    wall.reset();
    EXPECT_FALSE(wall.show("home"));  // not connected yet
    wall.setOfferAvailable(true);
    EXPECT_TRUE(wall.connect());
    EXPECT_TRUE(wall.isOfferAvailable());
    wall.setShowResult(false);
    EXPECT_FALSE(wall.show("shop"));
    EXPECT_EQ(wall.calls(), (std::vector<std::string>{"show:home", "connect", "available", "show:shop"}));
    wall.reset();
    wall.setConnectResult(false);
    EXPECT_FALSE(wall.connect());
    wall.reset();
}

}  // namespace
