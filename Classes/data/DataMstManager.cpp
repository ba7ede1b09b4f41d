#include "Classes/data/DataMstManager.h"

#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/MstFileTable.h"
#include "Classes/net/ResponseData.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/util/FileAccess.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "engine/CCFileUtils.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

const char* const kDataMstManagerTutorialMstKeys[] = {
    "F_ABILITY_EXPLAIN_MST", "F_ABILITY_MST", "F_AI_MST", "F_AREA_MST", "F_BATTLE_BG_MST",
    "F_BEAST_STATUS_MST", "F_CHALLENGE_MST", "F_CHARACTER_MST", "F_DUNGEON_MST", "F_EFFECT_GROUP_MST",
    "F_EFFECT_MST", "F_EQUIP_ITEM_EXPLAIN_MST", "F_EQUIP_ITEM_MST", "F_FOOTPRINT_MST", "F_FUNCTION_MST",
    "F_GACHA_EFFECT_BLOCK_MST", "F_GACHA_EFFECT_PATTERN_MST", "F_GAME_TITLE_MST", "F_ICON_MST",
    "F_IMPORTANT_ITEM_MST", "F_ITEM_EXPLAIN_MST", "F_ITEM_MST", "F_JOB_MST", "F_LEARNING_MST",
    "F_LIMITBURST_LV_MST", "F_LIMITBURST_MST", "F_MAGIC_EXPLAIN_MST", "F_MAGIC_MST", "F_MAP_EVENT_MST",
    "F_MAP_EXT_RESOURCE_MST", "F_MAP_OBJECT_MST", "F_MAP_ROUTE_MST", "F_MATERIA_EXPLAIN_MST", "F_MATERIA_MST",
    "F_MISSION_MST", "F_MONSTER_SKILL_MST", "F_MONSTER_SKILL_SET_MST", "F_NPC_MST", "F_PICTURE_STORY_MST",
    "F_QUEST_MST", "F_RESOURCE_MAP_MST", "F_RESOURCE_MAP_VERSION_MST_LOCALIZE", "F_SEASON_EVENT_ABILITY_MST",
    "F_SEASON_EVENT_ABILITY_TYPE_MST", "F_SHOP_MST", "F_STORY_EVENT_MST", "F_STORY_MST", "F_STORY_SUB_MST",
    "F_SWITCH_TYPE_MST", "F_TEAM_LV_MST", "F_TEXT_BATTLE_SCRIPT", "F_TEXT_PICTURE_STORY_NAME", "F_TICKET_MST",
    "F_TRIBE_MST", "F_UNIT_EXPLAIN_MST", "F_UNIT_EXP_PATTERN_MST", "F_UNIT_GROW_MST", "F_UNIT_MST",
    "F_UNIT_SERIES_LV_ACQUIRE_MST", "F_URL_MST", "F_WORLD_MST",
};

const char* const kDataMstManagerTutorialTextKeys[] = {
    "F_TEXT_ABILITY_EXPLAIN_SHORT", "F_TEXT_ABILITY_NAME", "F_TEXT_ANALYTICS_ITEMS",
    "F_TEXT_ANALYTICS_LOCALIZE", "F_TEXT_AREA_NAME", "F_TEXT_AWARD_NAME", "F_TEXT_BATTLE_SCRIPT",
    "F_TEXT_CHALLENGE_NAME", "F_TEXT_DUNGEON_NAME", "F_TEXT_IMPORTANT_ITEM_NAME", "F_TEXT_ITEM_EQUIP_LONG",
    "F_TEXT_ITEM_EQUIP_NAME", "F_TEXT_ITEM_EQUIP_SHORT", "F_TEXT_ITEM_EXPLAIN_LONG",
    "F_TEXT_ITEM_EXPLAIN_SHORT", "F_TEXT_ITEM_NAME", "F_TEXT_JOB_NAME", "F_TEXT_LAND_NAME",
    "F_TEXT_LIMIT_BURST_DES", "F_TEXT_LIMIT_BURST_NAME", "F_TEXT_MAGIC_EXPLAIN_SHORT", "F_TEXT_MAGIC_NAME",
    "F_TEXT_MATERIA_NAME", "F_TEXT_MISSION", "F_TEXT_MONSTER_NAME", "F_TEXT_MONSTER_SKILL_NAME",
    "F_TEXT_NPC_NAME", "F_TEXT_QUEST", "F_TEXT_TICKER", "F_TEXT_TRIBE", "F_TEXT_UNITS_NAME",
    "F_TEXT_UNIT_AFFINITY", "F_TEXT_UNIT_DESCRIPTION", "F_TEXT_UNIT_EVO", "F_TEXT_UNIT_FUSION",
    "F_TEXT_UNIT_SUMMON", "F_TEXT_WORLD_NAME",
};

const char* const kDataMstManagerStartupKeys[] = {"F_URL_MST", "F_RESOURCE_MST", "F_RESOURCE_VERSION_MST_LOCALIZE",
                                                  "F_BANNER_MST"};

