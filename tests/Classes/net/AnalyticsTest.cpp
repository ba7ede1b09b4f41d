#include "tests/Classes/net/AnalyticsRecorder.h"
#include "tests/Classes/net/PlayerStateFixture.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/text/TextLoaders.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/zvAnalyticsItemData.h"
#include "Classes/util/LogSink.h"
#include "engine/CCFileUtils.h"
#include "platform/crash_reporter/CrashReporter.h"
#include "platform/device_identity/DeviceIdentity.h"

#include <fstream>
#include <map>

namespace {

// kind^id^use^obtain^remaining^name
const char* const kItemTable =
    "kind^id^use^obtain^remaining^name\n"
    "30^0^1^1^1^Gil\n"
    "\n"
    "50^0^1^1^1^Vemra\n"
    "50^1^1^1^1^Vemra\n"
    "23^50^1^1^0^Summon Ticket\n"
    "23^51^0^0^0^Quiet Ticket\n"
    "23^52^1^1\n"
    "27^9^1^1^1^\n";

class AnalyticsTest : public PlayerStateFixture {
protected:
    void SetUp() override
    {
        PlayerStateFixture::SetUp();
        installRecordingTrackers();
        analytics->loadItemTable(kItemTable);
        analytics->resetIapLog();
        analytics->setHoldingsSource([this](int kind, int id) { return holdings[{kind, id}]; });
        platform::CrashReporter::shared().reset();
        LogSink::setCrashReporting(true);
    }
    void TearDown() override
    {
        LogSink::setCrashReporting(false);
        platform::CrashReporter::shared().reset();
        analytics->setHoldingsSource(nullptr);
        analytics->removeAllTrackers();
        clearRecordedEvents();
        PlayerStateFixture::TearDown();
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const RecordedEvent& event : recordedEvents()) result.push_back(std::to_string(event.service) + ":" + event.name);
        return result;
    }

    static void storeTutorialStep(int step)
    {
        saveUserDefault("tuto_step", std::to_string(step));
        SaveData::shared()->loadTutorialStep();
    }

    VemraAnalytics* analytics = VemraAnalytics::shared();
    std::map<std::pair<int, int>, int> holdings;
};

TEST_F(AnalyticsTest, ItemTableSkipsHeaderEmptyAndShortLines)
{
    EXPECT_EQ(analytics->getTrackedItemCount(), 6u);
    const TrackedItem ticket = analytics->findTrackedItem(23, 50);
    EXPECT_TRUE(ticket.trackUse && ticket.trackObtain && !ticket.trackRemaining);
    EXPECT_EQ(ticket.name, "Summon Ticket");
    const TrackedItem missing = analytics->findTrackedItem(23, 52);
    EXPECT_EQ(missing.kind, -1);
    EXPECT_EQ(missing.id, -1);
    EXPECT_TRUE(missing.name.empty());
}

TEST_F(AnalyticsTest, ItemGainSendsEventThenBalanceUnlessUpdateTotalIsFalse)
{
    holdings[{30, 0}] = 1200;
    analytics->trackItemGain("Mission Reward", 30, 0, 0, nullptr);
    analytics->trackItemGain("Mission Reward", 23, 51, 5, nullptr);  // not tracked for gains
    analytics->trackItemGain("Mission Reward", 27, 9, 5, nullptr);   // no name
    EXPECT_TRUE(recordedEvents().empty());

    AnalyticsParams extras = {{"updateTotal", "false"}, {"Dungeon", "7"}};
    analytics->trackItemGain("Find", 30, 0, 200, &extras);
    EXPECT_EQ(extras.count("updateTotal"), 0u);
    analytics->trackItemGain("Find", 30, 0, 100, nullptr);
    const std::vector<RecordedEvent> events = recordedEvents();
    ASSERT_EQ(names(), (std::vector<std::string>{"0:Gil Obtained", "0:Gil Obtained", "0:Remaining Gil"}));
    EXPECT_EQ(events[0].params, (AnalyticsParams{{"Source", "Find"}, {"Amount", "200"}, {"Dungeon", "7"}}));
    EXPECT_EQ(events[2].params, (AnalyticsParams{{"Remaining Gil", "1200"}}));
}

