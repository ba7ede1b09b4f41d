#include "Classes/data/files/CriFsBind.h"
#include "Classes/net/SaveData.h"
#include "Classes/util/debug/UserDebugInfo.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"
#include "engine/CCString.h"
#include "platform/crash_reporter/CrashReporter.h"
#include "tests/Classes/data/files/FileFixture.h"

namespace {

class FileManagerTest : public FileFixture {
protected:
    void SetUp() override
    {
        FileFixture::SetUp();
        ResourceLocale::setLanguageFolderSource([] { return std::string("fr"); });
    }
};

TEST_F(FileManagerTest, BaseArchivesComeFromTheDownloadThenTheLanguageFolderThenEnglish)
{
    crifs::ArchiveWriter commonPre;
    commonPre.addFile("a.txt", "common-pre");
    commonPre.addFile("same.txt", "earliest base");
    const std::string commonPrePath = inApp("cpk/common_lang/sd/resources/resources_common_pretutorial.cpk", commonPre);
    const std::string englishPath = inApp("cpk/en/sd/resources/resources_pretutorial.cpk", archiveOf("b.txt", "english"));
    crifs::ArchiveWriter resources;
    resources.addFile("c.txt", "downloaded");
    resources.addFile("same.txt", "later base");
    addResource(6, "resources.cpk", "resources", {{"fr", {3, 4}}});
    const std::string downloadPath = downloaded("fr/sd/resources/Ver3_resources.cpk", resources.bytes());
    inApp("cpk/fr/sd/resources/resources.cpk", archiveOf("c.txt", "in-app"));

    CriUtilFileLoader* loader = CriUtilFileLoader::shared();
    const auto& lasting = loader->getLastingBinds();
    ASSERT_EQ(3u, lasting.size());
    EXPECT_EQ(1u, lasting.count("cpk/common_lang/sd/resources/resources_common_pretutorial.cpk"));
    EXPECT_EQ(1u, lasting.count("cpk/en/sd/resources/resources_pretutorial.cpk"));
    EXPECT_EQ(1u, lasting.count(downloadPath));
    EXPECT_EQ("common-pre", read("a.txt"));
    EXPECT_EQ("english", read("b.txt"));
    EXPECT_EQ("downloaded", read("c.txt"));
    // An earlier base archive wins over a later one, and every base archive over ordinary binds.
    EXPECT_EQ("earliest base", read("same.txt"));
    const std::string ordinary = downloaded("extra.cpk", archiveOf("same.txt", "ordinary").bytes());
    FileManager::shared()->bindArchive(ordinary);
    EXPECT_TRUE(FileManager::shared()->checkCpkBind());
    EXPECT_EQ("earliest base", read("same.txt"));
    (void)commonPrePath;
    (void)englishPath;
}

TEST_F(FileManagerTest, DamagedDownloadIsDeletedAndTheInAppCopiesAreBoundAgain)
{
    addResource(6, "resources.cpk", "resources", {{"fr", {3, 4}}});
    const std::string damaged = downloaded("fr/sd/resources/Ver3_resources.cpk", "not an archive at all");
    inApp("cpk/fr/sd/resources/resources.cpk", archiveOf("c.txt", "in-app"));
    inApp("cpk/common_lang/sd/resources/resources_common.cpk", archiveOf("d.txt", "common"));

    CriUtilFileLoader* loader = CriUtilFileLoader::shared();
    EXPECT_FALSE(std::filesystem::exists(damaged));
    EXPECT_EQ("in-app", read("c.txt"));
    EXPECT_EQ("common", read("d.txt"));
    EXPECT_EQ(1u, loader->getLastingBinds().count("cpk/fr/sd/resources/resources.cpk"));
    EXPECT_EQ(2, bindsOf("resources_common.cpk"));  // bound in both passes
    EXPECT_TRUE(logHolds("CriUtilFileLoader unbinding cpk/common_lang/sd/resources/resources_common.cpk"));
}

TEST_F(FileManagerTest, DamagedInAppArchiveStaysUnboundWithoutASecondPass)
{
    const std::string path = inApp("cpk/fr/sd/resources/resources.cpk", std::string("garbage"));
    CriUtilFileLoader::shared();
    EXPECT_EQ(1, bindsOf("resources.cpk"));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ("<null>", read("c.txt"));
}

TEST_F(FileManagerTest, BindingAPathTwiceDoesNothing)
{
    const std::string path = downloaded("x.cpk", archiveOf("x.txt", "x").bytes());
    CriUtilFileLoader* loader = CriUtilFileLoader::shared();
    loader->bindArchive(path);
    loader->bindArchive(path);
    loader->lastingBindCpk(path);
    loader->lastingBindCpk(path);
    EXPECT_EQ(2, bindsOf("x.cpk"));
    EXPECT_TRUE(loader->isBound(path));
    loader->unbindArchive(path);
    EXPECT_FALSE(loader->isBound(path));
}

TEST_F(FileManagerTest, LaterOrdinaryBindWinsAndAFreedPriorityIsGivenAgain)
{
    const std::string a = downloaded("a.cpk", archiveOf("x.txt", "from a").bytes());
    const std::string b = downloaded("b.cpk", archiveOf("x.txt", "from b").bytes());
    const std::string c = downloaded("c.cpk", archiveOf("x.txt", "from c").bytes());
    engine::CCArray* list = engine::CCArray::create();
    list->addObject(engine::CCString::create(a));
    list->addObject(engine::CCString::create(b));
    EXPECT_TRUE(FileManager::shared()->bindCpkListAndWait(list));
    EXPECT_EQ("from b", read("x.txt"));
    FileManager::shared()->unbindCpk(b);
    EXPECT_EQ("from a", read("x.txt"));
    FileManager::shared()->bindArchive(c);
    EXPECT_TRUE(FileManager::shared()->checkCpkBind());
    EXPECT_EQ("from c", read("x.txt"));
}

TEST_F(FileManagerTest, TheMainLoopStepsBindsNobodyWaitsFor)
{
    const std::string path = downloaded("later.cpk", archiveOf("later.txt", "later").bytes());
    crifs::testControl().setBindSteps(2);
    FileManager::shared()->bindArchive(path);
    const crifs::BindId id = CriUtilFileLoader::shared()->getBinds().at(path);
    engine::CCScheduler* scheduler = engine::CCDirector::sharedDirector()->getScheduler();
    scheduler->update(1.0f / 60);
    EXPECT_EQ(crifs::BindStatus::Binding, crifs::getBindStatus(id));
    // A new timer starts counting at its first frame.
    for (int frame = 0; frame < 3; ++frame) scheduler->update(1.0f / 60);
    EXPECT_EQ(crifs::BindStatus::Complete, crifs::getBindStatus(id));
    EXPECT_TRUE(FileManager::shared()->existsInArchive("later.txt"));
}

TEST_F(FileManagerTest, CheckDeletesDamagedDownloadsAndReportsTheFailure)
{
    const std::string damaged = downloaded("fr/sd/ui/Ver2_title.cpk", "broken");
    const std::string inAppBad = inApp("cpk/fr/sd/ui/bad.cpk", std::string("broken too"));
    std::vector<std::string> shown;
    FileManager::setCpkLoadErrorHandler([&](const std::string& text) { shown.push_back(text); });
    FileManager::shared()->bindArchive(damaged);
    FileManager::shared()->bindArchive("cpk/fr/sd/ui/bad.cpk");
    EXPECT_FALSE(FileManager::shared()->checkCpkBind());
    EXPECT_FALSE(std::filesystem::exists(damaged));
    EXPECT_TRUE(std::filesystem::exists(inAppBad));
    // No scene runs in this test: nothing is shown.
    EXPECT_TRUE(shown.empty());
    // The failed binds are dropped: a new copy binds under the same path.
    downloaded("fr/sd/ui/Ver2_title.cpk", archiveOf("t.txt", "title").bytes());
    FileManager::shared()->bindArchive(damaged);
    EXPECT_TRUE(FileManager::shared()->checkCpkBind());
    EXPECT_EQ("title", read("t.txt"));
}

TEST_F(FileManagerTest, MissingFileGivesNullAndACrashReportLine)
{
    LogSink::setCrashReporting(true);
    platform::CrashReporter::shared().reset();
    std::size_t size = 77;
    EXPECT_EQ(nullptr, FileManager::shared()->loadFile("image/none.png", &size));
    EXPECT_EQ(77u, size);
    EXPECT_EQ(nullptr, FileManager::shared()->loadText("layout/none.csv"));
    const auto& lines = platform::CrashReporter::shared().lines();
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "image/none.png is not found."));
    LogSink::setCrashReporting(false);
}