std::function<std::vector<MstDataLoader*>()>& dataMstManagerTextLoaderMaker()
{
    static std::function<std::vector<MstDataLoader*>()> maker;
    return maker;
}

// A stored version (a number the server sent): absent, empty, no leading digits or a number
// that does not fit count as 0, no version, so the file is fetched again.
int dataMstManagerStoredInt(const std::string& key)
{
    const std::optional<std::string> stored = loadUserDefault(key);
    return stored ? StrToInt(*stored) : 0;
}

unsigned int dataMstManagerStoredUnsigned(const std::string& key)
{
    const std::optional<std::string> stored = loadUserDefault(key);
    const std::int64_t value = stored ? StrToLong(*stored) : 0;
    return value < 0 || value > static_cast<std::int64_t>(UINT_MAX) ? 0u : static_cast<unsigned int>(value);
}

void dataMstManagerDebugLog(const char* message)
{
#ifndef NDEBUG
    LogSink::write(message);
#else
    (void)message;
#endif
}

}  // namespace

DataMstManager* DataMstManager::shared()
{
    static DataMstManager* instance = new DataMstManager();
    return instance;
}

void DataMstManager::setTextLoaderMaker(std::function<std::vector<MstDataLoader*>()> maker)
{
    dataMstManagerTextLoaderMaker() = std::move(maker);
}

DataMstManager::DataMstManager()
{
    registerLoaders();
    for (const char* key : kDataMstManagerTutorialMstKeys) m_tutorialMstKeys.insert(key);
    for (const char* key : kDataMstManagerTutorialTextKeys) m_tutorialTextKeys.insert(key);
    m_mstVersion = 0;
    m_resourceVersion = 0;
}

DataMstManager::~DataMstManager()
{
    for (auto& entry : m_loaders)
        if (entry.second->isLocalizedText()) delete entry.second;
    m_loaders.clear();
}

const std::map<std::string, MstDataLoader*>& DataMstManager::getLoaders()
{
    return m_loaders;
}

unsigned int DataMstManager::getMstVersion()
{
    return m_mstVersion;
}

void DataMstManager::setMstVersion(unsigned int version)
{
    m_mstVersion = version;
}

unsigned int DataMstManager::getResourceVersion()
{
    return m_resourceVersion;
}

void DataMstManager::setResourceVersion(unsigned int version)
{
    m_resourceVersion = version;
}

void DataMstManager::registerLoaders()
{
    for (auto& entry : m_loaders)
        if (entry.second->isLocalizedText()) delete entry.second;
    m_loaders.clear();
    if (dataMstManagerTextLoaderMaker()) {
        for (MstDataLoader* loader : dataMstManagerTextLoaderMaker()()) {
            if (loader == nullptr) continue;
            const std::string key = loader->getMstKey();
            auto it = m_loaders.find(key);
            if (it != m_loaders.end() && it->second != loader && it->second->isLocalizedText()) delete it->second;
            m_loaders[key] = loader;
            loader->setVersion(dataMstManagerStoredInt(key));
        }
    }
    std::size_t count = 0;
    const MstFileRow* rows = MstFileTable::rows(count);
    for (std::size_t i = 0; i < count; ++i) registerLoader(MstFileTable::loaderFor(rows[i]));
}

void DataMstManager::registerLoader(MstDataLoader* loader)
{
    if (loader == nullptr) return;
    const std::string key = loader->getMstKey();
    if (m_loaders.count(key) != 0) return;
    m_loaders.emplace(key, loader);
    loader->setVersion(dataMstManagerStoredInt(key));
}

MstDataLoader* DataMstManager::getLoader(const std::string& key)
{
    auto it = m_loaders.find(key);
    return it == m_loaders.end() ? nullptr : it->second;
}

int DataMstManager::getLoaderVersion(const std::string& key)
{
    MstDataLoader* loader = getLoader(key);
    return loader ? loader->getVersion() : 0;
}

void DataMstManager::setLoaderVersion(const std::string& key, int version)
{
    if (MstDataLoader* loader = getLoader(key)) loader->setVersion(version);
}

std::string DataMstManager::localFileName(const std::string& key, int version)
{
    MstDataLoader* loader = getLoader(key);
    if (loader == nullptr) return std::string();
    return MstDataLoader::makeMstFileName(loader->getFileName(), version);
}

std::string DataMstManager::getLocalMstFileName(const std::string& key)
{
    MstDataLoader* loader = getLoader(key);
    return loader == nullptr ? std::string() : localFileName(key, loader->getVersion());
}

std::string DataMstManager::localMstPath(const std::string& key)
{
    const std::string name = getLocalMstFileName(key);
    if (!isPlainMstFileName(name)) return std::string();
    std::string folder = engine::CCFileUtils::sharedFileUtils()->getWritablePath();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + name;
}

