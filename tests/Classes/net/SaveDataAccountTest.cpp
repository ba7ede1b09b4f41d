#include "Classes/net/KeyTable.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserInfo.h"
#include "Classes/util/LogSink.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/clock/DeviceClock.h"
#include "platform/file_writer/FileWriter.h"
#include "platform/keychain/Keychain.h"
#include "tests/support/FileSyncProbe.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

using engine::platform::PlatformUserDefaults;

namespace {

std::string saveDataTestKey(std::size_t n)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 rng{std::random_device{}()};
    std::string value;
    for (std::size_t i = 0; i < n; ++i) value += kChars[rng() % (sizeof kChars - 1)];
    return value;
}

class SaveDataAccountTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::platform::setWritableDataRoot(root.path());
        PlatformUserDefaults::resetStandard();
        platform::Keychain::shared().reset();
        platform::Keychain::shared().setRootFolder(root.path());
        ASSERT_TRUE(KeyTable::loadForTesting(keys.write("keys.tsv", "backup LKCBK.dat " + saveDataTestKey(24) +
                                                                        "\nrecord reinforce_test " + saveDataTestKey(16) + "\n")));
        SaveData::shared()->resetForTesting();
        clearUserInfo();
        platform::DeviceClock::setFixedTime(1700000000);
    }
    void TearDown() override
    {
        platform::FileWriter::shared().flush();
        SaveData::shared()->resetForTesting();
        clearUserInfo();
        KeyTable::clear();
        platform::Keychain::shared().reset();
        platform::DeviceClock::useRealClocks();
        LogSink::setListener(nullptr);
        PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
    }

    static void clearUserInfo()
    {
        UserInfo* info = UserInfo::shared();
        info->setUserId("");
        info->setUserName("");
        info->setModelChangeCount(0);
        info->setPurchaseSettled(1);
        info->setPurchaseResult(0);
        info->setPurchaseReceipt("");
        info->setPurchaseStep(0);
        info->setContactId("");
        info->setTransferSourceValue("");
        info->setSocialLinked(0);
        info->setPurchaseTransactionId("");
        info->setPurchaseProductId("");
        info->setLinkId1("");
        info->setLinkId2("");
        info->setPurchaseBundleId(0);
        info->setPurchaseGachaId(0);
    }

    static void fillUserInfo()
    {
        UserInfo* info = UserInfo::shared();
        info->setUserId("u-5521");
        info->setUserName("Quillon");
        info->setModelChangeCount(2);
        info->setPurchaseSettled(0);
        info->setPurchaseResult(3);
        info->setPurchaseStep(4);
        info->setContactId("CT77");
        info->setPurchaseTransactionId("tx-900");
        info->setPurchaseProductId("pack.small");
        info->setLinkId1("lnk1");
        info->setPurchaseBundleId(12);
        info->setPurchaseGachaId(34);
    }

    // A restart: the settings store read again from its file, the save data new.
    static void restart()
    {
        // An ending process drains the file writer.
        platform::FileWriter::shared().flush();
        PlatformUserDefaults::resetStandard();
        SaveData::shared()->resetForTesting();
        clearUserInfo();
    }

    std::string backupPath() const { return SaveData::shared()->backupFilePath(); }
    // On the disk, once the file writer has run what was queued.
    bool backupExists() const
    {
        platform::FileWriter::shared().flush();
        struct stat st {};
        return ::stat(backupPath().c_str(), &st) == 0;
    }
    static std::string defaultOf(const std::string& key) { return loadUserDefault(key).value_or("<missing>"); }

    testsupport::TempDir root;
    testsupport::TempDir keys;
};

