#include "Classes/data/BackgroundDownloader.h"
#include "Classes/data/DataResponseParts.h"
#include "Classes/data/FileDownloadManager.h"
#include "Classes/data/MapResourceMstList.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/ResourceDownload.h"
#include "Classes/data/ResourceVersionMstLocalizeResponse.h"
#include "Classes/data/ResourceVersionMstResponse.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "tests/Classes/data/DownloadFixture.h"

#include <filesystem>

namespace {

class ResourceTablesTest : public DownloadFixture {
protected:
    static ResourceMst* addResource(int id, int type, const char* name, const char* sub, const char* group = "")
    {
        ResourceMstList::shared()->readRecord(parseRow(
            picojson::value(picojson::object{{"9ZCEWn0z", picojson::value(std::to_string(id) + ".000000")},
                                             {"dX0SkK3j", picojson::value(std::to_string(type))},
                                             {"pJ56sAEo", picojson::value(name)},
                                             {"3LHdc6Qa", picojson::value(sub)},
                                             {"drE35YcF", picojson::value(group)}})
                .serialize()));
        return ResourceMstList::shared()->getResourceMst(id);
    }
    static void addVersions(int id, const std::map<std::string, std::pair<int, int>>& versions)
    {
        ResourceVersionMstLocalizeList::shared()->readRecord(parseRow(versionRow("9ZCEWn0z", id, versions)));
    }
    static bool parse(const char* tag, const std::string& json)
    {
        picojson::value body;
        EXPECT_EQ(picojson::parse(body, json), "") << json;
        return parseBodyTag(body.get<picojson::object>(), tag, false, false);
    }
    // A file in a folder below the writable directory, the folder made first.
    void putIn(const std::string& folder, const std::string& name) const
    {
        std::filesystem::create_directories(writable(folder));
        put(folder + name, "x");
    }
    static ResourceVersionMstBase* pending(engine::CCDictionary* dict, int id)
    {
        return static_cast<ResourceVersionMstBase*>(dict->objectForIntKey(id));
    }
};

TEST_F(ResourceTablesTest, ResourceRowsFillTheTableAndItsGroups)
{
    ResourceMstList* table = ResourceMstList::shared();
    addResource(1, 10, "alpha.cpk", "resources", "tuto");
    addResource(2, 10, "beta.cpk", "resources", "tuto");
    addResource(3, 10, "alpha.cpk", "resources", "");
    addResource(4, 10, "alpha.cpk", "resources", "town");
    addResource(2, 11, "gamma.cpk", "resources", "tuto");  // replaces the record, indexed again
    EXPECT_EQ(table->count(), 4u);
    EXPECT_EQ(table->getResourceMst(2)->getFileName(), "gamma.cpk");
    EXPECT_EQ(table->getGroupResourceIds("tuto"), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(table->findResource("alpha.cpk", "town")->getId(), 4);
    EXPECT_EQ(table->findResourceInGroup("gamma.cpk", "tuto")->getId(), 2);
    EXPECT_EQ(table->findResource("beta.cpk", "tuto"), nullptr);
    EXPECT_EQ(table->findResource("alpha.cpk", "nowhere"), nullptr);
    EXPECT_TRUE(table->getGroupIds(ResourceMstList::kSecondGroup, "x").empty());

    table->clearData();
    EXPECT_EQ(table->count(), 0u);
    EXPECT_TRUE(table->getGroupResourceIds("tuto").empty());
    EXPECT_EQ(table->findResource("alpha.cpk", "tuto"), nullptr);
}

TEST_F(ResourceTablesTest, ARowWithANumberOutOfRangeIsRefused)
{
    picojson::value row;
    EXPECT_FALSE(parseMstJson(R"({"9ZCEWn0z":1e999})", "F_RESOURCE_MST", row));
    EXPECT_TRUE(row.is<picojson::null>());
    EXPECT_TRUE(logHolds("unreadable JSON in F_RESOURCE_MST"));
    EXPECT_TRUE(parseMstJson(R"({"9ZCEWn0z":1e300})", "F_RESOURCE_MST", row));
}

TEST_F(ResourceTablesTest, VersionRowsAnswerByFolderAndQuality)
{
    addVersions(7, {{"fr", {3, 4}}});
    ResourceVersionMstLocalizeBase* record = ResourceVersionMstLocalizeList::shared()->getVersionRecord(7);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getVersion("fr", "sd"), 3);
    EXPECT_EQ(record->getVersion("fr", "hd"), 4);
    EXPECT_EQ(record->getVersion("fr", "HD"), 0);
    EXPECT_EQ(record->getVersion("en", "sd"), 0);
    EXPECT_EQ(record->getVersion("xx", "sd"), 0);

    // The map table reads its id under its own key.
    ResourceMapVersionMstLocalizeList::shared()->readRecord(parseRow(versionRow("Xtg01gcC", 9, {{"en", {1, 2}}})));
    ASSERT_NE(ResourceMapVersionMstLocalizeList::shared()->getVersionRecord(9), nullptr);
    EXPECT_EQ(ResourceMapVersionMstLocalizeList::shared()->getVersionRecord(9)->getVersion("en", "hd"), 2);
}

TEST_F(ResourceTablesTest, DownloadDecisionPrefersTheCommonFolder)
{
    ResourceLocale::setLanguageFolderSource([] { return std::string("fr"); });
    bool hd = true;
    ResourceLocale::setHDSource([&hd] { return hd; });
    addResource(1, 400, "song.acb", "sound/bgm");
    addResource(2, 10, "town.cpk", "resources");
    addResource(3, 10, "hall.cpk", "resources");
    addResource(4, 10, "gate.cpk", "resources");
    addResource(5, 10, "edge.cpk", "../outside");
    addVersions(1, {{"common_lang", {0, 6}}});
    addVersions(2, {{"common_lang", {0, 0}}, {"fr", {1, 5}}});
    addVersions(3, {{"common_lang", {2, 2}}, {"fr", {5, 5}}});
    addVersions(4, {{"fr", {0, 0}}, {"en", {3, 3}}});
    addVersions(5, {{"common_lang", {1, 1}}});
    addVersions(6, {{"common_lang", {1, 1}}});
    addVersions(8, {{"common_lang", {1, 1}}});

    const struct {
        int id;
        bool fetched;
        const char* folder;
        const char* name;
    } cases[] = {
        {1, false, "", ""},  // sound asks "sd" only, which has no version
        {2, true, "fr/hd/resources/", "Ver5_town.cpk"},
        {3, true, "common_lang/hd/resources/", "Ver2_hall.cpk"},
        {4, false, "", ""},  // no version in the language folder
        {5, false, "", ""},  // a sub-folder that would leave the writable directory
        {6, false, "", ""},  // no resource record
    };
    for (const auto& c : cases) {
        ResourceFileChoice choice;
        EXPECT_EQ(decideResourceDownload(ResourceMstList::shared()->getResourceMst(c.id), false, choice), c.fetched)
            << c.id;
        if (!c.fetched) continue;
        EXPECT_EQ(choice.relativeFolder, c.folder) << c.id;
        EXPECT_EQ(choice.fileName, c.name) << c.id;
    }

    // A sound resource with an "sd" version lies under its "ios" folder.
    addVersions(1, {{"common_lang", {4, 0}}});
    ResourceFileChoice choice;
    ASSERT_TRUE(decideResourceDownload(ResourceMstList::shared()->getResourceMst(1), true, choice));
    EXPECT_EQ(choice.relativeFolder + choice.fileName, "common_lang/sound/bgm/ios/Ver4_song.acb");

    // The local path makes its folder; a file that is there is skipped on request.
    hd = false;
    addVersions(2, {{"fr", {1, 5}}});
    ASSERT_TRUE(decideResourceDownload(ResourceMstList::shared()->getResourceMst(2), true, choice));
    EXPECT_EQ(choice.relativeFolder + choice.fileName, "fr/sd/resources/Ver1_town.cpk");
    const std::string local = getResourceLocalPath(choice);
    EXPECT_EQ(local, getWritableDirectory() + "fr/sd/resources/Ver1_town.cpk");
    testsupport::MstFileWriter::write(local, "bytes");
    EXPECT_FALSE(decideResourceDownload(ResourceMstList::shared()->getResourceMst(2), true, choice));
    EXPECT_TRUE(decideResourceDownload(ResourceMstList::shared()->getResourceMst(2), false, choice));

    GameSettingInfo::set("P_GS_CDN_PATH", "cdn.example/content");
    EXPECT_EQ(getResourceRemoteUrl(choice), "https://cdn.example/content/fr/sd/resources/Ver1_town.cpk");
    UrlSettings::setScheme("http");
    EXPECT_EQ(getResourceBaseUrl(), "http://cdn.example/content/");

    // Map resources are looked up in the map version table; other or null records decide nothing.
    MapResourceMst* map = MapResourceMst::create();
    map->setId(8);
    map->setFileName("field.cpk");
    map->setSubFolder("map");
    EXPECT_FALSE(decideResourceDownload(map, false, choice));
    ResourceMapVersionMstLocalizeList::shared()->readRecord(parseRow(versionRow("Xtg01gcC", 8, {{"en", {2, 2}}})));
    ResourceLocale::setLanguageFolderSource(nullptr);
    ASSERT_TRUE(decideResourceDownload(map, false, choice));
    EXPECT_EQ(choice.relativeFolder + choice.fileName, "en/sd/map/Ver2_field.cpk");
    EXPECT_FALSE(decideResourceDownload(nullptr, false, choice));
}

TEST_F(ResourceTablesTest, PathFormsRefuseNamesThatLeaveTheDirectory)
{
    ResourceMst* r = ResourceMst::create();
    r->setFileName("a.cpk");
    r->setSubFolder("pack/one");
    EXPECT_EQ(ResourceMstBase::getVersionedFileName(r, 0), "a.cpk");
    EXPECT_EQ(ResourceMstBase::getVersionedFileName(r, 12), "Ver12_a.cpk");
    EXPECT_EQ(ResourceMstBase::getDirectoryPath(r, "en", "hd"), "en/hd/pack/one/");
    EXPECT_EQ(ResourceMstBase::getDirectoryPath(r, "", "hd"), "");
    EXPECT_EQ(ResourceMstBase::getDirectoryPath(r, "en", ""), "");
    for (const char* sub : {"/etc", "a/../../b", ".."}) {
        r->setSubFolder(sub);
        EXPECT_EQ(ResourceMstBase::getDirectoryPath(r, "en", "hd"), "") << sub;
    }
    for (const char* name : {"../a.cpk", "x/a.cpk", ""}) {
        r->setFileName(name);
        EXPECT_EQ(ResourceMstBase::getVersionedFileName(r, 1), "") << name;
    }
    EXPECT_FALSE(fileExistsInDirectory("../tables", getWritableDirectory()));
    EXPECT_EQ(getWritableFilePath("a.dat"), getWritableDirectory() + "a.dat");
    put("one.dat", "x");
    EXPECT_TRUE(fileExistsInDirectory("one.dat", getWritableDirectory()));
    deleteFileInDirectory("one.dat", getWritableDirectory());
    EXPECT_FALSE(exists("one.dat"));
}

TEST_F(ResourceTablesTest, ChangedResourcesKeepTheFirstOfEqualVersions)
{
    DownloadResourceList* list = DownloadResourceList::shared();
    EXPECT_TRUE(list->addResource(12, 3, "a", 1));
    EXPECT_FALSE(list->addResource(12, 3, "b", 2));
    EXPECT_EQ(pending(list->getPending(), 12)->getPath(), "a");
    EXPECT_TRUE(list->addResource(12, 4, "c", 3));
    EXPECT_EQ(pending(list->getPending(), 12)->getPath(), "c");
    EXPECT_EQ(list->getPending()->count(), 1u);
    EXPECT_TRUE(list->addMapResource(12, 3, "", 0));
    EXPECT_FALSE(list->addMapResource(12, 3, "", 0));
    EXPECT_EQ(list->getMapPending()->count(), 1u);
}

TEST_F(ResourceTablesTest, ResourceAnswerPartsQueueChangedRows)
{
    registerDataResponseParts();
    ASSERT_TRUE(parse("Y6j0NJho", R"({"Y6j0NJho":[
        {"9ZCEWn0z":"5","wM9AfX6I":"2","D0f6Cn7Q":"null","dT2gJ1vH":"7"},
        {"9ZCEWn0z":"0","wM9AfX6I":"2"},
        {"9ZCEWn0z":"6","wM9AfX6I":"0"},
        {"9ZCEWn0z":"8.000000","wM9AfX6I":"1.000000","D0f6Cn7Q":"pack/a"}]})"));
    engine::CCDictionary* resources = DownloadResourceList::shared()->getPending();
    EXPECT_EQ(resources->count(), 2u);
    ASSERT_NE(pending(resources, 5), nullptr);
    EXPECT_EQ(pending(resources, 5)->getPath(), "");
    EXPECT_EQ(pending(resources, 5)->getExtra(), 7);
    EXPECT_EQ(pending(resources, 8)->getPath(), "pack/a");