std::string DataMstManager::getLocalMstPath(const std::string& key)
{
    std::string path = localMstPath(key);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

bool DataMstManager::deleteCurrentMstFiles(const std::string& key)
{
    MstDataLoader* loader = getLoader(key);
    if (loader == nullptr) return false;
    return MstDataLoader::deleteVersionFiles(loader->getVersion(), loader->getFileName());
}

bool DataMstManager::isLocalizedTextFile(const std::string& key, std::string& fileName)
{
    MstDataLoader* loader = getLoader(key);
    if (loader == nullptr || !loader->isLocalizedText()) return false;
    fileName = loader->getFileName();
    return true;
}

bool DataMstManager::isTutorialKey(const std::string& key)
{
    return m_tutorialMstKeys.count(key) != 0 || m_tutorialTextKeys.count(key) != 0;
}

void DataMstManager::getMstServerDir(const std::string& key, std::string& dir)
{
    std::string unused;
    dir = isLocalizedTextFile(key, unused) || key == "F_TEXT_BATTLE_SCRIPT" ? "localized_texts/" : "mst/";
}

engine::CCArray* DataMstManager::collectMissingFiles()
{
    engine::CCArray* missing = engine::CCArray::create();
    for (auto& entry : m_loaders) {
        const int version = entry.second->getVersion();
        if (version >= 1 && getLocalMstPath(entry.first).empty())
            missing->addObject(DownloadMstFile::create(entry.first, version, 0, false));
    }
    return missing;
}

void DataMstManager::deleteAllFiles()
{
    for (auto& entry : m_loaders) {
        if (entry.second->getVersion() == 0) continue;
        deleteCurrentMstFiles(entry.first);
        saveUserDefault(entry.first, "0");
    }
    setMstVersion(0);
    saveUserDefault("parent_mst_version", "0");
}

void DataMstManager::clearAllCaches()
{
    for (auto& entry : m_loaders) entry.second->clearCache();
}

void DataMstManager::onLoadFailed(int code)
{
    if (code == 1 && getMstVersion() != 0) {
        setMstVersion(0);
        saveParentMstVersion();
    }
}

bool DataMstManager::loadAll()
{
    bool allLoaded = true;
    for (auto& entry : m_loaders) {
        MstDataLoader* loader = entry.second;
        if (!loader->isLoadedAtStart() || loader->getVersion() <= 0) continue;
        if (loader->load() != 0) allLoaded = false;
    }
    return allLoaded;
}

bool DataMstManager::isStartupMstReady()
{
    for (const char* key : kDataMstManagerStartupKeys)
        if (getLoaderVersion(key) <= 0 || getLocalMstPath(key).empty()) return false;
    return true;
}

bool DataMstManager::allMstFilesPresent(bool onlyTutorial)
{
    for (auto& entry : m_loaders) {
        if (onlyTutorial && !isTutorialKey(entry.first)) continue;
        if (getLoaderVersion(entry.first) == 0) continue;
        if (!mstFileExists(entry.first)) return false;
    }
    return true;
}

bool DataMstManager::mstFileExists(const std::string& key)
{
    return getLoader(key) != nullptr && !getLocalMstPath(key).empty();
}

bool DataMstManager::areMasterFilesPresent(const std::map<std::string, MstDataLoader*>& loaders)
{
    for (const auto& entry : loaders) {
        MstDataLoader* loader = entry.second;
        if (loader == nullptr || loader->getVersion() <= 0) return false;
        const std::string name = MstDataLoader::makeMstFileName(loader->getFileName(), loader->getVersion());
        if (!isPlainMstFileName(name) || !writableFileExists(name)) return false;
    }
    return true;
}

void DataMstManager::saveParentMstVersion()
{
    saveUserDefault("parent_mst_version", std::to_string(getMstVersion()));
}

void DataMstManager::saveParentResourceVersion()
{
    saveUserDefault("parent_resource_version", std::to_string(getResourceVersion()));
}

void DataMstManager::loadParentMstVersion()
{
    setMstVersion(dataMstManagerStoredUnsigned("parent_mst_version"));
}

void DataMstManager::loadParentResourceVersion()
{
    setResourceVersion(dataMstManagerStoredUnsigned("parent_resource_version"));
}

int DataMstManager::loadParsableFile(const char* key, const char* fileName, const char* decodeKey,
                                     ResponseData* response, bool fromBundle)
{
    (void)fileName;
    if (response == nullptr) return 2;
    response->autorelease();
    std::string text;
    int code = readMstFile(getLocalMstFileName(key), decodeKey, text, fromBundle, true);
    if (code == 0 && !feedResponseLines(response, std::move(text))) code = 2;
    if (code != 0) {
        deleteCurrentMstFiles(key);
        dataMstManagerDebugLog(code == 2 ? "MST DECODE FILE ERROR" : code == 1 ? "MST MISSING FILE ERROR" : "MST FILE ERROR");
    }
    return code;
}
