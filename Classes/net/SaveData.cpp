#include "Classes/net/SaveData.h"

#include "Classes/data/ItemListTabDataList.h"
#include "Classes/data/SortFilterList.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/net/UserInfo.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"
#include "engine/CCDirector.h"
#include "engine/platform/FileBytes.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/clock/DeviceClock.h"
#include "platform/file_writer/FileWriter.h"
#include "platform/keychain/Keychain.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <sstream>
#include <utility>
#include <sys/stat.h>

namespace {

constexpr int kSaveDataKeychainAttempts = 5;
constexpr int kSaveDataMaxKeychainDeletions = 101;

// The file's bytes, or those of a write still queued for it.
engine::platform::ReadStatus readBackupBytes(const std::string& path, std::vector<unsigned char>& bytes)
{
    switch (platform::FileWriter::shared().pending(path, &bytes)) {
    case platform::FileWriter::Pending::Written: return engine::platform::ReadStatus::Ok;
    case platform::FileWriter::Pending::Removed: bytes.clear(); return engine::platform::ReadStatus::Missing;
    case platform::FileWriter::Pending::None: break;
    }
    return engine::platform::readFileBytes(path, bytes);
}

platform::Keychain& saveDataKeychain()
{
    platform::Keychain& keychain = platform::Keychain::shared();
    if (keychain.rootFolder().empty()) keychain.setRootFolder(engine::platform::writableDataRoot());
    return keychain;
}

std::string saveDataText(const std::string& text)
{
    return text.empty() ? std::string("0") : text;
}

std::string saveDataDecimal(std::int64_t value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// The fields of a record split at ",", empty ones dropped (as the record's reader always did).
std::vector<std::string> saveDataSplitRecord(const std::string& record)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start <= record.size()) {
        const std::size_t comma = record.find(',', start);
        const std::size_t end = comma == std::string::npos ? record.size() : comma;
        if (end > start) fields.push_back(record.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return fields;
}

const char* saveDataBadgeKey(const std::string& menuName)
{
    static const struct {
        const char* menu;
        const char* key;
    } kBadges[] = {
        {"FOOTER_MENU_UNIT", "event_badge_footer_unit"},
        {"FOOTER_MENU_ITEM", "event_badge_footer_item"},
        {"FOOTER_MENU_SHOP", "event_badge_footer_shop"},
        {"FOOTER_MENU_SUMMONS", "event_badge_footer_gacha"},
        {"FOOTER_MENU_FRIEND", "event_badge_footer_friend"},
        {"SHOP_TOP", "event_badge_shop_top"},
        {"POMPET_COMEBACK_SUMMONS", "event_badge_pompet_comeback_summons"},
    };
    for (const auto& badge : kBadges)
        if (menuName == badge.menu) return badge.key;
    return nullptr;
}

// The scramble: byte i is mixed with byte m + i of the second half, under a key byte that
// depends on the position and the key text; an odd length leaves the middle byte alone.
void saveDataScramble(unsigned char* buffer, std::size_t length, const std::string& key, bool forward)
{
    std::uint32_t hash = 0;
    for (char c : key) hash = hash * 31u + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    const unsigned char fixed = key.empty() ? 0 : static_cast<unsigned char>(key.back());
    const std::size_t half = length / 2;
    const std::size_t second = half + length % 2;
    for (std::size_t i = 0; i < half; ++i) {
        const unsigned char k =
            static_cast<unsigned char>(((hash >> (8 * (i % 4))) & 0xFFu) + static_cast<std::uint32_t>(i % 255));
        const unsigned char a = buffer[i];
        const unsigned char b = buffer[second + i];
        if (forward) {
            buffer[i] = static_cast<unsigned char>(b ^ k ^ fixed);
            buffer[second + i] = static_cast<unsigned char>(a ^ k);
        } else {
            buffer[i] = static_cast<unsigned char>(b ^ k);
            buffer[second + i] = static_cast<unsigned char>(a ^ k ^ fixed);
        }
    }
}

// The check value after the backup body: HMAC-SHA256 of the clear body under the scramble key.
// A body unscrambled under another key, or changed, does not match it.
constexpr std::size_t kSaveDataCheckSize = 32;

bool saveDataBackupCheck(const std::string& key, const unsigned char* body, std::size_t length,
                         unsigned char (&check)[kSaveDataCheckSize])
{
    unsigned int size = 0;
    return HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), body, length, check, &size) != nullptr &&
           size == kSaveDataCheckSize;
}

}  // namespace