    // Map rows are queued only with a version other than the stored one.
    saveUserDefault("map_res_ver_3", "4");
    ASSERT_TRUE(parse("XTz8dp5A", R"({"XTz8dp5A":[{"Xtg01gcC":"3","wM9AfX6I":"4"},{"Xtg01gcC":"9","wM9AfX6I":"4"}]})"));
    engine::CCDictionary* maps = DownloadResourceList::shared()->getMapPending();
    EXPECT_EQ(maps->count(), 1u);
    EXPECT_NE(pending(maps, 9), nullptr);

    // Dungeon resource rows go to their list in answer order; a second answer replaces them.
    ASSERT_TRUE(parse("1IfDqR4n", R"({"1IfDqR4n":[{"6uIYE15X":"40","0G7J2vfD":"1","dX0SkK3j":"3","pJ56sAEo":"cave.cpk"},
        {"6uIYE15X":"41","pJ56sAEo":"lake.cpk"}]})"));
    DungeonResourceLoadMstList* dungeons = DungeonResourceLoadMstList::shared();
    ASSERT_EQ(dungeons->count(), 2u);
    EXPECT_EQ(dungeons->objectAtIndex(0)->getFileText(), "cave.cpk");
    EXPECT_EQ(dungeons->objectAtIndex(0)->getTargetKind(), 1);
    EXPECT_EQ(dungeons->objectAtIndex(0)->getValue(), 3);
    EXPECT_EQ(dungeons->objectAtIndex(1)->getTargetId(), 41);
    ASSERT_TRUE(parse("1IfDqR4n", R"({"1IfDqR4n":[{"6uIYE15X":"42","pJ56sAEo":"dune.cpk"}]})"));
    ASSERT_EQ(dungeons->count(), 1u);
    EXPECT_EQ(dungeons->objectAtIndex(0)->getTargetId(), 42);
}