TEST_F(AnalyticsTest, TypesAndLifetimeVemraProperties)
{
    holdings[{50, 0}] = 40;
    holdings[{50, 1}] = 60;
    analytics->trackItemGain("Trophy", 23, 50, 1, nullptr);
    analytics->trackItemGain("Gifts", 50, 1, 30, nullptr);
    analytics->trackSpend("Recover Energy", 50, 0, 5, nullptr);
    const std::vector<RecordedEvent> events = recordedEvents();
    ASSERT_EQ(names(), (std::vector<std::string>{"0:Summon Ticket Obtained", "0:Vemra Obtained", "0:Remaining Vemra",
                                                 "0:Vemra Used", "0:Remaining Vemra"}));
    EXPECT_EQ(events[0].params.at("Type"), "Rare Summon");
    EXPECT_EQ(events[1].params.at("Type"), "Free");
    EXPECT_EQ(events[2].params,
              (AnalyticsParams{{"Remaining Vemra", "60"}, {"Free Vemra", "60"}, {"Purchased Vemra", "40"}}));
    EXPECT_EQ(events[3].params.count("Type"), 0u);
    const platform::AnalyticsEventsSdk& sdk = platform::AnalyticsEventsSdk::shared();
    EXPECT_EQ(sdk.userPropertyNumber("Life Time Free Vemra"), 30);
    EXPECT_EQ(sdk.userPropertyNumber("Life Time Purchased Vemra"), 0);
    EXPECT_EQ(sdk.userPropertyNumber("Total Vemra Spent"), 5);
}

TEST_F(AnalyticsTest, RankGoesToTheGamesOwnTrackerOnly)
{
    analytics->setRank(27);
    const platform::AnalyticsEventsSdk& sdk = platform::AnalyticsEventsSdk::shared();
    ASSERT_FALSE(sdk.calls().empty());
    EXPECT_EQ(sdk.calls().back().op, "setUserProperties");
    ASSERT_EQ(sdk.calls().back().properties.size(), 1u);
    EXPECT_EQ(sdk.calls().back().properties.at("Rank"), "27");
    // Without that tracker nothing is sent anywhere.
    const size_t before = sdk.calls().size();
    analytics->setEventsTracker(nullptr);
    analytics->setRank(28);
    EXPECT_EQ(sdk.calls().size(), before);
}

TEST_F(AnalyticsTest, GainTypesOnlyForKnownIdsAndExtrasKeepNonBooleanFlagsButNoPrivateValues)
{
    analytics->loadItemTable(std::string(kItemTable) + "50^2^1^1^0^Vemra\n23^80^1^1^0^Summon Ticket\n");
    analytics->trackItemGain("Gifts", 50, 2, 4, nullptr);
    analytics->trackItemGain("Trophy", 23, 80, 1, nullptr);
    AnalyticsParams extras = {
        {"updateTotal", "later"}, {"Dungeon", "7"}, {"Receipt", "r-1"}, {"User ID", "42"}, {"device_token", "t"}};
    analytics->trackItemGain("Find", 30, 0, 5, &extras);
    const std::vector<RecordedEvent> events = recordedEvents();
    ASSERT_EQ(names(), (std::vector<std::string>{"0:Vemra Obtained", "0:Summon Ticket Obtained", "0:Gil Obtained",
                                                 "0:Remaining Gil"}));
    EXPECT_EQ(events[0].params.count("Type"), 0u);
    EXPECT_EQ(events[1].params.count("Type"), 0u);
    EXPECT_EQ(events[2].params, (AnalyticsParams{{"Source", "Find"}, {"Amount", "5"}, {"updateTotal", "later"},
                                                 {"Dungeon", "7"}}));
    EXPECT_EQ(extras.count("updateTotal"), 1u);
    // An id other than the paid one counts as free.
    EXPECT_EQ(platform::AnalyticsEventsSdk::shared().userPropertyNumber("Life Time Free Vemra"), 4);
}

