#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/DownloadSupport.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/VersionInfoResponse.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "tests/Classes/data/DownloadFixture.h"

#include <set>

namespace {

class FakeTextLoader : public MstDataLoader {
public:
    FakeTextLoader(std::string key, std::string file) : key(std::move(key)), file(std::move(file)) {}
    const char* getMstKey() override { return key.c_str(); }
    const char* getFileName() override { return file.c_str(); }
    const char* getDecodeKey() override { return key.c_str(); }
    void readRecord(const picojson::object&) override {}
    bool isLocalizedText() override { return true; }
    int load() override { return loadResult; }
    static int loadResult;
    std::string key;
    std::string file;
};
int FakeTextLoader::loadResult = 0;

class DownloadMstFileListTest : public DownloadFixture {
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        FakeTextLoader::loadResult = 0;
        DataMstManager::setTextLoaderMaker([] {
            return std::vector<MstDataLoader*>{new FakeTextLoader("F_TEXT_ONE", "TextOne1"),
                                               new FakeTextLoader("F_TEXT_TWO", "TextTwo2"),
                                               new FakeTextLoader("F_TEXT_THREE", "TextThr3")};
        });
        DataMstManager::shared()->registerLoaders();
    }

    std::vector<std::string> keys(bool background) const
    {
        std::vector<std::string> out;
        DownloadMstFileList* list = DownloadMstFileList::shared();
        for (unsigned int i = 0; i < list->getFileCount(background); ++i)
            out.push_back(list->getFile(i, background)->getKey());
        return out;
    }
    std::string unitFile(int version) const { return "Ver" + std::to_string(version) + "_SsidX62G.dat"; }
};

TEST_F(DownloadMstFileListTest, OneEntryPerKeyAndTextFilesFirst)
{
    DownloadMstFileList* list = DownloadMstFileList::shared();
    list->addFile("F_UNIT_MST", 3, 2, false);
    list->addFile("F_AREA_MST", 4, 1, false);
    list->addFile("F_TEXT_ONE", 1, 0, false);
    list->addFile("F_TEXT_TWO", 1, 0, false);
    list->addFile("F_TEXT_THREE", 1, 0, false);
    EXPECT_EQ(keys(false),
              (std::vector<std::string>{"F_TEXT_THREE", "F_TEXT_TWO", "F_TEXT_ONE", "F_UNIT_MST", "F_AREA_MST"}));

    // A second announcement takes the first one's place with its own versions.
    list->addFile("F_UNIT_MST", 9, 8, false);
    list->addFile("F_TEXT_TWO", 5, 4, false);
    EXPECT_EQ(keys(false),
              (std::vector<std::string>{"F_TEXT_THREE", "F_TEXT_TWO", "F_TEXT_ONE", "F_UNIT_MST", "F_AREA_MST"}));
    EXPECT_EQ(list->getFile(3, false)->getNewVersion(), 9);
    EXPECT_EQ(list->getFile(3, false)->getOldVersion(), 8);
    EXPECT_EQ(list->getFile(1, false)->getNewVersion(), 5);
    EXPECT_EQ(list->getFile(5, false), nullptr);

    // The background list is separate; getFiles gives background files first, filtered on demand.
    list->addFile("F_AI_MST", 2, 1, true);
    EXPECT_TRUE(list->contains("F_AI_MST", true));
    EXPECT_FALSE(list->contains("F_AI_MST", false));
    EXPECT_TRUE(list->getFile(0, true)->isBackground());
    engine::CCArray* all = list->getAllFiles();
    ASSERT_EQ(all->count(), 6u);
    EXPECT_EQ(static_cast<DownloadMstFile*>(all->objectAtIndex(0))->getKey(), "F_AI_MST");
    engine::CCArray* texts = list->getFiles([](DownloadMstFile* f) { return f->getKey().rfind("F_TEXT_", 0) == 0; });
    EXPECT_EQ(texts->count(), 3u);
    EXPECT_EQ(list->getFile(0, false)->getLocalFileName(), "Ver1_TextThr3.dat");

    list->clear(false);
    EXPECT_EQ(list->getFileCount(false), 0u);
    EXPECT_EQ(list->getFileCount(true), 1u);
}