TEST_F(ResourceTablesTest, APlaceLoadsWhatItsRecordsNameOrAnythingWithoutRecords)
{
    ASSERT_TRUE(parse("1IfDqR4n", R"({"1IfDqR4n":[
        {"6uIYE15X":"40","0G7J2vfD":"0","pJ56sAEo":"cave_a.cpk,cave_b.cpk"},
        {"6uIYE15X":"40","0G7J2vfD":"0","pJ56sAEo":"bats.png"},
        {"6uIYE15X":"40","0G7J2vfD":"1","pJ56sAEo":""},
        {"6uIYE15X":"41","0G7J2vfD":"0","pJ56sAEo":"../../etc/cave.cpk"}]})"));
    DungeonResourceLoadMstList* list = DungeonResourceLoadMstList::shared();
    EXPECT_EQ(list->getRecordsOfPlace(40, 0)->count(), 2u);
    EXPECT_EQ(list->getRecordsOfPlace(9, 0)->count(), 0u);
    struct Case {
        int id, kind;
        const char* file;
        bool allowed;
    } cases[] = {
        {40, 0, "cave_b.cpk", true},  {40, 0, "bats.png", true}, {40, 0, "lake.cpk", false},
        {40, 0, "", false},           {40, 1, "cave_a.cpk", false},  // an empty text allows none
        {40, 2, "lake.cpk", true},    {99, 0, "anything.cpk", true},  // no rows for the place
        {41, 0, "cave.cpk", false},                                   // a path-like text is refused
        {99, 0, "../cave.cpk", false}, {40, 0, "x/cave_b.cpk", false},  // and so is a path-like name
    };
    for (const Case& c : cases)
        EXPECT_EQ(list->isLoadAllowed(c.id, c.kind, c.file), c.allowed) << c.id << "/" << c.kind << " " << c.file;

    auto* request = new DungeonResourceLoadMstListRequest(40, 2);
    request->buildParams();
    engine::CCArray* groups = request->getGroups();
    ASSERT_GT(groups->count(), 1u);
    std::string text;
    static_cast<JsonGroup*>(groups->lastObject())->write(text);
    EXPECT_EQ(text, R"("1zTjkp5B":[{"6uIYE15X":"40","89EvGKHx":"2"}])") << "after the common groups";
    EXPECT_STREQ(request->getRequestId(), "jnw49dUq");
    EXPECT_STREQ(request->getUrlPath(), "/actionSymbol/Sl8UgmP4.php");
    request->release();
}

