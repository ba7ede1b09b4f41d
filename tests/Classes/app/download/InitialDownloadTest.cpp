// The first-download screen over the loopback content server on the frame clock: the gauge and
// the percentage read back from pixels, the close after completion (and after the characters'
// exit run in mode 1), the screen without progress display, and the 180 s stall notice.

#include "tests/Classes/app/SceneStepFixture.h"
#include "tests/Classes/ui/SpriteScreenTest.h"
#include "tests/Classes/ui/labels/LabelTestSupport.h"

#include "Classes/app/download/DownloadScene.h"
#include "Classes/app/download/InitialDownloadScene.h"
#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/CriFsInstallerPool.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/ScrlLayer.h"
#include "platform/fs_installer/FsInstaller.h"

#include "tests/support/ContentServerFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

using spritescreen::kGreen;
using spritescreen::kWhite;

namespace {

CriFileInstaller* installQueue() { return CriFileInstaller::shared(); }

// A screen that counts its frames and releases.
class DownloadOwner : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override { ++updates; }
    void releaseSceneResources() override { ++releases; }
    int updates = 0;
    int releases = 0;
};

// A loopback port that accepts connections into its backlog and never answers them.
class SilentPort {
public:
    SilentPort()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::listen(m_fd, 4) == 0 && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~SilentPort()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

class InitialDownloadTest : public scenestep::SceneStepFixture<spritescreen::SpriteScreenTest> {
protected:
    void SetUp() override
    {
        SceneStepFixture<spritescreen::SpriteScreenTest>::SetUp();
        ASSERT_TRUE(content.start());
        resetInstalls();
        // The gauge is 200 x 10 at (20, 300); the percentage's top left at (20, 330).
        writeText(InitialDownloadScene::kLayoutTable, "20,300,200,10,0,,download_bar_base\n"
                                                      "20,300,200,10,0,,download_bar_gauge\n"
                                                      "20,330,0,0,0,,download_count\n");
        writeSheet("image/ui/loading/loading", 200, 10, kGreen, {{"loading_bar.png", 0, 0, 200, 10}});
        writeFont("font/common_num20", "0123456789%", kWhite);
    }
    void TearDown() override
    {
        resetInstalls();
        SceneStepFixture<spritescreen::SpriteScreenTest>::TearDown();
    }
    static void resetInstalls()
    {
        CriFsInstallerPool::shared()->reset();
        installQueue()->reset();
        CriFsInstallerPool::shared()->releaseInstallers();
        platform::FsInstallerControl::shared().reset();
    }
    void queueFile(const std::string& name, const std::string& url)
    {
        installQueue()->addRequest(getWritableFilePath(name), url, "", 0, 0, 0);
    }
    // Two primary files; whichever is asked for first waits 1.5 s, so the other finishes alone.
    void queueTwoFilesOneWaiting()
    {
        content.put("res/Ver1_moss.cpk", "moss");
        content.put("res/Ver1_fern.cpk", "fern");
        server::ContentFault delay{server::ContentFault::Kind::Delay};
        delay.delayMs = 1500;
        content.server().queueFault(delay);
        queueFile("Ver1_moss.cpk", content.url("res/Ver1_moss.cpk"));
        queueFile("Ver1_fern.cpk", content.url("res/Ver1_fern.cpk"));
    }
    // Starts the queue, runs the owner and pushes the screen over it; answers it once initialised.
    InitialDownloadScene* show(int mode, bool progress)
    {
        installQueue()->startInstall();
        owner = new DownloadOwner();
        engine::CCDirector::sharedDirector()->runWithScene(owner);
        frame();
        auto* screen = new InitialDownloadScene();
        screen->setMode(mode, progress);
        screen->setParentScene(owner);
        owner->pushScene(screen, false);
        EXPECT_GT(framesUntil([screen] { return running() == screen && screen->isInitialized(); }), 0);
        return screen;
    }
    // Frames, with real time for the transfers between them, until `done` holds.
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
    // How many 8-point glyph cells of the percentage are drawn, and the gauge's drawn width.
    int drawnGlyphs()
    {
        int glyphs = 0;
        while (glyphs < 6 && isColour(pixel(20 + glyphs * 8 + 4, 335), kWhite))
            ++glyphs;
        return glyphs;
    }
    int drawnGaugeWidth()
    {
        int width = 0;
        while (width < 210 && isColour(pixel(20 + width, 305), kGreen))
            ++width;
        return width;
    }

