#include "tests/Classes/net/AnalyticsRecorder.h"
#include "tests/Classes/net/PlayerStateFixture.h"
#include "tests/Classes/net/RecordingRateAppScene.h"

#include "Classes/app/RateAppManager.h"
#include "Classes/app/RateAppScene.h"
#include "Classes/data/MstRuleOperations.h"
#include "Classes/item/ItemBuyRequest.h"
#include "Classes/map/TownShopRequests.h"
#include "Classes/map/TownUpdateRequest.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/ModelChangeUserInfo.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/SelectItemInfo.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserPointBase.h"
#include "Classes/net/UserState.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/util/LogSink.h"
#include "platform/device_identity/DeviceIdentity.h"
#include "platform/keychain/Keychain.h"
#include "platform/url_opener/UrlOpener.h"

#include <algorithm>

namespace {

std::size_t tokenizeCount(const std::string& text)
{
    return text.empty() ? 0 : static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
}

TEST(UnitLockRank, AddingRarities)
{
    struct Case {
        const char* list;
        int rank;
        const char* after;
    };
    const Case cases[] = {
        {"-1", 3, "3"}, {"4,5", 3, "4,5,3"}, {"4,3,5", 3, "4,3,5"}, {"4,5", -1, "-1"}, {"-1", -1, "-1"},
        {"", 2, "2"},   {"4,-1,5", 1, "4,5,1"},
    };
    UserConfigInfo* config = UserConfigInfo::shared();
    const std::string saved = config->getUnitLockRank();
    for (const Case& c : cases) {
        config->setUnitLockRank(c.list);
        config->addUnitLockRank(c.rank);
        EXPECT_EQ(config->getUnitLockRank(), c.after) << c.list << " + " << c.rank;
    }
    config->setUnitLockRank(saved);
}

class RateAppTest : public PlayerStateFixture {
protected:
    void SetUp() override
    {
        PlayerStateFixture::SetUp();
        ASSERT_TRUE(KeyTable::loadConfigured());
        platform::UrlOpener::shared().reset();
        platform::UrlOpener::shared().registerScheme("itms-apps");
        RateAppManager::setStoreHost("store.test");
        UserInfo::shared()->setUserId("u-1");
        UserInfo::shared()->setRateAppRewarded(false);
    }
    void TearDown() override
    {
        RateAppManager::setStoreHost("");
        manager->setReviewPending(false);
        manager->setPromptSuppressed(false);
        platform::UrlOpener::shared().reset();
        UserInfo::shared()->setUserId("");
        UserInfo::shared()->setRateAppRewarded(false);
        UserInfo::shared()->setRateAppPending(false);
        PlayerStateFixture::TearDown();
    }
    RateAppManager* manager = RateAppManager::shared();
};

TEST_F(RateAppTest, CounterStopsAtFiveAndLaterResetsOnlyTheCurrentUser)
{
    for (int i = 0; i < 8; ++i) manager->countFinishedMission();
    EXPECT_EQ(manager->getPromptCount(), 5);
    UserInfo::shared()->setUserId("u-2");
    manager->countFinishedMission();
    manager->setPromptSuppressed(true);
    manager->resetPrompt();
    EXPECT_FALSE(manager->isPromptSuppressed());
    EXPECT_EQ(stored("rate_app_countu-2"), "0");
    EXPECT_EQ(stored("rate_app_countu-1"), "5");
    UserInfo::shared()->setRateAppRewarded(true);
    manager->countFinishedMission();
    EXPECT_EQ(manager->getPromptCount(), 0);
}

TEST_F(RateAppTest, RewardAnswerThenReviewPageOpensOnce)
{
    EXPECT_TRUE(answer("VaAm7WzL", "{\"DCXPudyl\":1,\"other\":\"x\"}"));
    EXPECT_TRUE(UserInfo::shared()->getRateAppRewarded());
    EXPECT_TRUE(UserInfo::shared()->getRateAppPending());
    manager->setReviewPending(true);
    ASSERT_TRUE(manager->canOpenReviewPage());
    manager->openReviewPage();
    EXPECT_FALSE(manager->isReviewPending());
    ASSERT_EQ(platform::UrlOpener::shared().opened().size(), 1u);
    const std::string& address = platform::UrlOpener::shared().opened()[0];
    EXPECT_EQ(address.rfind("itms-apps://store.test/app/id", 0), 0u) << address;

    EXPECT_TRUE(answer("VaAm7WzL", "{\"DCXPudyl\":0}"));
    EXPECT_FALSE(UserInfo::shared()->getRateAppRewarded());
}

TEST_F(RateAppTest, ReviewPageNeedsAnOpenableAddress)
{
    platform::DeviceIdentity::shared().setSystemVersion("6.1");
    EXPECT_NE(manager->buildReviewAddress().find("/WebObjects/MZStore.woa/wa/viewContentsUserReviews?"
                                                 "type=Purple+Software&id="),
              std::string::npos);
    platform::DeviceIdentity::shared().reset();
    platform::UrlOpener::shared().reset();  // no application takes the store scheme
    EXPECT_FALSE(manager->canOpenReviewPage());
    RateAppManager::setStoreHost("");
    EXPECT_EQ(manager->buildReviewAddress(), "");
    manager->setReviewPending(true);
    manager->openReviewPage();
    EXPECT_FALSE(manager->isReviewPending());
    EXPECT_TRUE(platform::UrlOpener::shared().opened().empty());
}

TEST_F(RateAppTest, SceneFlowClaimsOnceAndDecidesOnTheAnswer)
{
    UserInfo::shared()->setRateAppPending(true);
    for (int i = 0; i < 5; ++i) manager->countFinishedMission();
    RecordingRateAppScene* scene = new RecordingRateAppScene();
    EXPECT_FALSE(UserInfo::shared()->getRateAppPending());

    // Reward granted: the review page waits for the home screen.
    scene->onButtonTag(scene->getTagBase() + RateAppScene::kRateTag);
    EXPECT_EQ(scene->sent, 1);
    EXPECT_TRUE(scene->isClaimPending());
    scene->checkServerMessage();
    EXPECT_EQ(scene->closed, 0);  // no answer yet
    EXPECT_TRUE(answer("VaAm7WzL", "{\"DCXPudyl\":1}"));
    scene->checkServerMessage();
    EXPECT_EQ(scene->closed, 1);
    EXPECT_FALSE(scene->isClaimPending());
    EXPECT_FALSE(UserInfo::shared()->getRateAppPending());
    EXPECT_TRUE(manager->isReviewPending());
    EXPECT_EQ(manager->getPromptCount(), 5);

    // Not granted: the prompt starts counting again.
    scene->onRate();
    EXPECT_TRUE(answer("VaAm7WzL", "{\"DCXPudyl\":0}"));
    scene->checkServerMessage();
    EXPECT_EQ(manager->getPromptCount(), 0);
    EXPECT_EQ(scene->closed, 2);

    // A device that cannot open the review page: "Rate" acts as "Later".
    platform::UrlOpener::shared().reset();
    manager->countFinishedMission();
    scene->onButtonTag(scene->getTagBase() + RateAppScene::kRateTag);
    EXPECT_EQ(scene->sent, 2);
    EXPECT_EQ(scene->closed, 3);
    EXPECT_EQ(manager->getPromptCount(), 0);
    scene->release();
}

class ModelChangeTest : public PlayerStateFixture {
protected:
    void SetUp() override
    {
        PlayerStateFixture::SetUp();
        ASSERT_TRUE(KeyTable::loadConfigured());
        platform::Keychain::shared().reset();
        platform::Keychain::shared().setRootFolder(root.path());
        SaveData::shared()->resetForTesting();
    }
    void TearDown() override
    {
        SaveData::shared()->resetForTesting();
        UserInfo::shared()->resetForTitle();
        UserInfo::shared()->setUserId("");
        platform::Keychain::shared().reset();
        LogSink::setListener(nullptr);
        PlayerStateFixture::TearDown();
    }
};

TEST_F(ModelChangeTest, SnapshotCopiesInAndOutAndKeepsThePasswordOutOfTheLog)
{
    UserInfo* user = UserInfo::shared();
    UserTeamInfo* team = UserTeamInfo::shared();
    user->setUserId("u-old");
    user->setUserName("Pell");
    user->setTransferPassword("pw-Quill-8842");
    user->setModelChangeCount(2);
    team->setLevel(41);
    team->setGil(9000);
    team->getColosseumOrbs()->setCount(3);
    team->setTeamValue7(77);
    team->setTeamMessage("hello");
    ModelChangeUserInfo* snapshot = ModelChangeUserInfo::shared();
    snapshot->copyFromCurrent();
    EXPECT_EQ(snapshot->getUserName(), "Pell");
    EXPECT_EQ(snapshot->getLevelText(), "Lv.41");
    EXPECT_EQ(snapshot->getColosseumOrbs(), 3);
    EXPECT_EQ(snapshot->getTeamValue7(), 77);

    user->setUserName("Other");
    team->setLevel(1);
    team->setGil(0);
    team->setTeamMessage("");
    snapshot->copyToCurrent();
    EXPECT_EQ(user->getUserName(), "Pell");
    EXPECT_EQ(team->getLevel(), 41);
    EXPECT_EQ(team->getGil(), 9000);
    EXPECT_EQ(team->getTeamMessage(), "hello");

    std::string logged;
    LogSink::setListener([&](const std::string& line) { logged += line + "\n"; });
    LogSink::write("transfer check with " + snapshot->getTransferPassword());
    EXPECT_EQ(logged.find("pw-Quill-8842"), std::string::npos) << logged;
}

TEST_F(ModelChangeTest, AcceptedTransferTakesTheNewIdentityAndWritesANewBackup)
{
    UserInfo* user = UserInfo::shared();
    user->setUserId("u-old");
    user->setUserName("Pell");
    SaveData::shared()->saveAccountBackup();
    ModelChangeUserInfo* snapshot = ModelChangeUserInfo::shared();
    snapshot->copyFromCurrent();
    snapshot->setUserId("u-new");
    snapshot->setUserName("Vessa");
    snapshot->setModelChangeCount(4);
    snapshot->setContactId("CT9");
    user->setUserId("u-current");
    snapshot->applyTransfer(false);
    EXPECT_EQ(snapshot->getPreviousUserId(), "u-current");
    EXPECT_EQ(user->getUserId(), "u-new");
    EXPECT_EQ(user->getUserName(), "Vessa");
    EXPECT_EQ(user->getModelChangeCount(), 4);
    EXPECT_EQ(user->getContactId(), "CT9");
    const std::vector<std::string> backup = SaveData::shared()->readAccountBackup();
    ASSERT_FALSE(backup.empty());
    EXPECT_EQ(backup[0], "u-new");

    snapshot->applyTransfer(true);  // from the title: the id the save data holds
    EXPECT_EQ(snapshot->getPreviousUserId(), SaveData::shared()->getUserId());
}

class TownShopTest : public PlayerStateFixture {
protected:
    void SetUp() override
    {
        PlayerStateFixture::SetUp();
        installRecordingTrackers();
        analytics->loadItemTable("h\n30^0^1^1^1^Gil\n");
        registerTradableItemPrices(kTradableItem, [](int id, int& price) {
            price = id * 10;
            return true;
        });
        UserState::shared()->setTownId(88);
    }
    void TearDown() override
    {
        registerTradableItemPrices(kTradableItem, nullptr);
        UserState::shared()->setSelectedItems(nullptr);
        analytics->sendQueuedItemEvents();
        analytics->removeAllTrackers();
        clearRecordedEvents();
        PlayerStateFixture::TearDown();
    }
    VemraAnalytics* analytics = VemraAnalytics::shared();
};

TEST_F(TownShopTest, PicksGoInBatchesOfTwenty)
{
    engine::CCArray* picks = engine::CCArray::create();
    for (int i = 0; i < 45; ++i) picks->addObject(SelectItemInfo::create(i + 1, 2, kTradableItem));
    UserState::shared()->setSelectedItems(picks);
    engine::CCArray* requests = buildTownShopRequests(true);
    ASSERT_EQ(requests->count(), 4u);
    EXPECT_NE(dynamic_cast<TownUpdateRequest*>(requests->objectAtIndex(0)), nullptr);
    std::vector<std::size_t> sizes;
    for (unsigned int i = 1; i < requests->count(); ++i) {
        auto* buy = dynamic_cast<ItemBuyRequest*>(requests->objectAtIndex(i));
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->getShopValue(), 88);
        sizes.push_back(tokenizeCount(buy->getPurchaseText()));
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{20, 20, 5}));
    auto* last = static_cast<ItemBuyRequest*>(requests->objectAtIndex(3));
    EXPECT_EQ(last->getPurchaseText(), "20:41:2,20:42:2,20:43:2,20:44:2,20:45:2");
    EXPECT_EQ(last->getTotalGil(), 2 * 10 * (41 + 42 + 43 + 44 + 45));
    requests->release();

    analytics->sendQueuedItemEvents();  // the three gil uses of one source go as one event
    const std::vector<RecordedEvent> events = recordedEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].name, "Gil Used");
    EXPECT_EQ(events[0].params.at("Amount"), std::to_string(2 * 10 * (45 * 46 / 2)));
}