TEST_F(AnalyticsTest, QueuedGainsMergeAndVemraBalanceIsReportedOncePerBatch)
{
    holdings[{50, 0}] = 10;
    analytics->queueItemGain("Mission Reward", 30, 0, 100, nullptr);
    analytics->queueItemGain("Mission Reward", 30, 0, 50, nullptr);
    analytics->queueItemGain("Mission Reward", 50, 0, 2, nullptr);
    analytics->queueItemGain("Steal", 50, 1, 3, nullptr);
    analytics->queueItemGain("", 30, 0, 9, nullptr);  // no source: not queued
    analytics->queueMailItem("Mail Box", 30, 0, 70);
    analytics->sendQueuedItemEvents();
    const std::vector<RecordedEvent> events = recordedEvents();
    ASSERT_EQ(names(), (std::vector<std::string>{"0:Gil Obtained", "0:Remaining Gil", "0:Vemra Obtained",
                                                 "0:Vemra Obtained", "0:Remaining Vemra"}));
    EXPECT_EQ(events[0].params.at("Amount"), "150");
    EXPECT_EQ(events[2].params.count("updateTotal"), 0u);
    EXPECT_TRUE(analytics->getGainQueue().empty());
    EXPECT_TRUE(analytics->getMailQueue().empty());
}

TEST_F(AnalyticsTest, SettledBalancesSendOnlyTheChange)
{
    holdings[{30, 0}] = 500;
    holdings[{23, 50}] = 2;
    analytics->queueItemBalance("Unit Sell", 30, 0, nullptr);
    analytics->queueItemBalance("Trophy", 23, 50, nullptr);
    holdings[{30, 0}] = 300;
    analytics->settleItemBalances();
    ASSERT_EQ(names(), (std::vector<std::string>{"0:Gil Used", "0:Remaining Gil"}));
    EXPECT_EQ(recordedEvents()[0].params.at("Amount"), "200");
    clearRecordedEvents();
    analytics->settleItemBalances();
    EXPECT_TRUE(recordedEvents().empty());

    // One reward snapshotted under two sources is reported under each.
    analytics->queueItemBalance("Beast Fusion", 23, 50, nullptr);
    analytics->queueItemBalance("Trophy", 23, 50, nullptr);
    holdings[{23, 50}] = 5;
    analytics->settleItemBalances();
    ASSERT_EQ(names(), (std::vector<std::string>{"0:Summon Ticket Obtained", "0:Summon Ticket Obtained"}));
    EXPECT_EQ(recordedEvents()[0].params.at("Source"), "Beast Fusion");
    EXPECT_EQ(recordedEvents()[1].params.at("Source"), "Trophy");
    EXPECT_EQ(recordedEvents()[1].params.at("Amount"), "3");
}

TEST_F(AnalyticsTest, IapLogStopsAfterCancelAndShowsReceiptTailsOnly)
{
    AnalyticsParams extras = {{"Receipt", "receipt-body-WXYZ"}, {"Transaction", "1000000123"}};
    analytics->logIapEvent(0, "pack.small", &extras);
    analytics->logIapEvent(2, "pack.small", nullptr);
    analytics->logIapEvent(0, "pack.small", nullptr);
    analytics->logIapEvent(5, "pack.small", nullptr);
    EXPECT_EQ(analytics->getIapLogStage(), 2);
    analytics->resetIapLog();
    analytics->logIapEvent(5, "pack.small", nullptr);
    EXPECT_EQ(analytics->getIapLogStage(), -1);
    analytics->logIapEvent(4, "pack.large", nullptr);
    const std::vector<RecordedEvent> events = recordedEvents();
    ASSERT_EQ(names(), (std::vector<std::string>{"0:[IAP Logs] Start", "0:[IAP Logs] Cancel", "0:[IAP Logs] Recovery"}));
    EXPECT_EQ(events[0].params,
              (AnalyticsParams{{"Receipt", "WXYZ"}, {"Transaction", "0123"}, {"Product", "pack.small"}}));
    EXPECT_EQ(events[2].params, (AnalyticsParams{{"Product", "pack.large"}}));
}

