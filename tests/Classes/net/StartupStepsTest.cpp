#include "Classes/net/VemraAnalytics.h"
#include "Classes/net/zvAdManager.h"
#include "platform/offer_wall/OfferWall.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupSteps, SetupAdsTwiceLeavesTheOneHomePlacement)
{
    platform::OfferWall::shared().reset();
    zvAdManager* ads = zvAdManager::shared();
    ads->setupAds();
    ads->getPlacement(0)->setState(5);
    ads->setupAds();
    ASSERT_EQ(ads->getPlacementCount(), 1u);
    zvBaseAd* home = ads->getPlacement(zvAdManager::kHomePlacement);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getPlacementName(), "AdHomeScene");
    EXPECT_EQ(home->getShownCount(), 0);
    EXPECT_EQ(home->getState(), 0);
    EXPECT_TRUE(home->isAvailable());

    // Policy 1: shown once per process.
    platform::OfferWall::shared().connect();
    platform::OfferWall::shared().setOfferAvailable(true);
    ads->requestContent(0);
    EXPECT_TRUE(ads->showContent(0));
    EXPECT_EQ(home->getShownCount(), 1);
    EXPECT_FALSE(home->isAvailable());
    ads->requestContent(0);
    EXPECT_FALSE(ads->showContent(0));
    EXPECT_EQ(ads->getState(3), 0);
    EXPECT_FALSE(ads->showContent(3));
    platform::OfferWall::shared().reset();
}

TEST(StartupSteps, PictureTutorialsKeepTheStartUpOrder)
{
    VemraAnalytics* analytics = VemraAnalytics::shared();
    analytics->setupPictureTutorials();
    analytics->setupPictureTutorials();
    std::vector<int> ids;
    for (const PictureTutorial& row : analytics->getPictureTutorials()) ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<int>{1000, 2000, 4000, 7000, 8000, 14000, 9000}));
    const PictureTutorial* town = analytics->findPictureTutorial(14000);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->name, "Town Exploration Popup");
    EXPECT_EQ(town->step, 23);
    EXPECT_EQ(analytics->findPictureTutorial(3000), nullptr);
}

}  // namespace
