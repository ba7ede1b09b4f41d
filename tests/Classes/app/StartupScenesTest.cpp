// The start-up cards and the post-start-up scene on the frame clock: the cards' timing without
// a tap, the skip rules and the opaque second card read back from pixels; over the local game
// server, the post-start-up scene with nothing to fetch passes 2 -> 4 -> 6 without a download
// screen and enters the title two frames after the answers; the "gacha" deep link enters the
// initialisation scene.

#include "tests/Classes/app/SceneStepFixture.h"
#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/app/PostStartupScene.h"
#include "Classes/app/StartupScene.h"
#include "Classes/app/download/InitialDownloadScene.h"
#include "Classes/data/BackgroundDownloader.h"
#include "Classes/data/DataResponseParts.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/GameSettingInfo.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/SSLUtils.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UrlSettings.h"
#include "extensions/network/CCNetworkSettings.h"
#include "server/GameServer.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <thread>

using spritescreen::kBlue;
using spritescreen::kGreen;
using spritescreen::kRed;

namespace {

const int kCentreX = static_cast<int>(layertest::kScreenWidth) / 2;
const int kCentreY = static_cast<int>(layertest::kScreenHeight) / 2;

class StartupScenesTest : public scenestep::SceneStepFixture<spritescreen::SpriteScreenTest> {
protected:
    // The scene the factory made for the post-start-up scene to enter, by its class name.
    static std::string enteredName(PostStartupScene* post)
    {
        BaseScene* next = post->getNextScene();
        return next ? next->getSceneName() : std::string();
    }
    // The three cards in three colours: publisher green, studio red, credits blue.
    void writeCards()
    {
        writeSheet("image/ui/title/title", 64, 64, kGreen, {{StartupScene::kPublisherLogoFrame, 0, 0, 64, 64}});
        writeImage(StartupScene::kStudioLogoImage, 64, 64, kRed);
        writeImage(StartupScene::kMiddlewareImage, 64, 64, kBlue);
    }
    StartupScene* start()
    {
        StartupScene* scene = StartupScene::create();
        engine::CCDirector::sharedDirector()->runWithScene(scene);
        EXPECT_GT(framesUntil([scene] { return scene->getState() >= 2; }), 0);
        return scene;
    }
    static bool leavesForPostStartup(StartupScene* scene)
    {
        return dynamic_cast<PostStartupScene*>(scene->getNextScene()) != nullptr;
    }
    static engine::CCTouch* touchAt(float x, float y)
    {
        auto* touch = new engine::CCTouch();
        touch->autorelease();
        touch->setTouchInfo(0, x, y, 0.0f);
        return touch;
    }

    testsupport::TouchDriver finger;
};

}  // namespace

TEST_F(StartupScenesTest, WithoutATapThePostStartupSceneFollowsAfterTwelveAndAHalfSeconds)
{
    writeCards();
    StartupScene* scene = start();
    ASSERT_EQ(scene->getState(), 2);
    ASSERT_NE(scene->getPublisherLogo(), nullptr);
    int frames = 0;
    int studioAt = 0;
    int creditsAt = 0;
    while (!leavesForPostStartup(scene) && frames < 900) {
        frame();
        ++frames;
        if (scene->getState() == 3 && studioAt == 0)
            studioAt = frames;
        if (scene->getState() == 4 && creditsAt == 0)
            creditsAt = frames;
    }
    EXPECT_NEAR(frames, 750, 2) << studioAt << " " << creditsAt;
    EXPECT_EQ(studioAt, 270);
    EXPECT_EQ(creditsAt, 510);
    EXPECT_EQ(scene->getState(), 5);
}

TEST_F(StartupScenesTest, TapsBeforeTheFirstCardOrOffTheScreenAreIgnored)
{
    writeCards();
    StartupScene* early = StartupScene::create();
    EXPECT_FALSE(early->onTouchEnded(touchAt(kCentreX, kCentreY), nullptr));
    EXPECT_EQ(early->getState(), 0);

    StartupScene* scene = start();
    const float off[][2] = {{-5.0f, 100.0f}, {layertest::kScreenWidth + 5.0f, 100.0f}, {100.0f, -5.0f}};
    for (const auto& p : off) {
        finger.tap(p[0], p[1]);
        EXPECT_EQ(scene->getState(), 2) << p[0] << "," << p[1];
    }
}

TEST_F(StartupScenesTest, ATapOnTheFirstCardShowsTheSecondOpaqueAndASecondTapLeaves)
{
    writeCards();
    StartupScene* scene = start();
    frame();
    finger.tap(kCentreX, kCentreY);
    EXPECT_EQ(scene->getState(), 3);
    EXPECT_EQ(scene->getPublisherLogo(), nullptr);
    frame();
    EXPECT_EQ(pixel(kCentreX, kCentreY), kRed);
    // Outside the logo the studio card is white.
    EXPECT_EQ(pixel(4, 4), spritescreen::kWhite);
    EXPECT_FALSE(leavesForPostStartup(scene));

    finger.tap(kCentreX, kCentreY);
    EXPECT_TRUE(leavesForPostStartup(scene));
    EXPECT_EQ(scene->getState(), 5);
}