TEST_F(DownloadMstFileListTest, OldVersionRemovalTriesShrinkingSteps)
{
    const struct {
        int oldVersion, newVersion;
        std::set<int> present;
        std::set<int> remaining;
    } cases[] = {
        {12, 12, {12, 9, 1}, {12, 9}},       // tries 11, 10, 8, 5, 1
        {12, 12, {12, 9, 5, 1}, {12, 9, 1}}, // stops at the first deletion
        {5, 6, {5, 4}, {4}},
        {5, 5, {5, 4}, {5}},                 // a re-download keeps its own file
        {5, 6, {2}, {}},                     // tries 5, 4, 2
        {5, 6, {3, 1}, {3, 1}},              // neither 3 nor 1 is tried
        {0, 3, {1, 2}, {1, 2}},              // listed as missing: nothing is older
        {6000, 6001, {1050}, {}},            // the hundredth try
        {6000, 6001, {950}, {950}},          // past the hundredth try
    };
    for (const auto& c : cases) {
        for (int v : c.present) put(unitFile(v), "x");
        put("SsidX62G.i", "cache");
        DownloadMstFile::create("F_UNIT_MST", c.newVersion, c.oldVersion, false)->deleteOldVersions();
        std::set<int> remaining;
        for (int v : c.present)
            if (exists(unitFile(v))) remaining.insert(v);
        EXPECT_EQ(remaining, c.remaining) << c.oldVersion << " -> " << c.newVersion;
        EXPECT_EQ(exists("SsidX62G.i"), c.oldVersion == 0) << c.oldVersion << " -> " << c.newVersion;
        for (int v : c.present) removeFile(writable(unitFile(v)));
    }
}

TEST_F(DownloadMstFileListTest, ReloadThenCommitStoresVersionsEvenWhenAReloadFailed)
{
    DataMstManager* manager = DataMstManager::shared();
    DownloadMstFileList* list = DownloadMstFileList::shared();
    manager->setMstVersion(77);
    put(unitFile(2), "old");
    manager->setLoaderVersion("F_UNIT_MST", 3);
    manager->setLoaderVersion("F_TEXT_ONE", 4);
    list->addFile("F_UNIT_MST", 3, 2, false);  // its new file is missing: the load fails with 1
    list->addFile("F_TEXT_ONE", 4, 0, false);
    EXPECT_TRUE(list->hasPendingReload(false));
    EXPECT_FALSE(list->hasPendingReload(true));

    EXPECT_FALSE(list->reloadAndCommit(false));
    EXPECT_FALSE(exists(unitFile(2)));
    EXPECT_EQ(loadUserDefault("F_UNIT_MST"), std::optional<std::string>("3"));
    EXPECT_EQ(loadUserDefault("F_TEXT_ONE"), std::optional<std::string>("4"));
    // The failed load reset the set version, which the commit stored.
    EXPECT_EQ(manager->getMstVersion(), 0u);
    EXPECT_EQ(loadUserDefault("parent_mst_version"), std::optional<std::string>("0"));
    EXPECT_EQ(list->getFileCount(false), 0u);
    EXPECT_FALSE(list->isReloaded());
    EXPECT_STREQ(DownloadMstFileList::kMstLoadFailedMessage, "MST_LOAD_FAILED");
    EXPECT_EQ(DownloadMstFileList::kMstLoadFailedCode, -3993);

    // A reload that loads everything commits the set version as it is.
    manager->setMstVersion(81);
    list->addFile("F_TEXT_TWO", 2, 1, false);
    EXPECT_TRUE(list->reloadDownloaded(false));
    EXPECT_TRUE(list->isReloaded());
    EXPECT_FALSE(list->hasPendingReload(false));
    list->commitDownloads(false);
    EXPECT_EQ(loadUserDefault("parent_mst_version"), std::optional<std::string>("81"));
}

TEST_F(DownloadMstFileListTest, BackgroundCommitKeepsTheListsAndReloadReportsFailure)
{
    DownloadMstFileList* list = DownloadMstFileList::shared();
    put(unitFile(1), "old");
    list->addFile("F_UNIT_MST", 2, 1, true);
    list->addFile("F_TEXT_ONE", 6, 5, false);
    list->commitVersions(nullptr);
    EXPECT_FALSE(exists(unitFile(1)));
    EXPECT_EQ(loadUserDefault("F_UNIT_MST"), std::optional<std::string>("2"));
    EXPECT_EQ(loadUserDefault("F_TEXT_ONE"), std::optional<std::string>("6"));
    EXPECT_FALSE(loadUserDefault("parent_mst_version").has_value());
    EXPECT_EQ(list->getAllFiles()->count(), 2u);

    EXPECT_TRUE(list->reloadStartupFiles(list->getFiles(false)));
    FakeTextLoader::loadResult = 2;
    DataMstManager::shared()->setMstVersion(5);
    EXPECT_FALSE(list->reloadStartupFiles(list->getFiles(false)));
    EXPECT_EQ(DataMstManager::shared()->getMstVersion(), 0u);  // reported as failure 1
}

