// The background downloader over the loopback content server: what it queues, when it starts,
// what its commit stores, deletes and refreshes, and the popup's answers.

#include "tests/Classes/net/AnalyticsRecorder.h"
#include "Classes/data/BackgroundDownloader.h"
#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/util/platform/PlatformHelpers.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"

#include "tests/Classes/data/DownloadFixture.h"
#include "tests/support/ContentServerFixture.h"
#include "tests/support/LoopbackServer.h"

#include <filesystem>
#include <fstream>

namespace {

class BackgroundDownloaderTest : public DownloadFixture {
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        engine::CCPoolManager::sharedPoolManager()->push();
        ASSERT_TRUE(content.start());
        engine::platform::ensureFolder(getWritableDirectory());
        GameSettingInfo::set("P_GS_CDN_PATH", "127.0.0.1:" + std::to_string(content.server().port()) + "/cdn");
        resetInstalls();
        installRecordingTrackers();
    }
    void TearDown() override
    {
        BackgroundDownloader::purgeShared();
        // The commit's refreshes made the archive loader and the sound player.
        CriUtilFileLoader::destroyShared();
        VemraSoundPlayer::purgeShared();
        resetInstalls();
        VemraAnalytics::shared()->removeAllTrackers();
        clearRecordedEvents();
        engine::CCPoolManager::sharedPoolManager()->pop();
        DownloadFixture::TearDown();
    }
    static void resetInstalls()
    {
        CriFsInstallerPool::shared()->reset();
        CriFileInstaller::shared()->reset();
        CriFsInstallerPool::shared()->releaseInstallers();
    }
    static void frame() { engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60.0f); }
    // Steps frames (the scenes' install poll, then the scheduler) until the downloader is idle.
    static bool runUntilCommitted(BackgroundDownloader* downloader)
    {
        return testsupport::waitUntil([downloader] {
            CriFileInstaller::shared()->update(1.0f / 60.0f);
            frame();
            return !downloader->isScheduled();
        });
    }
    static ResourceMst* resource(int id, int type, const char* name, const char* sub)
    {
        ResourceMst* r = ResourceMst::create();
        r->setId(id);
        r->setType(type);
        r->setFileName(name);
        r->setSubFolder(sub);
        return r;
    }
    // A file below the writable directory, its folders made.
    static void putNested(const std::string& relative, const std::string& bytes)
    {
        const std::filesystem::path path = getWritableDirectory() + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static void addVersions(int id, const std::map<std::string, std::pair<int, int>>& versions)
    {
        ResourceVersionMstLocalizeList::shared()->readRecord(parseRow(versionRow("9ZCEWn0z", id, versions)));
    }

    testsupport::ContentServerFixture content;
};

}  // namespace

TEST_F(BackgroundDownloaderTest, MasterFilesOnDiskAreSkippedAndTheCommitStoresTheOthers)
{
    BackgroundDownloader* downloader = BackgroundDownloader::shared();
    EXPECT_TRUE(downloader->isScheduled()) << "the set-up schedules the update";
    runUntilCommitted(downloader);

    DownloadMstFile* present = DownloadMstFile::create("F_UNIT_MST", 3, 2, true);
    DownloadMstFile* missing = DownloadMstFile::create("F_AREA_MST", 4, 1, true);
    DownloadMstFile* unknown = DownloadMstFile::create("F_NOT_A_TABLE", 4, 1, true);
    put(present->getLocalFileName(), "unit rows");
    put(DownloadMstFile::create("F_AREA_MST", 1, 0, false)->getLocalFileName(), "old area rows");
    content.put("mst/" + missing->getLocalFileName(), "area rows");
    engine::CCArray* files = engine::CCArray::create();
    for (DownloadMstFile* file : {present, missing, unknown})
        files->addObject(file);

    downloader->queueMstFiles(files, true, false);
    ASSERT_EQ(downloader->getMstFiles()->count(), 1u);
    EXPECT_EQ(downloader->getMstFiles()->objectAtIndex(0), missing);
    const auto& secondary = CriFileInstaller::shared()->getSecondaryList();
    ASSERT_EQ(secondary.size(), 1u);
    EXPECT_TRUE(CriFileInstaller::shared()->getPrimaryList().empty());
    EXPECT_EQ(secondary[0].sourceUrl, content.url("mst/" + missing->getLocalFileName()));
    EXPECT_TRUE(logHolds("Download Mst: " + missing->getLocalFileName()));

    downloader->kick();
    EXPECT_TRUE(downloader->isScheduled());
    ASSERT_TRUE(runUntilCommitted(downloader));
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath(missing->getLocalFileName())), "area rows");
    EXPECT_EQ(loadUserDefault("F_AREA_MST"), std::optional<std::string>("4"));
    EXPECT_FALSE(exists(DownloadMstFile::create("F_AREA_MST", 1, 0, false)->getLocalFileName()));
    EXPECT_EQ(downloader->getLastCommit().mstFiles, 1);
    EXPECT_EQ(downloader->getMstFiles()->count(), 0u);
}

