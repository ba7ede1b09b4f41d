// The settings the launch reads and the small stored values, each written to a user-defaults
// file in a folder of the test's own and read back as a new process would; the local
// notifications of the game and its two reminders over the notification stand-in.

#include "Classes/app/AppController.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/net/UserInfo.h"
#include "Classes/util/platform/GameNotifications.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/platform/StoredSettings.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "engine/support/CCUserDefault.h"
#include "platform/clock/DeviceClock.h"
#include "platform/keychain/Keychain.h"
#include "platform/local_notifications/LocalNotifications.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::platform::PlatformUserDefaults;
using Centre = ::platform::LocalNotifications;

namespace {

class LocalSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::platform::setWritableDataRoot(root.path());
        PlatformUserDefaults::resetStandard();
        ASSERT_TRUE(KeyTable::loadForTesting(
            keys.write("keys.tsv", "record suspend_a KeyAlpha12345678\nrecord suspend_b KeyBravo87654321\n")));
        SaveData::shared()->resetForTesting();
        Centre::shared().reset();
        ::platform::DeviceClock::setFixedTime(1700000000);
    }
    void TearDown() override
    {
        Centre::shared().reset();
        setExpeditionReminderSource(nullptr);
        setRecoveryReminderScheduler(nullptr);
        UserConfigInfo::shared()->setOption20(-1);
        SaveData::shared()->resetForTesting();
        KeyTable::clear();
        ::platform::DeviceClock::useRealClocks();
        PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
    }
    // A new process: the store read again from its file.
    static void restart()
    {
        PlatformUserDefaults::resetStandard();
        SaveData::shared()->resetForTesting();
    }
    static std::string stored(const std::string& key) { return loadUserDefault(key).value_or("<absent>"); }
    static std::vector<std::string> pendingTexts()
    {
        std::vector<std::string> texts;
        for (const ::platform::LocalNotification& n : Centre::shared().pending())
            texts.push_back(n.alertBody);
        return texts;
    }

    testsupport::TempDir root;
    testsupport::TempDir keys;
};

} // namespace

TEST_F(LocalSettingsTest, TheConfigLineSetsOnlyTheFieldsItHolds)
{
    UserConfigInfo* config = UserConfigInfo::shared();
    // Twelve fields from an older version: settings 0 to 11 only.
    saveUserDefault("config", "3,4,0,0,0,0,0,1,1,1,0,1,");
    restart();
    SaveData::shared()->loadConfig();
    EXPECT_EQ(config->getOption1(), 3);
    EXPECT_EQ(config->getOption2(), 4);
    EXPECT_EQ(config->getOption3(), 0);
    EXPECT_EQ(config->getOption8(), 1);
    EXPECT_EQ(config->getOption12(), 1);
    EXPECT_EQ(config->getOption13(), 1);   // untouched default
    EXPECT_EQ(config->getOption20(), -1);  // untouched default

    // A whole line: field 18 is never read, fields 19 to 22 go to the last four settings.
    saveUserDefault("config", "10,10,1,1,1,1,1,0,0,0,1,0,5,0,1,1,1,0,77,0,12,0,0,");
    SaveData::shared()->loadConfig();
    EXPECT_EQ(config->getOption13(), 5);
    EXPECT_EQ(config->getOption18(), 0);
    EXPECT_EQ(config->getOption19(), 0);
    EXPECT_EQ(config->getOption20(), 12);
    EXPECT_EQ(config->getOption22(), 0);
    for (auto set : {&UserConfigInfo::setOption1, &UserConfigInfo::setOption2})
        (config->*set)(10);
    config->setOption3(1);
    config->setOption8(0);
    config->setOption12(0);
    config->setOption13(1);
    config->setOption19(1);
    config->setOption22(1);
}

TEST_F(LocalSettingsTest, BundlesBindingAndTutorialStepSurviveARestart)
{
    saveUserDefault("browsed_bundles", "5:1,0:3,7");
    saveUserDefault("facebook_bind", "2");
    restart();
    SaveData* save = SaveData::shared();
    save->loadBrowsedBundles();
    save->loadFacebookBind();
    EXPECT_EQ(save->getBrowsedBundleValue(5), 1);
    EXPECT_EQ(save->getBrowsedBundleValue(7), 0);
    EXPECT_FALSE(save->isBundleBrowsed(0));
    EXPECT_EQ(UserInfo::shared()->getSocialBindState(), 0);
    save->saveBrowsedBundles();
    EXPECT_EQ(stored("browsed_bundles"), "5:1,7:0");

    saveUserDefault("facebook_bind", "1");
    save->loadFacebookBind();
    EXPECT_EQ(UserInfo::shared()->getSocialBindState(), 1);
    UserInfo::shared()->setSocialBindState(0);

    save->setTutorialStep(5);
    restart();
    save->loadTutorialStep();
    save->setTutorialStep(3);
    EXPECT_EQ(save->getTutorialStep(), 5);
    EXPECT_EQ(stored("tuto_step"), "5");
    EXPECT_EQ(save->getDeepLinkScene(), "none");
}

