// The download overlays over the loopback content server, stepped on the frame clock: the entry
// pipeline's overlay, an owner's hook and release, and the notices of failed installs and what
// closing them does.

#include "tests/Classes/app/SceneStepFixture.h"

#include "Classes/app/EdgeAnimeList.h"
#include "Classes/app/download/BkgdDownloadNoticeScene.h"
#include "Classes/app/download/DownloadScene.h"
#include "Classes/app/download/TitleDownloadScene.h"
#include "Classes/data/BackgroundDownloader.h"
#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/CriFsHelper.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/ui/NoticeScene.h"
#include "Classes/ui/ScrlLayer.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/fs_installer/FsInstaller.h"
#include "platform/idle_timer/IdleTimer.h"
#include "platform/reachability/Reachability.h"
#include "tests/Classes/net/AnalyticsRecorder.h"

#include "tests/support/ContentServerFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <thread>

namespace {

CriFileInstaller* queue() { return CriFileInstaller::shared(); }
CriFsInstallerPool* pool() { return CriFsInstallerPool::shared(); }

// A screen that counts its frames and releases, optionally fetching files at its resource stage.
class FetchingScene : public GameScene {
public:
    void startResourceDownload() override
    {
        if (files.empty())
            return;
        for (const std::string& name : files)
            m_installer->addRequest(getWritableFilePath(name), baseUrl + name, "", 0, 0, 0);
        m_installer->startInstall();
        m_resDownloadWanted = true;
    }
    void initialize() override { ++initializeCount; }
    void updateEvent() override { ++updateCount; }
    void releaseSceneResources() override { ++releaseCount; }
    void onConfirmYes(int popupId) override { answers.push_back(popupId); }
    void onConfirmNo(int popupId) override { answers.push_back(-popupId); }

    std::vector<std::string> files;
    std::string baseUrl;
    int initializeCount = 0;
    int updateCount = 0;
    int releaseCount = 0;
    std::vector<int> answers;
};

class DownloadScreensTest : public scenestep::SceneStepFixture<layertest::LayerScreenTest> {
protected:
    void SetUp() override
    {
        SceneStepFixture<layertest::LayerScreenTest>::SetUp();
        engine::platform::setWritableDataRoot(root.path());
        engine::platform::PlatformUserDefaults::resetStandard();
        engine::platform::ensureFolder(getWritableDirectory());
        ASSERT_TRUE(content.start());
        resetInstalls();
    }
    void TearDown() override
    {
        resetInstalls();
        SceneStepFixture<layertest::LayerScreenTest>::TearDown();
        engine::platform::PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
        platform::IdleTimer::shared().reset();
    }
    static void resetInstalls()
    {
        pool()->reset();
        queue()->reset();
        pool()->releaseInstallers();
        platform::FsInstallerControl::shared().reset();
        platform::Reachability::shared().reset();
        getCriFsHelper()->setRetryCount(0);
    }
    // Frames until `done` holds, giving the transfers real time between frames.
    bool framesWithTransfersUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 3000; ++i) {
            frame();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    FetchingScene* start(FetchingScene* scene)
    {
        engine::CCDirector::sharedDirector()->runWithScene(scene);
        frame();
        return scene;
    }
    // Runs the overlay over a running owner-less screen and lets it initialise.
    DownloadScene* pushOverlay(DownloadScene* overlay)
    {
        FetchingScene* below = start(new FetchingScene());
        below->pushScene(overlay, false);
        EXPECT_GT(framesUntil([overlay] { return running() == overlay && overlay->isInitialized(); }), 0);
        return overlay;
    }
    // A master file that fails to copy three times while the network is reachable: the pool's
    // install-error mark is set.
    void failThreeTimes()
    {
        content.put("res/rows.bin", "rows");
        queue()->addRequest(getWritableFilePath("Ver12_Ab3dEf7h.dat"), content.url("res/rows.bin"), "", 0, 0, 0);
        queue()->startInstall();
        platform::FsInstallerControl::shared().failNextCopies(3);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            ASSERT_TRUE(testsupport::waitUntil([] {
                queue()->update(0);
                return pool()->isFailed();
            }));
            if (attempt < 3)
                queue()->retry();
        }
        ASSERT_NE(pool()->getInstallErrorMark(), 0);
    }