    testsupport::ContentServerFixture content;
    DownloadOwner* owner = nullptr;
};

}  // namespace

TEST(InitialDownloadPercent, WholePartOfTheShareFollowedByPercent)
{
    const struct {
        int total, done;
        const char* text;
    } cases[] = {{12, 3, "25%"}, {12, 0, "0%"}, {12, 12, "100%"}, {0, 0, "0%"}, {3, 1, "33%"}, {7, 7, "100%"}};
    for (const auto& c : cases)
        EXPECT_EQ(InitialDownloadScene::percentText(c.total, c.done), c.text) << c.total << " " << c.done;
}

TEST_F(InitialDownloadTest, GaugeAndPercentFollowTheFinishedInstallsAndTheScreenCloses)
{
    queueTwoFilesOneWaiting();
    InitialDownloadScene* screen = show(2, true);
    EXPECT_EQ(screen->getTotal(), 2);
    draw();
    EXPECT_EQ(drawnGlyphs(), 2) << "0%";
    EXPECT_EQ(drawnGaugeWidth(), 0);

    ASSERT_TRUE(framesWithTransfersUntil([] { return installQueue()->finishedCount() == 1; }));
    frame();
    draw();
    EXPECT_EQ(screen->getPercentText()->getString(), "50%");
    EXPECT_EQ(drawnGlyphs(), 3);
    EXPECT_EQ(drawnGaugeWidth(), 100);

    ASSERT_TRUE(framesWithTransfersUntil([screen] { return screen->isFinished(); }));
    draw();
    EXPECT_EQ(screen->getPercentText()->getString(), "100%");
    EXPECT_EQ(drawnGlyphs(), 4);
    EXPECT_EQ(drawnGaugeWidth(), 200);
    // 20 frames, then the delayed pop (0.08 s); the owner ran underneath all along.
    const int updatesBefore = owner->updates;
    const int closing = framesUntil([this] { return running() == owner; });
    EXPECT_GE(closing, 21);
    EXPECT_LE(closing, 28);
    EXPECT_GE(owner->updates - updatesBefore, 20);
    EXPECT_EQ(owner->releases, 1);
}

TEST_F(InitialDownloadTest, EmptyQueueClosesAfterTwentyFramesOrAfterTheExitRunInModeOne)
{
    const struct {
        int mode;
        int minFrames, maxFrames;
    } cases[] = {{2, 21, 28}, {1, 21 + 210, 28 + 212}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        InitialDownloadScene* screen = show(c.mode, true);
        draw();
        EXPECT_EQ(screen->getPercentText()->getString(), "0%");
        EXPECT_EQ(drawnGlyphs(), 2);
        const int closing = framesUntil([this] { return running() == owner; }, 400);
        EXPECT_GE(closing, c.minFrames);
        EXPECT_LE(closing, c.maxFrames);
        engine::CCDirector::sharedDirector()->popScene();
        frame();
    }
}