TEST_F(ResourceTablesTest, LocalizedVersionPartReplacesTheTableAndHasNoTag)
{
    addVersions(1, {{"en", {1, 1}}});
    auto* part = new ResourceVersionMstLocalizeResponse();
    part->autorelease();
    picojson::value rows;
    picojson::parse(rows, R"([{"9ZCEWn0z":"2","86SWOBTb":"3","Qs25cPB7":"4","zzzzzzzz":"9"}])");
    ASSERT_TRUE(ResponseData::parseTagValue(part, rows));
    ResourceVersionMstLocalizeList* table = ResourceVersionMstLocalizeList::shared();
    EXPECT_EQ(table->getVersionRecord(1), nullptr);
    ASSERT_NE(table->getVersionRecord(2), nullptr);
    EXPECT_EQ(table->getVersionRecord(2)->getVersion("en", "sd"), 3);
    EXPECT_EQ(table->getVersionRecord(2)->getVersion("fr", "hd"), 4);

    std::size_t count = 0;
    const ResponseTagRow* rowsOfTable = ResponseTagTable::rows(count);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_STRNE(rowsOfTable[i].className, "ResourceVersionMstLocalizeResponse");
}

TEST_F(ResourceTablesTest, NewVersionTableQueuesMissingLanguageFilesOnTheForegroundOnly)
{
    ResourceLocale::setLanguageFolderSource([] { return std::string("de"); });
    addResource(1, 10, "one.cpk", "res");
    addResource(2, 10, "two.cpk", "res");
    addResource(3, 10, "three.cpk", "res");
    addVersions(1, {{"common_lang", {2, 0}}, {"de", {3, 0}}});
    addVersions(2, {{"de", {0, 0}}});
    addVersions(3, {{"common_lang", {1, 0}}});
    engine::platform::ensureFolder(writable("common_lang/sd/res/"));
    put("common_lang/sd/res/Ver1_three.cpk", "x");

    refreshLocalizedResourceDownloads(false);  // no scene: nothing
    EXPECT_EQ(DownloadResourceList::shared()->getPending()->count(), 0u);
    setResourceRefreshGate([] { return true; });
    refreshLocalizedResourceDownloads(true);
    EXPECT_EQ(DownloadResourceList::shared()->getPending()->count(), 0u);
    refreshLocalizedResourceDownloads(false);
    engine::CCDictionary* queued = DownloadResourceList::shared()->getPending();
    EXPECT_EQ(queued->count(), 1u);
    ASSERT_NE(pending(queued, 1), nullptr);
    EXPECT_EQ(pending(queued, 1)->getVersion(), 3);  // the language file after the common one
}