TEST_F(SaveDataAccountTest, TheRecordHoldsSixteenFieldsWithZeroForEmptyTexts)
{
    fillUserInfo();
    EXPECT_EQ(SaveData::buildAccountRecord(), "Quillon,2,0,3,0,4,CT77,0,0,0,tx-900,pack.small,lnk1,0,12,34");
    UserInfo::shared()->setSocialLinked(1);
    EXPECT_EQ(SaveData::buildAccountRecord(), "Quillon,2,0,3,0,4,CT77,0,0,1,tx-900,pack.small,0,0,12,34");

    const std::string record = "Quillon,2,0,3,rcpt,4,CT77,0,xfer,1,tx-900,pack.small,lnk1,lnk2,12,34";
    clearUserInfo();
    SaveData* save = SaveData::shared();
    save->restoreAccountRecord(record);
    const UserInfo* info = UserInfo::shared();
    EXPECT_EQ(save->getUserName(), "Quillon");
    EXPECT_EQ(save->getModelChangeCount(), 2);
    EXPECT_EQ(save->getContactId(), "CT77");
    EXPECT_EQ(save->getTransferSourceValue(), "xfer");
    EXPECT_EQ(info->isPurchaseSettled(), 0);
    EXPECT_EQ(info->getPurchaseResult(), 3);
    EXPECT_EQ(info->getPurchaseReceipt(), "rcpt");
    EXPECT_EQ(info->getPurchaseStep(), 4);
    EXPECT_EQ(info->getPurchaseTransactionId(), "tx-900");
    EXPECT_EQ(info->getPurchaseProductId(), "pack.small");
    EXPECT_EQ(info->getLinkId1(), "lnk1");
    EXPECT_EQ(info->getLinkId2(), "lnk2");
    EXPECT_EQ(info->getPurchaseBundleId(), 12);
    EXPECT_EQ(info->getPurchaseGachaId(), 34);
    EXPECT_EQ(info->getSocialLinked(), 0);  // position 10 is not restored
}

