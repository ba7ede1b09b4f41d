// Scenes pushed over another that answer it and close, and the scene's version and master
// download checks.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/data/AppVersionInfo.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/ui/LayoutNodeHelpers.h"

#include "engine/CCDirector.h"

#include <functional>
#include <string>
#include <vector>

using chrometest::OpenerScene;

namespace {

class PopupClosersTest : public chrometest::ChromeSceneTest {
protected:
    void TearDown() override
    {
        AppVersionInfo::shared()->reset();
        GameScene::setVersionUpSceneCreator(nullptr);
        ChromeSceneTest::TearDown();
    }

    // Pushes a scene over the opener that answers it with the id, and waits until it runs.
    OpenerScene* pushOver(OpenerScene* opener, int popupId)
    {
        auto* popup = new OpenerScene();
        popup->name = "Popup";
        popup->setAnswerTarget(opener, popupId);
        opener->pushScene(popup, false);
        framesUntil([popup] { return running() == popup; });
        frames(6);
        return popup;
    }
};

} // namespace

TEST_F(PopupClosersTest, PopupsAnswerTheirOpenerOnceAndPopBackToIt)
{
    struct Case {
        const char* name;
        std::function<void(OpenerScene*)> close;
        std::vector<std::string> answers;
    } cases[] = {
        {"no", [](OpenerScene* popup) { popup->answerAndClose(); }, {"no 41"}},
        {"yes", [](OpenerScene* popup) { confirmAndClosePopup(popup); }, {"yes 41"}},
        {"reset", [](OpenerScene* popup) { popup->resetSelectionAndClose(); }, {}},
    };
    OpenerScene* opener = start();
    for (const Case& c : cases) {
        opener->answers.clear();
        OpenerScene* popup = pushOver(opener, 41);
        popup->setSelectionFlag(0, true);
        popup->setSelectionFlag(1, true);
        popup->retain();
        c.close(popup);
        EXPECT_EQ(opener->answers, c.answers) << c.name;
        EXPECT_TRUE(popup->isPopPending()) << c.name;
        framesUntil([opener] { return running() == opener; });
        EXPECT_EQ(running(), opener) << c.name;
        if (std::string(c.name) == "reset") {
            EXPECT_FALSE(popup->getSelectionFlag(0));
            EXPECT_FALSE(popup->getSelectionFlag(1));
        }
        popup->release();
    }
}

TEST_F(PopupClosersTest, RequiredUpdateLeavesForTheVersionUpScreen)
{
    OpenerScene* scene = start();
    EXPECT_FALSE(scene->checkAppVersionUp());
    EXPECT_EQ(scene->getNextScene(), nullptr);

    static OpenerScene* made = nullptr;
    GameScene::setVersionUpSceneCreator([]() -> GameScene* {
        made = new OpenerScene();
        made->name = "VersionUp";
        return made;
    });
    AppVersionInfo::shared()->setUpdateRequired(true);
    EXPECT_TRUE(scene->checkAppVersionUp());
    EXPECT_EQ(scene->getNextScene(), made);
    framesUntil([] { return running() == made; });
    EXPECT_EQ(running(), made);
}

TEST_F(PopupClosersTest, MasterDownloadsStartOnlyWithUnloadedForegroundFiles)
{
    OpenerScene* scene = start();
    DownloadMstFileList* list = DownloadMstFileList::shared();
    list->clear(false);
    list->clear(true);
    list->addFile("F_QUIET_MST", 3, 2, true);
    EXPECT_FALSE(scene->startMstDownloads()) << "background files wait for their own downloader";
    // A key without a known file queues nothing, yet the list still waits for its files.
    list->addFile("F_QUIET_MST", 3, 2, false);
    EXPECT_TRUE(scene->startMstDownloads());
    list->clear(false);
    list->clear(true);
}
