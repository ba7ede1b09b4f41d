// The initialisation scene over the local game server on loopback (https through the test CA):
// the body the server recorded is the first-install body, the answer leads to the login scene,
// and any notice closing on it starts a new one. The factory answers the home folder's screens
// once they are registered.

#include "tests/Classes/app/SceneStepFixture.h"

#include "Classes/home/HomeFeature.h"
#include "Classes/home/HomeScene.h"
#include "Classes/home/InitializeScene.h"
#include "Classes/home/LoginScene.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/net/UserInfo.h"
#include "extensions/network/CCNetworkSettings.h"
#include "server/GameServer.h"
#include "server/ServerKeys.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kInitializeId = "04qVvMvu";
constexpr const char* kInitializeTestKey = "TstInit1";

class InitializeSceneTest : public scenestep::SceneStepFixture<layertest::LayerScreenTest> {
protected:
    void SetUp() override
    {
        SceneStepFixture::SetUp();
        registerHomeFeature();
        UserInfo::shared()->setUserId("");
        SaveData::shared()->resetForTesting();
    }
    void TearDown() override
    {
        HttpConnector::shared()->cancelAll();
        engine::extension::CCNetworkSettings::setCAFile("");
        KeyTable::clear();
        SceneStepFixture::TearDown();
    }
};

}  // namespace

TEST_F(InitializeSceneTest, TheFactoryAnswersTheHomeFoldersScreens)
{
    EXPECT_NE(dynamic_cast<InitializeScene*>(createSceneById(2)), nullptr);
    EXPECT_NE(dynamic_cast<LoginScene*>(createSceneById(3)), nullptr);
    EXPECT_NE(dynamic_cast<HomeScene*>(createSceneById(100)), nullptr);
}

TEST_F(InitializeSceneTest, AFirstInstallSendsNoAccountAndTheAnswerLeadsToTheLogin)
{
    testsupport::TempDir keyDir;
    ASSERT_TRUE(KeyTable::loadForTesting(keyDir.write(
        "keys.tsv", std::string("request ") + kInitializeId + " " + kInitializeTestKey + "\nurl query TestQueryKey0001\n")));
    server::ServerKeys keys;
    keys.set("request", kInitializeId, kInitializeTestKey);
    const std::string certs = std::string(TEST_CERT_DIR) + "/";
    server::GameServer game{keys, server::TlsFiles{certs + "server.pem", certs + "server.key"}, ""};
    engine::extension::CCNetworkSettings::setCAFile(certs + "ca.pem");
    game.handle(kInitializeId, [](const server::GameRequest&) {
        server::GameAnswer answer;
        answer.noBody = true;
        return answer;
    });
    game.host().http().set_keep_alive_max_count(1);
    ASSERT_TRUE(game.start());
    UrlSettings::setGameServerHost("127.0.0.1:" + std::to_string(game.port()));

    auto* scene = new InitializeScene();
    engine::CCDirector::sharedDirector()->runWithScene(scene);
    scene->retain();
    const bool left = testsupport::waitUntil([this, scene] {
        frame();
        return dynamic_cast<LoginScene*>(scene->getNextScene()) != nullptr ||
               dynamic_cast<LoginScene*>(running()) != nullptr;
    });
    scene->release();
    ASSERT_TRUE(left);

    const std::vector<server::GameExchange> exchanges = game.exchanges();
    ASSERT_GE(exchanges.size(), 1u);
    const server::GameRequest& request = exchanges[0].request;
    EXPECT_EQ(request.requestId, kInitializeId);
    ASSERT_TRUE(request.decrypted);
    EXPECT_FALSE(request.payload.contains("IVpWL6x5"));
    EXPECT_FALSE(request.payload.contains("Euv8cncS"));
    const picojson::value& node = request.payload.get("FcSk8kL4").get<picojson::array>()[0];
    for (const char* absent : {"9Tbns0eI", "9qh17ZUf", "U7CPaH9B"})
        EXPECT_FALSE(node.contains(absent)) << absent;
    EXPECT_EQ(node.get("6Nf5risL").to_str(), "0");
    HttpConnector::shared()->cancelAll();
    game.stop();
}

TEST_F(InitializeSceneTest, AnyNoticeStartsANewOne)
{
    for (int id : {0, -4000, 12}) {
        auto* scene = new InitializeScene();
        scene->retain();
        scene->onNoticeClosed(id);
        EXPECT_NE(dynamic_cast<InitializeScene*>(scene->getNextScene()), nullptr) << id;
        scene->release();
    }
}
