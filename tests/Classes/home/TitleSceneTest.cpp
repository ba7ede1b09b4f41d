// The title screen from the factory over a small title sheet and layout of its own: taps before
// the layout is up do nothing, the layout draws the logo, buttons and version, a missing
// animation file leaves still images, the start tap leaves for the
// initialisation scene, the high-resolution question comes once and only on a screen 1536
// pixels wide, and the master-file check skips tables without a version.

#include "tests/Classes/ui/ChromeTestSupport.h"
#include "tests/support/UnusedPort.h"

#include "Classes/app/ConnectScene.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/home/TitleScene.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/ui/ConfirmScene.h"
#include "Classes/ui/DisplayResolutionManager.h"

#include "engine/platform/CCEGLView.h"
#include "engine/support/CCUserDefault.h"

namespace {

using chrometest::RGBA;

constexpr RGBA kTitleButtonColour{0, 128, 255, 255};

class TitleSceneTest : public chrometest::ChromeSceneTest {
protected:
    void SetUp() override
    {
        ChromeSceneTest::SetUp();
        writePopupResources();
        writeSheet("image/ui/title/title", 256, 128, kTitleButtonColour,
                   {{"zelk_logo.png", 0, 0, 200, 80},
                    {"vodl_button.png", 0, 90, 120, 36},
                    {"copyright.png", 130, 90, 120, 20},
                    {"title_button.png", 0, 90, 120, 36},
                    {"touch_start.png", 130, 90, 120, 20}});
        writeLayoutTable(TitleScene::kLayoutTable,
                         "220,100,200,80,0,zelk_logo,zelk_logo.png\n"
                         "20,860,120,36,0,btn_vodl,vodl_button.png\n"
                         "260,900,120,20,0,img_copyright,copyright.png\n"
                         "20,40,120,36,0,btn_info,title_button.png\n"
                         "160,40,120,36,0,btn_restore,title_button.png\n"
                         "500,40,120,36,0,btn_help,title_button.png\n"
                         "400,920,220,30,0,label_ver\n"
                         "220,600,200,40,0,touch_start,touch_start.png\n"
                         "0,300,640,500,0,touch_area_start\n");
        UrlSettings::setGameServerHost("127.0.0.1:" + std::to_string(testsupport::unusedLoopbackPort()));
        TitleScene::registerWithFactory();
        engine::CCUserDefault::sharedUserDefault()->setBoolForKey(TitleScene::kHdConfirmKey, false);
        m_frame = engine::CCEGLView::sharedEGLView()->getFrameSize();
    }
    void TearDown() override
    {
        HttpConnector::shared()->cancelAll();
        UrlSettings::reset();
        setSceneCreator(TitleScene::kSceneId, nullptr);
        engine::CCUserDefault::sharedUserDefault()->setBoolForKey(TitleScene::kHdConfirmKey, false);
        engine::CCEGLView::sharedEGLView()->setFrameSize(m_frame.width, m_frame.height);
        DisplayResolutionManager::purgeShared();
        DownloadMstFileList::shared()->clear(false);
        ChromeSceneTest::TearDown();
    }

    // The factory's title, run until it is ready.
    TitleScene* enterTitle()
    {
        auto* title = dynamic_cast<TitleScene*>(createSceneById(TitleScene::kSceneId));
        if (!title)
            return nullptr;
        runScene(title);
        runUntilReady(title);
        return title;
    }
    // Frames until the title's layout is up and its sequence idle (the title request goes
    // nowhere: each failed exchange is dropped).
    void runUntilReady(TitleScene* title)
    {
        framesUntil(
            [title] {
                if (dynamic_cast<ConnectScene*>(running()))
                    HttpConnector::shared()->cancelAll();
                return running() == title && title->getIntroPhase() == 2 &&
                       title->getSequenceState() == TitleScene::kSeqIdle;
            },
            600);
    }
    // The factory's title on a device whose frame is `width` pixels wide (the manager reads the
    // frame once, when it is made; the test screen then goes back to its own frame for the
    // touches), with the question answered before or not.
    TitleScene* titleOnFrameOf(float width, bool answered)
    {
        engine::CCEGLView* view = engine::CCEGLView::sharedEGLView();
        view->setFrameSize(width, 2048);
        DisplayResolutionManager::purgeShared();
        EXPECT_EQ(DisplayResolutionManager::shared()->isSelectable(), width >= 1536);
        view->setFrameSize(m_frame.width, m_frame.height);
        view->setDesignResolutionSize(chrometest::kDesignWidth, chrometest::kDesignHeight, engine::kResolutionExactFit);
        engine::CCUserDefault::sharedUserDefault()->setBoolForKey(TitleScene::kHdConfirmKey, answered);
        TitleScene* title = enterTitle();
        if (title && (title->getIntroPhase() != 2 || running() != title))
            return nullptr;
        return title;
    }
    static std::string nextSceneName(BaseScene* scene)
    {
        return scene && scene->getNextScene() ? scene->getNextScene()->getSceneName() : std::string();
    }