SaveData* SaveData::shared()
{
    static SaveData* instance = new SaveData();
    return instance;
}

void SaveData::resetForTesting()
{
    *this = SaveData();
}

bool SaveData::withBackupKey(const std::function<void(const std::string& key)>& use)
{
    if (KeyTable::withValue(KeyRole::Backup, kBackupFileName, use)) return true;
    LogSink::write("SaveData: no scramble key for the account backup");
    return false;
}

// --- Keychain ---------------------------------------------------------------------------

std::string getKeychainAccount(const std::string& service)
{
    const std::vector<std::string> accounts = saveDataKeychain().accounts(service);
    return accounts.empty() ? std::string() : accounts.back();
}

std::string getKeychainPassword(const std::string& service)
{
    const std::string account = getKeychainAccount(service);
    if (account.empty()) return std::string();
    std::string password;
    if (saveDataKeychain().read(service, account, password) != platform::Keychain::Status::Ok) return std::string();
    return password;
}

bool updateKeychainPassword(const std::string& service, const std::string& account, const std::string& password)
{
    // The identity stays on this device: a backup restored elsewhere must not carry it along.
    return saveDataKeychain().write(service, account, password,
                                    platform::Keychain::kAccessibleAfterFirstUnlockThisDeviceOnly) ==
           platform::Keychain::Status::Ok;
}

bool deleteKeychainPassword(const std::string& account, const std::string& service)
{
    return saveDataKeychain().remove(service, account) == platform::Keychain::Status::Ok;
}

// --- Account record ---------------------------------------------------------------------

std::string SaveData::buildAccountRecord()
{
    const UserInfo* info = UserInfo::shared();
    const bool linked = info->getSocialLinked() != 0;
    const std::string fields[] = {
        saveDataText(info->getUserName()),
        saveDataDecimal(info->getModelChangeCount()),
        saveDataDecimal(info->isPurchaseSettled()),
        saveDataDecimal(info->getPurchaseResult()),
        saveDataText(info->getPurchaseReceipt()),
        saveDataDecimal(info->getPurchaseStep()),
        saveDataText(info->getContactId()),
        "0",
        saveDataText(info->getTransferSourceValue()),
        saveDataDecimal(info->getSocialLinked()),
        saveDataText(info->getPurchaseTransactionId()),
        saveDataText(info->getPurchaseProductId()),
        linked ? std::string("0") : saveDataText(info->getLinkId1()),
        linked ? std::string("0") : saveDataText(info->getLinkId2()),
        saveDataDecimal(info->getPurchaseBundleId()),
        saveDataDecimal(info->getPurchaseGachaId()),
    };
    std::string record;
    for (const std::string& field : fields) {
        if (!record.empty()) record += ',';
        record += field;
    }
    return record;
}