    // Frames until a notice runs; null when none opens.
    NoticeScene* noticeShown()
    {
        NoticeScene* notice = nullptr;
        framesUntil([&notice] { return (notice = dynamic_cast<NoticeScene*>(running())) != nullptr; });
        return notice;
    }

    testsupport::TempDir root;
    testsupport::ContentServerFixture content;
};

}  // namespace

TEST_F(DownloadScreensTest, EntryPipelineCoversTheResourceStageUntilTheFilesArrive)
{
    content.put("res/Ver1_pebble.cpk", "pebble");
    content.put("res/Ver1_stone.cpk", std::string(50000, 's'));
    FetchingScene* scene = new FetchingScene();
    scene->files = {"Ver1_pebble.cpk", "Ver1_stone.cpk"};
    scene->baseUrl = content.url("res/");
    start(scene);
    ASSERT_GT(framesUntil([] { return dynamic_cast<DownloadScene*>(running()) != nullptr; }), 0);
    auto* overlay = static_cast<DownloadScene*>(running());
    EXPECT_EQ(overlay->getOwnerScene(), nullptr);
    EXPECT_EQ(scene->initializeCount, 0);
    ASSERT_TRUE(framesWithTransfersUntil([overlay] { return overlay->isFinished(); }));
    // While it waits: the runner on layer 82 and the screen kept awake.
    EXPECT_EQ(overlay->getLoadingRunner()->getLayerIndex(), 82);
    EXPECT_TRUE(platform::IdleTimer::shared().isDisabled());
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("Ver1_pebble.cpk")), "pebble");

    // 20 frames of countdown, then it pops at once; the scene below completes its entry.
    const int closing = framesUntil([scene] { return running() == scene; });
    EXPECT_GE(closing, 21);
    EXPECT_LE(closing, 23);
    EXPECT_EQ(scene->initializeCount, 1);
    EXPECT_FALSE(platform::IdleTimer::shared().isDisabled());
    EXPECT_EQ(EdgeAnimeList::shared()->count(), 0u);
}

TEST_F(DownloadScreensTest, OwnerHookRunsUnderneathAndItsResourcesAreReleasedOnClose)
{
    FetchingScene* owner = start(new FetchingScene());
    // The queue is done already: the overlay closes 20 frames after its first update.
    auto* overlay = new DownloadScene(owner);
    owner->pushScene(overlay, false);
    ASSERT_GT(framesUntil([overlay] { return overlay->isFinished(); }), 0);
    const int before = owner->updateCount;
    EXPECT_EQ(owner->releaseCount, 0);
    const int closing = framesUntil([owner] { return running() == owner; });
    EXPECT_GE(closing, 21);
    EXPECT_LE(closing, 23);
    EXPECT_GE(owner->updateCount - before, 20) << "the owner's hook runs every overlay frame";
    EXPECT_EQ(owner->releaseCount, 1);
}

TEST_F(DownloadScreensTest, ConnectionFailureOffersARetryAndKeepsTheQueue)
{
    content.put("res/Ver1_pebble.cpk", "pebble");
    queue()->addRequest(getWritableFilePath("Ver1_pebble.cpk"), content.url("res/Ver1_pebble.cpk"), "", 0, 0, 0);
    DownloadScene* overlay = pushOverlay(new DownloadScene(nullptr));
    logLines.clear();
    pool()->setFailed(true);
    frame();
    EXPECT_EQ(notices(-3997, "CONNECT_ERROR"), 1);
    EXPECT_FALSE(GameLayer::shared()->getLayer(82)->isVisible());
    EXPECT_EQ(queue()->getPrimaryList().size(), 1u);
    EXPECT_FALSE(overlay->isFinished());
}

TEST_F(DownloadScreensTest, InstallErrorSendsToTheTitleAndResetsPoolAndQueue)
{
    failThreeTimes();
    DownloadScene* overlay = pushOverlay(new DownloadScene(nullptr));
    frame();
    EXPECT_EQ(notices(-3993, "INSTALL_ERROR_TITLE_BACK"), 1);
    EXPECT_EQ(pool()->getInstallErrorMark(), 0);
    EXPECT_FALSE(pool()->isFailed());
    EXPECT_TRUE(queue()->getPrimaryList().empty());
    EXPECT_EQ(queue()->getState(), CriFileInstaller::kDone);
    EXPECT_FALSE(GameLayer::shared()->getLayer(82)->isVisible());
    EXPECT_FALSE(overlay->isFinished());

    // Closing the notice changes to the title scene, which replaces every scene.
    NoticeScene* notice = noticeShown();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getOpener(), overlay);
    notice->onBack();
    ASSERT_GT(framesUntil([] {
                  auto* scene = dynamic_cast<BaseScene*>(running());
                  return scene && scene->getSceneName() == "TitleScene";
              }),
              0);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getSceneCount(), 1u);
    EXPECT_EQ(noticesLogged(-3993), 1) << "no second notice";
}