#ifndef NDEBUG
TEST_F(FileManagerTest, LooseDebugCopyWinsOnlyWhileTheSwitchIsOn)
{
    FileManager::shared()->bindArchive(downloaded("l.cpk", archiveOf("layout/menu.csv", "packed\n").bytes()));
    ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    downloaded("debug/menu.csv", "loose\n");
    EXPECT_EQ("packed\n", read("layout/menu.csv"));
    UserDebugInfo::shared()->setPreferLooseFiles(true);
    EXPECT_EQ("loose\n", read("layout/menu.csv"));
    char* text = FileManager::shared()->loadText("layout/menu.csv");
    EXPECT_STREQ("loose\n", text);
    FileManager::freeFileData(text);
    UserDebugInfo::shared()->setPreferLooseFiles(false);
}
#endif

TEST_F(FileManagerTest, ScrambledEntriesAreUnscrambledUnderTheirBaseName)
{
    std::string plain = "row one,1\nrow two,2\n";
    std::string stored = plain;
    SaveData::scrambleAccountBackup(reinterpret_cast<unsigned char*>(stored.data()), stored.size(), "table.csv");
    crifs::ArchiveWriter w;
    w.addFile("layout/table.csv", stored, "scrambled");
    w.addFile("layout/empty.csv", "", "scrambled");
    FileManager::shared()->bindArchive(downloaded("s.cpk", w.bytes()));
    ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    EXPECT_NE(plain, stored);
    EXPECT_EQ(plain, read("layout/table.csv"));
    char* text = FileManager::shared()->loadText("layout/table.csv");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(plain, std::string(text));
    FileManager::freeFileData(text);
    // Nothing to unscramble: the kit reports a failed load and no bytes are handed out.
    EXPECT_EQ("<null>", read("layout/empty.csv"));
}

