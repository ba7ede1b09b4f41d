#include "Classes/data/DataMstManager.h"
#include "Classes/data/text/EncryptedTextFile.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/MessageState.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/data/text/zvMstTextLocalizationData.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "tests/Classes/data/text/TextFixture.h"

#include <filesystem>
#include <string>

namespace {

using LocalizedTextLoadTest = TextFixture;

TEST_F(LocalizedTextLoadTest, DecryptsLinesSkippingEmptyOnesAndFailsWhole)
{
    std::string out = "stale";
    const std::string good =
        putWritable("good.dat", writer.line("F_TEXT_ITEM_NAME", "a") + "\n\n" + writer.line("F_TEXT_ITEM_NAME", "b"));
    EXPECT_TRUE(decryptTextFile(good, "F_TEXT_ITEM_NAME", out));
    EXPECT_EQ(out, "a\nb");

    const std::string bad = putWritable(
        "bad.dat", writer.line("F_TEXT_ITEM_NAME", "a") + "\n@@not cipher text@@\n" + writer.line("F_TEXT_ITEM_NAME", "c"));
    EXPECT_FALSE(decryptTextFile(bad, "F_TEXT_ITEM_NAME", out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(decryptTextFile(good, "F_TEXT_TEXT_EN", out));  // another table's key
    EXPECT_EQ(out, "");

    // A file that cannot be opened: true and nothing.
    out = "stale";
    EXPECT_TRUE(decryptTextFile(writable("absent.dat"), "F_TEXT_ITEM_NAME", out));
    EXPECT_EQ(out, "");

    // The status form tells a file that cannot be read (missing, or a folder) from one that
    // does not decipher.
    EXPECT_EQ(readTextFile(good, "F_TEXT_ITEM_NAME", out), 0);
    EXPECT_EQ(out, "a\nb");
    EXPECT_EQ(readTextFile(bad, "F_TEXT_ITEM_NAME", out), 2);
    EXPECT_EQ(out, "");
    std::filesystem::create_directories(writable("folder.dat"));
    for (const char* unreadable : {"absent.dat", "folder.dat"}) {
        out = "stale";
        EXPECT_EQ(readTextFile(writable(unreadable), "F_TEXT_ITEM_NAME", out), 1) << unreadable;
        EXPECT_EQ(out, "") << unreadable;
    }
}

TEST_F(LocalizedTextLoadTest, LoadTextFileLooksInTheWritableDirectoryOnly)
{
    std::string out = "stale";
    res.write("bundled.dat", writer.line("F_TEXT_ITEM_NAME", "from bundle"));
    EXPECT_EQ(loadTextFile("bundled.dat", "F_TEXT_ITEM_NAME", out, true, true), 1);
    EXPECT_EQ(loadTextFile("bundled.dat", "F_TEXT_ITEM_NAME", out, false, true), 1);
    EXPECT_EQ(out, "");

    putWritable("bundled.dat", writer.line("F_TEXT_ITEM_NAME", "from writable"));
    EXPECT_EQ(loadTextFile("bundled.dat", "F_TEXT_ITEM_NAME", out, true, true), 0);
    EXPECT_EQ(out, "from bundle");
    EXPECT_EQ(loadTextFile("bundled.dat", "F_TEXT_ITEM_NAME", out, false, true), 0);
    EXPECT_EQ(out, "from writable");
    EXPECT_EQ(loadTextFile("bundled.dat", "F_TEXT_ITEM_NAME", out, false, false), 0);
    EXPECT_EQ(out, writer.line("F_TEXT_ITEM_NAME", "from writable"));
    putWritable("broken.dat", "!!!!\n");
    EXPECT_EQ(loadTextFile("broken.dat", "F_TEXT_ITEM_NAME", out, false, true), 2);
    EXPECT_EQ(cacheFileName("Abcd1234"), "Abcd1234.i");
    EXPECT_TRUE(createDirectory(data.file("one/two/three")));
    EXPECT_TRUE(std::filesystem::is_directory(data.file("one/two/three")));
}

TEST_F(LocalizedTextLoadTest, TablesLoadIntoTheirStoresWithTheirLastRecord)
{
    TextManager* texts = TextManager::shared();
    LocalizationManager::shared()->setLanguage(5);
    putTable("F_TEXT_TEXT_EN", 3, {"HELLO^hi^^^^^hola", "BYE^bye^^^^^adios"});
    putTable("F_TEXT_ITEM_NAME", 2, {"MST_ITEM_NAME_1^stone^^^^^piedra", "MST_ITEM_NAME_2^leaf^^^^^hoja"});
    texts->getEnglishCopyList()["F_TEXT_ITEM_NAME"] = {"MST_ITEM_NAME_2"};
    texts->getMessageTexts()["OLD"] = "kept";

    DataMstManager* manager = DataMstManager::shared();
    EXPECT_EQ(manager->getLoader("F_TEXT_TEXT_EN")->load(), 0);
    EXPECT_EQ(manager->getLoader("F_TEXT_ITEM_NAME")->load(), 0);
    // The records are joined without a final line feed: the last one counts all the same.
    EXPECT_EQ(texts->getText("BYE"), "adios");
    EXPECT_EQ(texts->getText("HELLO"), "hola");
    EXPECT_EQ(texts->getText("OLD"), "kept");
    EXPECT_EQ(texts->getSubText("MST_ITEM_NAME_2"), "hoja");
    EXPECT_EQ(texts->getSubText("HELLO"), "HELLO");  // message texts stay out of the master texts
    EXPECT_EQ(texts->getMstText("MST_ITEM_NAME_2"), "leaf");
    EXPECT_EQ(texts->getMstText("MST_ITEM_NAME_1"), "MST_ITEM_NAME_1");
    EXPECT_TRUE(manager->getLoader("F_TEXT_ITEM_NAME")->isLocalizedText());
}

TEST_F(LocalizedTextLoadTest, AnUnusableTableResetsTheMasterDataCache)
{
    TextManager* texts = TextManager::shared();
    DataMstManager* manager = DataMstManager::shared();
    const struct {
        const char* what;
        bool write;
        std::string bytes;
    } cases[] = {
        {"missing", false, ""},
        {"empty", true, ""},
        {"one bad line", true,
         writer.line("F_TEXT_ITEM_NAME", "MST_ITEM_NAME_1^stone^^^^^") + "\nbad\n" +
             writer.line("F_TEXT_ITEM_NAME", "MST_ITEM_NAME_2^leaf^^^^^")},
    };
    for (const auto& c : cases) {
        // A master table with a file and a version, which the reset must take away.
        manager->setLoaderVersion("F_UNIT_MST", 4);
        saveUserDefault("F_UNIT_MST", "4");
        putWritable(manager->getLocalMstFileName("F_UNIT_MST"), "x");
        manager->setLoaderVersion("F_TEXT_ITEM_NAME", 2);
        saveUserDefault("F_TEXT_ITEM_NAME", "2");
        if (c.write) putWritable(manager->getLocalMstFileName("F_TEXT_ITEM_NAME"), c.bytes);

        EXPECT_EQ(manager->getLoader("F_TEXT_ITEM_NAME")->load(), 1) << c.what;
        EXPECT_EQ(loadUserDefault("F_UNIT_MST").value_or("?"), "0") << c.what;
        EXPECT_EQ(loadUserDefault("F_TEXT_ITEM_NAME").value_or("?"), "0") << c.what;
        EXPECT_FALSE(std::filesystem::exists(writable("Ver4_SsidX62G.dat"))) << c.what;
        // No partial table is kept.
        EXPECT_TRUE(texts->getMstTexts().empty()) << c.what;
    }
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find("MST_ITEM_NAME"), std::string::npos);
        EXPECT_EQ(line.find("stone"), std::string::npos);
    }
    // A key that the registry does not hold has no file either.
    zvMstTextLocalizationData unregistered("F_TEXT_NOT_HELD", "Txt0None", "F_TEXT_ITEM_NAME");
    EXPECT_EQ(unregistered.load(), 1);
}

TEST(MessageStateTest, HoldsThePendingMessageUntilCleared)
{
    MessageState* state = MessageState::shared();
    EXPECT_FALSE(state->hasMessage());
    EXPECT_EQ(state->getSubKind(), 0);
    state->setCode(7);
    state->setKind(6);
    state->setMessageKey("ERR_SOMETHING");
    state->setTitle("Notice");
    state->setSubKind(0xFFFF);
    EXPECT_TRUE(state->hasMessage());
    EXPECT_EQ(state->getSubKind(), 0xFFFF);
    state->clear();
    EXPECT_FALSE(state->hasMessage());
    EXPECT_EQ(state->getTitle(), "");
    EXPECT_EQ(state->getCode(), 7);
    EXPECT_EQ(state->getKind(), 6);
    state->setSubKind(0);
    state->setCode(0);
    state->setKind(0);
}

}  // namespace