TEST_F(StartupScenesTest, TheCreditsAreRevealedByTheCoverAndATapThereLeavesAtOnce)
{
    writeCards();
    StartupScene* scene = start();
    finger.tap(kCentreX, kCentreY);
    ASSERT_GT(framesUntil([scene] { return scene->getState() == 4; }, 400), 0);
    ASSERT_NE(scene->getFadeCover(), nullptr);
    EXPECT_TRUE(testsupport::pixelNear(pixel(kCentreX, kCentreY), testsupport::RGBA{0, 0, 0, 255}, 8));  // the cover is still black
    for (int i = 0; i < 90; ++i)
        frame();
    EXPECT_EQ(pixel(kCentreX, kCentreY), kBlue);
    finger.tap(kCentreX, kCentreY);
    EXPECT_TRUE(leavesForPostStartup(scene));
}

TEST_F(StartupScenesTest, TheGachaDeepLinkEntersTheInitialisationScene)
{
    for (const auto& link : {std::pair<const char*, const char*>{"gacha", "InitializeScene"}, {"none", "TitleScene"}}) {
        SaveData::shared()->setDeepLinkScene(link.first);
        PostStartupScene* post = PostStartupScene::create();
        post->retain();
        post->goToNextScene();
        EXPECT_EQ(enteredName(post), link.second) << link.first;
        post->release();
    }
}

namespace {

constexpr const char* kSettingsKey = "gsKey001";
constexpr const char* kBackgroundInfoKey = "bgKey001";

class PostStartupServedTest : public StartupScenesTest {
protected:
    void SetUp() override
    {
        StartupScenesTest::SetUp();
        ASSERT_TRUE(KeyTable::loadForTesting(keyDir.write(
            "keys.tsv", std::string("request OTX6Fmvu ") + kSettingsKey + "\nrequest lEHBdOEf " + kBackgroundInfoKey + "\nurl query TestQueryKey0001\n")));
        ASSERT_TRUE(SSLUtils::shared()->loadPublicKey(certs + "resources/rsa/public_key.txt"));
        engine::extension::CCNetworkSettings::setCAFile(certs + "ca.pem");
        registerDataResponseParts();
        GameSettingInfo::clear();
        DownloadMstFileList::shared()->clear(true);
        DownloadMstFileList::shared()->clear(false);
    }
    void TearDown() override
    {
        HttpConnector::shared()->cancelAll();
        UrlSettings::reset();
        engine::extension::CCNetworkSettings::setCAFile("");
        KeyTable::clear();
        GameSettingInfo::clear();
        StartupScenesTest::TearDown();
    }
    server::ServerKeys serverKeys() const
    {
        server::ServerKeys keys;
        keys.set("request", "OTX6Fmvu", kSettingsKey);
        keys.set("request", "lEHBdOEf", kBackgroundInfoKey);
        return keys;
    }

    testsupport::TempDir keyDir;
    const std::string certs = std::string(TEST_CERT_DIR) + "/";
};

}  // namespace

TEST_F(PostStartupServedTest, WithNothingToFetchTheTitleFollowsTwoFramesAfterTheAnswers)
{
    server::GameServer game{serverKeys(), server::TlsFiles{certs + "server.pem", certs + "server.key"},
                            certs + "answer_signing_private.pem"};
    game.handle("OTX6Fmvu", [](const server::GameRequest&) {
        server::GameAnswer answer;
        answer.tags["PJm9d197"] = {{{"P_GS_ACTIVE_LANGUAGES", "en:fr"}}};
        return answer;
    });
    game.handle("lEHBdOEf", [](const server::GameRequest&) { return server::GameAnswer{}; });
    ASSERT_TRUE(game.start());
    UrlSettings::setGameServerHost("127.0.0.1:" + std::to_string(game.port()));
    SaveData::shared()->setDeepLinkScene("none");

    PostStartupScene* post = PostStartupScene::create();
    engine::CCDirector::sharedDirector()->runWithScene(post);
    std::vector<int> states;
    int fourAt = -1;
    int leftAt = -1;
    bool downloadShown = false;
    for (int i = 0; i < 3000 && leftAt < 0; ++i) {
        frame();
        downloadShown = downloadShown || dynamic_cast<InitialDownloadScene*>(running()) != nullptr;
        if (states.empty() || states.back() != post->getState())
            states.push_back(post->getState());
        if (post->getState() == 4 && fourAt < 0)
            fourAt = i;
        if (enteredName(post) == "TitleScene")
            leftAt = i;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    HttpConnector::shared()->cancelAll();
    ASSERT_GE(leftAt, 0);
    EXPECT_EQ(states, (std::vector<int>{1, 2, 4, 6, 0}));
    EXPECT_EQ(leftAt - fourAt, 2);
    EXPECT_FALSE(downloadShown);
    EXPECT_EQ(GameSettingInfo::shared()->getActiveLanguages(), "en:fr");
    EXPECT_EQ(post->getDownloader(), BackgroundDownloader::shared());
    game.stop();
}
