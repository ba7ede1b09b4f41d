// The road from the start-up cards to the home screen, played in this process over the loopback
// game and content servers with the demo content, as the client program plays it: a new player
// with a PNG of every screen, the same player coming back, and the notices on the way, which
// the player only closes (their answers retry, restart or go back to the title by themselves).

#include "app/ClientSettings.h"
#include "app/GameFeatures.h"
#include "app/RoadPlayer.h"

#include "Classes/app/AppController.h"
#include "Classes/app/AppDelegate.h"
#include "Classes/app/BaseScene.h"
#include "Classes/app/EdgeAnimeList.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/InterfaceLayer.h"
#include "Classes/app/NativeCallbackHandler.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/files/TextureLoader.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/requests/BaseRequest.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/SS5PlayerList.h"
#include "Classes/ui/UICacheTable.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/UIApplication.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/ResourceRoot.h"
#include "server/ContentBuilder.h"
#include "server/ContentServer.h"
#include "server/GameRoad.h"
#include "server/GameServer.h"
#include "server/ServerKeys.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kDemoManifest = std::string(TEST_DATA_DIR) + "/../../server/content/manifest.txt";

// Frames any one road may take: a new player's road takes about 1500 (750 of them the start-up
// cards when nobody taps).
constexpr int kRoadFrames = 3000;

std::string certFile(const char* name) { return std::string(TEST_CERT_DIR) + "/" + name; }

// The demo content, built once for the whole file: the served tree, the client's shipped files
// with the answer-signing public key beside them, and the catalog the game server lists.
struct DemoContent {
    testsupport::TempDir dir;
    std::string tree = dir.file("content");
    std::string shipped = dir.file("shipped");
    server::ServerKeys keys;
    server::ContentCatalog catalog;
    std::string error;

    void build()
    {
        if (!keys.load(CLIENT_KEY_FILE)) {
            error = "the key file cannot be read";
            return;
        }
        std::error_code ec;
        std::filesystem::create_directories(tree, ec);
        if (!server::buildContentTree(kDemoManifest, keys, tree, error) ||
            !server::buildShippedFiles(kDemoManifest, shipped, error) ||
            !server::readContentCatalog(kDemoManifest, catalog, error))
            return;
        std::filesystem::create_directories(shipped + "/rsa", ec);
        std::filesystem::copy_file(certFile("resources/rsa/public_key.txt"), shipped + "/rsa/public_key.txt", ec);
        if (ec)
            error = "the public key cannot be copied: " + ec.message();
    }
};

DemoContent* s_content = nullptr;

class RoadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_content = new DemoContent();
        s_content->build();
    }
    static void TearDownTestSuite()
    {
        delete s_content;
        s_content = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_content->error.empty()) << s_content->error;
        startAfresh();
    }

    void TearDown() override
    {
        if (m_launched)
            endClient();
        applyClientSettings({});
        engine::platform::setWritableDataRoot("");
        engine::platform::setResourceRoot("");
        stopServers();
    }

    // New servers with an empty work folder, and an empty data root for the player.
    void startAfresh()
    {
        stopServers();
        m_serverWork.emplace();
        m_data.emplace();
        const server::TlsFiles tls{certFile("server.pem"), certFile("server.key")};
        game = std::make_unique<server::GameServer>(s_content->keys, tls, certFile("answer_signing_private.pem"));
        // Content over plain http, as the run command serves it.
        content = std::make_unique<server::ContentServer>(s_content->tree, server::TlsFiles{});
        // One request per connection: an idle kept-alive connection would hold a server's stop.
        game->host().http().set_keep_alive_max_count(1);
        content->host().http().set_keep_alive_max_count(1);
        ASSERT_TRUE(content->start());
        ASSERT_TRUE(game->start());
        server::GameRoad::Settings settings;
        settings.workFolder = m_serverWork->path();
        settings.contentPort = content->port();
        settings.noticeHost = "http://127.0.0.1/notice";
        settings.catalog = s_content->catalog;
        road = std::make_unique<server::GameRoad>(*game, settings);
        std::string error;
        ASSERT_TRUE(road->install(error)) << error;
    }

    // The road's answers list the catalog from now on (the accounts stay): the road is made
    // again over the same work folder, its handlers taking the old ones' places.
    void serveCatalog(const server::ContentCatalog& catalog)
    {
        server::GameRoad::Settings settings;
        settings.workFolder = m_serverWork->path();
        settings.contentPort = content->port();
        settings.noticeHost = "http://127.0.0.1/notice";
        settings.catalog = catalog;
        auto next = std::make_unique<server::GameRoad>(*game, settings);
        std::string error;
        ASSERT_TRUE(next->install(error)) << error;
        // An exchange under way may still run on the old one: it goes with the servers.
        m_retiredRoads.push_back(std::move(road));
        road = std::move(next);
    }

    void stopServers()
    {
        road.reset();
        m_retiredRoads.clear();
        game.reset();
        content.reset();
    }

    // Launches the client as its program does, over the test's data root and the shipped
    // files, with nothing of an earlier launch of this process standing in for the player's
    // files: the account and the device are found again from the data root alone.
    void launchClient()
    {
        using namespace engine;
        PlatformSettings::reset();
        UIApplication::shared()->reset();
        KeyTable::clear();
        UserInfo::shared()->setUserId("");
        BaseRequest::resetDeviceIdForTesting();
        applyClientSettings({m_data->path(), s_content->shipped, "127.0.0.1:" + std::to_string(game->port()), "http",
                             certFile("ca.pem")});
        engine::platform::PlatformUserDefaults::resetStandard();
        PlatformSettings::setScreenSize(CCSize(320, 480));
        setClientBundleValues();
        registerGameFeatures();
        m_app.emplace();
        CCDirector::sharedDirector()->setClock(&m_clock);
        ASSERT_TRUE(UIApplication::shared()->launch(&m_controller));
        m_launched = true;
    }

    // Ends the client as its program does: the last scene popped, the next turn ends the engine.
    // What the process's end would take with it goes too, before a next launch makes its own
    // textures: the screens' shared records and caches hold textures of this launch's context,
    // and releasing them later would delete the next context's textures of the same names.
    void endClient()
    {
        using namespace engine;
        m_launched = false;
        CCDirector::sharedDirector()->popScene();
        FramePacer::shared()->step(1);
        GameScene::releaseHeaderAndFooter();
        UICacheTable::purgeShared();
        m_app.reset();
        CCDirector::sharedDirector()->setClock(nullptr);
        delete CCEGLView::sharedEGLView();
        InterfaceLayer::purgeShared();
        GameLayer::purgeShared();
        NativeCallbackHandler::purgeShared();
        EdgeAnimeList::shared()->removeAll();
        SS5PlayerList::purgeShared();
        TextureLoader::purgeShared();
        engine::platform::PlatformUserDefaults::resetStandard();
    }

    // Plays frame by frame, each 1/60 s on the frame clock and drawn as fast as it can be, until
    // the road ends or `frames` ran.
    // `eachFrame` looks on before every frame.
    RoadPlayer::Outcome play(RoadPlayer& player, int frames = kRoadFrames,
                             const std::function<void()>& eachFrame = nullptr)
    {
        RoadPlayer::Outcome outcome = RoadPlayer::Outcome::Playing;
        for (int n = 0; n < frames && engine::FramePacer::shared()->linkCount() > 0; ++n) {
            if ((outcome = player.step()) != RoadPlayer::Outcome::Playing)
                break;
            if (eachFrame)
                eachFrame();
            m_clock.advance(1.0 / 60.0);
            engine::FramePacer::shared()->step(1);
        }
        return outcome;
    }

    // How often the game server was asked `requestId`, and with which statuses.
    std::vector<int> exchangeStatuses(const std::string& requestId, size_t from = 0) const
    {
        std::vector<int> statuses;
        const std::vector<server::GameExchange> exchanges = game->exchanges();
        for (size_t i = from; i < exchanges.size(); ++i)
            if (exchanges[i].request.requestId == requestId)
                statuses.push_back(exchanges[i].status);
        return statuses;
    }
    std::vector<int> contentStatuses(const std::string& path) const
    {
        std::vector<int> statuses;
        for (const auto& [asked, status] : content->requests())
            if (asked == path)
                statuses.push_back(status);
        return statuses;
    }

    std::unique_ptr<server::GameServer> game;
    std::unique_ptr<server::ContentServer> content;
    std::unique_ptr<server::GameRoad> road;
    testsupport::TempDir shots;