TEST_F(AnalyticsTest, RevenueGoesToBothServicesOrLeavesOneBreadcrumbPerTracker)
{
    std::vector<std::string> logged;
    LogSink::setListener([&](const std::string& line) { logged.push_back(line); });
    SaveData::shared()->setPayingUser(false);
    RevenueInfo revenue;
    revenue.productId = "pack.small";
    revenue.receipt = "cmVjZWlwdC1ib2R5LVNFQ1JFVA==";
    revenue.price = 4.99;
    revenue.quantity = 0;
    revenue.extraParams = {{"category", "dropped"}};
    analytics->logRevenue(revenue, -1);
    EXPECT_TRUE(platform::AttributionSdk::shared().calls().empty());
    const std::vector<std::string>& crumbs = platform::CrashReporter::shared().breadcrumbs();
    ASSERT_EQ(crumbs.size(), 2u);
    EXPECT_EQ(crumbs[0].rfind("[ERROR] Trying to log revenue event with invalid parameters. productId: pack.small, "
                              "quantity: 0, price: 4.990000, receipt: ",
                              0),
              0u);

    revenue.quantity = 2;
    analytics->logRevenue(revenue, -1);  // the payer flag was set by the first record
    analytics->logRevenue(revenue, 0);
    const platform::AnalyticsEventsSdk& events = platform::AnalyticsEventsSdk::shared();
    std::vector<std::string> firstPaying;
    for (const auto& call : events.calls())
        if (call.op == "revenue") firstPaying.push_back(call.properties.at("First Paying User"));
    EXPECT_EQ(firstPaying, (std::vector<std::string>{"false", "false"}));
    EXPECT_TRUE(SaveData::shared()->isPayingUser());
    EXPECT_DOUBLE_EQ(events.userPropertyNumber("Total Sales"), 3 * 4.99);
    const auto& purchases = platform::AttributionSdk::shared().calls();
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].name, "af_purchase");
    EXPECT_EQ(purchases[0].values.at("af_content_type"), "");  // "category" was replaced
    EXPECT_EQ(purchases[0].values.at("af_quantity"), "2");
    for (const std::string& line : logged) EXPECT_EQ(line.find(revenue.receipt), std::string::npos) << line;
    for (const std::string& crumb : crumbs) EXPECT_EQ(crumb.find(revenue.receipt), std::string::npos);
    LogSink::setListener(nullptr);
}

TEST_F(AnalyticsTest, TutorialEventsAreSentOnceBelowTheirStep)
{
    analytics->setupPictureTutorials();
    storeTutorialStep(7);
    analytics->trackPictureTutorial(1000);  // step 7: not above the saved step
    analytics->trackPictureTutorial(3000);  // unknown
    EXPECT_TRUE(recordedEvents().empty());
    analytics->trackPictureTutorial(2000);
    analytics->trackPictureTutorial(2000);
    EXPECT_EQ(SaveData::shared()->getTutorialStep(), 14);
    EXPECT_EQ(names(), (std::vector<std::string>{"0:[Tutorial] Skill Tutorial Popup", "1:[Tutorial] Skill Tutorial Popup"}));

    clearRecordedEvents();
    storeTutorialStep(0);
    analytics->setFirstTutorialUnitName("Ardo");
    analytics->trackBattleTutorial(111010101, 1, 0);
    analytics->trackBattleTutorial(111010101, 1, 1);
    analytics->trackBattleTutorial(111010101, 2, 0);
    analytics->trackBattleTutorial(111010303, 2, 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"0:[Tutorial] Ardo Basic Attack", "0:[Tutorial] Torvik Basic Attack",
                                                 "0:[Tutorial] Skill Select", "1:[Tutorial] Ardo Basic Attack",
                                                 "1:[Tutorial] Torvik Basic Attack", "1:[Tutorial] Skill Select"}));

    clearRecordedEvents();
    analytics->reportBattleEnd(111010105);
    EXPECT_TRUE(analytics->isStepReportPending());
    analytics->reportBattleEnd(111010102);
    EXPECT_FALSE(analytics->isStepReportPending());
    EXPECT_EQ(names(), (std::vector<std::string>{"0:Tutorial Complete", "1:tutorial_complete"}));
}