TEST_F(ResourceTablesTest, OldVersionsAreDeletedTenBelowTheCurrentDownToOneInBothFolders)
{
    ResourceLocale::setLanguageFolderSource([] { return std::string("fr"); });
    ResourceLocale::setHDSource([] { return true; });
    ResourceMst* pack = addResource(1, 10, "pack.cpk", "res");
    ResourceMst* song = addResource(2, 400, "song.acb", "bgm");
    addVersions(1, {{"fr", {0, 3}}, {"common_lang", {0, 15}}});
    addVersions(2, {{"common_lang", {2, 9}}});
    for (int v = 0; v <= 3; ++v) putIn("fr/hd/res/", ResourceMstBase::getVersionedFileName(pack, v));
    for (int v = 3; v <= 15; ++v) putIn("common_lang/hd/res/", ResourceMstBase::getVersionedFileName(pack, v));
    putIn("common_lang/bgm/ios/", "Ver1_song.acb");
    putIn("common_lang/bgm/ios/", "Ver8_song.acb");

    // The deletion the download commit runs: 2 in "fr", 10 in "common_lang", 1 of the song.
    EXPECT_EQ(BackgroundDownloader::deleteOldResourceVersions(pack), 12);
    EXPECT_EQ(BackgroundDownloader::deleteOldResourceVersions(song), 1);
    EXPECT_EQ(BackgroundDownloader::deleteOldResourceVersions(nullptr), 0);
    EXPECT_TRUE(exists("fr/hd/res/Ver3_pack.cpk"));
    for (const char* gone : {"fr/hd/res/Ver2_pack.cpk", "fr/hd/res/Ver1_pack.cpk"})
        EXPECT_FALSE(exists(gone)) << gone;
    // Version 1 is the last one deleted: the plain name is the shipped copy's.
    EXPECT_TRUE(exists("fr/hd/res/pack.cpk"));
    for (int v = 3; v <= 15; ++v) {
        const bool kept = v == 15 || v <= 4;
        EXPECT_EQ(exists("common_lang/hd/res/Ver" + std::to_string(v) + "_pack.cpk"), kept) << v;
    }
    // Sound lives in "sd" whatever the display: its version there is 2.
    EXPECT_FALSE(exists("common_lang/bgm/ios/Ver1_song.acb"));
    EXPECT_TRUE(exists("common_lang/bgm/ios/Ver8_song.acb"));
}

