#include "server/GameRoad.h"
#include "server/ServerCipher.h"
#include "ServerTestSupport.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <picojson.h>

#include <filesystem>
#include <set>

namespace {

// Made-up payload keys for the road's requests.
server::ServerKeys roadKeys()
{
    server::ServerKeys keys;
    int n = 0;
    for (const std::string& id : server::GameRoad::requestIds()) keys.set("request", id, "roadkey" + std::to_string(n++));
    return keys;
}

std::string roadKey(const std::string& id)
{
    std::string key;
    roadKeys().find("request", id, key);
    return key;
}

// A small content source: two tables (one the resource table, one the switch table), a text
// file and two resource files, one of them in two versions.
void writeRoadContent(const testsupport::TempDir& dir)
{
    dir.write("res.jsonl", R"({"9ZCEWn0z":"11","dX0SkK3j":"0","pJ56sAEo":"pack_a.cpk","3LHdc6Qa":"resources","drE35YcF":"PRE_TUTO"}
{"9ZCEWn0z":"12","dX0SkK3j":"0","pJ56sAEo":"pack_b.cpk","3LHdc6Qa":"resources","drE35YcF":"TUTO"}
)");
    dir.write("sw.jsonl", R"({"8vAYn3IX":"7","5opcUT9t":"1","QLfe23bu":"5"}
{"8vAYn3IX":"8","5opcUT9t":"2","QLfe23bu":"0"}
)");
    dir.write("words.txt", "WORD_ONE^One\n");
    dir.write("bytes.bin", "bytes");
    dir.write("manifest.txt", "mst F_RESOURCE_MST ZQqB38Ns 3 res.jsonl\n"
                              "mst F_SWITCH_MST T46RpNZH 2 sw.jsonl\n"
                              "text F_TEXT_TEXT_EN 0ThfQQWd 9 words.txt\n"
                              "file common_lang sd resources 4 pack_a.cpk bytes.bin\n"
                              "file common_lang hd resources 4 pack_a.cpk bytes.bin\n"
                              "file common_lang sd resources 6 pack_b.cpk bytes.bin\n"
                              "file common_lang sd resources 5 pack_b.cpk bytes.bin\n");
}

using Tags = std::map<std::string, std::vector<std::map<std::string, std::string>>>;

struct RoadReply {
    int status = 0;
    Tags tags;
    picojson::object top;
};

}  // namespace

class GameRoadTest : public ::testing::Test {
protected:
    GameRoadTest() : game(roadKeys(), servertest::tlsFiles(), servertest::signingKey()) {}

    void SetUp() override
    {
        writeRoadContent(content);
        std::string error;
        ASSERT_TRUE(server::readContentCatalog(content.file("manifest.txt"), settings.catalog, error)) << error;
        settings.workFolder = work.path();
        settings.contentPort = 4321;
        settings.noticeHost = "http://127.0.0.1/notice";
        road = std::make_unique<server::GameRoad>(game, settings);
        ASSERT_TRUE(road->install(error)) << error;
        ASSERT_TRUE(game.start());
    }

    RoadReply post(const std::string& id, const std::string& payload)
    {
        RoadReply reply;
        auto c = servertest::client(game.port());
        c->set_read_timeout(5, 0);
        auto res = c->Post("/actionSymbol/x.php", servertest::envelope(id, roadKey(id), payload), "text/plain");
        if (!res) return reply;
        reply.status = res->status;
        picojson::value top;
        if (!picojson::parse(top, res->body).empty() || !top.is<picojson::object>()) return reply;
        reply.top = top.get<picojson::object>();
        std::string plain;
        const picojson::value& body = top.get("t7n6cVWf").get("qrVcDe48");
        if (!body.is<std::string>() || !server::serverDecryptText(body.get<std::string>(), roadKey(id), plain)) return reply;
        picojson::value tags;
        picojson::parse(tags, plain);
        for (const auto& [tag, list] : tags.get<picojson::object>())
            for (const picojson::value& record : list.get<picojson::array>()) {
                std::map<std::string, std::string> fields;
                for (const auto& [key, value] : record.get<picojson::object>()) fields[key] = value.get<std::string>();
                reply.tags[tag].push_back(fields);
            }
        return reply;
    }
    static std::string device(const std::string& deviceId, const std::string& userId = "")
    {
        const std::string user = userId.empty() ? "" : "\"9Tbns0eI\":\"" + userId + "\",";
        return "{\"FcSk8kL4\":[{" + user + "\"6Nf5risL\":\"0\",\"r7Jk2YYy\":\"" + deviceId + "\"}]}";
    }
    RoadReply createUser(const std::string& name, const std::string& deviceId)
    {
        return post("X3sMg0HR", "{\"FcSk8kL4\":[{\"9qh17ZUf\":\"" + name + "\",\"r7Jk2YYy\":\"" + deviceId + "\"}]}");
    }