TEST_F(DownloadMstFileListTest, SupportOperationsOnTheWritableDirectory)
{
    DataMstManager* manager = DataMstManager::shared();
    // Only tables with a version count; with the flag only the tutorial's tables.
    EXPECT_TRUE(manager->allMstFilesPresent(false));
    manager->setLoaderVersion("F_BANNER_MST", 4);  // not a tutorial table
    EXPECT_TRUE(manager->allMstFilesPresent(true));
    EXPECT_FALSE(manager->allMstFilesPresent(false));
    manager->setLoaderVersion("F_UNIT_MST", 3);  // a tutorial table
    EXPECT_FALSE(manager->allMstFilesPresent(true));
    put(unitFile(3), "x");
    EXPECT_TRUE(manager->allMstFilesPresent(true));
    EXPECT_TRUE(manager->mstFileExists("F_UNIT_MST"));
    EXPECT_TRUE(mstFileExistsForKey("F_UNIT_MST"));
    EXPECT_FALSE(manager->mstFileExists("F_NOT_A_MST"));

    // A missing version still takes the index cache with it.
    put("SsidX62G.i", "cache");
    EXPECT_FALSE(deleteMstFileVersion("F_UNIT_MST", 7));
    EXPECT_FALSE(exists("SsidX62G.i"));
    EXPECT_TRUE(deleteMstFileVersion("F_UNIT_MST", 3));
    EXPECT_FALSE(deleteMstFileVersion("F_NOT_A_MST", 3));

    put("keep.txt", "x");
    engine::platform::ensureFolder(writable("sub/"));
    put("sub/gone.txt", "x");
    removeWritableFile("sub/gone.txt");
    EXPECT_FALSE(exists("sub/gone.txt"));
    for (const char* refused : {"../keep.txt", "sub/../keep.txt", "/keep.txt", ""}) removeWritableFile(refused);
    removeWritableFile(static_cast<const char*>(nullptr));
    EXPECT_TRUE(exists("keep.txt"));

    setScreenSleepAllowed(false);
    EXPECT_TRUE(platform::IdleTimer::shared().isDisabled());
    setScreenSleepAllowed(true);
    EXPECT_FALSE(platform::IdleTimer::shared().isDisabled());
    EXPECT_EQ(platform::IdleTimer::shared().changeCount(), 2);
}

}  // namespace

TEST_F(DownloadMstFileListTest, PresenceFiltersSplitTheQueueForTheStartUp)
{
    DownloadMstFileList* list = DownloadMstFileList::shared();
    put(unitFile(4), "x");
    list->addFile("F_UNIT_MST", 4, 3, true);     // its file is there
    list->addFile("F_TEXT_ONE", 2, 1, false);    // missing
    list->addFile("F_NOT_A_MST", 2, 1, false);   // no table: neither missing nor present
    EXPECT_FALSE(DownloadMstFile::isFileMissing(nullptr));
    EXPECT_FALSE(DownloadMstFile::isFilePresent(nullptr));

    engine::CCArray* missing = list->getFiles(&DownloadMstFile::isFileMissing);
    engine::CCArray* present = list->getFiles(&DownloadMstFile::isFilePresent);
    ASSERT_EQ(missing->count(), 1u);
    EXPECT_EQ(static_cast<DownloadMstFile*>(missing->objectAtIndex(0))->getKey(), "F_TEXT_ONE");
    ASSERT_EQ(present->count(), 1u);
    EXPECT_EQ(static_cast<DownloadMstFile*>(present->objectAtIndex(0))->getKey(), "F_UNIT_MST");

    // The reload walk passes over entries that are not files to fetch and files without a
    // table; a present file whose table does not load fails the walk and resets the set version.
    engine::CCArray* mixed = engine::CCArray::create();
    mixed->addObject(engine::CCArray::create());
    mixed->addObject(DownloadMstFile::create("F_NOT_A_MST", 1, 0, false));
    DataMstManager::shared()->setMstVersion(12);
    EXPECT_TRUE(list->reloadStartupFiles(mixed));
    EXPECT_EQ(DataMstManager::shared()->getMstVersion(), 12u);
}

TEST_F(DownloadMstFileListTest, VersionRecordsAndMasterFilePresence)
{
    DataMstManager* manager = DataMstManager::shared();
    manager->setLoaderVersion("F_UNIT_MST", 2);
    VersionInfoResponse* part = new VersionInfoResponse(true);
    part->recordVersion("F_UNIT_MST", 5);
    part->recordVersion("F_UNIT_MST", 6);  // a second record of the key replaces the first
    EXPECT_EQ(part->getVersions().at("F_UNIT_MST"), 6);
    ASSERT_EQ(DownloadMstFileList::shared()->getFileCount(true), 1u);
    EXPECT_EQ(DownloadMstFileList::shared()->getFile(0, true)->getNewVersion(), 6);
    EXPECT_EQ(DownloadMstFileList::shared()->getFile(0, true)->getOldVersion(), 2);
    part->release();

    EXPECT_EQ(manager->localFileName("F_UNIT_MST", 9), unitFile(9));
    EXPECT_EQ(manager->localFileName("F_NOT_A_MST", 9), "");

    std::map<std::string, MstDataLoader*> loaders{{"F_UNIT_MST", manager->getLoader("F_UNIT_MST")}};
    EXPECT_TRUE(manager->areMasterFilesPresent({}));
    EXPECT_FALSE(manager->areMasterFilesPresent(loaders));  // version 2, no file
    put(unitFile(2), "x");
    EXPECT_TRUE(manager->areMasterFilesPresent(loaders));
    manager->setLoaderVersion("F_UNIT_MST", 0);
    put(unitFile(0), "x");  // an old file does not make version 0 present
    EXPECT_FALSE(manager->areMasterFilesPresent(loaders));
}
