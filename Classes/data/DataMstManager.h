#pragma once
// The registry of every master-data and text table by file key ("F_UNIT_MST",
// "F_TEXT_ITEM_NAME"), with the installed version of each table's local file (a user-defaults
// setting under the file key) and the two set versions every request reports. Walks over the
// registry run in ascending byte order of the keys; for a key registered twice the first
// registration stays. Main thread only.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class MstDataLoader;
class ResponseData;

class DataMstManager : public engine::CCObject {
public:
    // The one instance, made (and its loaders registered) on first use.
    static DataMstManager* shared();

    // The text tables come from their own folder: it installs a maker of their loaders, which
    // the registry owns and deletes at the next registration. Without one there are none.
    static void setTextLoaderMaker(std::function<std::vector<MstDataLoader*>()> maker);

    ~DataMstManager() override;

    virtual const std::map<std::string, MstDataLoader*>& getLoaders();
    virtual unsigned int getMstVersion();
    virtual void setMstVersion(unsigned int version);
    virtual unsigned int getResourceVersion();
    virtual void setResourceVersion(unsigned int version);

    // Deletes the owned text loaders, empties the registry, registers the text loaders, then
    // the master tables in the file table's order; every version is read again.
    void registerLoaders();
    // Inserts the loader under its key with the stored version (atoi rule) unless the key is
    // already registered.
    void registerLoader(MstDataLoader* loader);
    MstDataLoader* getLoader(const std::string& key);
    // 0 when the key is not registered.
    int getLoaderVersion(const std::string& key);
    // No effect for a key without a loader.
    void setLoaderVersion(const std::string& key, int version);

    // The versioned local name of the key's table ("Ver<version>_<file name>.dat"); empty when
    // not registered. Without a version: the table's current one.
    std::string localFileName(const std::string& key, int version);
    std::string getLocalMstFileName(const std::string& key);
    // The full writable path of that name when the file exists; empty otherwise.
    std::string getLocalMstPath(const std::string& key);
    // The same path whether or not the file is there (empty for an unregistered key or a name
    // that cannot be joined to a folder): for loaders whose read finds a missing file out.
    std::string localMstPath(const std::string& key);
    // Deletes the key's files of its current version; false when the key is not registered.
    bool deleteCurrentMstFiles(const std::string& key);

    // True for a registered text table (its file name goes to `fileName`).
    bool isLocalizedTextFile(const std::string& key, std::string& fileName);
    bool isTutorialKey(const std::string& key);
    // "localized_texts/" for text tables and "F_TEXT_BATTLE_SCRIPT", "mst/" otherwise.
    void getMstServerDir(const std::string& key, std::string& dir);

    // Autoreleased: a `DownloadMstFile(key, version, 0, false)` for every registered table with a
    // version of at least 1 whose local file is missing, in key order.
    engine::CCArray* collectMissingFiles();
    // Deletes the current files of every table with a version and stores "0" for it, then sets
    // the master-data set version to 0 and saves it. In-memory versions stay.
    void deleteAllFiles();
    void clearAllCaches();
    // A load result of 1 resets a non-zero master-data set version to 0 and saves it.
    void onLoadFailed(int code);
    // Loads, in key order, every registered table loaded at start whose version is above 0;
    // true when all of them loaded.
    bool loadAll();
    // The banner, URL, resource and resource-version tables have a version and a file.
    bool isStartupMstReady();
    // Whether every registered table with a version (only the tutorial's tables when
    // `onlyTutorial`) has its file of that version; tables at version 0 never count.
    bool allMstFilesPresent(bool onlyTutorial);
    // Whether the key is registered and its file of the current version is on disk.
    bool mstFileExists(const std::string& key);
    // Whether every loader of the map has a version above 0 and its file of that version on
    // disk; true for an empty map. Unlike allMstFilesPresent a table at version 0 fails.
    bool areMasterFilesPresent(const std::map<std::string, MstDataLoader*>& loaders);

    void saveParentMstVersion();
    void saveParentResourceVersion();
    void loadParentMstVersion();
    void loadParentResourceVersion();

    // The parsable load: decrypts the key's local file and feeds it to `response` (taken over
    // and autoreleased). 0 loaded, 1 missing, 2 undecryptable or refused rows; a failure
    // deletes the table's current files.
    int loadParsableFile(const char* key, const char* fileName, const char* decodeKey, ResponseData* response,
                         bool fromBundle);

    const std::set<std::string>& tutorialMstKeys() const { return m_tutorialMstKeys; }
    const std::set<std::string>& tutorialTextKeys() const { return m_tutorialTextKeys; }

private:
    DataMstManager();

    std::set<std::string> m_tutorialMstKeys;
    std::set<std::string> m_tutorialTextKeys;
    std::map<std::string, MstDataLoader*> m_loaders;
    unsigned int m_mstVersion = 0;
    unsigned int m_resourceVersion = 0;
};