TEST_F(FileManagerTest, TextOfAnHdPathNamesHdImages)
{
    crifs::ArchiveWriter w;
    const std::string sheet = "<key>textureFileName</key><string>a.png</string><string>b.png</string>";
    w.addFile("sheet_HD.plist", sheet);
    w.addFile("sheet.plist", sheet);
    FileManager::shared()->bindArchive(downloaded("t.cpk", w.bytes()));
    ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"sheet_HD.plist", "<key>textureFileName</key><string>a_HD.png</string><string>b_HD.png</string>"},
        {"sheet.plist", "<key>textureFileName</key><string>a.png</string><string>b.png</string>"},
    };
    for (const auto& c : cases) {
        char* text = FileManager::shared()->loadText(c.path);
        ASSERT_NE(nullptr, text) << c.path;
        EXPECT_EQ(c.expected, std::string(text)) << c.path;
        FileManager::freeFileData(text);
    }
    // The rule is for texts: loadFile hands the bytes over as stored.
    EXPECT_EQ(sheet, read("sheet_HD.plist"));
}

TEST_F(FileManagerTest, SplitLines)
{
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"first\r\nsecond\nthird", {"first", "second"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"cut\rhere\n", {"cut"}},
        {"no line end", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        auto* buffer = new unsigned char[c.text.size() + 1]();
        std::copy(c.text.begin(), c.text.end(), buffer);
        engine::CCArray* lines = splitLines(buffer, c.text.size());
        ASSERT_EQ(c.lines.size(), lines->count()) << c.text;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(c.lines[i], static_cast<engine::CCString*>(lines->objectAtIndex(i))->m_sString) << c.text;
    }
    EXPECT_EQ(0u, splitLines(nullptr, 4)->count());
}