    testsupport::TempDir content, work;
    server::GameServer game;
    server::GameRoad::Settings settings;
    std::unique_ptr<server::GameRoad> road;
};

TEST_F(GameRoadTest, ANewDeviceGetsNoAccountUntilItCreatesOneThenEveryInitialiseReturnsIt)
{
    RoadReply first = post("04qVvMvu", device("dev-cipher-A"));
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.tags.count("FcSk8kL4"), 0u);

    RoadReply created = createUser("Orrel", "dev-cipher-A");
    ASSERT_EQ(created.status, 200);
    ASSERT_EQ(created.tags["FcSk8kL4"].size(), 1u);
    auto account = created.tags["FcSk8kL4"][0];
    EXPECT_FALSE(account["9Tbns0eI"].empty());
    EXPECT_EQ(account["9qh17ZUf"], "Orrel");
    for (const char* key : {"mESKDlqL", "iVN1HD3p", "RmcTgxDi", "NYVBQZG7"}) EXPECT_EQ(account[key].size(), 16u) << key;

    // The same device, twice, and the stored user id alone: the same account each time.
    for (const std::string& payload : {device("dev-cipher-A"), device("dev-cipher-A"), device("", account["9Tbns0eI"])}) {
        RoadReply again = post("04qVvMvu", payload);
        ASSERT_EQ(again.tags["FcSk8kL4"].size(), 1u) << payload;
        EXPECT_EQ(again.tags["FcSk8kL4"][0], account) << payload;
    }
    // Another device gets another user id.
    RoadReply other = createUser("Tavren", "dev-cipher-B");
    EXPECT_NE(other.tags["FcSk8kL4"][0]["9Tbns0eI"], account["9Tbns0eI"]);
    EXPECT_TRUE(post("04qVvMvu", device("dev-cipher-C")).tags.count("FcSk8kL4") == 0);

    // One file per account, and a server started again over the folder knows both.
    EXPECT_TRUE(std::filesystem::is_regular_file(work.file("accounts/" + account["9Tbns0eI"] + ".json")));
    server::GameServer second(roadKeys(), servertest::tlsFiles(), servertest::signingKey());
    server::GameRoad again(second, settings);
    std::string error;
    ASSERT_TRUE(again.install(error)) << error;
    ASSERT_EQ(again.accounts().size(), 2u);
    EXPECT_EQ(again.accounts()[0].deviceId, "dev-cipher-A");
    EXPECT_EQ(again.accounts()[0].accountTexts[2], account["RmcTgxDi"]);
}

TEST_F(GameRoadTest, AnEmptyNameIsRefusedWithAServerMessageAndNoAccount)
{
    RoadReply refused = createUser("", "dev-cipher-A");
    ASSERT_EQ(refused.status, 200);
    EXPECT_EQ(refused.tags.count("FcSk8kL4"), 0u);
    EXPECT_TRUE(refused.top.count("bCf65yoK"));
    EXPECT_TRUE(road->accounts().empty());
}