void SaveData::restoreAccountRecord(const std::string& record)
{
    if (record.empty()) return;
    if (record.find(',') == std::string::npos) {
        m_userName = record;
        return;
    }
    const std::vector<std::string> fields = saveDataSplitRecord(record);
    if (fields.empty()) return;
    UserInfo* info = UserInfo::shared();
    const std::size_t n = fields.size();
    const auto at = [&](std::size_t position) -> const std::string& { return fields[position - 1]; };
    const auto set = [](const std::string& field) { return !field.empty() && field != "0"; };
    m_userName = at(1);
    if (n >= 2) m_modelChangeCount = StrToInt(at(2));
    if (n >= 3) info->setPurchaseSettled(StrToInt(at(3)));
    if (n >= 4) info->setPurchaseResult(StrToInt(at(4)));
    if (n >= 5) info->setPurchaseReceipt(at(5));
    if (n >= 6) info->setPurchaseStep(StrToInt(at(6)));
    if (n >= 7) m_contactId = at(7);
    if (n >= 9) m_transferSourceValue = at(9);
    if (n >= 11) info->setPurchaseTransactionId(at(11));
    if (n >= 12) info->setPurchaseProductId(at(12));
    if (n >= 13 && set(at(13))) info->setLinkId1(at(13));
    if (n >= 14 && set(at(14))) info->setLinkId2(at(14));
    if (n >= 15 && set(at(15))) info->setPurchaseBundleId(std::atoi(at(15).c_str()));
    if (n >= 16 && set(at(16))) info->setPurchaseGachaId(std::atoi(at(16).c_str()));
}

void SaveData::saveAccountBackup()
{
    const UserInfo* info = UserInfo::shared();
    const std::string userId = info->getUserId();
    const std::string userName = info->getUserName();
    const std::string record = buildAccountRecord();
    if (!userId.empty() && !userName.empty()) {
        bool confirmed = false;
        for (int attempt = 0; attempt < kSaveDataKeychainAttempts && !confirmed; ++attempt) {
            updateKeychainPassword(kKeychainService, userId, record);
            confirmed = getKeychainAccount(kKeychainService) == userId;
        }
        if (confirmed) {
            writeAccountBackup(userId, record);
        } else {
            saveIdentityToDefaults();
        }
    }
    m_userId = userId;
}

bool SaveData::loadIdentityFromDefaults()
{
    if (std::optional<std::string> id = loadUserDefault("user_id")) m_userId = *id;
    if (std::optional<std::string> contact = loadUserDefault("contact_id")) m_contactId = *contact;
    if (std::optional<std::string> count = loadUserDefault("model_change_cnt")) m_modelChangeCount = StrToInt(*count);
    return !m_userId.empty();
}

void SaveData::saveIdentityToDefaults()
{
    const UserInfo* info = UserInfo::shared();
    saveUserDefault("user_id", info->getUserId());
    saveUserDefault("contact_id", info->getContactId());
    saveUserDefault("model_change_cnt", saveDataDecimal(info->getModelChangeCount()));
}

void SaveData::clearIdentityDefaults()
{
    saveUserDefault("user_id", "");
    saveUserDefault("contact_id", "");
    saveUserDefault("model_change_cnt", "");
}

void SaveData::syncAccountBackup()
{
    syncAccountBackup(true);
}

void SaveData::syncAccountBackup(bool writeMissingFile)
{
    m_userId.clear();
    std::string record;
    bool fromKeychain = false;
    for (int attempt = 0; attempt < kSaveDataKeychainAttempts; ++attempt) {
        const std::string account = getKeychainAccount(kKeychainService);
        if (!account.empty()) m_userId = account;
        record = getKeychainPassword(kKeychainService);
        restoreAccountRecord(record);
        if (!m_userId.empty() && !m_contactId.empty()) {
            fromKeychain = true;
            break;
        }
    }
    const bool known = fromKeychain || loadIdentityFromDefaults() || restoreFromBackupFile();
    if (known && writeMissingFile && !backupFileExists()) writeAccountBackup(m_userId, record);
}

void SaveData::deleteAccountBackup()
{
    clearIdentityDefaults();
    deleteBackupFile();
    for (int deletions = 0; !m_userId.empty() && deletions < kSaveDataMaxKeychainDeletions; ++deletions) {
        deleteKeychainPassword(m_userId, kKeychainService);
        syncAccountBackup(false);
    }
}

// --- Backup file ------------------------------------------------------------------------

std::string SaveData::backupFilePath() const
{
    return engine::platform::cachesFolder() + kBackupFileName;
}

bool SaveData::scrambleAccountBackup(unsigned char* buffer, std::size_t length, const std::string& key)
{
    if (buffer == nullptr || length == 0) return false;
    saveDataScramble(buffer, length, key, true);
    return true;
}