TEST_F(LocalSettingsTest, SmallStoredValuesReadAsTheirFeaturesNeed)
{
    EXPECT_EQ(getDailyQuestTime(), 0);
    EXPECT_FALSE(getDailyQuestButtonUiFlag());
    EXPECT_EQ(getColosseumOrbCount(), 0);
    saveUserDefault("daily_quest_time", "1530");
    saveUserDefault("daily_quest_flag_button_ui", "0");
    saveUserDefault("daily_quest_flag_report_ui", "2");
    saveUserDefault("clsm_orb_num", "7 orbs");
    restart();
    EXPECT_EQ(getDailyQuestTime(), 1530);
    EXPECT_FALSE(getDailyQuestButtonUiFlag());
    EXPECT_TRUE(getDailyQuestReportUiFlag());
    EXPECT_EQ(getColosseumOrbCount(), 7);
    saveUserDefault("clsm_orb_num", "orbs");
    EXPECT_EQ(getColosseumOrbCount(), 0);

    // Fields are not escaped: a "," inside one shifts the reader's fields.
    saveDungeonEventState("1", "2", "3");
    EXPECT_EQ(stored("dungeon_event_state"), "1,2,3");
    saveDungeonEventState("a,b", "c", "d");
    EXPECT_EQ(stored("dungeon_event_state"), "a,b,c,d");

    removeUserDefault("daily_quest_time");
    restart();
    EXPECT_EQ(stored("daily_quest_time"), "<absent>");

    engine::CCUserDefault::sharedUserDefault()->setStringForKey("current-version-code", "1.4.2");
    EXPECT_EQ(getInstalledAssetVersion(), "1.4.2");
    clearInstalledAssetVersion();
    EXPECT_EQ(getInstalledAssetVersion(), "");
}

TEST_F(LocalSettingsTest, TheIdentityItemStaysOnThisDevice)
{
    ::platform::Keychain& keychain = ::platform::Keychain::shared();
    keychain.reset();
    keychain.setRootFolder(root.path());
    ASSERT_TRUE(updateKeychainPassword(SaveData::kKeychainService, "u-88", "Tessaly,0,1,0,0,0,c9"));
    EXPECT_EQ(keychain.accessibility(SaveData::kKeychainService, "u-88"),
              ::platform::Keychain::kAccessibleAfterFirstUnlockThisDeviceOnly);
    keychain.reset();
}

TEST_F(LocalSettingsTest, TheMissionSuspendRecordIsOnlyThereUnderItsKey)
{
    SaveData* save = SaveData::shared();
    EXPECT_FALSE(save->hasMissionSuspend("suspend_a"));
    save->saveMissionSuspend("floor 3 of Veltrin", "suspend_a");
    EXPECT_EQ(stored("mission_suspend").find("Veltrin"), std::string::npos);
    restart();
    EXPECT_TRUE(save->hasMissionSuspend("suspend_a"));
    EXPECT_FALSE(save->hasMissionSuspend("suspend_b"));
    EXPECT_FALSE(save->hasMissionSuspend("no_such_key"));
    saveUserDefault("mission_suspend", "");
    EXPECT_FALSE(save->hasMissionSuspend("suspend_a"));
}