TEST_F(GameRoadTest, UserInfoAnswersThePlayerStateAndKeepsTheSwitchesTurnedOn)
{
    const std::string id = createUser("Orrel", "dev-cipher-A").tags["FcSk8kL4"][0]["9Tbns0eI"];
    RoadReply info = post("O38nCyd4", device("dev-cipher-A", id));
    EXPECT_EQ(info.tags["FcSk8kL4"][0]["9Tbns0eI"], id);
    EXPECT_EQ(info.tags["3oU9Ktb7"][0]["7wV3QZ80"], "1");
    EXPECT_EQ(info.tags["8PEB5o7G"].size(), 1u);
    EXPECT_EQ(info.tags.count("8J1R5PXG"), 0u);

    // Switch 7 is bit 5 of group 1, switch 8 bit 0 of group 2; an unknown id is ignored.
    RoadReply update = post("mRPo5n2j", "{\"0jqUZuT1\":[{\"dIPkNn61\":\"7,8,99\"}],\"FcSk8kL4\":[{\"9Tbns0eI\":\"" + id + "\"}]}");
    ASSERT_EQ(update.tags["8J1R5PXG"].size(), 2u);
    const std::vector<std::map<std::string, std::string>> groups{{{"5opcUT9t", "1"}, {"juA0Z4m7", "04"}},
                                                                 {{"5opcUT9t", "2"}, {"juA0Z4m7", "8"}}};
    EXPECT_EQ(update.tags["8J1R5PXG"], groups);
    EXPECT_EQ(post("O38nCyd4", device("dev-cipher-A", id)).tags["8J1R5PXG"], groups);

    // The other requests of the road answer with no parts of their own.
    for (const char* other : {"AJhnI37s", "BQYO8yh7", "Daud71Hn"}) {
        RoadReply empty = post(other, device("dev-cipher-A", id));
        EXPECT_EQ(empty.status, 200) << other;
        EXPECT_TRUE(empty.tags.empty()) << other;
    }
    EXPECT_EQ(post("OTX6Fmvu", "{}").tags["PJm9d197"][0]["P_GS_CDN_PATH"], "127.0.0.1:4321/cdn");
}

TEST_F(GameRoadTest, VersionPartsListExactlyTheFilesOfTheContentTree)
{
    for (const char* id : {"lEHBdOEf", "fhV5X6YB", "04qVvMvu", "O38nCyd4"}) {
        RoadReply reply = post(id, device("dev-cipher-A"));
        std::set<std::pair<std::string, std::string>> versions;
        for (auto& record : reply.tags["v9eXq07H"]) versions.insert({record["a4hXTIm0"], record["wM9AfX6I"]});
        const std::set<std::pair<std::string, std::string>> expected{
            {"F_RESOURCE_MST", "3"}, {"F_SWITCH_MST", "2"}, {"F_TEXT_TEXT_EN", "9"},
            {"F_RSC_VERSION", "6"},  {"F_MST_VERSION", "9"}};
        EXPECT_EQ(versions, expected) << id;
        const std::vector<std::map<std::string, std::string>> resources{
            {{"9ZCEWn0z", "11"}, {"wM9AfX6I", "4"}, {"D0f6Cn7Q", "resources/pack_a.cpk"}, {"dT2gJ1vH", "0"}},
            {{"9ZCEWn0z", "12"}, {"wM9AfX6I", "6"}, {"D0f6Cn7Q", "resources/pack_b.cpk"}, {"dT2gJ1vH", "0"}}};
        EXPECT_EQ(reply.tags["Y6j0NJho"], resources) << id;
    }
}

TEST_F(GameRoadTest, AResourceFileWithoutAResourceRecordIsLeftOutOfTheResourceList)
{
    content.write("manifest.txt", "mst F_RESOURCE_MST ZQqB38Ns 3 res.jsonl\n"
                                  "file common_lang sd resources 4 unlisted.cpk bytes.bin\n"
                                  "file common_lang sd resources 2 pack_b.cpk bytes.bin\n");
    server::ContentCatalog catalog;
    std::string error;
    ASSERT_TRUE(server::readContentCatalog(content.file("manifest.txt"), catalog, error)) << error;
    ASSERT_EQ(catalog.resources.size(), 1u);
    EXPECT_EQ(catalog.resources[0].id, 12);
    content.write("manifest.txt", "mst F_RESOURCE_MST ZQqB38Ns 3 missing.jsonl\n");
    EXPECT_FALSE(server::readContentCatalog(content.file("manifest.txt"), catalog, error));
}

