// Scenes pushed over another that answer it and close, and the scene's version and master
// download checks.

#include "tests/Classes/ui/ChromeTestSupport.h"

#include "Classes/app/AppVersionupScene.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/data/CriFileInstaller.h"
#include "Classes/data/AppVersionInfo.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/ui/LayoutNodeHelpers.h"
#include "Classes/ui/NoticeScene.h"
#include "Classes/util/ScreenDataHelpers.h"
#include "platform/url_opener/UrlOpener.h"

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
        setQuitApplicationHook(nullptr);
        ::platform::UrlOpener::shared().reset();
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

TEST_F(PopupClosersTest, RequiredUpdateShowsTheMessageThenOpensOnlyAWebStoreAddressAndQuits)
{
    struct Case {
        const char* storeUrl;
        std::vector<std::string> opened;
    } cases[] = {
        {"https://store.example/app", {"https://store.example/app"}},
        {"http://store.example/app", {"http://store.example/app"}},
        {"itms-apps://store.example/app", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storeUrl);
        ::platform::UrlOpener::shared().reset();
        ::platform::UrlOpener::shared().registerScheme("itms-apps");
        std::vector<int> quits;
        setQuitApplicationHook([&quits](int status) { quits.push_back(status); });
        AppVersionInfo::shared()->reset();
        OpenerScene* scene = start();
        EXPECT_FALSE(scene->checkAppVersionUp());
        EXPECT_EQ(scene->getNextScene(), nullptr);

        AppVersionInfo::shared()->setMessage("A newer build waits");
        AppVersionInfo::shared()->setStoreUrl(c.storeUrl);
        AppVersionInfo::shared()->setUpdateRequired(true);
        EXPECT_TRUE(scene->checkAppVersionUp());
        auto* versionUp = dynamic_cast<AppVersionupScene*>(scene->getNextScene());
        ASSERT_NE(versionUp, nullptr);
        NoticeScene* notice = waitFor<NoticeScene>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getSettings().message, "A newer build waits");
        EXPECT_TRUE(notice->isBackDisabled());
        versionUp->onBack();
        EXPECT_TRUE(quits.empty()) << "the back key does nothing";
        frames(8);
        notice->onBack();
        EXPECT_EQ(::platform::UrlOpener::shared().opened(), c.opened);
        EXPECT_EQ(quits, std::vector<int>{1});
    }
}

TEST_F(PopupClosersTest, MasterDownloadsQueueTheForegroundFilesAndTakeTheProgressFlag)
{
    OpenerScene* scene = start();
    DownloadMstFileList* list = DownloadMstFileList::shared();
    list->clear(false);
    list->clear(true);
    list->addFile("F_UNIT_MST", 3, 2, true);
    EXPECT_EQ(scene->startMstFileDownloads(false), 0) << "background files wait for their own downloader";
    EXPECT_FALSE(scene->isMstDownloadWanted());
    list->addFile("F_UNIT_MST", 3, 2, false);
    list->addFile("F_QUIET_MST", 3, 2, false);
    EXPECT_EQ(scene->startMstFileDownloads(true), 1) << "a key without a table queues nothing";
    EXPECT_TRUE(scene->isMstDownloadWanted());
    EXPECT_EQ(scene->startMstFileDownloads(false), 1);
    EXPECT_FALSE(scene->isMstDownloadWanted()) << "the flag follows the call";
    CriFileInstaller::shared()->reset();
    list->clear(false);
    list->clear(true);
}
