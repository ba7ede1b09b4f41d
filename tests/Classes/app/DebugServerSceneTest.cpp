// The development server screen: address checks, the restart notices, the host cycle and the
// screen-size label.

#ifndef NDEBUG

#include "Classes/ui/NoticeScene.h"
#include "Classes/app/DebugServerScene.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/net/UserState.h"
#include "Classes/util/debug/UserDebugInfo.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "tests/Classes/ui/LayerTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DebugServerSceneTest : public layertest::LayerScreenTest {
protected:
    void SetUp() override
    {
        LayerScreenTest::SetUp();
        UrlSettings::setGameServerHost("main.game.test");
        UserState::shared()->setScreenKind(4);
        DebugServerScene::setExitHandler([this](int code) { exits.push_back(code); });
        runScene();
        scene = new DebugServerScene();
        scene->retain();
        scene->initialize();
    }
    void TearDown() override
    {
        scene->releaseLayers();
        scene->cleanup();
        scene->release();
        DebugServerScene::setExitHandler(nullptr);
        UserDebugInfo::shared()->setSimulateTamperedResponse(false);
        UserDebugInfo::shared()->setScreenSizeOverride(-1);
        UrlSettings::reset();
        LayerScreenTest::TearDown();
    }

    // The text of the notice the scene opened with the popup id; empty without one.
    std::string noticeText(int popupId) const
    {
        auto* notice = dynamic_cast<NoticeScene*>(scene->getNextScene());
        return notice && notice->getPopupId() == popupId ? notice->getSettings().message : std::string();
    }

    bool logged(const std::string& text) const
    {
        for (const std::string& line : logLines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    std::string nextSceneName() const
    {
        return scene->getNextScene() ? scene->getNextScene()->getSceneName() : std::string();
    }

    DebugServerScene* scene = nullptr;
    std::vector<int> exits;
};

TEST_F(DebugServerSceneTest, OkWithNothingChangedGoesToTheTitle)
{
    EXPECT_EQ(scene->getUrl(), "main.game.test");
    scene->onButton(DebugServerScene::kButtonOk);
    EXPECT_EQ(nextSceneName(), sceneClassNameForId(4));
    EXPECT_FALSE(logged("notice"));
}

TEST_F(DebugServerSceneTest, ANewScreenSizeAsksForARestartAndTheNoticeEndsTheProcess)
{
    scene->onButton(DebugServerScene::kButtonScreenSize);
    EXPECT_EQ(scene->getScreenSize(), 9);
    EXPECT_EQ(UserDebugInfo::shared()->getScreenSizeOverride(), 9);
    EXPECT_EQ(scene->getInfoLine(0), "Screen Size: 1024x640");
    scene->onButton(DebugServerScene::kButtonOk);
    EXPECT_EQ(noticeText(1), "Screen resolution has changed. Please restart the app.");
    EXPECT_NE(dynamic_cast<NoticeScene*>(scene->getNextScene()), nullptr) << "only the notice opens";
    EXPECT_TRUE(exits.empty());
    scene->onNoticeClosed(2);
    EXPECT_TRUE(exits.empty());
    scene->onNoticeClosed(1);
    EXPECT_EQ(exits, std::vector<int>{0});
}

TEST_F(DebugServerSceneTest, AnEmptyAddressIsRefused)
{
    auto* box = scene->getField(scene->getUrlFieldIndex())->getEditBox();
    box->setText("");
    scene->editBoxReturn(box); // the field allows an empty text
    EXPECT_EQ(scene->getUrl(), "");
    scene->onButton(DebugServerScene::kButtonOk);
    EXPECT_EQ(noticeText(0), "Please input an url!");
    EXPECT_NE(dynamic_cast<NoticeScene*>(scene->getNextScene()), nullptr) << "only the notice opens";
}

TEST_F(DebugServerSceneTest, DevEnvCyclesTheHostsFromTheSecond)
{
    std::vector<std::string> seen;
    for (int press = 0; press < 8; ++press) {
        scene->onButton(DebugServerScene::kButtonDevEnv);
        seen.push_back(scene->getUrl());
    }
    std::vector<std::string> expected;
    for (int i : {1, 2, 3, 4, 5, 6, 0, 1})
        expected.push_back(DebugServerScene::devServerHost(i));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(scene->getField(scene->getUrlFieldIndex())->getText(), expected.back());
    EXPECT_STREQ(scene->getField(scene->getUrlFieldIndex())->getDisplayLabel()->getString(), expected.back().c_str());
    // A switched server asks for a restart too.
    scene->onButton(DebugServerScene::kButtonOk);
    EXPECT_EQ(noticeText(1), "Game server switched. Please restart the app.");
}

TEST_F(DebugServerSceneTest, ServerCertFlipsOnlyTheSimulationSwitch)
{
    scene->onButton(DebugServerScene::kButtonServerCert);
    EXPECT_TRUE(UserDebugInfo::shared()->getSimulateTamperedResponse());
    EXPECT_EQ(scene->getInfoLine(2), "Simulate Tampered Response: Yes");
    scene->onButton(DebugServerScene::kButtonServerCert);
    EXPECT_EQ(scene->getInfoLine(2), "Simulate Tampered Response: No");
}

TEST(DebugServerHelpers, ScreenSizeLabelsLookupAndResourceUrls)
{
    EXPECT_EQ(DebugServerScene::getScreenSizeLabel(3), "1136x640");
    EXPECT_EQ(DebugServerScene::getScreenSizeLabel(4), "960x640");
    EXPECT_EQ(DebugServerScene::getScreenSizeLabel(9), "1024x640");
    EXPECT_EQ(DebugServerScene::getScreenSizeLabel(0), "Invalid");
    EXPECT_EQ(&DebugServerScene::getScreenSizeLabel(0), &DebugServerScene::getScreenSizeLabel(5));
    EXPECT_EQ(DebugServerScene::indexOfDevServer("nowhere"), 7);
    EXPECT_EQ(DebugServerScene::indexOfDevServer(DebugServerScene::devServerHost(3)), 3);
    UrlSettings::setGameServerHost("main.game.test");
    EXPECT_EQ(makeResourceUrl("a/b.png"), "https://" + getResourceHost() + "/a/b.png");
    EXPECT_EQ(makeResourceUrl("/a/b.png"), "https://" + getResourceHost() + "/a/b.png");
    UrlSettings::reset();
}

} // namespace

#endif
