#include "Classes/data/DataResponseParts.h"
#include "Classes/data/DownloadMstFile.h"
#include "Classes/data/TextTableRows.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextLoaders.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/KeyTable.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "server/ContentBuilder.h"
#include "tests/Classes/data/DownloadFixture.h"

namespace {

// The text tables of the registry, with text files written by the content builder.
class TextTablesTest : public DownloadFixture {
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        std::string rows;
        for (const char* key : {"F_TEXT_TEXT_EN", "F_TEXT_SEASON_EVENT_ABILITY_NAME", "F_TEXT_ITEM_NAME", "F_UNIT_MST"}) {
            keys[key] = std::string("Txt") + std::to_string(keys.size()) + "Key5q";
            rows += std::string("file\t") + key + "\t" + keys[key] + "\n";
        }
        ASSERT_TRUE(KeyTable::loadForTesting(root.write("text_keys.tsv", rows)));
        registerDataResponseParts();
        TextManager::shared()->clearAll();
        installTextLoaders();
    }
    void TearDown() override
    {
        TextManager::shared()->clearAll();
        LocalizationManager::shared()->setLanguage(0);
        DownloadFixture::TearDown();
    }

    void writeText(const char* key, const char* fileName, int version, const std::vector<std::string>& lines)
    {
        server::MasterFileWriter file(keys[key]);
        for (const std::string& line : lines) file.addPlainLine(line);
        ASSERT_TRUE(file.write(writable("Ver" + std::to_string(version) + "_" + fileName + ".dat")));
    }
    static std::string text(TextTable& table, const std::string& key)
    {
        auto it = table.find(key);
        return it == table.end() ? "<unset>" : it->second;
    }

    std::map<std::string, std::string> keys;
};

TEST_F(TextTablesTest, EveryRowIsRegisteredAnewWithItsStoredVersion)
{
    saveUserDefault("F_TEXT_TICKER", "6");
    DataMstManager* manager = DataMstManager::shared();
    manager->registerLoaders();
    MstDataLoader* first = manager->getLoader("F_TEXT_TICKER");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getVersion(), 6);
    std::size_t count = 0;
    const TextTableRow* rows = TextTableRows::rows(count);
    std::string fileName;
    for (std::size_t i = 0; i < count; ++i) {
        ASSERT_TRUE(manager->isLocalizedTextFile(rows[i].key, fileName)) << rows[i].key;
        EXPECT_EQ(fileName, rows[i].fileName);
    }
    EXPECT_EQ(manager->getLoaders().size(), 137u + count);
    EXPECT_STREQ(manager->getLoader("F_TEXT_SEASON_EVENT_ABILITY_TYPE_DESCRIPTION")->getDecodeKey(),
                 "F_TEXT_SEASON_EVENT_ABILITY_NAME");

    // A class with a maker of its own gets it; the rebuilt registry holds new loaders.
    int made = 0;
    registerTextLoaderClass("zvAnalyticsItemData", [&made](const TextTableRow&) -> MstDataLoader* {
        ++made;
        return nullptr;  // falls back to the plain loader
    });
    manager->registerLoaders();
    unregisterTextLoaderClass("zvAnalyticsItemData");
    EXPECT_EQ(made, 1);
    ASSERT_NE(manager->getLoader("F_TEXT_ANALYTICS_ITEMS"), nullptr);
}

TEST_F(TextTablesTest, AnnouncedTextFilesLoadInTheCurrentLanguageAndCommit)
{
    LocalizationManager::shared()->setLanguage(1);  // French: column 3
    writeText("F_TEXT_TEXT_EN", "0ThfQQWd", 2,
              {"MSG_HELLO^Hello^hz^hk^Bonjour^Hallo^Hola", "MSG_BLANK^Blank^^^ ^^", "no separator here",
               "MSG_LAST^Last^^^Dernier^^"});
    writeText("F_TEXT_SEASON_EVENT_ABILITY_NAME", "q81b55dv", 3,
              {"ABILITY_1^Swift^^^Rapide^^", "ABILITY_TYPE_DESC_1^Quick^^^^^"});

    picojson::value body;
    picojson::parse(body, R"({"v9eXq07H":[{"a4hXTIm0":"F_UNIT_MST","wM9AfX6I":"2"},
        {"a4hXTIm0":"F_TEXT_TEXT_EN","wM9AfX6I":"2"},{"a4hXTIm0":"F_TEXT_SEASON_EVENT_ABILITY_NAME","wM9AfX6I":"3"},
        {"a4hXTIm0":"F_TEXT_SEASON_EVENT_ABILITY_TYPE_DESCRIPTION","wM9AfX6I":"3"}]})");
    ASSERT_TRUE(parseBodyTag(body.get<picojson::object>(), "v9eXq07H", false, false));
    DownloadMstFileList* list = DownloadMstFileList::shared();
    ASSERT_EQ(list->getFileCount(false), 4u);
    EXPECT_EQ(list->getFile(0, false)->getKey(), "F_TEXT_SEASON_EVENT_ABILITY_TYPE_DESCRIPTION");
    EXPECT_EQ(list->getFile(3, false)->getKey(), "F_UNIT_MST");
    // One download serves both ability tables: they name the same local file.
    EXPECT_EQ(list->getFile(0, false)->getLocalFileName(), list->getFile(1, false)->getLocalFileName());

    EXPECT_FALSE(list->reloadAndCommit(false));  // the unit table's file was not downloaded
    TextManager* texts = TextManager::shared();
    EXPECT_EQ(text(texts->getMessageTexts(), "MSG_HELLO"), "Bonjour");
    EXPECT_EQ(text(texts->getMessageTexts(), "MSG_BLANK"), "");
    EXPECT_EQ(text(texts->getMessageTexts(), "MSG_LAST"), "Dernier");
    EXPECT_EQ(text(texts->getMstTexts(), "ABILITY_1"), "Rapide");
    EXPECT_EQ(text(texts->getMstTexts(), "ABILITY_TYPE_DESC_1"), "<unset>");  // an empty column
    EXPECT_EQ(text(texts->getMstTexts(), "MSG_HELLO"), "<unset>");
    EXPECT_EQ(loadUserDefault("F_TEXT_TEXT_EN"), std::optional<std::string>("2"));
    EXPECT_EQ(list->getFileCount(false), 0u);
}

TEST_F(TextTablesTest, AMissingTextFileResetsEveryStoredVersion)
{
    DataMstManager* manager = DataMstManager::shared();
    manager->setLoaderVersion("F_UNIT_MST", 4);
    saveUserDefault("F_UNIT_MST", "4");
    put("Ver4_SsidX62G.dat", "x");
    manager->setLoaderVersion("F_TEXT_ITEM_NAME", 5);
    put("Ver5_VhkhtvDn.dat", "not enciphered\n");
    EXPECT_EQ(manager->getLoader("F_TEXT_ITEM_NAME")->load(), 1);
    EXPECT_EQ(loadUserDefault("F_UNIT_MST"), std::optional<std::string>("0"));
    EXPECT_FALSE(exists("Ver4_SsidX62G.dat"));
    EXPECT_EQ(loadUserDefault("parent_mst_version"), std::optional<std::string>("0"));
    manager->setLoaderVersion("F_TEXT_TICKER", 1);
    EXPECT_EQ(manager->getLoader("F_TEXT_TICKER")->load(), 1);
}

}  // namespace