TEST_F(FileManagerTest, CsvTableIsReadOncePerPath)
{
    FileManager::shared()->bindArchive(downloaded("csv.cpk", archiveOf("layout/list.csv", "1,2\n3,4\n").bytes()));
    ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    engine::CCArray* first = FileManager::shared()->loadCsvTable("layout/list.csv");
    engine::CCArray* second = FileManager::shared()->loadCsvTable("layout/list.csv");
    EXPECT_EQ(first, second);
    ASSERT_EQ(2u, first->count());
    EXPECT_EQ("3,4", static_cast<engine::CCString*>(first->objectAtIndex(1))->m_sString);
    EXPECT_EQ(1, loadsOf("layout/list.csv"));
    // A missing table is not remembered.
    EXPECT_EQ(0u, FileManager::shared()->loadCsvTable("layout/later.csv")->count());
    FileManager::shared()->bindArchive(downloaded("later.cpk", archiveOf("layout/later.csv", "x\n").bytes()));
    ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    EXPECT_EQ(1u, FileManager::shared()->loadCsvTable("layout/later.csv")->count());
}

TEST_F(FileManagerTest, WritableCsvTableIsReadFromDisk)
{
    downloaded("tables/list.csv", "a\nb\n");
    engine::CCArray* lines = FileManager::shared()->loadCsvTableFromWritable("tables/list.csv");
    ASSERT_EQ(2u, lines->count());
    EXPECT_EQ(lines, FileManager::shared()->loadCsvTableFromWritable("tables/list.csv"));
    EXPECT_EQ(0u, FileManager::shared()->loadCsvTableFromWritable("../outside.csv")->count());
    EXPECT_EQ(0u, FileManager::shared()->loadCsvTableFromWritable("tables/none.csv")->count());
}

TEST_F(FileManagerTest, RemoveFileTouchesNothingOutsideTheWritableDirectory)
{
    testsupport::TempDir elsewhere;
    const std::string outside = elsewhere.write("keep.txt", "kept");
    const std::string byFullPath = downloaded("tables/a.csv", "a");
    downloaded("b.csv", "b");
    EXPECT_TRUE(FileManager::shared()->removeFile(byFullPath));
    EXPECT_TRUE(FileManager::shared()->removeFile("b.csv"));
    EXPECT_FALSE(std::filesystem::exists(byFullPath));
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("b.csv")));

    const std::string climbing = getWritableDirectory() + "../" + std::filesystem::path(outside).filename().string();
    for (const std::string& path : {outside, climbing, std::string("tables/../../keep.txt"), std::string()})
        EXPECT_FALSE(FileManager::shared()->removeFile(path)) << path;
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_TRUE(std::filesystem::exists(getWritableDirectory()));
}

TEST_F(FileManagerTest, GroupBindingTakesBothFolders)
{
    ResourceLocale::setHDSource([] { return true; });
    addResource(11, "title.cpk", "title", {{"fr", {1, 2}}, {"common_lang", {5, 6}}}, "ui");
    addResource(12, "menu.cpk", "title", {{"fr", {1, 0}}}, "ui");
    const std::string frDownload = downloaded("fr/hd/ui/Ver2_title.cpk", archiveOf("fr.txt", "fr").bytes());
    inApp("cpk/common_lang/sd/ui/title.cpk", archiveOf("common.txt", "common"));
    FileManager::shared()->bindCpkGroup("title");
    ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    CriUtilFileLoader* loader = CriUtilFileLoader::shared();
    EXPECT_TRUE(loader->isBound(frDownload));
    EXPECT_TRUE(loader->isBound("cpk/common_lang/sd/ui/title.cpk"));
    EXPECT_EQ(2u, loader->getBinds().size());  // menu.cpk has no HD version
    EXPECT_EQ("fr", read("fr.txt"));
    EXPECT_EQ("common", read("common.txt"));
}

TEST_F(FileManagerTest, UnsafeResourceNamesAreNotBound)
{
    addResource(13, "../../escape.cpk", "title", {{"fr", {1, 1}}}, "ui");
    addResource(14, "inside.cpk", "title", {{"fr", {1, 1}}}, "../..");
    FileManager::shared()->bindCpkGroup("title");
    EXPECT_TRUE(CriUtilFileLoader::shared()->getBinds().empty());
}