private:
    std::vector<std::unique_ptr<server::GameRoad>> m_retiredRoads;
    std::optional<testsupport::TempDir> m_serverWork;
    std::optional<testsupport::TempDir> m_data;
    testsupport::FakeClock m_clock;
    std::optional<AppDelegate> m_app;
    AppController m_controller;
    bool m_launched = false;
};

// The start-up cards skipped as a player does: a tap brings the second card, the next one the
// post-start-up scene.
void tapThroughStartupCards(RoadPlayer& player)
{
    player.setTapRule("StartupScene", [](BaseScene*, int frames) -> std::optional<engine::CCPoint> {
        return frames % 30 == 0 ? std::optional<engine::CCPoint>(engine::CCPoint(320, 480)) : std::nullopt;
    });
}

// Whether the image file shows more than one colour.
bool showsSomething(const std::string& path)
{
    engine::CCImage* image = new engine::CCImage();
    bool varied = false;
    if (image->initWithImageFile(path.c_str())) {
        const unsigned char* pixels = image->getData();
        const size_t count = static_cast<size_t>(image->getWidth()) * image->getHeight();
        for (size_t i = 1; i < count && !varied; ++i)
            varied = std::memcmp(pixels + i * 4, pixels, 4) != 0;
    }
    image->release();
    return varied;
}

using Screens = std::vector<std::string>;

Screens operator+(Screens head, const Screens& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// A new player's screens up to the login after the account creation.
const Screens kToNewAccount{"StartupScene", "PostStartupScene", "TitleScene", "InitializeScene",
                            "LoginScene",   "CreateUserScene",  "LoginScene"};

} // namespace

TEST_F(RoadTest, ANewPlayerReachesHomeWithAShotOfEachScreenAndComesBackWithoutDownloads)
{
    // The new player's road, start-up cards untouched, as the run command plays it.
    launchClient();
    RoadPlayer first({RoadPlayer::Goal::Home, shots.file("new-player")});
    addNewPlayerTapRules(first);
    ASSERT_EQ(play(first), RoadPlayer::Outcome::Reached) << first.failure();
    EXPECT_EQ(first.screens(), kToNewAccount + Screens{"HomeScene"});
    // A shot of every screen that stays (those that only wait for an answer are gone before
    // they settle), in order, each showing something.
    EXPECT_TRUE(first.missingShots().empty());
    std::vector<std::string> shotFiles;
    for (const std::string& shot : first.shots()) {
        shotFiles.push_back(std::filesystem::path(shot).filename().string());
        EXPECT_TRUE(std::filesystem::is_regular_file(shot)) << shot;
        EXPECT_TRUE(showsSomething(shot)) << shot;
    }
    EXPECT_EQ(shotFiles, (std::vector<std::string>{"01-StartupScene.png", "02-TitleScene.png", "03-LoginScene.png",
                                                   "04-CreateUserScene.png", "05-LoginScene.png", "06-HomeScene.png"}));
    EXPECT_EQ(exchangeStatuses("X3sMg0HR"), std::vector<int>{200});
    EXPECT_EQ(exchangeStatuses("O38nCyd4"), std::vector<int>{200});
    ASSERT_EQ(road->accounts().size(), 1u);
    const size_t contentAsked = content->requests().size();
    EXPECT_GT(contentAsked, 0u);
    endClient();

    // The same player starts the game again over the same data root: logged in at once, nothing
    // fetched from the content server and no second account.
    const size_t exchanged = game->exchanges().size();
    launchClient();
    RoadPlayer again({RoadPlayer::Goal::Home, ""});
    addNewPlayerTapRules(again);
    tapThroughStartupCards(again);
    ASSERT_EQ(play(again), RoadPlayer::Outcome::Reached) << again.failure();
    EXPECT_EQ(again.screens(),
              (Screens{"StartupScene", "PostStartupScene", "TitleScene", "InitializeScene", "LoginScene", "HomeScene"}));
    EXPECT_EQ(content->requests().size(), contentAsked);
    EXPECT_TRUE(exchangeStatuses("X3sMg0HR", exchanged).empty());
    EXPECT_EQ(exchangeStatuses("04qVvMvu", exchanged), std::vector<int>{200});
    EXPECT_EQ(road->accounts().size(), 1u);
}

