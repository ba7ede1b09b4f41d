#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/MstFileTable.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "tests/Classes/data/MstFixture.h"

#include <algorithm>
#include <set>

namespace {

// A text-table loader that counts the living ones.
class CountedTextLoader : public MstDataLoader {
public:
    static int alive;
    explicit CountedTextLoader(std::string key) : key(std::move(key)) { ++alive; }
    ~CountedTextLoader() override { --alive; }
    const char* getMstKey() override { return key.c_str(); }
    const char* getFileName() override { return "Txt0file"; }
    const char* getDecodeKey() override { return key.c_str(); }
    void readRecord(const picojson::object&) override {}
    bool isLocalizedText() override { return true; }
    std::string key;
};
int CountedTextLoader::alive = 0;

class NamedLoader : public MstDataLoader {
public:
    NamedLoader(const char* key, const char* file) : key(key), file(file) {}
    const char* getMstKey() override { return key; }
    const char* getFileName() override { return file; }
    const char* getDecodeKey() override { return key; }
    void readRecord(const picojson::object&) override {}
    const char* key;
    const char* file;
};

using DataMstManagerTest = MstFixture;

TEST_F(DataMstManagerTest, RegistersEveryTableWithItsStoredVersionReadAsACheckedNumber)
{
    const struct {
        const char* key;
        const char* stored;
        int version;
    } cases[] = {{"F_UNIT_MST", "12", 12},          {"F_AREA_MST", "12abc", 12}, {"F_AI_MST", "abc", 0},
                 {"F_URL_MST", "", 0},              {"F_SHOP_MST", "-4", -4},
                 // Numbers that do not fit an int read as no version, never as a wrapped one.
                 {"F_MAGIC_MST", "99999999999", 0}, {"F_NPC_MST", "-99999999999", 0}};
    for (const auto& c : cases) saveUserDefault(c.key, c.stored);
    DataMstManager* manager = DataMstManager::shared();
    manager->registerLoaders();
    EXPECT_EQ(manager->getLoaders().size(), 137u);
    for (const auto& c : cases) EXPECT_EQ(manager->getLoaderVersion(c.key), c.version) << c.key;
    EXPECT_EQ(manager->getLoaderVersion("F_ITEM_MST"), 0);
    EXPECT_EQ(manager->getLoaderVersion("F_TICKER_MST"), 0);
    EXPECT_EQ(manager->getLoader("F_SACRIFICE_MST"), nullptr);
    EXPECT_EQ(manager->getLocalMstFileName("F_UNIT_MST"), "Ver12_SsidX62G.dat");
    EXPECT_EQ(manager->getLocalMstFileName("F_NOT_A_MST"), "");

    // The first registration of a key stays, with its version.
    NamedLoader late("F_UNIT_MST", "Late0000");
    late.setVersion(99);
    manager->registerLoader(&late);
    EXPECT_NE(manager->getLoader("F_UNIT_MST"), &late);
    EXPECT_EQ(late.getVersion(), 99);
}

TEST_F(DataMstManagerTest, WalksGoInByteOrderOfTheKeys)
{
    DataMstManager* manager = DataMstManager::shared();
    CountedTextLoader::alive = 0;
    DataMstManager::setTextLoaderMaker([] {
        return std::vector<MstDataLoader*>{new CountedTextLoader("F_TEXT_UNIT_AFFINITY"),
                                           new CountedTextLoader("F_TEXT_UNITS_NAME")};
    });
    manager->registerLoaders();
    manager->registerLoaders();  // the first text loaders are deleted, one loader per key remains
    EXPECT_EQ(CountedTextLoader::alive, 2);
    EXPECT_EQ(manager->getLoaders().size(), 139u);

    std::vector<std::string> order;
    for (const auto& entry : manager->getLoaders()) order.push_back(entry.first);
    auto at = [&](const std::string& key) { return std::find(order.begin(), order.end(), key) - order.begin(); };
    EXPECT_LT(at("F_AI_MST"), at("F_AREA_MST"));
    EXPECT_LT(at("F_UNIT_EXPLAIN_MST"), at("F_UNIT_MST"));
    EXPECT_LT(at("F_TEXT_UNITS_NAME"), at("F_TEXT_UNIT_AFFINITY"));

    std::string dir, fileName;
    manager->getMstServerDir("F_TEXT_UNITS_NAME", dir);
    EXPECT_EQ(dir, "localized_texts/");
    manager->getMstServerDir("F_TEXT_BATTLE_SCRIPT", dir);
    EXPECT_EQ(dir, "localized_texts/");
    manager->getMstServerDir("F_UNIT_MST", dir);
    EXPECT_EQ(dir, "mst/");
    EXPECT_TRUE(manager->isLocalizedTextFile("F_TEXT_UNITS_NAME", fileName));
    EXPECT_EQ(fileName, "Txt0file");
    EXPECT_FALSE(manager->isLocalizedTextFile("F_UNIT_MST", fileName));

    DataMstManager::setTextLoaderMaker(nullptr);
    manager->registerLoaders();
    EXPECT_EQ(CountedTextLoader::alive, 0);
}

TEST_F(DataMstManagerTest, MissingFilesSkipVersionZeroAndDeletionStoresZero)
{
    DataMstManager* manager = DataMstManager::shared();
    EXPECT_EQ(manager->collectMissingFiles()->count(), 0u);  // a fresh install

    manager->setLoaderVersion("F_UNIT_MST", 5);
    manager->setLoaderVersion("F_AREA_MST", 2);
    manager->setLoaderVersion("F_AI_MST", 7);
    put("Ver5_SsidX62G.dat", "x");
    put("SsidX62G.i", "x");
    put("Ver4_SsidX62G.dat", "older");
    engine::CCArray* missing = manager->collectMissingFiles();
    std::vector<std::string> seen;
    for (unsigned i = 0; i < missing->count(); ++i) {
        auto* file = static_cast<DownloadMstFile*>(missing->objectAtIndex(i));
        seen.push_back(file->getKey() + "@" + std::to_string(file->getNewVersion()) + "/" +
                       std::to_string(file->getOldVersion()) + (file->isBackground() ? "b" : "f"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"F_AI_MST@7/0f", "F_AREA_MST@2/0f"}));
    EXPECT_EQ(static_cast<DownloadMstFile*>(missing->objectAtIndex(1))->getLocalFileName(),
              MstDataLoader::makeMstFileName(manager->getLoader("F_AREA_MST")->getFileName(), 2));

    manager->setMstVersion(40);
    manager->deleteAllFiles();
    EXPECT_FALSE(exists("Ver5_SsidX62G.dat"));
    EXPECT_FALSE(exists("SsidX62G.i"));
    EXPECT_TRUE(exists("Ver4_SsidX62G.dat"));  // older versions are the download list's
    EXPECT_EQ(manager->getMstVersion(), 0u);
    EXPECT_EQ(loadUserDefault("parent_mst_version").value_or("?"), "0");
    EXPECT_EQ(loadUserDefault("F_UNIT_MST").value_or("?"), "0");
    EXPECT_FALSE(loadUserDefault("F_ITEM_MST").has_value());
    EXPECT_EQ(manager->getLoaderVersion("F_UNIT_MST"), 5);
}

TEST_F(DataMstManagerTest, SetVersionsAreSavedRestoredAndResetByAMissingFile)
{
    DataMstManager* manager = DataMstManager::shared();
    manager->setMstVersion(31);
    manager->setResourceVersion(4000000000u);
    manager->saveParentMstVersion();
    manager->saveParentResourceVersion();
    manager->setMstVersion(1);
    manager->setResourceVersion(1);
    manager->loadParentMstVersion();
    manager->loadParentResourceVersion();
    EXPECT_EQ(manager->getMstVersion(), 31u);
    EXPECT_EQ(manager->getResourceVersion(), 4000000000u);

    manager->onLoadFailed(2);
    EXPECT_EQ(manager->getMstVersion(), 31u);
    manager->onLoadFailed(1);
    EXPECT_EQ(manager->getMstVersion(), 0u);
    EXPECT_EQ(loadUserDefault("parent_mst_version").value_or("?"), "0");

    // What is not a version that fits 32 bits reads as none.
    for (const char* stored : {"junk", "-3", "4294967296", "99999999999", "99999999999999999999999"}) {
        manager->setMstVersion(7);
        saveUserDefault("parent_mst_version", stored);
        manager->loadParentMstVersion();
        EXPECT_EQ(manager->getMstVersion(), 0u) << stored;
    }
}

TEST_F(DataMstManagerTest, StartupReadinessAndLoadAll)
{
    DataMstManager* manager = DataMstManager::shared();
    const struct {
        const char* key;
        const char* file;
    } startup[] = {{"F_URL_MST", "Ver1_9wmd4iua.dat"},
                   {"F_RESOURCE_MST", "Ver1_ZQqB38Ns.dat"},
                   {"F_RESOURCE_VERSION_MST_LOCALIZE", "Ver1_A1L1GlaQ.dat"},
                   {"F_BANNER_MST", "Ver1_qI4REn86.dat"}};
    EXPECT_FALSE(manager->isStartupMstReady());
    for (const auto& s : startup) {
        manager->setLoaderVersion(s.key, 1);
        put(s.file, writer.file(s.key, {R"({"a":1})"}));
    }
    EXPECT_TRUE(manager->isStartupMstReady());
    EXPECT_TRUE(manager->loadAll());  // placeholders check every line and keep the files

    std::filesystem::remove(writable("Ver1_qI4REn86.dat"));
    EXPECT_FALSE(manager->isStartupMstReady());
    EXPECT_FALSE(manager->loadAll());
    // Only the checked path asks whether the file is there.
    EXPECT_EQ(manager->getLocalMstPath("F_BANNER_MST"), "");
    EXPECT_EQ(manager->localMstPath("F_BANNER_MST"), writable("Ver1_qI4REn86.dat"));
    EXPECT_EQ(manager->localMstPath("F_NOT_A_MST"), "");

    // A table whose file does not decrypt fails the whole load and loses its file.
    put("Ver1_qI4REn86.dat", writer.line("F_URL_MST", R"({"a":1})"));
    EXPECT_FALSE(manager->loadAll());
    EXPECT_FALSE(exists("Ver1_qI4REn86.dat"));
    EXPECT_TRUE(exists("Ver1_9wmd4iua.dat"));
}

TEST(MstFileTableTest, RowsAreUniqueAndMatchTheTutorialSets)
{
    std::size_t count = 0, unregistered = 0;
    const MstFileRow* rows = MstFileTable::rows(count);
    const MstFileRow* others = MstFileTable::unregisteredRows(unregistered);
    EXPECT_EQ(count, 137u);
    EXPECT_EQ(unregistered, 4u);
    std::set<std::string> keys, names;
    const auto& tutorial = DataMstManager::shared()->tutorialMstKeys();
    EXPECT_EQ(tutorial.size(), 61u);
    EXPECT_EQ(DataMstManager::shared()->tutorialTextKeys().size(), 37u);
    for (std::size_t i = 0; i < count; ++i) {
        keys.insert(rows[i].key);
        names.insert(rows[i].fileName);
        EXPECT_EQ(std::string(rows[i].fileName).size(), 8u);
        EXPECT_EQ(rows[i].tutorial, tutorial.count(rows[i].key) == 1) << rows[i].key;
    }
    for (std::size_t i = 0; i < unregistered; ++i) {
        EXPECT_EQ(keys.count(others[i].key), 0u);
        EXPECT_EQ(MstFileTable::find(others[i].key), &others[i]);
    }
    EXPECT_EQ(keys.size(), count);
    EXPECT_EQ(names.size(), count);
    EXPECT_TRUE(DataMstManager::shared()->isTutorialKey("F_TEXT_BATTLE_SCRIPT"));
    EXPECT_TRUE(DataMstManager::shared()->isTutorialKey("F_TEXT_UNIT_EVO"));
    EXPECT_FALSE(DataMstManager::shared()->isTutorialKey("F_BANNER_MST"));
}

TEST_F(DataMstManagerTest, AFeatureTableTakesOverItsRowAndUnregisteredTablesFindNoFile)
{
    NamedLoader unitTable("F_UNIT_MST", "SsidX62G");
    MstFileTable::registerTable("F_UNIT_MST", [&unitTable]() -> MstDataLoader* { return &unitTable; });
    DataMstManager::shared()->registerLoaders();
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_UNIT_MST"), &unitTable);
    MstFileTable::unregisterTable("F_UNIT_MST");
    DataMstManager::shared()->registerLoaders();
    EXPECT_NE(DataMstManager::shared()->getLoader("F_UNIT_MST"), &unitTable);

    for (const char* key : {"F_TICKER_MST", "F_SACRIFICE_MST"}) {
        MstDataLoader* loader = MstFileTable::loaderFor(*MstFileTable::find(key));
        put(MstDataLoader::makeMstFileName(loader->getFileName(), 0), "x");
        EXPECT_EQ(loader->load(), 1) << key;
    }
}

}  // namespace
