#pragma once
// What the client keeps on the device about the player apart from the server's state: the
// account identity (kept three times: the keychain item, the backup file "LKCBK.dat" and, when
// the keychain cannot be confirmed, the user defaults), a few flags and markers, the debug
// server addresses, and the settings features read and write through it. User-defaults values
// are texts, written through at once; the backup file is written atomically with mode 0600 on
// the file writer's thread (its reads see a write still queued there).
// Main thread only.
//
// The account record is one line of sixteen fields joined by ",", "0" for an empty text:
// name, device changes, purchase settled, purchase result, receipt, purchase step, contact id,
// "0", transfer value, social link, transaction id, product id, link 1, link 2 (both "0" while
// linked), bundle id, gacha id.

#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCRetireMarkerHook.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class SaveData {
public:
    // The keychain service of the account item.
    static constexpr const char* kKeychainService = "Vemra";
    // The backup file's name in the writable folder; also the name of its scramble key row.
    static constexpr const char* kBackupFileName = "LKCBK.dat";

    // The single save data, made on first use.
    static SaveData* shared();

    virtual std::string getServerUrl() const { return m_serverUrl; }
    virtual void setServerUrl(const std::string& url) { m_serverUrl = url; }
    virtual std::string getResourceServerUrl() const { return m_resourceServerUrl; }
    virtual void setResourceServerUrl(const std::string& url) { m_resourceServerUrl = url; }
    virtual bool isMapResourceRedownload() const { return m_mapResourceRedownload; }
    virtual void setMapResourceRedownload(bool value) { m_mapResourceRedownload = value; }

    // --- Account identity --------------------------------------------------------------
    // Builds the record from UserInfo, stores it in the keychain (five write-and-read-back
    // attempts) and then writes the backup file, or the identity defaults when no attempt was
    // confirmed. Without a user id or a player name only `userId` is set.
    void saveAccountBackup();
    // The record of UserInfo's current values.
    static std::string buildAccountRecord();
    // Reads a record into this and UserInfo (see the field list above); "" changes nothing,
    // a text without "," is the player name alone.
    void restoreAccountRecord(const std::string& record);
    // "user_id", "contact_id", "model_change_cnt", each when stored; true when a user id came.
    bool loadIdentityFromDefaults();
    // Start-up: the keychain first (five attempts), then the defaults, then the backup file;
    // a missing backup file is written again once the identity is known.
    void syncAccountBackup();
    // Every copy removed: the defaults cleared, the file deleted, then the keychain items one
    // by one (at most 101) until no copy gives a user id. The recovery run between deletions
    // does not write the backup file again: a file written there would bring back the
    // account just deleted.
    void deleteAccountBackup();
    // Writes the backup file (user id, line feed, record), scrambled, followed by its check
    // value (HMAC-SHA256 of the clear body under the scramble key), through the file writer.
    // False when the body could not be made (no key); a write that fails on the disk is
    // logged when the writer reports it.
    bool writeAccountBackup(const std::string& userId, const std::string& record);
    // The lines of the backup file; an unreadable file (short, zero or too long a length, an
    // empty text, no check value, a check value that does not match: a file written under
    // another key or changed) is deleted and gives no lines.
    std::vector<std::string> readAccountBackup();
    // The identity from the backup file, put back into the keychain; true when a user id came.
    bool restoreFromBackupFile();
    void saveIdentityToDefaults();
    void clearIdentityDefaults();
    // Queued behind the writes of the file (see above).
    void deleteBackupFile();
    std::string backupFilePath() const;
    // Whether the file is there, counting a write or removal still queued.
    bool backupFileExists() const;

    // The in-place scramble of the backup body and its inverse, under the scramble key text.
    // False (nothing done) for a null buffer or a zero length.
    static bool scrambleAccountBackup(unsigned char* buffer, std::size_t length, const std::string& key);
    static bool unscrambleAccountBackup(unsigned char* buffer, std::size_t length, const std::string& key);

    const std::string& getUserId() const { return m_userId; }
    const std::string& getUserName() const { return m_userName; }
    const std::string& getContactId() const { return m_contactId; }
    const std::string& getTransferSourceValue() const { return m_transferSourceValue; }
    int getModelChangeCount() const { return m_modelChangeCount; }

    // --- Flags and settings ------------------------------------------------------------
    void setPayingUser(bool paying);
    bool isPayingUser() const { return m_payingUser; }
    void loadPayingUser();
    int getTutorialStep() const { return m_tutorialStep; }
    // Only a higher step is kept (and saved).
    void setTutorialStep(int step);
    void loadTutorialStep();
    void loadMapResourceRedownload();
    // "map_res_redownload": the forced re-download flag as decimal text.
    void saveMapResourceRedownload();
    // "config": the option settings line of UserConfigInfo (see loadConfig in the .cpp).
    void loadConfig();
    // Writes the option settings as that line.
    void saveConfig();
    // "facebook_bind": UserInfo's binding state, 0 for anything but 0 or 1.
    void loadFacebookBind();
    // "sort_filter" and "tab_data": the shared sort-and-filter and item-list tab records.
    void loadSortFilter();
    void loadTabData();

    // At least a day since the player switched the early-bird offer off (or never).
    bool isEarlyBirdOfferDue() const;
    // 0 when `reset`, else the device clock's now; saved with the browsed bundles.
    void setEarlyBirdTime(bool reset);
    std::int64_t getEarlyBirdTime() const { return m_earlyBirdTime; }
    bool isBundleBrowsed(int bundleId) const { return m_browsedBundles.count(bundleId) != 0; }
    int getBrowsedBundleValue(int bundleId) const;
    void setBundleBrowsed(int bundleId, int value);
    // "browsed_bundles" ("id:value" joined by ",", ids ascending) and "early_bird_flag".
    void saveBrowsedBundles();
    void loadBrowsedBundles();

    void setMapResourceVersion(int mapResourceId, int version);
    int getMapResourceVersion(int mapResourceId) const;

    // The support unit of the running mission, enciphered under the record key the mission
    // screens name (a "record" row of the key table).
    void saveMissionReinforcement(const std::string& text, const std::string& keyName);
    // The deciphered text; "" when nothing is stored or it does not decipher.
    std::string loadMissionReinforcement(const std::string& keyName) const;
    bool hasMissionReinforcement(const std::string& keyName) const;
    // The suspended mission's record under "mission_suspend", enciphered the same way.
    void saveMissionSuspend(const std::string& record, const std::string& keyName);
    // The deciphered record; "" when nothing is stored or it does not decipher under the key.
    std::string loadMissionSuspend(const std::string& keyName) const;
    // A record is stored and deciphers under the key to a non-empty text.
    bool hasMissionSuspend(const std::string& keyName) const;

    // The event badge last seen for a footer menu or shop screen; a name without a key saves
    // nothing and reads "".
    void setEventBadge(const std::string& menuName, const std::string& value);
    std::string getEventBadge(const std::string& menuName) const;

    void setDeepLinkScene(const std::string& name);
    // "none" when nothing is stored.
    std::string getDeepLinkScene() const;

    void setColosseumOrbNum(int n);
    void setColosseumRoundPoint(int n);
    void setDailyQuestReportFlag(int n);
    bool isDataRecoveryValid() const;

    // The stored decimal value of a key; 0 when absent or not a number.
    static int loadInt(const std::string& key);

    // The debug server addresses: read and saved in debug builds only.
    void loadServerUrl();
    void loadResourceUrl();
    void saveServerUrl();
    void saveResourceUrl();

    // "clsm_retire" := "valid" / "invalid".
    static void saveColosseumRetire(bool retired);
    // "rb_retire" := "valid" / "invalid".
    static void saveRankingRetire(bool retired);
    // "suspend_restart_flg" := "".
    static void clearSuspendRestartFlag();
    // Whether "rb_retire" / "clsm_retire" is stored as "valid"; a missing marker is not.
    static bool isArenaRetired();
    static bool isColosseumRetired();

    // Registers the marker writes with the director; called once at start-up.
    static void registerWithDirector();

    // Tests: every field back at its start value, as in a new process.
    void resetForTesting();

    // The user-defaults key of a menu's last viewed event-badge state ("FOOTER_MENU_UNIT" ->
    // "event_badge_footer_unit", ...); empty for any other menu key.
    static std::string getEventBadgeKey(const std::string& menuKey);
    // The stored state under that key; empty when nothing is stored.
    static std::string getEventBadgeViewed(const std::string& menuKey);