TEST_F(DownloadScreensTest, ClosingTheConnectionNoticeRetriesTheFailedInstallUntilTheFileArrives)
{
    content.put("res/Ver1_pebble.cpk", "pebble");
    content.server().queueFault(server::ContentFault{server::ContentFault::Kind::NotFound, 1});
    FetchingScene* scene = new FetchingScene();
    scene->files = {"Ver1_pebble.cpk"};
    scene->baseUrl = content.url("res/");
    start(scene);
    ASSERT_TRUE(framesWithTransfersUntil([] { return dynamic_cast<NoticeScene*>(running()) != nullptr; }));
    auto* notice = static_cast<NoticeScene*>(running());
    EXPECT_EQ(notices(-3997, "CONNECT_ERROR"), 1);
    EXPECT_NE(dynamic_cast<DownloadScene*>(notice->getOpener()), nullptr);
    EXPECT_TRUE(pool()->isFailed());

    // Closing it retries the failed install: the file arrives, the overlay closes and the scene
    // completes its entry, without a second notice.
    notice->onBack();
    ASSERT_TRUE(framesWithTransfersUntil([scene] { return running() == scene && scene->initializeCount == 1; }));
    EXPECT_EQ(noticesLogged(-3997), 1);
    EXPECT_EQ(content.requestsFor("res/Ver1_pebble.cpk"), 2);
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("Ver1_pebble.cpk")), "pebble");
}

TEST_F(DownloadScreensTest, TitleVariantResetsAndClosesWithoutANotice)
{
    failThreeTimes();
    FetchingScene* below = start(new FetchingScene());
    auto* overlay = new TitleDownloadScene();
    below->pushScene(overlay, false);
    ASSERT_GT(framesUntil([overlay] { return overlay->isFinished(); }), 0);
    EXPECT_EQ(pool()->getInstallErrorMark(), 0);
    EXPECT_TRUE(queue()->getPrimaryList().empty());
    EXPECT_GT(framesUntil([below] { return running() == below; }), 20);
    EXPECT_EQ(noticesLogged(-3993) + noticesLogged(-3997), 0);
}

TEST_F(DownloadScreensTest, BackgroundPopupAnswersItsParentAndItsBackGoesToTheTitle)
{
    installRecordingTrackers();
    SaveData::shared()->setTutorialStep(0);
    FetchingScene* parent = start(new FetchingScene());
    const std::pair<int, int> answers[] = {{1, 7}, {2, -7}};
    for (const auto& answer : answers) {
        auto* popup = new BkgdDownloadNoticeScene(parent, 7);
        parent->pushScene(popup, false);
        ASSERT_GT(framesUntil([popup] { return running() == popup && popup->isInitialized(); }), 0);
        popup->onButton(answer.first);
        ASSERT_FALSE(parent->answers.empty());
        EXPECT_EQ(parent->answers.back(), answer.second);
        EXPECT_EQ(BackgroundDownloader::shared()->isBackground(), answer.first == 1);
        EXPECT_GT(framesUntil([parent] { return running() == parent; }), 0);
    }
    EXPECT_TRUE(BackgroundDownloader::shared()->isAsked());
    // The first showing reported the popup and raised the tutorial step; the second did not.
    const std::vector<RecordedEvent> events = recordedEventsOf(0);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "Background Download Popup");
    EXPECT_EQ(SaveData::shared()->getTutorialStep(), 1);

    auto* popup = new BkgdDownloadNoticeScene(parent, 7);
    parent->pushScene(popup, false);
    ASSERT_GT(framesUntil([popup] { return running() == popup && popup->isInitialized(); }), 0);
    popup->onBack();
    ASSERT_NE(popup->getNextScene(), nullptr);
    EXPECT_EQ(popup->getNextScene()->getSceneName(), "TitleScene");
    BackgroundDownloader::purgeShared();
    VemraAnalytics::shared()->removeAllTrackers();
    clearRecordedEvents();
}