TEST_F(LocalSettingsTest, GameNotificationsKeepThePendingOneOfAnIdAndNumberTheirBadges)
{
    scheduleGameNotification(2, 600, "Orbs full");
    scheduleGameNotification(2, 60, "Orbs full again");
    // Ignored: id below 1, delay below a second, no text.
    scheduleGameNotification(0, 60, "none");
    scheduleGameNotification(3, 0, "none");
    scheduleGameNotification(3, 60, "");
    ASSERT_EQ(Centre::shared().pending().size(), 1u);
    const ::platform::LocalNotification& first = Centre::shared().pending()[0];
    EXPECT_EQ(first.fireAfterSeconds, 600.0);
    EXPECT_EQ(first.alertBody, "Orbs full");
    EXPECT_EQ(first.userInfo.at("notificationId"), "2");

    scheduleGameNotification(1, 300, "Energy full");
    scheduleGameNotification(4, 900, "Expedition back");
    renumberNotificationBadges();
    EXPECT_EQ(pendingTexts(), (std::vector<std::string>{"Orbs full", "Energy full", "Expedition back"}));
    std::vector<int> badges;
    for (const ::platform::LocalNotification& n : Centre::shared().pending())
        badges.push_back(n.badgeNumber);
    EXPECT_EQ(badges, (std::vector<int>{1, 2, 3}));

    Centre::shared().cancelAll();
    renumberNotificationBadges();
    EXPECT_TRUE(Centre::shared().pending().empty());
}

TEST_F(LocalSettingsTest, TheExpeditionReminderFiresForTheNearestRunningExpedition)
{
    const std::int64_t now = 1700000000;
    std::vector<ExpeditionReminderEntry> expeditions = {
        {2, now + 300, true, 3600},
        {3, now + 60, true, 3600},    // finished
        {2, now + 30, false, 3600},   // no master record
        {2, now + 7200, true, 3600},  // longer than its duration
        {2, now - 5, true, 3600},     // over already
        {2, now + 120, true, 3600},
    };
    setExpeditionReminderSource([&] { return expeditions; });
    scheduleReminderNotification(999, "old", 1);
    scheduleReminderNotification(50, "stamina", 0);
    scheduleExpeditionReminder();
    ASSERT_EQ(Centre::shared().pending().size(), 2u);
    const ::platform::LocalNotification& reminder = Centre::shared().pending()[1];
    EXPECT_EQ(reminder.fireAfterSeconds, 120.0);
    EXPECT_EQ(reminder.userInfo.at("tag"), "1");
    EXPECT_TRUE(reminder.defaultSound);
    EXPECT_EQ(Centre::shared().pending()[0].alertBody, "stamina");

    // The player switched expedition reminders off: the pending one goes, none comes.
    UserConfigInfo::shared()->setOption20(7);
    scheduleExpeditionReminder();
    EXPECT_EQ(pendingTexts(), (std::vector<std::string>{"stamina"}));
    UserConfigInfo::shared()->setOption20(-1);
    expeditions = {{3, now + 60, true, 3600}};
    scheduleExpeditionReminder();
    EXPECT_EQ(pendingTexts(), (std::vector<std::string>{"stamina"}));
}

TEST_F(LocalSettingsTest, ANotificationWhileActiveIsCancelledAndBothRemindersRebuilt)
{
    int recoveries = 0;
    setRecoveryReminderScheduler([&] {
        ++recoveries;
        scheduleReminderNotification(400, "stamina", 0);
    });
    setExpeditionReminderSource([] { return std::vector<ExpeditionReminderEntry>{{2, 1700000000 + 200, true, 600}}; });
    scheduleGameNotification(1, 30, "Energy full");
    AppController controller;
    const int serial = Centre::shared().pending()[0].serial;

    controller.didReceiveLocalNotification(serial, Centre::kBackground);
    controller.didReceiveLocalNotification(serial, Centre::kInactive);
    EXPECT_EQ(recoveries, 0);
    EXPECT_EQ(pendingTexts(), (std::vector<std::string>{"Energy full"}));

    controller.didReceiveLocalNotification(serial, Centre::kActive);
    EXPECT_EQ(recoveries, 1);
    ASSERT_EQ(Centre::shared().pending().size(), 2u);
    EXPECT_EQ(Centre::shared().pending()[0].userInfo.at("tag"), "0");
    EXPECT_EQ(Centre::shared().pending()[1].fireAfterSeconds, 200.0);

    // Badge 1 then 0, everything cancelled.
    clearNotificationBadge();
    EXPECT_TRUE(Centre::shared().pending().empty());
    EXPECT_EQ(Centre::shared().badgeHistory(), (std::vector<int>{1, 0}));
}

TEST_F(LocalSettingsTest, QueryStringsSplitIntoUnescapedPairs)
{
    const auto parsed = AppController::parseQueryString("code=a%2Fb&flag&name=Tor%20en&=x&k=v=w");
    EXPECT_EQ(parsed.at("code"), "a/b");
    EXPECT_EQ(parsed.at("name"), "Tor en");
    EXPECT_EQ(parsed.at(""), "x");
    EXPECT_EQ(parsed.at("k"), "v");
    EXPECT_EQ(parsed.count("flag"), 0u);
}