TEST_F(AnalyticsTest, ServiceIndexRouting)
{
    analytics->logEvent("Title Screen", 0);
    analytics->logEvent("User Create Account", -1);
    analytics->logEvent("Nowhere", 7);
    analytics->logEvent("", -1);
    EXPECT_EQ(names(), (std::vector<std::string>{"0:Title Screen", "0:User Create Account", "1:User Create Account"}));
    EXPECT_EQ(analytics->getTracker(7), nullptr);
}

TEST_F(AnalyticsTest, CraftAndCutSceneEvents)
{
    EXPECT_EQ(VemraAnalytics::equipmentTypeName(17), "");
    EXPECT_EQ(VemraAnalytics::equipmentTypeName(0), "");
    EXPECT_EQ(VemraAnalytics::equipmentTypeName(52), "Heavy Armor");
    analytics->setEquipmentTypeSource([](int itemId) { return itemId == 500 ? 17 : itemId == 501 ? 2 : -1; });
    analytics->trackCraftEvent(21, 9, 21, 500);
    analytics->trackCraftEvent(21, 9, 21, 501);
    analytics->trackCraftEvent(21, 9, 21, 502);  // no equipment record: no "Type"
    analytics->trackCraftEvent(23, 9, 20, 1);    // no event for that kind
    analytics->trackCutSceneSkipped("Harbour Arrival");
    analytics->setEquipmentTypeSource(nullptr);
    const std::vector<RecordedEvent> events = recordedEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "Crafting (Equipment)");
    EXPECT_EQ(events[0].params.at("Type"), "");
    EXPECT_EQ(events[1].params.at("Type"), "Sword");
    EXPECT_EQ(events[2].params.count("Type"), 0u);
    EXPECT_EQ(events[3].params, (AnalyticsParams{{"Event Name", "Harbour Arrival"}}));
}

TEST_F(AnalyticsTest, ItemTableFileReplacesTheTableOnlyWhenItReads)
{
    ASSERT_TRUE(KeyTable::loadConfigured());
    zvAnalyticsItemData::registerLoader();
    installTextLoaders();
    auto* registered = dynamic_cast<zvAnalyticsItemData*>(DataMstManager::shared()->getLoader("F_TEXT_ANALYTICS_ITEMS"));
    ASSERT_NE(registered, nullptr);
    zvAnalyticsItemData& loader = *registered;
    EXPECT_EQ(loader.load(), 1);  // no file yet: the table stays
    EXPECT_EQ(analytics->getTrackedItemCount(), 6u);

    std::string folder = engine::CCFileUtils::sharedFileUtils()->getWritablePath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string path = folder + DataMstManager::shared()->getLocalMstFileName("F_TEXT_ANALYTICS_ITEMS");
    std::ofstream file(path);
    for (const char* line : {"kind^id^use^obtain^remaining^name", "30^0^1^1^1^Gil", "23^50^1^1^1^Ticket"}) {
        std::string cipher;
        KeyTable::encryptText(KeyRole::File, "F_TEXT_ANALYTICS_ITEMS", line, cipher);
        file << cipher << "\n";
    }
    file.close();
    EXPECT_EQ(loader.load(), 0);
    EXPECT_EQ(analytics->getTrackedItemCount(), 2u);
    EXPECT_EQ(analytics->findTrackedItem(23, 50).name, "Ticket");

    std::ofstream(path) << "not a cipher line\n";
    EXPECT_EQ(loader.load(), 1);
    EXPECT_EQ(analytics->getTrackedItemCount(), 2u);
    unregisterTextLoaderClass("zvAnalyticsItemData");
    installTextLoaders();
}