namespace {

server::GameFault failedExchange()
{
    server::GameFault fault;
    fault.status = 500;
    return fault;
}

// A server message of a kind, a notice text by language.
server::RoadMessage serverMessage(const char* kind)
{
    server::RoadMessage message;
    message.value = "1";
    message.kind = kind;
    message.text = "{\"en\":\"The gate is closed for a moment.\"}";
    return message;
}

// The first master file of the start-up download.
const char* const kFirstStartupFile = "/cdn/localized_texts/Ver1_8e6PGb3p.dat";

struct NoticeCase {
    const char* name;
    std::function<void(server::GameRoad&, server::ContentServer&)> arrange;
    int noticeId;
    Screens screens;
    // The request asked once more after the notice: a game request id, or a content path; the
    // first time answered `firstStatus`.
    std::string askedAgain;
    int firstStatus;
};

} // namespace

TEST_F(RoadTest, ClosingTheNoticesOnTheWayRetriesRestartsOrGoesBackToTheTitleAndTheRoadReachesHome)
{
    const NoticeCase cases[] = {
        {"the settings exchange fails: the connection notice retries it",
         [](server::GameRoad& game, server::ContentServer&) { game.failNext("OTX6Fmvu", failedExchange()); },
         -3997,
         Screens{"StartupScene", "PostStartupScene", "NoticeScene"} +
             Screens{"TitleScene", "InitializeScene", "LoginScene", "CreateUserScene", "LoginScene", "HomeScene"},
         "OTX6Fmvu", 500},
        {"the player-state exchange fails: the connection notice retries it",
         [](server::GameRoad& game, server::ContentServer&) { game.failNext("O38nCyd4", failedExchange()); },
         -3997, kToNewAccount + Screens{"NoticeScene", "HomeScene"}, "O38nCyd4", 500},
        {"a start-up file's install fails: the connection notice installs it again",
         [](server::GameRoad&, server::ContentServer& files) {
             server::ContentFault fault{server::ContentFault::Kind::NotFound};
             fault.path = kFirstStartupFile;
             files.queueFault(fault);
         },
         -3997,
         Screens{"StartupScene", "PostStartupScene", "NoticeScene"} +
             Screens{"TitleScene", "InitializeScene", "LoginScene", "CreateUserScene", "LoginScene", "HomeScene"},
         kFirstStartupFile, 404},
        {"a plain message on the initialisation: its scene starts again",
         [](server::GameRoad& game, server::ContentServer&) { game.messageNext("04qVvMvu", serverMessage("0")); },
         0,
         Screens{"StartupScene", "PostStartupScene", "TitleScene", "InitializeScene", "NoticeScene", "InitializeScene"} +
             Screens{"LoginScene", "CreateUserScene", "LoginScene", "HomeScene"},
         "04qVvMvu", 200},
        {"a message back to the title on the player's state",
         [](server::GameRoad& game, server::ContentServer&) { game.messageNext("O38nCyd4", serverMessage("9")); },
         -3993,
         kToNewAccount + Screens{"NoticeScene", "TitleScene", "InitializeScene", "LoginScene", "HomeScene"},
         "O38nCyd4", 200},
        {"a restart message on the support units: a new start-up scene",
         [](server::GameRoad& game, server::ContentServer&) { game.messageNext("AJhnI37s", serverMessage("10")); },
         -3992,
         kToNewAccount + Screens{"NoticeScene", "StartupScene", "PostStartupScene", "TitleScene", "InitializeScene",
                                 "LoginScene", "HomeScene"},
         "AJhnI37s", 200},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player on new servers each time.
        ASSERT_NO_FATAL_FAILURE(startAfresh());
        c.arrange(*road, *content);

        launchClient();
        RoadPlayer player({RoadPlayer::Goal::Home, ""});
        addNewPlayerTapRules(player);
        tapThroughStartupCards(player);
        std::vector<int> notices;
        addNoticeClosingTapRule(player, [&](int popupId) { notices.push_back(popupId); });
        EXPECT_EQ(play(player), RoadPlayer::Outcome::Reached) << player.failure();
        EXPECT_EQ(notices, std::vector<int>{c.noticeId});
        EXPECT_EQ(player.screens(), c.screens);
        const std::vector<int> asked = c.askedAgain.front() == '/' ? contentStatuses(c.askedAgain)
                                                                    : exchangeStatuses(c.askedAgain);
        EXPECT_EQ(asked, (std::vector<int>{c.firstStatus, 200}));
        EXPECT_EQ(road->accounts().size(), 1u);
        endClient();
    }
}