TEST_F(FileManagerTest, GroupLoaderAnswersFromMemory)
{
    crifs::ArchiveWriter w;
    w.addFile("battle/a.csv", "a\n", "", "battle");
    w.addFile("battle/b.csv", "bb\n", "", "battle");
    w.addFile("title/c.csv", "c\n", "", "title");
    const std::string path = downloaded("g.cpk", w.bytes());
    CriGroupLoader loader;
    loader.bindArchive(path);
    ASSERT_TRUE(loader.checkBinds());
    ASSERT_TRUE(loader.loadGroup(path, "battle", ""));
    const long before = crifs::testControl().loadRequests().size();
    std::size_t size = 0;
    unsigned char* bytes = loader.loadFile("battle/b.csv", &size);
    ASSERT_NE(nullptr, bytes);
    EXPECT_EQ("bb\n", std::string(reinterpret_cast<char*>(bytes), size));
    CriFileLoader::freeBuffer(bytes);
    EXPECT_EQ(3, loader.getFileSize("battle/b.csv"));
    EXPECT_EQ(before, static_cast<long>(crifs::testControl().loadRequests().size()));
    char* text = loader.loadText("title/c.csv", &size);  // not in the group: from the archive
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("c\n", text);
    CriFileLoader::freeBuffer(text);
    EXPECT_FALSE(loader.loadGroup("not-bound.cpk", "battle", ""));
}

TEST_F(FileManagerTest, GroupFilesAreUnscrambledAndRewrittenAsArchiveFilesAre)
{
    const std::string plain = "name,1\n";
    std::string stored = plain;
    SaveData::scrambleAccountBackup(reinterpret_cast<unsigned char*>(stored.data()), stored.size(), "s.csv");
    crifs::ArchiveWriter w;
    w.addFile("battle/s.csv", stored, "scrambled", "battle");
    w.addFile("battle/sheet_HD.plist", "<string>a.png</string>", "", "battle");
    w.addFile("battle/empty.csv", "", "scrambled", "battle");
    const std::string path = downloaded("g.cpk", w.bytes());
    CriGroupLoader loader;
    loader.bindArchive(path);
    ASSERT_TRUE(loader.checkBinds());
    // The same answers before the group is loaded (from the kit) and after (from memory).
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            ASSERT_TRUE(loader.loadGroup(path, "battle", ""));
        }
        std::size_t size = 0;
        unsigned char* bytes = loader.loadFile("battle/s.csv", &size);
        ASSERT_NE(nullptr, bytes) << pass;
        EXPECT_EQ(plain, std::string(reinterpret_cast<char*>(bytes), size)) << pass;
        CriFileLoader::freeBuffer(bytes);
        char* text = loader.loadText("battle/sheet_HD.plist", &size);
        ASSERT_NE(nullptr, text) << pass;
        EXPECT_STREQ("<string>a_HD.png</string>", text) << pass;
        CriFileLoader::freeBuffer(text);
        EXPECT_EQ(nullptr, loader.loadFile("battle/empty.csv", &size)) << pass;
    }
}

TEST_F(FileManagerTest, GroupOfRepeatedOrOverlappingEntriesIsRefusedBeforeAnyAllocation)
{
    // Every copy of a repeated entry adds its size to the group: a table of a few thousand
    // copies of one megabyte would announce gigabytes. A few copies show the refusal.
    const std::string big(1u << 20, 'x');
    crifs::ArchiveWriter repeated, overlapping;
    repeated.addFile("battle/big.bin", big, "", "battle");
    repeated.repeatEntry(0, 64);
    overlapping.addFile("battle/a.bin", big, "", "battle");
    overlapping.addFile("battle/b.bin", big, "", "battle");
    overlapping.overlapEntry(1, 0);
    for (const crifs::ArchiveWriter* w : {&repeated, &overlapping}) {
        const std::string path = downloaded("big.cpk", w->bytes());
        CriGroupLoader loader;
        loader.bindArchive(path);
        EXPECT_FALSE(loader.checkBinds());
        EXPECT_FALSE(loader.loadGroup(path, "battle", ""));
        EXPECT_FALSE(loader.hasGroup());
    }
}

}  // namespace