TEST(AnalyticsDeviceId, PatternCheckAndFallbacks)
{
    struct Case {
        const char* id;
        bool usable;
    };
    const Case cases[] = {
        {"", false},
        {"00000000-0000-0000-0000-000000000000", false},
        {"00000000-0000-0000-0000-000000000000X", false},
        {"AB12cd34-ef56-7890-ab_c-0123456789AB", true},
        {"AB12cd34-ef56-7890-abc-0123456789AB", false},
        {"AB12cd34-ef56-7890-abcd-0123456789AB-", false},
        {"AB12cd34ef56-7890-abcd-0123456789AB", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AmplitudeEventTracker::isUsableDeviceId(c.id), c.usable) << c.id;

    platform::DeviceIdentity& device = platform::DeviceIdentity::shared();
    device.setAdvertisingId("");
    device.setVendorId("VVVVVVVV-1111-2222-3333-444444444444");
    EXPECT_EQ(AmplitudeEventTracker::chooseDeviceId(), "VVVVVVVV-1111-2222-3333-444444444444");
    device.setVendorId("");
    EXPECT_TRUE(AmplitudeEventTracker::isUsableDeviceId(AmplitudeEventTracker::chooseDeviceId()));
    device.reset();

    platform::AnalyticsEventsSdk& sdk = platform::AnalyticsEventsSdk::shared();
    sdk.reset();
    sdk.setDeviceId("00000000-0000-0000-0000-000000000000");
    engine::CCObject* tracker = AmplitudeEventTracker::create("test-events-key");
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(sdk.getDeviceId(), AmplitudeEventTracker::chooseDeviceId());
    EXPECT_EQ(AmplitudeEventTracker::create(""), nullptr);
    sdk.reset();
}

TEST_F(AnalyticsTest, StartUpRegistersBothTrackersAndLogsNoKey)
{
    ASSERT_TRUE(KeyTable::loadConfigured());
    std::vector<std::string> logged;
    LogSink::setListener([&](const std::string& line) { logged.push_back(line); });
    analytics->removeAllTrackers();
    analytics->setEventsTracker(nullptr);
    saveUserDefault("tuto_step", "0");
    analytics->setupTrackers();
    EXPECT_NE(analytics->getTracker(0), nullptr);
    EXPECT_NE(analytics->getTracker(1), nullptr);
    const platform::AttributionSdk& attribution = platform::AttributionSdk::shared();
    EXPECT_TRUE(attribution.isConfigured());
    EXPECT_FALSE(attribution.isDebug());
    bool launched = false;
    for (const auto& call : attribution.calls()) launched = launched || call.op == "launch";
    EXPECT_TRUE(launched);
    const platform::AnalyticsEventsSdk& events = platform::AnalyticsEventsSdk::shared();
    EXPECT_TRUE(events.isInitialized());
    EXPECT_TRUE(events.tracksSessionEvents());
    bool platformSet = false;
    for (const auto& call : events.calls())
        if (call.op == "setUserProperties" && call.properties.count("Custom Platform")) platformSet = true;
    EXPECT_TRUE(platformSet);
    EXPECT_EQ(analytics->getPictureTutorials().size(), 7u);
    // The stand-ins keep no key, and nothing written to the log holds one.
    for (const std::string& line : logged) EXPECT_EQ(line.find("****"), std::string::npos) << line;
    LogSink::setListener(nullptr);
}

}  // namespace
