#include "Classes/data/DataResponseParts.h"
#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/ResourceDownload.h"
#include "Classes/net/KeyTable.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "server/ContentBuilder.h"
#include "tests/Classes/data/DownloadFixture.h"

namespace {

using UrlMstTest = DownloadFixture;

TEST_F(UrlMstTest, NamedUrlsAreCompletedWithTheirHosts)
{
    UrlMst* table = UrlMst::shared();
    auto row = [](const char* name, const char* url) {
        return picojson::object{{"gu8McTA6", picojson::value(name)}, {"1X65WPLU", picojson::value(url)}};
    };
    table->readRecord(row("HELP_URL", "/help/index.html"));
    table->readRecord(row("TERMS_URL", "terms.html"));
    table->readRecord(row("FULL_URL", "https://pages.example/full"));
    table->readRecord(row("PLAIN_URL", "http://pages.example/plain"));
    table->readRecord(row("HTTPISH_URL", "/go?to=http_page"));
    table->readRecord(row("SERIAL_CODE_URL", "/serial"));
    table->readRecord(row("VEMRA_POSSESSIONS_URL", "/holdings"));
    GameSettingInfo::set("P_GS_NOTICE_HOST_SERVER", "https://notice.example");
    UrlSettings::setGameServerHost("game.example:8443");
    ResourceLocale::setLanguageFolderSource([] { return std::string("es"); });

    const struct {
        const char* name;
        const char* url;
    } cases[] = {
        {"HELP_URL", "https://notice.example/es/help/index.html"},
        {"TERMS_URL", "https://notice.example/esterms.html"},
        {"FULL_URL", "https://pages.example/full"},
        {"PLAIN_URL", "http://pages.example/plain"},
        // Holding "http" somewhere does not make a full URL.
        {"HTTPISH_URL", "https://notice.example/es/go?to=http_page"},
        {"SERIAL_CODE_URL", "https://game.example:8443/vemraProd/app/serial"},
        {"VEMRA_POSSESSIONS_URL", "https://game.example:8443/vemraProd/app/holdings"},
        {"MISSING_URL", ""},
        {"SERIAL_CODE_URL_X", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(table->getUrl(c.name), c.url) << c.name;
    // The game server's pages stay on https when the content scheme is set to http.
    UrlSettings::setScheme("http");
    EXPECT_EQ(table->getUrl("SERIAL_CODE_URL"), "https://game.example:8443/vemraProd/app/serial");
    table->clearData();
    EXPECT_EQ(table->getUrl("HELP_URL"), "");
}

// Master files written by the content builder, announced by a version part, reloaded and
// committed in a temporary writable directory.
class ContentFixtureTest : public DownloadFixture {
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        std::string rows;
        for (const char* key : {"F_URL_MST", "F_RESOURCE_MST", "F_RESOURCE_VERSION_MST_LOCALIZE"}) {
            keys[key] = std::string("Key") + std::to_string(keys.size()) + "Test9z";
            rows += std::string("file\t") + key + "\t" + keys[key] + "\n";
        }
        ASSERT_TRUE(KeyTable::loadForTesting(root.write("fixture_keys.tsv", rows)));
        registerDataResponseParts();
    }

    void writeTable(const char* key, const char* fileName, int version, const std::vector<picojson::object>& records)
    {
        server::MasterFileWriter file(keys[key]);
        for (const auto& record : records) file.addRecord(record);
        ASSERT_TRUE(file.write(writable("Ver" + std::to_string(version) + "_" + fileName + ".dat")));
    }

    std::map<std::string, std::string> keys;
};

TEST_F(ContentFixtureTest, AnnouncedFilesLoadQueueReloadAndCommit)
{
    using V = picojson::value;
    for (const char* key : {"F_URL_MST", "F_RESOURCE_MST", "F_RESOURCE_VERSION_MST_LOCALIZE"}) saveUserDefault(key, "2");
    DataMstManager::shared()->registerLoaders();
    put("Ver2_9wmd4iua.dat", "old");
    put("Ver2_ZQqB38Ns.dat", "old");
    writeTable("F_URL_MST", "9wmd4iua", 3, {{{"gu8McTA6", V("HELP_URL")}, {"1X65WPLU", V("/help")}}});
    writeTable("F_RESOURCE_MST", "ZQqB38Ns", 3,
               {{{"9ZCEWn0z", V("21")}, {"dX0SkK3j", V("1")}, {"pJ56sAEo", V("plain.cpk")},
                 {"3LHdc6Qa", V("resources")}, {"drE35YcF", V("tuto")}}});
    writeTable("F_RESOURCE_VERSION_MST_LOCALIZE", "A1L1GlaQ", 3,
               {{{"9ZCEWn0z", V("21")}, {"OzT5lSz3", V("6")}, {"950Qpfly", V("7")}}});

    picojson::value body;
    picojson::parse(body, R"({"v9eXq07H":[{"a4hXTIm0":"F_URL_MST","wM9AfX6I":"3"},
        {"a4hXTIm0":"F_RESOURCE_MST","wM9AfX6I":"3"},{"a4hXTIm0":"F_RESOURCE_VERSION_MST_LOCALIZE","wM9AfX6I":"3"},
        {"a4hXTIm0":"F_MST_VERSION","wM9AfX6I":"40"}]})");
    ASSERT_TRUE(parseBodyTag(body.get<picojson::object>(), "v9eXq07H", false, false));
    DownloadMstFileList* list = DownloadMstFileList::shared();
    ASSERT_EQ(list->getFileCount(false), 3u);
    EXPECT_EQ(list->getFile(0, false)->getLocalFileName(), "Ver3_9wmd4iua.dat");

    ASSERT_TRUE(list->reloadAndCommit(false));
    EXPECT_EQ(UrlMst::shared()->count(), 1u);
    ASSERT_NE(ResourceMstList::shared()->getResourceMst(21), nullptr);
    EXPECT_EQ(ResourceMstList::shared()->getGroupResourceIds("tuto"), std::vector<int>{21});
    EXPECT_EQ(loadUserDefault("F_URL_MST"), std::optional<std::string>("3"));
    EXPECT_EQ(loadUserDefault("parent_mst_version"), std::optional<std::string>("40"));
    EXPECT_FALSE(exists("Ver2_9wmd4iua.dat"));
    EXPECT_FALSE(exists("Ver2_ZQqB38Ns.dat"));
    EXPECT_TRUE(exists("Ver3_9wmd4iua.dat"));

    ResourceFileChoice choice;
    ASSERT_TRUE(decideResourceDownload(ResourceMstList::shared()->getResourceMst(21), true, choice));
    EXPECT_EQ(choice.relativeFolder + choice.fileName, "common_lang/sd/resources/Ver6_plain.cpk");

    // A table that no longer decrypts fails its reload; the commit goes on.
    put("Ver4_9wmd4iua.dat", "not a master file\n");
    list->addFile("F_URL_MST", 4, 3, false);
    DataMstManager::shared()->setLoaderVersion("F_URL_MST", 4);
    EXPECT_FALSE(list->reloadAndCommit(false));
    EXPECT_EQ(loadUserDefault("F_URL_MST"), std::optional<std::string>("4"));
}

}  // namespace