TEST_F(BackgroundDownloaderTest, AFailedInstallCommitsNothingUntilItsRetryBringsTheFile)
{
    BackgroundDownloader* downloader = BackgroundDownloader::shared();
    runUntilCommitted(downloader);
    DownloadMstFile* file = DownloadMstFile::create("F_AREA_MST", 4, 1, true);
    content.put("mst/" + file->getLocalFileName(), "area rows");
    content.server().queueFault(server::ContentFault{server::ContentFault::Kind::NotFound});
    engine::CCArray* files = engine::CCArray::create();
    files->addObject(file);
    downloader->queueMstFiles(files, false, false);
    downloader->kick();
    ASSERT_TRUE(testsupport::waitUntil([] {
        CriFileInstaller::shared()->update(1.0f / 60.0f);
        frame();
        return CriFsInstallerPool::shared()->isFailed();
    }));

    // The queue is idle while the failure waits for its notice's answer; nothing is stored.
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_TRUE(downloader->isScheduled());
    EXPECT_EQ(loadUserDefault("F_AREA_MST"), std::nullopt);
    EXPECT_EQ(downloader->getMstFiles()->count(), 1u);

    CriFileInstaller::shared()->retry();
    ASSERT_TRUE(runUntilCommitted(downloader));
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath(file->getLocalFileName())), "area rows");
    EXPECT_EQ(loadUserDefault("F_AREA_MST"), std::optional<std::string>("4"));
    EXPECT_EQ(downloader->getLastCommit().mstFiles, 1);
}