bool SaveData::unscrambleAccountBackup(unsigned char* buffer, std::size_t length, const std::string& key)
{
    if (buffer == nullptr || length == 0) return false;
    saveDataScramble(buffer, length, key, false);
    return true;
}

bool SaveData::writeAccountBackup(const std::string& userId, const std::string& record)
{
    const std::string body = userId + "\n" + record;
    std::vector<unsigned char> bytes(4 + body.size());
    const std::uint32_t n = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(n >> (8 * i));
    std::copy(body.begin(), body.end(), bytes.begin() + 4);
    bool checked = false;
    if (!withBackupKey([&](const std::string& key) {
            unsigned char check[kSaveDataCheckSize];
            checked = saveDataBackupCheck(key, bytes.data() + 4, body.size(), check);
            scrambleAccountBackup(bytes.data() + 4, body.size(), key);
            bytes.insert(bytes.end(), check, check + kSaveDataCheckSize);
            OPENSSL_cleanse(check, sizeof check);
        }) ||
        !checked)
        return false;
    if (!engine::platform::ensureFolder(engine::platform::cachesFolder())) return false;
    // The body holds the identity and the pending purchase: owner only, never half-written.
    // The file writer's thread syncs it; reads until then see the queued bytes.
    platform::FileWriter::shared().write(backupFilePath(), std::move(bytes), 0600, [](bool ok) {
        if (!ok) LogSink::write("SaveData: the account backup could not be written");
    });
    return true;
}