TEST_F(SaveDataAccountTest, ShortAndPartialRecordsRestoreWhatTheyHold)
{
    SaveData* save = SaveData::shared();
    UserInfo* info = UserInfo::shared();

    save->restoreAccountRecord("");
    EXPECT_EQ(save->getUserName(), "");
    save->restoreAccountRecord("Ann");
    EXPECT_EQ(save->getUserName(), "Ann");
    EXPECT_EQ(save->getModelChangeCount(), 0);
    EXPECT_EQ(info->isPurchaseSettled(), 1);

    info->setLinkId1("keep1");
    info->setLinkId2("keep2");
    info->setPurchaseBundleId(5);
    info->setPurchaseGachaId(6);
    save->restoreAccountRecord("Bo,1,1,0,0,0,c,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(info->getLinkId1(), "keep1");
    EXPECT_EQ(info->getLinkId2(), "keep2");
    EXPECT_EQ(info->getPurchaseBundleId(), 5);
    EXPECT_EQ(info->getPurchaseGachaId(), 6);

    info->setPurchaseTransactionId("old-tx");
    save->restoreAccountRecord("Cy,7,0,2,r8,5,cc8,zz,ninth");
    save->restoreAccountRecord("Cy,7,0,2,r8,5,cc8,zz");
    EXPECT_EQ(save->getUserName(), "Cy");
    EXPECT_EQ(save->getModelChangeCount(), 7);
    EXPECT_EQ(info->getPurchaseStep(), 5);
    EXPECT_EQ(save->getContactId(), "cc8");
    EXPECT_EQ(save->getTransferSourceValue(), "ninth");  // from the nine-field record only
    EXPECT_EQ(info->getPurchaseTransactionId(), "old-tx");
}

TEST_F(SaveDataAccountTest, WithoutIdOrNameOnlyTheUserIdIsSet)
{
    platform::Keychain& keychain = platform::Keychain::shared();
    const struct {
        const char* id;
        const char* name;
    } cases[] = {{"", "Quillon"}, {"u-1", ""}};
    for (const auto& c : cases) {
        UserInfo::shared()->setUserId(c.id);
        UserInfo::shared()->setUserName(c.name);
        SaveData::shared()->saveAccountBackup();
        EXPECT_EQ(SaveData::shared()->getUserId(), c.id);
    }
    EXPECT_EQ(keychain.writeCount(), 0);
    EXPECT_FALSE(backupExists());
    EXPECT_EQ(defaultOf("user_id"), "<missing>");
}

TEST_F(SaveDataAccountTest, AConfirmedKeychainWriteIsMirroredInAPrivateBackupFile)
{
    fillUserInfo();
    SaveData::shared()->saveAccountBackup();
    EXPECT_EQ(getKeychainAccount(SaveData::kKeychainService), "u-5521");
    EXPECT_EQ(getKeychainPassword(SaveData::kKeychainService), SaveData::buildAccountRecord());
    ASSERT_TRUE(backupExists());
    struct stat st {};
    ASSERT_EQ(::stat(backupPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    struct stat keychainFile {};
    ASSERT_EQ(::stat(platform::Keychain::shared().filePath(SaveData::kKeychainService).c_str(), &keychainFile), 0);
    EXPECT_EQ(keychainFile.st_mode & 0777, 0600u);
    // The file holds neither the id nor the record in the clear.
    const std::string bytes = testsupport::TempDir::read(backupPath());
    EXPECT_EQ(bytes.find("u-5521"), std::string::npos);
    EXPECT_EQ(bytes.find("Quillon"), std::string::npos);
    EXPECT_EQ(SaveData::shared()->readAccountBackup(),
              (std::vector<std::string>{"u-5521", SaveData::buildAccountRecord()}));
    EXPECT_EQ(defaultOf("user_id"), "<missing>");
}

TEST_F(SaveDataAccountTest, FiveFailedReadBacksLeaveTheIdentityInTheDefaults)
{
    platform::Keychain& keychain = platform::Keychain::shared();
    fillUserInfo();
    // Each attempt reads the keychain twice (the write's own read and the read-back).
    keychain.failNextReads(8);
    SaveData::shared()->saveAccountBackup();
    EXPECT_TRUE(backupExists());
    EXPECT_EQ(defaultOf("user_id"), "<missing>");

    SaveData::shared()->deleteBackupFile();
    keychain.remove(SaveData::kKeychainService, "u-5521");
    keychain.failNextReads(10);
    SaveData::shared()->saveAccountBackup();
    EXPECT_FALSE(backupExists());
    EXPECT_EQ(defaultOf("user_id"), "u-5521");
    EXPECT_EQ(defaultOf("contact_id"), "CT77");
    EXPECT_EQ(defaultOf("model_change_cnt"), "2");
    EXPECT_EQ(SaveData::shared()->getUserId(), "u-5521");
}

TEST_F(SaveDataAccountTest, TheIdentitySurvivesARestartFromEachOfItsCopies)
{
    fillUserInfo();
    SaveData* save = SaveData::shared();
    save->saveAccountBackup();

    // Keychain and file intact.
    restart();
    save->syncAccountBackup();
    EXPECT_EQ(save->getUserId(), "u-5521");
    EXPECT_EQ(save->getContactId(), "CT77");
    EXPECT_EQ(UserInfo::shared()->getPurchaseTransactionId(), "tx-900");

    // A reinstall keeps the keychain only: the file is written again.
    save->deleteBackupFile();
    restart();
    save->syncAccountBackup();
    EXPECT_EQ(save->getUserId(), "u-5521");
    EXPECT_TRUE(backupExists());

    // A keychain that answers nothing five times in a row counts as empty: the file serves.
    restart();
    platform::Keychain::shared().failNextReads(15);  // three reads per attempt
    save->syncAccountBackup();
    EXPECT_EQ(save->getUserId(), "u-5521");
    EXPECT_EQ(save->getContactId(), "CT77");

    // The keychain lost: the file restores the identity and puts it back into the keychain.
    platform::Keychain::shared().remove(SaveData::kKeychainService, "u-5521");
    restart();
    save->syncAccountBackup();
    EXPECT_EQ(save->getUserId(), "u-5521");
    EXPECT_EQ(save->getContactId(), "CT77");
    EXPECT_EQ(getKeychainAccount(SaveData::kKeychainService), "u-5521");
    EXPECT_TRUE(backupExists());

    // Only the defaults left.
    platform::Keychain::shared().remove(SaveData::kKeychainService, "u-5521");
    save->deleteBackupFile();
    saveUserDefault("user_id", "u-6000");
    saveUserDefault("model_change_cnt", "4");
    restart();
    save->syncAccountBackup();
    EXPECT_EQ(save->getUserId(), "u-6000");
    EXPECT_EQ(save->getModelChangeCount(), 4);
    // The keychain gave no record: the file holds the id and an empty record line.
    EXPECT_EQ(save->readAccountBackup(), (std::vector<std::string>{"u-6000"}));
}

TEST_F(SaveDataAccountTest, DeletingTheBackupRemovesEveryKeychainItem)
{
    SaveData* save = SaveData::shared();
    updateKeychainPassword(SaveData::kKeychainService, "u-a", "Al,0,1,0,0,0,ca");
    updateKeychainPassword(SaveData::kKeychainService, "u-b", "Be,0,1,0,0,0,cb");
    saveUserDefault("user_id", "u-b");
    save->syncAccountBackup();
    EXPECT_EQ(save->getUserId(), "u-b");  // the item listed last
    ASSERT_TRUE(backupExists());
    save->deleteAccountBackup();
    EXPECT_EQ(save->getUserId(), "");
    EXPECT_TRUE(platform::Keychain::shared().accounts(SaveData::kKeychainService).empty());
    EXPECT_FALSE(backupExists());
    EXPECT_EQ(defaultOf("user_id"), "");
    EXPECT_EQ(defaultOf("contact_id"), "");
    EXPECT_EQ(defaultOf("model_change_cnt"), "");

    // A keychain that refuses every removal ends the loop after 101 deletions.
    updateKeychainPassword(SaveData::kKeychainService, "u-c", "Cy,0,1,0,0,0,cc");
    save->syncAccountBackup();
    platform::Keychain::shared().failRemovals(true);
    const int before = platform::Keychain::shared().removeCount();
    save->deleteAccountBackup();
    EXPECT_EQ(platform::Keychain::shared().removeCount() - before, 101);
    EXPECT_EQ(save->getUserId(), "u-c");
}

TEST_F(SaveDataAccountTest, AnUnreadableBackupFileIsDeletedOnItsFirstRead)
{
    SaveData* save = SaveData::shared();
    ASSERT_TRUE(save->writeAccountBackup("u-1", "Ann"));
    platform::FileWriter::shared().flush();
    const std::string whole = testsupport::TempDir::read(backupPath());
    // The body ("u-1", line feed, "Ann") and its 32-byte check value.
    ASSERT_EQ(whole.size(), 4u + 7u + 32u);
    const std::string body = whole.substr(4);
    std::string changed = whole;
    changed[5] = static_cast<char>(changed[5] ^ 0x01);
    const auto le = [](std::uint32_t n) {
        return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                           static_cast<char>(n >> 24)};
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"zero length", le(0) + body},
        {"length past the end", le(static_cast<std::uint32_t>(body.size() + 1)) + body},
        {"huge length", le(0xFFFFFFFFu) + body},
        {"short header", std::string("\x05\x00", 2)},
        {"empty file", std::string()},
        {"no check value", whole.substr(0, 4 + 7)},
        {"short check value", whole.substr(0, whole.size() - 1)},
        {"changed body", changed},
    };
    for (const auto& c : cases) {
        testsupport::TempDir::read(backupPath());
        {
            std::ofstream out(backupPath(), std::ios::binary | std::ios::trunc);
            out.write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        }
        EXPECT_TRUE(save->readAccountBackup().empty()) << c.name;
        EXPECT_FALSE(backupExists()) << c.name;
    }
    // A length shorter than the file reads just that many bytes.
    {
        std::ofstream out(backupPath(), std::ios::binary | std::ios::trunc);
        const std::string bytes = whole + "tail";
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    EXPECT_EQ(save->readAccountBackup(), (std::vector<std::string>{"u-1", "Ann"}));
}

TEST_F(SaveDataAccountTest, TheBackupIsSyncedOffTheMainThreadAndReadsSeeTheLatestWrite)
{
    testsupport::FileSyncProbe probe;
    SaveData* save = SaveData::shared();
    probe.hold();
    ASSERT_TRUE(save->writeAccountBackup("u-1", "Ann"));
    probe.waitUntilHeldSync();
    // Not on the disk yet, but every read sees the last write or removal queued.
    EXPECT_EQ(save->readAccountBackup(), (std::vector<std::string>{"u-1", "Ann"}));
    ASSERT_TRUE(save->writeAccountBackup("u-2", "Bo"));
    EXPECT_EQ(save->readAccountBackup(), (std::vector<std::string>{"u-2", "Bo"}));
    save->deleteBackupFile();
    EXPECT_FALSE(save->backupFileExists());
    EXPECT_TRUE(save->readAccountBackup().empty());
    ASSERT_TRUE(save->writeAccountBackup("u-3", "Cy"));
    EXPECT_TRUE(save->backupFileExists());
    probe.open();

    ASSERT_TRUE(backupExists());
    struct stat st {};
    ASSERT_EQ(::stat(backupPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(save->readAccountBackup(), (std::vector<std::string>{"u-3", "Cy"}));
    EXPECT_GT(probe.syncs(), 0u);
    EXPECT_EQ(probe.syncsOn(std::this_thread::get_id()), 0u);

    // A write the disk refuses is logged, and reads go back to the file as it is.
    std::vector<std::string> lines;
    LogSink::setListener([&](const std::string& line) { lines.push_back(line); });
    probe.failSyncs(true);
    ASSERT_TRUE(save->writeAccountBackup("u-4", "Di"));
    platform::FileWriter::shared().flush();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not be written"), std::string::npos);
    EXPECT_EQ(save->readAccountBackup(), (std::vector<std::string>{"u-3", "Cy"}));
}

TEST_F(SaveDataAccountTest, ABackupWrittenUnderAnotherKeyRestoresNothing)
{
    SaveData* save = SaveData::shared();
    fillUserInfo();
    ASSERT_TRUE(save->writeAccountBackup("u-5521", SaveData::buildAccountRecord()));
    // Another key file: the body unscrambles to other bytes.
    ASSERT_TRUE(KeyTable::loadForTesting(keys.write("other.tsv", "backup LKCBK.dat " + saveDataTestKey(24) + "\n")));
    restart();
    EXPECT_FALSE(save->restoreFromBackupFile());
    EXPECT_EQ(save->getUserId(), "");
    EXPECT_EQ(UserInfo::shared()->getUserName(), "");
    EXPECT_EQ(getKeychainAccount(SaveData::kKeychainService), "");
    EXPECT_FALSE(backupExists()) << "a fresh backup is written at the next save";
}

TEST_F(SaveDataAccountTest, TheScrambleIsUndoneForEveryLengthAndSparesAnOddMiddleByte)
{
    const std::string key = "scramble-key-for-test";
    for (std::size_t n = 1; n <= 70; ++n) {
        std::vector<unsigned char> bytes(n);
        for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>(i * 37 + 11);
        const std::vector<unsigned char> plain = bytes;
        ASSERT_TRUE(SaveData::scrambleAccountBackup(bytes.data(), n, key));
        if (n % 2 == 1) {
            EXPECT_EQ(bytes[n / 2], plain[n / 2]) << n;
        }
        if (n >= 2) {
            EXPECT_NE(bytes, plain) << n;
        }
        ASSERT_TRUE(SaveData::unscrambleAccountBackup(bytes.data(), n, key));
        EXPECT_EQ(bytes, plain) << n;
    }
    EXPECT_FALSE(SaveData::scrambleAccountBackup(nullptr, 4, key));
    unsigned char one = 1;
    EXPECT_FALSE(SaveData::unscrambleAccountBackup(&one, 0, key));
}

TEST_F(SaveDataAccountTest, SecretsOfTheAccountNeverReachTheLog)
{
    std::vector<std::string> lines;
    LogSink::setListener([&](const std::string& line) { lines.push_back(line); });
    UserInfo* info = UserInfo::shared();
    info->setPurchaseReceipt("receipt-QX81-body");
    info->setPurchaseTransactionId("txn-55-9931");
    info->setTransferPassword("pw-zz-4471");
    info->setSignalKey("signal-8813-k");
    LogSink::write("receipt-QX81-body txn-55-9931 pw-zz-4471 signal-8813-k");
    ASSERT_EQ(lines.size(), 1u);
    for (const char* secret : {"receipt-QX81-body", "txn-55-9931", "pw-zz-4471", "signal-8813-k"})
        EXPECT_EQ(lines[0].find(secret), std::string::npos) << lines[0];
    info->setTransferPassword("");
    info->setSignalKey("");
}

class SaveDataSettingsTest : public SaveDataAccountTest {};

TEST_F(SaveDataSettingsTest, TheEarlyBirdOfferReturnsAfterADay)
{
    SaveData* save = SaveData::shared();
    EXPECT_TRUE(save->isEarlyBirdOfferDue());  // time 0: never switched off
    save->setEarlyBirdTime(false);
    EXPECT_EQ(save->getEarlyBirdTime(), 1700000000);
    platform::DeviceClock::advance(86399LL * 1000000);
    EXPECT_FALSE(save->isEarlyBirdOfferDue());
    platform::DeviceClock::advance(1000000);
    EXPECT_TRUE(save->isEarlyBirdOfferDue());
    save->setEarlyBirdTime(true);
    EXPECT_EQ(save->getEarlyBirdTime(), 0);
}

TEST_F(SaveDataSettingsTest, BrowsedBundlesAndFlagsSurviveARestart)
{
    SaveData* save = SaveData::shared();
    save->saveBrowsedBundles();
    EXPECT_EQ(defaultOf("browsed_bundles"), "");
    save->setBundleBrowsed(7, 0);
    save->setBundleBrowsed(5, 1);
    save->setEarlyBirdTime(false);
    save->saveBrowsedBundles();
    EXPECT_EQ(defaultOf("browsed_bundles"), "5:1,7:0");
    EXPECT_EQ(defaultOf("early_bird_flag"), "1700000000");
    save->setPayingUser(true);
    save->setTutorialStep(5);
    save->setTutorialStep(3);
    saveUserDefault("map_res_redownload", "1");

    restart();
    save->loadBrowsedBundles();
    save->loadPayingUser();
    save->loadTutorialStep();
    save->loadMapResourceRedownload();
    EXPECT_TRUE(save->isBundleBrowsed(5));
    EXPECT_TRUE(save->isBundleBrowsed(7));
    EXPECT_FALSE(save->isBundleBrowsed(6));
    EXPECT_EQ(save->getBrowsedBundleValue(5), 1);
    EXPECT_EQ(save->getEarlyBirdTime(), 1700000000);
    EXPECT_TRUE(save->isPayingUser());
    EXPECT_EQ(save->getTutorialStep(), 5);
    EXPECT_TRUE(save->isMapResourceRedownload());
    save->setTutorialStep(6);
    EXPECT_EQ(defaultOf("tuto_step"), "6");

    // Ids of 0 or less are skipped; an id without a value gets 0.
    restart();
    saveUserDefault("browsed_bundles", "0:3,-2:1,9:,12:4,x:1");
    save->loadBrowsedBundles();
    EXPECT_FALSE(save->isBundleBrowsed(0));
    EXPECT_FALSE(save->isBundleBrowsed(-2));
    EXPECT_TRUE(save->isBundleBrowsed(9));
    EXPECT_EQ(save->getBrowsedBundleValue(9), 0);
    EXPECT_EQ(save->getBrowsedBundleValue(12), 4);
    EXPECT_FALSE(save->isPayingUser());
    EXPECT_EQ(save->getTutorialStep(), -1);
}

TEST_F(SaveDataSettingsTest, TheMissionReinforcementIsEncipheredUnderTheNamedKey)
{
    SaveData* save = SaveData::shared();
    EXPECT_EQ(save->loadMissionReinforcement("reinforce_test"), "");
    EXPECT_FALSE(save->hasMissionReinforcement("reinforce_test"));
    save->saveMissionReinforcement("unit 4411 of Quillon", "reinforce_test");
    const std::string stored = defaultOf("mission_reinforcement");
    EXPECT_EQ(stored.find("4411"), std::string::npos);
    EXPECT_EQ(save->loadMissionReinforcement("reinforce_test"), "unit 4411 of Quillon");
    EXPECT_TRUE(save->hasMissionReinforcement("reinforce_test"));
    EXPECT_EQ(save->loadMissionReinforcement("no_such_key"), "");
    saveUserDefault("mission_reinforcement", "not-a-cipher-text");
    EXPECT_EQ(save->loadMissionReinforcement("reinforce_test"), "");
}

TEST_F(SaveDataSettingsTest, SmallSettingsUseTheirKeys)
{
    SaveData* save = SaveData::shared();
    EXPECT_EQ(save->getDeepLinkScene(), "none");
    save->setDeepLinkScene("ShopTop");
    EXPECT_EQ(save->getDeepLinkScene(), "ShopTop");

    save->setMapResourceVersion(12, 7);
    EXPECT_EQ(defaultOf("map_res_ver_12"), "7");
    EXPECT_EQ(save->getMapResourceVersion(12), 7);
    EXPECT_EQ(save->getMapResourceVersion(13), 0);

    save->setEventBadge("FOOTER_MENU_SUMMONS", "b1");
    save->setEventBadge("POMPET_COMEBACK_SUMMONS", "b2");
    save->setEventBadge("NO_SUCH_MENU", "b3");
    EXPECT_EQ(defaultOf("event_badge_footer_gacha"), "b1");
    EXPECT_EQ(defaultOf("event_badge_pompet_comeback_summons"), "b2");
    EXPECT_EQ(save->getEventBadge("FOOTER_MENU_SUMMONS"), "b1");
    EXPECT_EQ(save->getEventBadge("NO_SUCH_MENU"), "");

    saveUserDefault("server_url", "https://debug.invalid/");
    save->loadServerUrl();
    save->setResourceServerUrl("https://content.invalid/");
    save->saveResourceUrl();
#ifndef NDEBUG
    EXPECT_EQ(save->getServerUrl(), "https://debug.invalid/");
    EXPECT_EQ(defaultOf("res_url"), "https://content.invalid/");
#else
    EXPECT_EQ(save->getServerUrl(), "");
    EXPECT_EQ(defaultOf("res_url"), "<missing>");
#endif
}

}  // namespace
