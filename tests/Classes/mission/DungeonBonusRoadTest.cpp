// The bonus part as the local game server sends it: the road reads its bonus table from the
// content tree, answers the player-information request with it over loopback, and the
// client's answer parser fills the bonus table from the signed, encrypted answer.

#include "Classes/mission/DungeonBonusMstList.h"
#include "Classes/net/GameResponseParser.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/net/SSLUtils.h"
#include "Classes/net/ServerTimeInfo.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/clock/DeviceClock.h"
#include "server/GameRoad.h"
#include "server/GameServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <string>

namespace {

constexpr const char* kUserInfoRequestId = "O38nCyd4";
constexpr const char* kUserInfoTestKey = "bonusRd1";
constexpr std::int64_t kNow = 1735732800;

std::string certFile(const char* name) { return std::string(TEST_CERT_DIR) + "/" + name; }

class DungeonBonusRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        engine::platform::setWritableDataRoot(work.path());
        ASSERT_TRUE(KeyTable::loadForTesting(
            work.write("keys.tsv", std::string("request ") + kUserInfoRequestId + " " + kUserInfoTestKey + "\n")));
        platform::DeviceClock::setFixedTime(kNow);
        ServerTimeInfo::shared()->setClockOffset(0);
        GameResponseParser::registerEnvelopeParts();
        DungeonBonusMstResponse::registerTag();
    }
    void TearDown() override
    {
        DungeonBonusMstList::shared()->removeAllObjects();
        ResponseTagTable::unregisterFactory("DungeonBonusMstResponse");
        ServerTimeInfo::shared()->setClockOffset(0);
        platform::DeviceClock::useRealClocks();
        KeyTable::clear();
        engine::platform::setWritableDataRoot("");
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // Asks a loopback road, whose content holds `bonusTable`, for the player information and
    // hands the answer text to the client's parser; false when the exchange or the parse fails.
    bool askRoad(const std::string& bonusTable)
    {
        testsupport::TempDir content, accounts;
        content.write("manifest.txt", "# no files: the road answers from its bonus table alone\n");
        if (!bonusTable.empty()) {
            std::filesystem::create_directories(content.file("road"));
            content.write("road/dungeon_bonus.jsonl", bonusTable);
        }
        server::ServerKeys keys;
        keys.set("request", kUserInfoRequestId, kUserInfoTestKey);
        server::GameServer game{keys, server::TlsFiles{}, certFile("answer_signing_private.pem")};
        game.setClock([] { return kNow; });
        game.host().http().set_keep_alive_max_count(1);
        server::GameRoad::Settings settings;
        settings.workFolder = accounts.path();
        std::string error;
        EXPECT_TRUE(server::readContentCatalog(content.file("manifest.txt"), settings.catalog, error)) << error;
        server::GameRoad road{game, settings};
        EXPECT_TRUE(road.install(error)) << error;
        if (!game.start()) return false;

        std::string cipher;
        KeyTable::encryptText(KeyRole::Request, kUserInfoRequestId, "{}", cipher);
        const std::string body = std::string("{\"TEAYk6R1\":{\"ytHoz4E2\":\"1\",\"z5hB3P01\":\"") + kUserInfoRequestId +
                                 "\"},\"t7n6cVWf\":{\"qrVcDe48\":\"" + cipher + "\"}}";
        httplib::Client client("127.0.0.1", game.port());
        client.set_read_timeout(5, 0);
        const auto res = client.Post("/actionSymbol/x.php", body, "text/plain");
        game.stop();
        if (!res || res->status != 200) return false;

        SSLUtils verifier;
        EXPECT_TRUE(verifier.loadPublicKey(certFile("resources/rsa/public_key.txt")));
        GameResponseParser* parser = GameResponseParser::create(&verifier);
        return parser->parse(res->body, kUserInfoRequestId, false);
    }

    testsupport::TempDir work;
};

TEST_F(DungeonBonusRoadTest, TheRoadsBonusTableReachesTheClientsTableThroughTheAnswer)
{
    ASSERT_TRUE(askRoad(R"({"id":"4","dungeon":"101","kind":"1","rate":"0","starts":"-60","ends":"3600"}
{"id":"5","dungeon":"102","kind":"2","rate":"250","starts":"0","ends":"90000"}
{"id":"6","dungeon":"103","kind":"3","rate":"0","starts":"-7200","ends":"-1"}
)"));
    DungeonBonusMstList* table = DungeonBonusMstList::shared();
    ASSERT_EQ(table->count(), 3u);
    const DungeonBonusMst* half = table->getBonus(101);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->getId(), 4);
    EXPECT_EQ(half->getKind(), DungeonBonusMst::kKindHalfEnergy);
    EXPECT_EQ(half->getStartTime(), kNow - 60);
    EXPECT_EQ(half->getRemainingSeconds(), 3600);
    EXPECT_EQ(table->getActiveBonus(101), half);
    ASSERT_NE(table->getActiveBonus(102), nullptr) << "a bonus starting at the answer's time runs";
    EXPECT_EQ(table->getBonus(102)->getRate(), 250);
    EXPECT_NE(table->getBonus(103), nullptr);
    EXPECT_EQ(table->getActiveBonus(103), nullptr) << "an ended bonus stays listed but does not run";

    // A second answer replaces the whole table.
    ASSERT_TRUE(askRoad(R"({"id":"9","dungeon":"103","kind":"5","rate":"150","starts":"0","ends":"60"}
)"));
    EXPECT_EQ(table->count(), 1u);
    EXPECT_EQ(table->getBonus(101), nullptr);
    ASSERT_NE(table->getActiveBonus(103), nullptr);
    EXPECT_EQ(table->getActiveBonus(103)->getKind(), DungeonBonusMst::kKindGil);
}

TEST_F(DungeonBonusRoadTest, AContentTreeWithoutABonusTableSendsNoPartAndLeavesTheTable)
{
    ASSERT_TRUE(askRoad(R"({"id":"4","dungeon":"101","kind":"1","rate":"0","starts":"0","ends":"60"}
)"));
    ASSERT_TRUE(askRoad(""));
    EXPECT_NE(DungeonBonusMstList::shared()->getBonus(101), nullptr);
}

}  // namespace