std::vector<std::string> SaveData::readAccountBackup()
{
    std::vector<std::string> lines;
    const std::string path = backupFilePath();
    std::vector<unsigned char> bytes;
    const engine::platform::ReadStatus status = readBackupBytes(path, bytes);
    if (status == engine::platform::ReadStatus::Missing || status == engine::platform::ReadStatus::Unreadable)
        return lines;
    // The length is checked against what the file holds before a byte of the body is used.
    bool readable = status == engine::platform::ReadStatus::Ok && bytes.size() >= 4;
    std::uint32_t n = 0;
    if (readable) {
        for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
        // A file without its check value (or with a short one) is refused as unverifiable.
        readable = n != 0 && n <= bytes.size() - 4 && bytes.size() - 4 - n >= kSaveDataCheckSize;
    }
    std::string text;
    if (readable) {
        bool matches = false;
        const bool keyed = withBackupKey([&](const std::string& key) {
            unscrambleAccountBackup(bytes.data() + 4, n, key);
            unsigned char check[kSaveDataCheckSize];
            matches = saveDataBackupCheck(key, bytes.data() + 4, n, check) &&
                      CRYPTO_memcmp(check, bytes.data() + 4 + n, kSaveDataCheckSize) == 0;
        });
        // Without the key the file is kept: it may be whole.
        if (!keyed) return lines;
        // Read under another key or changed: its id would be garbage.
        if (!matches) LogSink::write("SaveData: the account backup does not match its check value");
        readable = matches;
        if (readable) text.assign(bytes.begin() + 4, bytes.begin() + 4 + n);
    }
    if (!readable || text.empty()) {
        deleteBackupFile();
        return lines;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

bool SaveData::restoreFromBackupFile()
{
    const std::vector<std::string> lines = readAccountBackup();
    if (!lines.empty()) m_userId = lines[0];
    if (lines.size() >= 2) restoreAccountRecord(lines[1]);
    if (m_userId.empty()) return false;
    updateKeychainPassword(kKeychainService, m_userId, lines.size() >= 2 ? lines[1] : std::string());
    return true;
}

void SaveData::deleteBackupFile()
{
    // Behind any write still queued, so that write cannot bring the file back.
    platform::FileWriter::shared().remove(backupFilePath());
}

bool SaveData::backupFileExists() const
{
    const std::string path = backupFilePath();
    switch (platform::FileWriter::shared().pending(path)) {
    case platform::FileWriter::Pending::Written: return true;
    case platform::FileWriter::Pending::Removed: return false;
    case platform::FileWriter::Pending::None: break;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// --- Flags and settings -----------------------------------------------------------------

void SaveData::setPayingUser(bool paying)
{
    m_payingUser = paying;
    saveUserDefault("pa_user", paying ? "1" : "0");
}

void SaveData::loadPayingUser()
{
    if (std::optional<std::string> stored = loadUserDefault("pa_user")) m_payingUser = StrToInt(*stored) != 0;
}

void SaveData::setTutorialStep(int step)
{
    if (m_tutorialStep >= step) return;
    m_tutorialStep = step;
    saveUserDefault("tuto_step", saveDataDecimal(step));
}

void SaveData::loadTutorialStep()
{
    if (std::optional<std::string> stored = loadUserDefault("tuto_step")) m_tutorialStep = StrToInt(*stored);
}

void SaveData::loadMapResourceRedownload()
{
    if (std::optional<std::string> stored = loadUserDefault("map_res_redownload"))
        m_mapResourceRedownload = StrToInt(*stored) != 0;
}

void SaveData::saveMapResourceRedownload()
{
    saveUserDefault("map_res_redownload", m_mapResourceRedownload ? "1" : "0");
}

void SaveData::loadSortFilter()
{
    SortFilterList::load();
}

void SaveData::loadTabData()
{
    ItemListTabDataList::load();
}

void SaveData::loadConfig()
{
    const std::optional<std::string> stored = loadUserDefault("config");
    if (!stored)
        return;
    // The settings in the order the option screens write the line; field 18 is written as "0"
    // and never read. A shorter line from an older version leaves the rest at their defaults.
    UserConfigInfo* config = UserConfigInfo::shared();
    const std::vector<std::string> fields = tokenize(*stored, ",");
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const int value = StrToInt(fields[k]);
        switch (k) {
        case 0: config->setOption1(value); break;
        case 1: config->setOption2(value); break;
        case 2: config->setOption3(value); break;
        case 3: config->setOption4(value); break;
        case 4: config->setOption5(value); break;
        case 5: config->setOption6(value); break;
        case 6: config->setOption7(value); break;
        case 7: config->setOption8(value); break;
        case 8: config->setOption9(value); break;
        case 9: config->setOption10(value); break;
        case 10: config->setOption11(value); break;
        case 11: config->setOption12(value); break;
        case 12: config->setOption13(value); break;
        case 13: config->setOption14(value); break;
        case 14: config->setOption15(value); break;
        case 15: config->setOption16(value); break;
        case 16: config->setOption17(value); break;
        case 17: config->setOption18(value); break;
        case 18: break;
        case 19: config->setOption19(value); break;
        case 20: config->setOption20(value); break;
        case 21: config->setOption21(value); break;
        case 22: config->setOption22(value); break;
        default: break;
        }
    }
}

void SaveData::saveConfig()
{
    const UserConfigInfo* c = UserConfigInfo::shared();
    const int values[] = {c->getOption1(),  c->getOption2(),  c->getOption3(),  c->getOption4(),  c->getOption5(),
                          c->getOption6(),  c->getOption7(),  c->getOption8(),  c->getOption9(),  c->getOption10(),
                          c->getOption11(), c->getOption12(), c->getOption13(), c->getOption14(), c->getOption15(),
                          c->getOption16(), c->getOption17(), c->getOption18(), 0,                c->getOption19(),
                          c->getOption20(), c->getOption21(), c->getOption22()};
    std::string line;
    for (const int value : values)
        line += (line.empty() ? "" : ",") + std::to_string(value);
    saveUserDefault("config", line);
}

void SaveData::loadFacebookBind()
{
    if (std::optional<std::string> stored = loadUserDefault("facebook_bind")) {
        const int state = StrToInt(*stored);
        UserInfo::shared()->setSocialBindState(state == 0 || state == 1 ? state : 0);
    }
}

bool SaveData::isEarlyBirdOfferDue() const
{
    return platform::DeviceClock::now() - m_earlyBirdTime > 86399;
}

void SaveData::setEarlyBirdTime(bool reset)
{
    m_earlyBirdTime = reset ? 0 : platform::DeviceClock::now();
}

int SaveData::getBrowsedBundleValue(int bundleId) const
{
    const auto it = m_browsedBundles.find(bundleId);
    return it == m_browsedBundles.end() ? 0 : it->second;
}

void SaveData::setBundleBrowsed(int bundleId, int value)
{
    m_browsedBundles[bundleId] = value;
}

void SaveData::saveBrowsedBundles()
{
    std::string text;
    for (const auto& entry : m_browsedBundles) {
        if (!text.empty()) text += ',';
        text += saveDataDecimal(static_cast<std::uint32_t>(entry.first)) + ":" + saveDataDecimal(entry.second);
    }
    saveUserDefault("browsed_bundles", text);
    saveUserDefault("early_bird_flag", saveDataDecimal(m_earlyBirdTime));
}

void SaveData::loadBrowsedBundles()
{
    if (std::optional<std::string> stored = loadUserDefault("browsed_bundles")) {
        for (const std::string& item : saveDataSplitRecord(*stored)) {
            const std::size_t colon = item.find(':');
            const int id = StrToInt(item.substr(0, colon));
            if (id <= 0) continue;
            m_browsedBundles[id] = colon == std::string::npos ? 0 : StrToInt(item.substr(colon + 1));
        }
    }
    if (std::optional<std::string> stored = loadUserDefault("early_bird_flag")) m_earlyBirdTime = StrToLong(*stored);
}

void SaveData::setMapResourceVersion(int mapResourceId, int version)
{
    saveUserDefault("map_res_ver_" + saveDataDecimal(mapResourceId), saveDataDecimal(version));
}

int SaveData::getMapResourceVersion(int mapResourceId) const
{
    return loadInt("map_res_ver_" + saveDataDecimal(mapResourceId));
}

void SaveData::saveEnciphered(const char* settingKey, const std::string& text, const std::string& keyName)
{
    std::string cipherText;
    KeyTable::encryptText(KeyRole::Record, keyName, text.c_str(), cipherText);
    saveUserDefault(settingKey, cipherText);
}

std::string SaveData::loadDeciphered(const char* settingKey, const std::string& keyName)
{
    const std::optional<std::string> stored = loadUserDefault(settingKey);
    std::string text;
    if (!stored || stored->empty() || !KeyTable::decryptText(KeyRole::Record, keyName, stored->c_str(), text))
        return std::string();
    return text;
}

void SaveData::saveMissionReinforcement(const std::string& text, const std::string& keyName)
{
    saveEnciphered("mission_reinforcement", text, keyName);
}

std::string SaveData::loadMissionReinforcement(const std::string& keyName) const
{
    return loadDeciphered("mission_reinforcement", keyName);
}

bool SaveData::hasMissionReinforcement(const std::string& keyName) const
{
    return !loadMissionReinforcement(keyName).empty();
}

void SaveData::saveMissionSuspend(const std::string& record, const std::string& keyName)
{
    saveEnciphered("mission_suspend", record, keyName);
}

std::string SaveData::loadMissionSuspend(const std::string& keyName) const
{
    return loadDeciphered("mission_suspend", keyName);
}

bool SaveData::hasMissionSuspend(const std::string& keyName) const
{
    return !loadMissionSuspend(keyName).empty();
}

void SaveData::setEventBadge(const std::string& menuName, const std::string& value)
{
    if (const char* key = saveDataBadgeKey(menuName)) saveUserDefault(key, value);
}

std::string SaveData::getEventBadge(const std::string& menuName) const
{
    const char* key = saveDataBadgeKey(menuName);
    if (key == nullptr) return std::string();
    return loadUserDefault(key).value_or(std::string());
}

void SaveData::setDeepLinkScene(const std::string& name)
{
    saveUserDefault("deep_link_scene", name);
}

std::string SaveData::getDeepLinkScene() const
{
    return loadUserDefault("deep_link_scene").value_or(std::string("none"));
}

void SaveData::setColosseumOrbNum(int n)
{
    saveUserDefault("clsm_orb_num", saveDataDecimal(n));
}

void SaveData::setColosseumRoundPoint(int n)
{
    saveUserDefault("clsm_round_point", saveDataDecimal(n));
}

void SaveData::setDailyQuestReportFlag(int n)
{
    saveUserDefault("daily_quest_flag_report_ui", saveDataDecimal(n));
}

bool SaveData::isDataRecoveryValid() const
{
    return loadUserDefault("data_recovery").value_or(std::string()) == "valid";
}

int SaveData::loadInt(const std::string& key)
{
    const std::optional<std::string> stored = loadUserDefault(key);
    return stored ? StrToInt(*stored) : 0;
}

// The debug server screen exists in debug builds only; a release build never takes its
// addresses from the settings store.
void SaveData::loadServerUrl()
{
#ifndef NDEBUG
    if (std::optional<std::string> stored = loadUserDefault("server_url")) m_serverUrl = *stored;
#endif
}

void SaveData::loadResourceUrl()
{
#ifndef NDEBUG
    if (std::optional<std::string> stored = loadUserDefault("res_url")) m_resourceServerUrl = *stored;
#endif
}

void SaveData::saveServerUrl()
{
#ifndef NDEBUG
    saveUserDefault("server_url", m_serverUrl);
#endif
}

void SaveData::saveResourceUrl()
{
#ifndef NDEBUG
    saveUserDefault("res_url", m_resourceServerUrl);
#endif
}

// --- Retire markers ---------------------------------------------------------------------

void SaveData::saveColosseumRetire(bool retired)
{
    saveUserDefault("clsm_retire", retired ? "valid" : "invalid");
}

void SaveData::saveRankingRetire(bool retired)
{
    saveUserDefault("rb_retire", retired ? "valid" : "invalid");
}

void SaveData::clearSuspendRestartFlag()
{
    saveUserDefault("suspend_restart_flg", "");
}

bool SaveData::isArenaRetired()
{
    return loadUserDefault("rb_retire").value_or("") == "valid";
}

bool SaveData::isColosseumRetired()
{
    return loadUserDefault("clsm_retire").value_or("") == "valid";
}

void SaveData::registerWithDirector()
{
    static SaveDataRetireMarkers markers;
    engine::CCDirector::sharedDirector()->setRetireMarkerHook(&markers);
}

void SaveDataRetireMarkers::saveColosseumRetire(bool retired)
{
    SaveData::shared();
    SaveData::saveColosseumRetire(retired);
}

void SaveDataRetireMarkers::saveRankingRetire(bool retired)
{
    SaveData::shared();
    SaveData::saveRankingRetire(retired);
}

void SaveDataRetireMarkers::clearSuspendRestartFlag()
{
    SaveData::shared();
    SaveData::clearSuspendRestartFlag();
}

std::string SaveData::getEventBadgeKey(const std::string& menuKey)
{
    static const std::pair<const char*, const char*> keys[] = {
        {"FOOTER_MENU_UNIT", "event_badge_footer_unit"},
        {"FOOTER_MENU_ITEM", "event_badge_footer_item"},
        {"FOOTER_MENU_SHOP", "event_badge_footer_shop"},
        {"FOOTER_MENU_SUMMONS", "event_badge_footer_gacha"},
        {"FOOTER_MENU_FRIEND", "event_badge_footer_friend"},
        {"SHOP_TOP", "event_badge_shop_top"},
        {"POMPET_COMEBACK_SUMMONS", "event_badge_pompet_comeback_summons"},
    };
    for (const auto& [menu, key] : keys)
        if (menuKey == menu)
            return key;
    return "";
}

std::string SaveData::getEventBadgeViewed(const std::string& menuKey)
{
    const std::string key = getEventBadgeKey(menuKey);
    if (key.empty())
        return "";
    return loadUserDefault(key).value_or("");
}