TEST_F(GameRoadTest, FaultsMessagesAndAppVersionPartsComeOnDemandPerRequestId)
{
    std::string error;
    ASSERT_TRUE(road->demand("fail O38nCyd4 503 2", error)) << error;
    ASSERT_TRUE(road->demand("message 04qVvMvu 1 2 The gate is closed today.", error)) << error;
    ASSERT_TRUE(road->demand("app-version fhV5X6YB https://store.example/app A newer build waits.", error)) << error;

    // The fault hits only its request id, twice, then the answers come again.
    EXPECT_EQ(post("lEHBdOEf", "{}").status, 200);
    EXPECT_EQ(post("O38nCyd4", "{}").status, 503);
    EXPECT_EQ(post("O38nCyd4", "{}").status, 503);
    EXPECT_EQ(post("O38nCyd4", "{}").status, 200);

    // The message rides on the next answer of its request id only.
    EXPECT_FALSE(post("fhV5X6YB", "{}").top.count("bCf65yoK"));
    RoadReply told = post("04qVvMvu", "{}");
    ASSERT_TRUE(told.top.count("bCf65yoK"));
    EXPECT_EQ(told.top["bCf65yoK"].get("Wk1v6upb").to_str(), "The gate is closed today.");
    EXPECT_EQ(told.top["bCf65yoK"].get("5oHZM9zK").to_str(), "2");
    EXPECT_FALSE(post("04qVvMvu", "{}").top.count("bCf65yoK"));

    // The application-version part stays until it is taken back.
    for (int i = 0; i < 2; ++i) {
        RoadReply title = post("fhV5X6YB", "{}");
        ASSERT_EQ(title.tags["hcD0ej1v"].size(), 1u);
        EXPECT_EQ(title.tags["hcD0ej1v"][0]["1X65WPLU"], "https://store.example/app");
        EXPECT_EQ(title.tags["hcD0ej1v"][0]["Wk1v6upb"], "A newer build waits.");
    }
    EXPECT_EQ(post("lEHBdOEf", "{}").tags.count("hcD0ej1v"), 0u);
    ASSERT_TRUE(road->demand("app-version * https://store.example/app Update.", error));
    EXPECT_EQ(post("lEHBdOEf", "{}").tags.count("hcD0ej1v"), 1u);
    ASSERT_TRUE(road->demand("app-version-off", error));
    EXPECT_EQ(post("fhV5X6YB", "{}").tags.count("hcD0ej1v"), 0u);

    // A cut answer, through the typed API.
    server::GameFault cut;
    cut.kind = server::GameFault::Kind::Truncate;
    cut.keepBytes = 10;
    road->failNext("Daud71Hn", cut);
    auto c = servertest::client(game.port());
    auto res = c->Post("/x.php", servertest::envelope("Daud71Hn", roadKey("Daud71Hn"), "{}"), "text/plain");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body.size(), 10u);

    for (const char* bad : {"fail O38nCyd4", "fail O38nCyd4 42", "fail * 500", "cut O38nCyd4 x", "message O38nCyd4",
                            "app-version O38nCyd4", "explode O38nCyd4 1", "fail short 500"}) {
        EXPECT_FALSE(road->demand(bad, error)) << bad;
    }
}

TEST_F(GameRoadTest, ADemandFileIsAppliedOnceAndRemoved)
{
    const std::string file = work.write("demands", "# the next user info fails\nfail O38nCyd4 500\n");
    std::string error;
    ASSERT_TRUE(road->consumeDemandFile(file, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(road->consumeDemandFile(file, error));  // none there: nothing to do
    EXPECT_EQ(post("O38nCyd4", "{}").status, 500);
    EXPECT_EQ(post("O38nCyd4", "{}").status, 200);
}