TEST_F(TownShopTest, EmptyPickListStillBuysOnce)
{
    engine::CCArray* requests = buildTownShopRequests(false);
    ASSERT_EQ(requests->count(), 1u);
    auto* buy = dynamic_cast<ItemBuyRequest*>(requests->objectAtIndex(0));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getPurchaseText(), "");
    EXPECT_EQ(buy->getTotalGil(), 0);
    requests->release();
}

}  // namespace

TEST(UserConfigDefaults, ResetPutsEveryOptionBack)
{
    UserConfigInfo* config = UserConfigInfo::shared();
    config->setOption1(3);
    config->setOption15(9);
    config->setOption20(4);
    config->setUnitLockRank("-1");
    config->resetToDefaults();
    const int expected[] = {10, 10, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 0, 3, 1, 1, 0, 1};
    const int actual[] = {config->getOption1(),  config->getOption2(),  config->getOption3(),  config->getOption4(),
                          config->getOption5(),  config->getOption6(),  config->getOption7(),  config->getOption8(),
                          config->getOption9(),  config->getOption10(), config->getOption11(), config->getOption12(),
                          config->getOption13(), config->getOption14(), config->getOption15(), config->getOption16(),
                          config->getOption17(), config->getOption18(), config->getOption19()};
    for (std::size_t i = 0; i < sizeof(expected) / sizeof(expected[0]); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "option " << i + 1;
    EXPECT_EQ(config->getUnitLockRank(), "4,5");
    EXPECT_EQ(config->getOption20(), -1);
    EXPECT_EQ(config->getOption21(), 1);
    EXPECT_EQ(config->getOption22(), 1);
}