TEST_F(RoadTest, ATitleMasterReloadThatRaisesALanguagesResourceVersionQueuesItsMissingFile)
{
    // A player who reached home once.
    launchClient();
    RoadPlayer first({RoadPlayer::Goal::Home, ""});
    addNewPlayerTapRules(first);
    tapThroughStartupCards(first);
    ASSERT_EQ(play(first), RoadPlayer::Outcome::Reached) << first.failure();
    endClient();

    // The per-language resource versions come out again as version 2, in which the archive of
    // the first steps (resource 1) moves from the common folder to English version 2, a file
    // the device does not have.
    const std::string table = "F_RESOURCE_VERSION_MST_LOCALIZE";
    server::ContentCatalog catalog = s_content->catalog;
    for (server::ContentCatalog::MasterFile& file : catalog.masterFiles)
        if (file.key == table) {
            ASSERT_EQ(file.version, 1);
            file.version = 2;
        }
    std::string key;
    ASSERT_TRUE(s_content->keys.find("file", table, key));
    server::MasterFileWriter writer(key);
    writer.addRecord({{"9ZCEWn0z", picojson::value("1")}, {"OzT5lSz3", picojson::value("0")},
                      {"950Qpfly", picojson::value("0")}, {"86SWOBTb", picojson::value("2")},
                      {"Vj837Irv", picojson::value("2")}});
    writer.addRecord({{"9ZCEWn0z", picojson::value("2")}, {"OzT5lSz3", picojson::value("1")},
                      {"950Qpfly", picojson::value("1")}});
    writer.addRecord({{"9ZCEWn0z", picojson::value("3")}, {"OzT5lSz3", picojson::value("1")},
                      {"950Qpfly", picojson::value("1")}});
    const std::string tableFile = server::masterFilePath(s_content->tree, false, "A1L1GlaQ", 2);
    ASSERT_TRUE(writer.write(tableFile));

    // Back in the game: the start-up's download finds nothing new; while the title shows, the
    // server raises the table, so the title downloads it, reloads it and its check queues the
    // raised file (the server's own resource list still names version 1 of that resource).
    const size_t asked = content->requests().size();
    launchClient();
    RoadPlayer again({RoadPlayer::Goal::Home, ""});
    addNewPlayerTapRules(again);
    tapThroughStartupCards(again);
    bool raised = false;
    std::string queuedIn;
    auto watchList = [&] {
        auto* scene = dynamic_cast<BaseScene*>(engine::CCDirector::sharedDirector()->getRunningScene());
        const std::string name = scene ? scene->getSceneName() : std::string();
        if (name == "TitleScene" && !raised) {
            raised = true;
            serveCatalog(catalog);
        }
        auto* queued =
            dynamic_cast<ResourceVersionMstBase*>(DownloadResourceList::shared()->getPending()->objectForIntKey(1));
        if (queued && queued->getVersion() == 2 && queuedIn.empty())
            queuedIn = name;
    };
    EXPECT_EQ(play(again, kRoadFrames, watchList), RoadPlayer::Outcome::Reached) << again.failure();
    EXPECT_EQ(queuedIn, "TitleScene");
    std::vector<int> tableFetched;
    const auto requests = content->requests();
    for (size_t i = asked; i < requests.size(); ++i)
        if (requests[i].first == "/cdn/mst/Ver2_A1L1GlaQ.dat")
            tableFetched.push_back(requests[i].second);
    EXPECT_EQ(tableFetched, std::vector<int>{200});
    std::filesystem::remove(tableFile);
}