TEST_F(ResourceTablesTest, OldVersionsOfNamesLeavingTheFolderAreNeverDeleted)
{
    ResourceLocale::setLanguageFolderSource([] { return std::string("fr"); });
    ResourceMst* escaping = addResource(1, 10, "edge.cpk", "../outside");
    ResourceMst* dotted = addResource(2, 10, "..", "res");
    addVersions(1, {{"fr", {2, 0}}});
    addVersions(2, {{"fr", {1, 0}}});
    putIn("fr/outside/", "Ver1_edge.cpk");
    putIn("fr/sd/res/", "..x");
    EXPECT_EQ(BackgroundDownloader::deleteOldResourceVersions(escaping), 0);
    EXPECT_EQ(BackgroundDownloader::deleteOldResourceVersions(dotted), 0);
    EXPECT_TRUE(exists("fr/outside/Ver1_edge.cpk"));
    EXPECT_TRUE(std::filesystem::exists(writable("fr/sd/res")));
}

TEST_F(ResourceTablesTest, CurrentVersionMissingAndOlderFilesQueuedByTheLanguageCheck)
{
    ResourceLocale::setLanguageFolderSource([] { return std::string("de"); });
    ResourceMst* pack = addResource(1, 10, "pack.cpk", "res");
    ResourceMst* none = addResource(2, 10, "none.cpk", "res");
    addVersions(1, {{"de", {2, 0}}});
    addVersions(2, {{"de", {0, 0}}});
    putIn("de/sd/res/", "Ver1_pack.cpk");  // only an older version on disk
    EXPECT_TRUE(ResourceMstBase::isCurrentVersionMissing(pack));
    EXPECT_FALSE(ResourceMstBase::isCurrentVersionMissing(none));
    EXPECT_FALSE(ResourceMstBase::isCurrentVersionMissing(nullptr));

    setResourceRefreshGate([] { return true; });
    refreshLocalizedResourceDownloads(false);
    ASSERT_NE(pending(DownloadResourceList::shared()->getPending(), 1), nullptr);
    EXPECT_EQ(pending(DownloadResourceList::shared()->getPending(), 2), nullptr);

    putIn("de/sd/res/", "Ver2_pack.cpk");
    EXPECT_FALSE(ResourceMstBase::isCurrentVersionMissing(pack));
}

TEST_F(ResourceTablesTest, SingleFilesAreQueuedOnlyWhenMissingAndNamedPlainly)
{
    ResourceLocale::setLanguageFolderSource([] { return std::string("en"); });
    GameSettingInfo::set("P_GS_NOTICE_STATIC", "https://notice.example/");
    FileDownloadManager* manager = FileDownloadManager::create();
    EXPECT_FALSE(queueFileIfMissing(nullptr, "board.png"));
    for (const char* refused : {"", "..", "../board.png", "a/board.png", "a\\b.png"})
        EXPECT_FALSE(queueFileIfMissing(manager, refused)) << refused;
    EXPECT_TRUE(queueFileIfMissing(manager, "board.png"));
    EXPECT_TRUE(manager->isQueued("https://notice.example/en/sd/static_banner/login/board.png",
                                  writable("en/sd/static_banner/login/board.png")));
    putIn("en/sd/static_banner/login/", "shown.png");
    EXPECT_FALSE(queueFileIfMissing(manager, "shown.png"));
}

}  // namespace

