#include "Classes/net/VideoPlaceHolder.h"
#include "Classes/net/zvAdManager.h"
#include "Classes/net/zvTapjoyAd_IOS.h"
#include "Classes/util/LogSink.h"
#include "platform/offer_wall/OfferWall.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class AdPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wall.reset();
        wall.connect();
        LogSink::setListener([this](const std::string& line) { console.push_back(line); });
    }
    void TearDown() override
    {
        LogSink::setListener(nullptr);
        wall.reset();
    }
    int requests() const
    {
        return static_cast<int>(std::count_if(wall.calls().begin(), wall.calls().end(),
                                              [](const std::string& call) { return call.rfind("request:", 0) == 0; }));
    }

    platform::OfferWall& wall = platform::OfferWall::shared();
    std::vector<std::string> console;
};

TEST_F(AdPlacementTest, CallbacksWalkThePlacementThroughItsStates)
{
    wall.setDeferAnswers(true);
    zvTapjoyAd_IOS ad(2, "AdTestPlace");
    const int handle = ad.getPlacementHandle();
    ASSERT_NE(handle, 0);
    ad.requestContent();
    EXPECT_FALSE(ad.showContent());  // nothing has answered yet
    wall.fireRequestFailed(handle, "offline");
    EXPECT_EQ(ad.getState(), 3);
    EXPECT_TRUE(ad.isAvailable());  // a failed request is retried by the next one

    ad.requestContent();
    wall.fireRequestSucceeded(handle, true);
    EXPECT_EQ(ad.getState(), 2);
    EXPECT_TRUE(ad.isContentReady());
    EXPECT_FALSE(ad.showContent());  // the SDK has not said its content is ready
    wall.fireContentReady(handle);
    EXPECT_EQ(ad.getState(), 4);
    EXPECT_TRUE(ad.showContent());
    EXPECT_EQ(ad.getState(), 5);
    EXPECT_FALSE(ad.isContentReady());
    wall.dismissContent(handle);
    EXPECT_EQ(ad.getState(), 6);
    EXPECT_EQ(ad.getShownCount(), 1);
    EXPECT_TRUE(ad.isAvailable());  // policy 2: without limit

    EXPECT_EQ(console, (std::vector<std::string>{"Tapjoy request failed with error: offline",
                                                 "Tapjoy request did succeed, contentIsAvailable:1",
                                                 "Tapjoy placement content is ready to display",
                                                 "Tapjoy Content did appear for AdTestPlace placement",
                                                 "Tapjoy Content did disappear for AdTestPlace placement"}));
}

TEST_F(AdPlacementTest, PolicyDecidesHowOftenContentIsRequested)
{
    struct Case {
        int policy;
        int requestsAfterShow;
    };
    const Case cases[] = {{1, 1}, {2, 2}, {0, 0}, {3, 0}};
    for (const Case& c : cases) {
        wall.reset();
        wall.connect();
        wall.setOfferAvailable(true);
        zvTapjoyAd_IOS ad(c.policy, "AdTestPlace");
        ad.requestContent();
        EXPECT_EQ(ad.showContent(), c.requestsAfterShow > 0) << c.policy;
        ad.requestContent();
        EXPECT_EQ(requests(), c.requestsAfterShow) << c.policy;
    }
}

TEST_F(AdPlacementTest, PlacementTheSdkCouldNotMakeIsMadeByTheNextRequest)
{
    wall.setFailPlacementCreation(true);
    zvTapjoyAd_IOS ad(1, "AdTestPlace");
    EXPECT_EQ(ad.getPlacementHandle(), 0);
    ad.requestContent();
    EXPECT_EQ(requests(), 0);
    EXPECT_FALSE(ad.showContent());
    wall.setFailPlacementCreation(false);
    wall.setOfferAvailable(true);
    ad.requestContent();
    EXPECT_NE(ad.getPlacementHandle(), 0);
    EXPECT_TRUE(ad.showContent());
}

TEST_F(AdPlacementTest, ManagerAnswersForUnknownNumbers)
{
    zvAdManager* ads = zvAdManager::shared();
    ads->setupAds();
    ads->requestContent(5);
    EXPECT_FALSE(ads->showContent(5));
    EXPECT_EQ(ads->getState(5), 0);
    EXPECT_FALSE(ads->showContent(0));  // before any request succeeded
    ads->setupAds();
    EXPECT_EQ(wall.placementCount(), 1u);  // the old placement was released
}

TEST(VideoPlaceHolderTest, CaptureIsNeverAvailableAndFlagsAreOnlyStored)
{
    VideoPlaceHolder* video = VideoPlaceHolder::shared();
    EXPECT_EQ(video, VideoPlaceHolder::shared());
    video->setVideoFeatureEnabled(true);
    video->setCommunityFeatureEnabled(true);
    video->beginBattleCapture();
    video->endBattleCapture();
    video->releaseBattleCapture();
    video->openVideoCommunity();
    EXPECT_FALSE(video->isCaptureAvailable());
    EXPECT_TRUE(video->isVideoFeatureEnabled());
    EXPECT_TRUE(video->isCommunityFeatureEnabled());
    video->setVideoFeatureEnabled(false);
    video->setCommunityFeatureEnabled(false);
}

}  // namespace