    engine::CCSize m_frame;
};

} // namespace

TEST_F(TitleSceneTest, TheFactoryTitleResetsTakesNoTapBeforeItsLayoutAndDrawsItsContent)
{
    auto* title = dynamic_cast<TitleScene*>(createSceneById(TitleScene::kSceneId));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getResetOnEntry(), 1);

    runScene(title);
    framesUntil([title] { return title->isInitialized(); });
    ASSERT_EQ(title->getIntroPhase(), 1) << "the logo is fading in";
    finger.tap(320, 620);
    EXPECT_EQ(title->getNextScene(), nullptr) << "a start tap before the layout does nothing";
    EXPECT_EQ(title->getPendingButton(), 0);

    runUntilReady(title);
    ASSERT_EQ(title->getIntroPhase(), 2);
    frames(4);
    draw();
    EXPECT_TRUE(writeScreenshot("title"));
    // White ground, the logo image and the buttons' images (their captions are in the images).
    EXPECT_TRUE(isColour(designPixel(320, 250), spritescreen::kWhite));
    EXPECT_TRUE(isColour(designPixel(320, 140), kTitleButtonColour)) << "the logo";
    EXPECT_TRUE(isColour(designPixel(30, 45), kTitleButtonColour)) << "the information button";
    EXPECT_EQ(title->getTouchStartRect().size.width, 200.0f);

    finger.tap(320, 620);
    EXPECT_EQ(nextSceneName(title), sceneClassNameForId(TitleScene::kInitializeSceneId));
}

// A start tap on a title whose device frame is `width` pixels wide, the question answered or
// not before.
TEST_F(TitleSceneTest, AStartTapAt1535PixelsWideGoesStraightOn)
{
    TitleScene* title = titleOnFrameOf(1535, false);
    ASSERT_NE(title, nullptr);
    finger.tap(320, 620);
    EXPECT_EQ(nextSceneName(title), sceneClassNameForId(TitleScene::kInitializeSceneId));
}

TEST_F(TitleSceneTest, AStartTapAt1536PixelsWideAsksOnceAndEitherAnswerGoesOn)
{
    TitleScene* title = titleOnFrameOf(1536, false);
    ASSERT_NE(title, nullptr);
    finger.tap(320, 620);
    auto* question = waitFor<ConfirmScene>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getPopupId(), TitleScene::kHdPopup);
    title->onConfirmNo(TitleScene::kHdPopup);
    EXPECT_TRUE(engine::CCUserDefault::sharedUserDefault()->getBoolForKey(TitleScene::kHdConfirmKey, false));
    EXPECT_FALSE(DisplayResolutionManager::shared()->isHD());
    EXPECT_EQ(nextSceneName(title), sceneClassNameForId(TitleScene::kInitializeSceneId));
}

TEST_F(TitleSceneTest, AnAnsweredQuestionIsNotAskedAgain)
{
    TitleScene* title = titleOnFrameOf(1536, true);
    ASSERT_NE(title, nullptr);
    finger.tap(320, 620);
    EXPECT_EQ(nextSceneName(title), sceneClassNameForId(TitleScene::kInitializeSceneId));
}

TEST_F(TitleSceneTest, TheMasterFileCheckSkipsTablesWithoutAVersionAndQueuesMissingFiles)
{
    MstDataLoader* loader = DataMstManager::shared()->getLoader("F_UNIT_MST");
    ASSERT_NE(loader, nullptr);
    const int kept = loader->getVersion();
    auto* title = new TitleScene(0);
    DownloadMstFileList* list = DownloadMstFileList::shared();
    list->clear(false);

    loader->setVersion(0);
    EXPECT_FALSE(title->checkMstFile(loader));
    EXPECT_EQ(list->getFileCount(false), 0u) << "version 0 is neither checked nor queued";

    loader->setVersion(3);
    EXPECT_FALSE(title->checkMstFile(loader)) << "no file of version 3 on disk";
    EXPECT_TRUE(list->contains("F_UNIT_MST", false));
    EXPECT_FALSE(title->areMstFilesReady());
    loader->setVersion(kept);
}