TEST_F(ResourceTablesTest, GroupsAndAvailabilityForTheStartUpRoad)
{
    ResourceLocale::setLanguageFolderSource([] { return std::string("fr"); });
    bool hd = true;
    ResourceLocale::setHDSource([&hd] { return hd; });
    ResourceMst* shown = addResource(31, 0, "intro.cpk", "pre", "PRE_TUTO");
    ResourceMst* common = addResource(32, 0, "intro2.cpk", "pre", "PRE_TUTO");
    ResourceMst* sound = addResource(33, ResourceMstBase::kSoundType, "voice.acb", "se", "PRE_TUTO");
    addResource(34, 0, "other.cpk", "pre", "TUTO");
    addVersions(31, {{"fr", {1, 2}}});
    addVersions(32, {{"common_lang", {3, 4}}});
    addVersions(33, {{"fr", {5, 6}}});

    ResourceMstList* table = ResourceMstList::shared();
    EXPECT_EQ(table->getGroupIds("PRE_TUTO"), (std::vector<int>{31, 32, 33}));
    EXPECT_TRUE(table->getGroupIds("NO_SUCH_GROUP").empty());
    EXPECT_EQ(table->getGroupResources("NO_SUCH_GROUP")->count(), 0u);
    EXPECT_EQ(table->getGroupResources("PRE_TUTO")->count(), 3u);

    // Nothing downloaded: all three are missing, in the group's order.
    engine::CCArray* missing = table->getGroupResources("PRE_TUTO", &isResourceMissing);
    ASSERT_EQ(missing->count(), 3u);
    EXPECT_EQ(missing->objectAtIndex(0), shown);
    EXPECT_FALSE(isResourceMissing(nullptr));

    putIn("fr/hd/pre/", "Ver2_intro.cpk");        // the display's quality
    putIn("common_lang/hd/pre/", "Ver4_intro2.cpk");  // only the common folder has a version
    putIn("fr/se/ios/", "Ver5_voice.acb");         // sound: quality "sd" and the "ios" folder
    EXPECT_TRUE(shown->isAvailable());
    EXPECT_TRUE(common->isAvailable());
    EXPECT_TRUE(sound->isAvailable());
    EXPECT_EQ(table->getGroupResources("PRE_TUTO", &isResourceMissing)->count(), 0u);
    hd = false;
    EXPECT_FALSE(shown->isAvailable());  // the "sd" file was never fetched
    EXPECT_TRUE(sound->isAvailable());

    // A map resource has no version record of the resource table: never available.
    ResourceMapVersionMstLocalizeList::shared()->readRecord(parseRow(versionRow("Xtg01gcC", 31, {{"fr", {1, 1}}})));
    MapResourceMst* map = MapResourceMst::create();
    map->setId(31);
    map->setFileName("intro.cpk");
    map->setSubFolder("pre");
    EXPECT_FALSE(map->isAvailable());

    // The version the downloader would fetch, with its folder; sound stays "sd" on HD too.
    hd = true;
    std::string folder;
    EXPECT_EQ(BackgroundDownloader::findResourceVersion(common, &folder), 4);
    EXPECT_EQ(folder, "common_lang");
    EXPECT_EQ(BackgroundDownloader::findResourceVersion(sound, &folder), 5);
    EXPECT_EQ(folder, "fr");
    EXPECT_EQ(BackgroundDownloader::findResourceVersion(map), 0);
    EXPECT_EQ(BackgroundDownloader::findResourceVersion(nullptr), 0);
}

namespace {

class MapResourceTablesTest : public ResourceTablesTest {
protected:
    void SetUp() override
    {
        ResourceTablesTest::SetUp();
        ASSERT_TRUE(writer.loadKeys(root.path(), {"F_RESOURCE_MAP_MST"}));
        DataMstManager::shared()->setLoaderVersion("F_RESOURCE_MAP_MST", 1);
        SaveData::shared()->setMapResourceRedownload(false);
    }
    void TearDown() override
    {
        MapResourceMstList::shared()->resetIndex();
        SaveData::shared()->setMapResourceRedownload(false);
        ResourceLocale::setLanguageFolderSource(nullptr);
        ResourceLocale::setHDSource(nullptr);
        ResourceTablesTest::TearDown();
    }
    static std::string mapRow(int id, int kind, const std::string& name, const std::string& sub)
    {
        return picojson::value(picojson::object{{"Xtg01gcC", picojson::value(static_cast<double>(id))},
                                                {"dX0SkK3j", picojson::value(std::to_string(kind))},
                                                {"pJ56sAEo", picojson::value(name)},
                                                {"3LHdc6Qa", picojson::value(sub)}})
            .serialize();
    }
    static void mapVersions(int id, const std::map<std::string, std::pair<int, int>>& versions)
    {
        ResourceMapVersionMstLocalizeList::shared()->readRecord(parseRow(versionRow("Xtg01gcC", id, versions)));
    }
};

TEST_F(MapResourceTablesTest, AnnouncedVersionsQueueOnlyAChangeAndOnlyOnce)
{
    registerDataResponseParts();
    saveUserDefault("map_res_ver_12", "5");
    ASSERT_TRUE(parse("XTz8dp5A", R"({"XTz8dp5A":[{"Xtg01gcC":"12","wM9AfX6I":"5"},{"Xtg01gcC":"0","wM9AfX6I":"5"},
        {"Xtg01gcC":"13","wM9AfX6I":"0"}]})"));
    EXPECT_EQ(DownloadResourceList::shared()->getMapPending()->count(), 0u);
    saveUserDefault("map_res_ver_12", "4");
    ASSERT_TRUE(parse("XTz8dp5A", R"({"XTz8dp5A":[{"Xtg01gcC":"12","wM9AfX6I":"5","D0f6Cn7Q":"null"},
        {"Xtg01gcC":"12","wM9AfX6I":"5","D0f6Cn7Q":"null"}]})"));
    engine::CCDictionary* maps = DownloadResourceList::shared()->getMapPending();
    ASSERT_EQ(maps->count(), 1u);
    EXPECT_EQ(pending(maps, 12)->getPath(), "");
}