TEST_F(InitialDownloadTest, CommonTableSitsAtTheLogoOffsetWithTheTwoNoticeLines)
{
    labeltest::useTestFontAliases();
    TextManager::shared()->getMessageTexts()["INITIAL_DOWNLOAD_NOTICE1"] = "Fetching files";
    TextManager::shared()->getMessageTexts()["INITIAL_DOWNLOAD_NOTICE2"] = "Please wait";
    const std::string screenRows = "40,60,0,0,0,,download_logo_offset\n"
                                   "20,200,280,20,12,,download_label_01\n"
                                   "20,240,280,20,12,,download_label_02\n";
    for (const char* kind : {"_640x960.csv", "_640x1136.csv", "_640x1024.csv"})
        writeText(std::string(InitialDownloadScene::kScreenLayout) + kind, screenRows);
    show(2, true);
    draw();
    // "0%" moved from (20, 330) by the offset to (60, 390).
    EXPECT_TRUE(isColour(pixel(64, 395), kWhite));
    EXPECT_TRUE(isColour(pixel(72, 395), kWhite));
    EXPECT_EQ(drawnGlyphs(), 0) << "nothing left at the table's own place";
    // Each notice line shows in its entry, and nothing lies between them.
    auto textIn = [this](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 20; x < 300; ++x) {
                const testsupport::RGBA p = pixel(x, y);
                if (p.r > 150 && p.g > 150 && p.b > 150)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(textIn(200, 220));
    EXPECT_TRUE(textIn(240, 260));
    EXPECT_FALSE(textIn(222, 238));
    TextManager::shared()->clearAll();
}

TEST_F(InitialDownloadTest, WithoutProgressNoGaugeAndNoTextAreBuilt)
{
    content.put("res/Ver1_moss.cpk", "moss");
    queueFile("Ver1_moss.cpk", content.url("res/Ver1_moss.cpk"));
    InitialDownloadScene* screen = show(2, false);
    EXPECT_EQ(screen->getProgressBar(), nullptr);
    EXPECT_EQ(screen->getPercentText(), nullptr);
    ASSERT_TRUE(framesWithTransfersUntil([screen] { return screen->isFinished(); }));
    draw();
    EXPECT_EQ(drawnGlyphs(), 0);
    EXPECT_EQ(drawnGaugeWidth(), 0);
}

TEST_F(InitialDownloadTest, StallOfAHundredAndEightySecondsRaisesTheConnectionNoticeAndRestartsTheTimer)
{
    SilentPort silent;
    ASSERT_GT(silent.port(), 0);
    queueFile("Ver1_moss.cpk", "https://127.0.0.1:" + std::to_string(silent.port()) + "/cdn/res/Ver1_moss.cpk");
    InitialDownloadScene* screen = show(2, true);
    logLines.clear();
    for (int second = 1; second <= 179; ++second)
        frame(1.0);
    EXPECT_EQ(noticesLogged(-3997), 0);
    EXPECT_NEAR(screen->getStallTime(), 179.0f, 0.5f);
    frame(1.0);
    EXPECT_EQ(notices(-3997, "CONNECT_ERROR"), 1);
    EXPECT_EQ(screen->getStallTime(), 0.0f);
    EXPECT_FALSE(GameLayer::shared()->getLayer(InitialDownloadScene::kLayer)->isVisible());
    frame(1.0);
    EXPECT_EQ(notices(-3997, "CONNECT_ERROR"), 1);
    screen->onNoticeClosed(-3997);
    EXPECT_TRUE(GameLayer::shared()->getLayer(InitialDownloadScene::kLayer)->isVisible());
}

TEST_F(InitialDownloadTest, ModeSevenTakesTheBackgroundInstallsOverAndWaitsForThem)
{
    content.put("res/Ver1_moss.cpk", "moss");
    content.put("res/Ver1_fern.cpk", "fern");
    server::ContentFault delay{server::ContentFault::Kind::Delay};
    delay.delayMs = 300;
    content.server().queueFault(delay);
    content.server().queueFault(delay);
    installQueue()->addRequest(getWritableFilePath("Ver1_moss.cpk"), content.url("res/Ver1_moss.cpk"), "", 0, 0, 1);
    installQueue()->addRequest(getWritableFilePath("Ver1_fern.cpk"), content.url("res/Ver1_fern.cpk"), "", 0, 0, 1);
    InitialDownloadScene* screen = show(7, false);
    EXPECT_EQ(screen->getTotal(), 2) << "the background installs became the screen's queue";
    ASSERT_NE(screen->getPercentText(), nullptr) << "the full presentation shows the progress";
    EXPECT_NE(screen->getCharacter(2), nullptr);
    EXPECT_FALSE(screen->isCompletionSeen());
    ASSERT_TRUE(framesWithTransfersUntil([screen] { return screen->isFinished(); }));
    EXPECT_EQ(testsupport::readWholeFile(getWritableFilePath("Ver1_fern.cpk")), "fern");
    EXPECT_EQ(screen->getPercentText()->getString(), "100%");
}

TEST_F(InitialDownloadTest, DownloadOverlayCounterShowsInstalledOfQueued)
{
    queueTwoFilesOneWaiting();
    installQueue()->startInstall();
    owner = new DownloadOwner();
    engine::CCDirector::sharedDirector()->runWithScene(owner);
    frame();
    auto* overlay = new DownloadScene(owner);
    overlay->setCounterLabel(createNumberLabel(15, InitialDownloadScene::kLayer, "", engine::CCPoint(0.0f, 1.0f), 13,
                                               20.0f, 330.0f, 1.0f));
    ASSERT_NE(overlay->getCounterLabel(), nullptr);
    owner->pushScene(overlay, false);
    ASSERT_TRUE(framesWithTransfersUntil([] { return installQueue()->finishedCount() == 1; }));
    frame();
    EXPECT_EQ(overlay->getCounterLabel()->getString(), "1/2");
    ASSERT_TRUE(framesWithTransfersUntil([overlay] { return overlay->isFinished(); }));
}