TEST_F(BackgroundDownloaderTest, ResourcesOfBothFoldersAreFetchedAndTheCommitRefreshesOnce)
{
    BackgroundDownloader* downloader = BackgroundDownloader::shared();
    runUntilCommitted(downloader);
    // Two archives under "resources" (one in both folders) and two sound banks.
    addVersions(1, {{"en", {3, 3}}, {"common_lang", {2, 2}}});
    addVersions(2, {{"en", {1, 1}}});
    addVersions(3, {{"common_lang", {5, 5}}});
    addVersions(4, {{"common_lang", {1, 1}}});
    engine::CCArray* resources = engine::CCArray::create();
    resources->addObject(resource(1, 10, "town.cpk", "resources"));
    resources->addObject(resource(2, 10, "field.cpk", "resources/map"));
    resources->addObject(resource(3, 400, "voice.acb", "sound/se"));
    resources->addObject(resource(4, 400, "steps.acb", "sound/se"));
    resources->addObject(resource(5, 10, "unlisted.cpk", "resources"));
    const char* remote[] = {"en/sd/resources/Ver3_town.cpk", "common_lang/sd/resources/Ver2_town.cpk",
                            "en/sd/resources/map/Ver1_field.cpk", "common_lang/sound/se/ios/Ver5_voice.acb",
                            "common_lang/sound/se/ios/Ver1_steps.acb"};
    for (const char* path : remote)
        content.put(path, path);
    // Older versions of the town archive lie around: those within ten versions go.
    putNested("en/sd/resources/Ver2_town.cpk", "old");
    putNested("en/sd/resources/Ver1_town.cpk", "older");
    putNested("common_lang/sound/se/ios/Ver4_voice.acb", "old");

    downloader->queueResources(resources, true);
    const auto& secondary = CriFileInstaller::shared()->getSecondaryList();
    ASSERT_EQ(secondary.size(), 5u);
    for (std::size_t i = 0; i < secondary.size(); ++i) {
        EXPECT_EQ(secondary[i].sourceUrl, content.url(remote[i]));
        EXPECT_EQ(secondary[i].destinationPath, getWritableDirectory() + remote[i]);
    }
    EXPECT_EQ(downloader->getResources()->count(), 5u);

    downloader->kick();
    ASSERT_TRUE(runUntilCommitted(downloader));
    for (const char* path : remote)
        EXPECT_EQ(testsupport::readWholeFile(getWritableDirectory() + path), path);
    const BackgroundDownloader::CommitSummary& commit = downloader->getLastCommit();
    EXPECT_EQ(commit.resources, 5);
    EXPECT_EQ(commit.archiveRebinds, 1);
    EXPECT_EQ(commit.soundReleases, 1);
    EXPECT_EQ(commit.deletedFiles, 3);
    EXPECT_FALSE(exists("en/sd/resources/Ver2_town.cpk"));
    EXPECT_FALSE(exists("en/sd/resources/Ver1_town.cpk"));
    EXPECT_TRUE(exists("en/sd/resources/Ver3_town.cpk"));
    EXPECT_EQ(downloader->getResources()->count(), 0u);
}

TEST_F(BackgroundDownloaderTest, KickWithNothingQueuedNeitherStartsNorSchedules)
{
    BackgroundDownloader* downloader = BackgroundDownloader::shared();
    runUntilCommitted(downloader);
    downloader->kick();
    EXPECT_FALSE(downloader->isScheduled());
    EXPECT_FALSE(CriFileInstaller::shared()->isBusy());
    EXPECT_EQ(downloader->getLastCommit().mstFiles + downloader->getLastCommit().resources, 0);
}

TEST_F(BackgroundDownloaderTest, AnswersSetTheFlagsSendTheirEventsAndNoCancels)
{
    BackgroundDownloader* downloader = BackgroundDownloader::shared();
    EXPECT_FALSE(downloader->isAsked());
    downloader->answerPopup(true);
    EXPECT_TRUE(downloader->isAsked());
    EXPECT_TRUE(downloader->isBackground());

    addVersions(1, {{"en", {2, 2}}});
    content.put("en/sd/resources/Ver2_town.cpk", "town");
    engine::CCArray* resources = engine::CCArray::create();
    resources->addObject(resource(1, 10, "town.cpk", "resources"));
    downloader->queueResources(resources, true);
    downloader->kick();
    ASSERT_TRUE(downloader->isBusy());
    downloader->answerPopup(false);
    EXPECT_TRUE(downloader->isAsked()) << "a refusal is remembered until the next set-up";
    EXPECT_FALSE(downloader->isBackground());
    EXPECT_FALSE(downloader->isBusy());
    EXPECT_FALSE(downloader->isScheduled());
    EXPECT_TRUE(CriFileInstaller::shared()->getSecondaryList().empty());

    const std::vector<RecordedEvent> events = recordedEventsOf(0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Background Download Started");
    EXPECT_EQ(events[0].params.at("Start"), "true");
    EXPECT_EQ(events[1].params.at("Start"), "false");

    downloader->setUp();
    EXPECT_FALSE(downloader->isAsked());
}