private:
    SaveData() = default;
    // Runs `use` with the backup scramble key (the key table's "backup" row of the file's
    // name); false without one.
    static void saveEnciphered(const char* settingKey, const std::string& text, const std::string& keyName);
    // "" when absent, empty or not deciphering under the key.
    static std::string loadDeciphered(const char* settingKey, const std::string& keyName);
    static bool withBackupKey(const std::function<void(const std::string& key)>& use);
    // The start-up recovery; `writeMissingFile` false while the copies are being deleted.
    void syncAccountBackup(bool writeMissingFile);

    std::string m_serverUrl;
    std::string m_resourceServerUrl;
    std::map<int, int> m_browsedBundles;
    std::int64_t m_earlyBirdTime = 0;
    bool m_payingUser = false;
    int m_tutorialStep = -1;
    std::string m_userId;
    std::string m_userName;
    int m_modelChangeCount = 0;
    std::string m_contactId;
    std::string m_transferSourceValue;
    bool m_mapResourceRedownload = false;
};

// The keychain as the account backup uses it (the item of the service listed last wins).
std::string getKeychainAccount(const std::string& service);
std::string getKeychainPassword(const std::string& service);
bool updateKeychainPassword(const std::string& service, const std::string& account, const std::string& password);
bool deleteKeychainPassword(const std::string& account, const std::string& service);

// The director's view of the save data.
class SaveDataRetireMarkers : public engine::CCRetireMarkerHook {
public:
    void saveColosseumRetire(bool retired) override;
    void saveRankingRetire(bool retired) override;
    void clearSuspendRestartFlag() override;
};