TEST_F(MapResourceTablesTest, FilesResolveByLanguageQualityAndVersion)
{
    ResourceLocale::setLanguageFolderSource([] { return std::string("en"); });
    bool hd = true;
    ResourceLocale::setHDSource([&hd] { return hd; });
    put("Ver1_C0HjE5OB.dat", writer.file("F_RESOURCE_MAP_MST", {mapRow(1, 400, "tune.acb", "sound/bgm"),
                                                                 mapRow(2, 10, "field.cpk", "map"),
                                                                 mapRow(3, 10, "cave.cpk", "map")}));
    MapResourceMstList* table = MapResourceMstList::shared();
    ASSERT_EQ(table->load(), 0);
    EXPECT_EQ(table->getBasePath(), getWritableDirectory());
    mapVersions(1, {{"common_lang", {2, 7}}});
    mapVersions(2, {{"common_lang", {0, 0}}, {"en", {3, 3}}});
    hd = false;
    ResourceFileChoice choice;
    ASSERT_TRUE(decideResourceDownload(table->getResourceMst(2), false, choice));
    EXPECT_EQ(choice.relativeFolder + choice.fileName, "en/sd/map/Ver3_field.cpk");
    // Music has no quality variants: "sd" under "common_lang" even in high resolution.
    hd = true;
    ASSERT_TRUE(decideResourceDownload(table->getResourceMst(1), false, choice));
    EXPECT_EQ(choice.quality, "sd");
    EXPECT_EQ(choice.relativeFolder + choice.fileName, "common_lang/sound/bgm/ios/Ver2_tune.acb");
    // Without a version row nothing is fetched.
    EXPECT_FALSE(decideResourceDownload(table->getResourceMst(3), false, choice));
}

TEST_F(MapResourceTablesTest, ForcedRedownloadForgetsVersionsAndDeletesOnlyTheVersionedFiles)
{
    ResourceLocale::setLanguageFolderSource([] { return std::string("en"); });
    ResourceLocale::setHDSource([] { return false; });
    put("Ver1_C0HjE5OB.dat", writer.file("F_RESOURCE_MAP_MST", {mapRow(1, 10, "field.cpk", "map"),
                                                                 mapRow(2, 10, "../x", "map"),
                                                                 mapRow(3, 10, "/x", "map"),
                                                                 mapRow(4, 10, "cave.cpk", "map"),
                                                                 mapRow(5, 400, "tune.acb", "sound/bgm")}));
    for (int id : {1, 2, 3, 5}) SaveData::shared()->setMapResourceVersion(id, 3);
    putIn("en/sd/map/", "Ver3_field.cpk");
    putIn("common_lang/sd/map/", "Ver3_field.cpk");
    putIn("common_lang/sound/bgm/ios/", "Ver3_tune.acb");
    putIn("en/sd/map/", "Ver2_field.cpk");  // another version stays
    putIn("en/sd/map/", "Ver0_cave.cpk");   // no stored version: untouched
    put("field.cpk", "x");                  // a file of that plain name in the root stays
    put("x", "x");
    SaveData::shared()->setMapResourceRedownload(true);
    ASSERT_EQ(MapResourceMstList::shared()->load(), 0);

    for (int id : {1, 2, 3, 4, 5}) EXPECT_EQ(SaveData::shared()->getMapResourceVersion(id), 0) << id;
    EXPECT_FALSE(exists("en/sd/map/Ver3_field.cpk"));
    EXPECT_FALSE(exists("common_lang/sd/map/Ver3_field.cpk"));
    EXPECT_FALSE(exists("common_lang/sound/bgm/ios/Ver3_tune.acb"));
    EXPECT_TRUE(exists("en/sd/map/Ver2_field.cpk"));
    EXPECT_TRUE(exists("en/sd/map/Ver0_cave.cpk"));
    EXPECT_TRUE(exists("field.cpk"));
    EXPECT_TRUE(exists("x"));
    EXPECT_FALSE(SaveData::shared()->isMapResourceRedownload());
    EXPECT_EQ(loadUserDefault("map_res_redownload").value_or(""), "0");
}

TEST_F(MapResourceTablesTest, NamesWithANulNeverReachAFolder)
{
    const std::string nul("a\0b", 3);
    EXPECT_FALSE(isPlainWritableName(nul));
    EXPECT_FALSE(isSafeWritableRelativePath("map/" + nul));
    EXPECT_TRUE(isPlainWritableName("a.cpk"));
    EXPECT_TRUE(isSafeWritableRelativePath("map/a"));
}

}  // namespace
