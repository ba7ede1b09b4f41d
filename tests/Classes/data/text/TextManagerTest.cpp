#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "tests/Classes/data/text/TextFixture.h"

#include <string>
#include <vector>

namespace {

using TextManagerTest = TextFixture;

// Key, English, then Chinese, Korean, French, German, Spanish.
const char* const kTextTable =
    "GREET^hello^^^bonjour^hallo^hola\n"
    "BLANK^ ^ ^ ^ ^ ^ \n"
    "no separator on this line\n"
    "SHORT^only english\n"
    "GREET2^morning^zao^achim^matin^morgen^manana\n"
    "TAIL^tail^tail^tail^tail^tail^tail";

TEST_F(TextManagerTest, ParsesTheColumnOfTheCurrentLanguage)
{
    TextManager* texts = TextManager::shared();
    LocalizationManager* languages = LocalizationManager::shared();
    const struct {
        int language;
        const char* greet;    // "" = not stored
        const char* greet2;
    } cases[] = {{0, "hello", "morning"}, {6, "", "zao"}, {7, "", "achim"},
                 {1, "bonjour", "matin"}, {2, "hallo", "morgen"}, {5, "hola", "manana"}};
    for (const auto& c : cases) {
        languages->setLanguage(c.language);
        TextTable table;
        texts->parseTextTable(kTextTable, table);
        EXPECT_EQ(table.count("GREET") ? table["GREET"] : "", c.greet) << c.language;
        EXPECT_EQ(table["GREET2"], c.greet2) << c.language;
        // A single space is the empty text.
        ASSERT_EQ(table.count("BLANK"), 1u);
        EXPECT_EQ(table["BLANK"], "");
        // A line without "^" and text after the last line feed are not read.
        EXPECT_EQ(table.count("no separator on this line"), 0u);
        EXPECT_EQ(table.count("TAIL"), 0u);
        EXPECT_EQ(table.size(), c.language == 0 ? 4u : 2u + (c.greet[0] ? 1u : 0u));
    }
    // Deciphered text is read to its end; a later table replaces older values.
    languages->setLanguage(0);
    TextTable table{{"GREET", "old"}, {"KEEP", "kept"}};
    texts->parseTextTable(kTextTable, table, true);
    EXPECT_EQ(table["TAIL"], "tail");
    EXPECT_EQ(table["GREET"], "hello");
    EXPECT_EQ(table["KEEP"], "kept");
}

TEST_F(TextManagerTest, EnglishCopiesKeepTheSpaceAndFollowTheKeySet)
{
    TextManager* texts = TextManager::shared();
    LocalizationManager::shared()->setLanguage(1);
    texts->parseTextTableWithEnglish(kTextTable, {"BLANK", "GREET2"}, texts->getMstTexts());
    EXPECT_EQ(texts->getMstText("BLANK"), " ");
    EXPECT_EQ(texts->getMstText("GREET2"), "morning");
    EXPECT_EQ(texts->getMstText("GREET"), "GREET");  // not in the key set
    EXPECT_EQ(texts->getSubText("GREET2"), "matin");

    texts->getMstEnglishTexts().clear();
    texts->parseTextTableWithEnglish(kTextTable, {}, texts->getMstTexts());  // every key
    EXPECT_EQ(texts->getMstText("GREET"), "hello");
    EXPECT_EQ(texts->getMstText("SHORT"), "only english");
    EXPECT_EQ(texts->getMstEnglishTexts().size(), 4u);
}

TEST_F(TextManagerTest, SplitsColumnsByFieldCount)
{
    const struct {
        const char* line;
        int column;
        const char* key;
        const char* english;
        const char* text;
    } cases[] = {{"k^e^c1^c2", 0, "k", "e", "e"},   {"k^e^c1^c2", 2, "k", "e", "c2"},
                 {"k^e^c1^c2", 3, "k", "e", ""},    {"k^e", 1, "k", "e", ""},
                 {"k^^^x", 2, "k", "", "x"},        {"plain", 0, "plain", "", ""}};
    for (const auto& c : cases) {
        const TextColumns fields = splitTextColumns(c.line, c.column);
        EXPECT_EQ(fields.key, c.key) << c.line << " " << c.column;
        EXPECT_EQ(fields.english, c.english) << c.line << " " << c.column;
        EXPECT_EQ(fields.text, c.text) << c.line << " " << c.column;
    }
}

TEST_F(TextManagerTest, LookupsAnswerTheKeyWhenMissingOrWhileKeysAreShown)
{
    TextManager* texts = TextManager::shared();
    texts->getMessageTexts() = {{"HELLO", "hi there"}};
    texts->getMstTexts() = {{"MST_ITEM_NAME_1", "stone"}};
    texts->getMstEnglishTexts() = {{"MST_ITEM_NAME_1", "stone en"}};
    texts->getMapTexts() = {{"M1_LINE", "a path"}};
    texts->getMapTellerTexts() = {{"T1_7", "guide"}};

    EXPECT_EQ(texts->getText("HELLO"), "hi there");
    EXPECT_EQ(texts->getText("ABSENT"), "ABSENT");
    EXPECT_EQ(texts->getSubText("MST_ITEM_NAME_1"), "stone");
    EXPECT_EQ(texts->getSubText("MST_ITEM_NAME_2"), "MST_ITEM_NAME_2");
    EXPECT_EQ(texts->getMstText("MST_ITEM_NAME_1"), "stone en");
    EXPECT_EQ(texts->getMapText("M1_LINE"), "a path");
    EXPECT_EQ(texts->getMapText("M1_NONE"), "MAP_TEXT_M1_NONE");
    EXPECT_EQ(texts->getMapTellerText("T1_7"), "guide");
    EXPECT_EQ(texts->getMapTellerText("T1_8"), "MAP_TELLER_T1_8");

    texts->setShowKeys(true);
    EXPECT_EQ(texts->getText("HELLO"), "HELLO");
    EXPECT_EQ(texts->getSubText("MST_ITEM_NAME_1"), "MST_ITEM_NAME_1");
    EXPECT_EQ(texts->getMstText("MST_ITEM_NAME_1"), "stone en");  // not consulted
    EXPECT_EQ(texts->getMapText("M1_LINE"), "MAP_TEXT_M1_LINE");
    EXPECT_EQ(texts->getMapTellerText("T1_7"), "MAP_TELLER_T1_7");
    EXPECT_EQ(texts->getTextWithArgs("HELLO", {}, "default"), "HELLO");
}

TEST_F(TextManagerTest, ArgumentsFillPercentSInOrder)
{
    TextManager* texts = TextManager::shared();
    texts->getMessageTexts() = {{"TWO", "%s and %s"}, {"NONE", "plain"}};
    texts->getMstTexts() = {{"TWO", "master %s"}, {"MST_ONLY", "from %s master"}};
    const struct {
        const char* key;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"TWO", {"x"}, "x and %s"},
        {"TWO", {"%s", "y"}, "%s and y"},  // an argument is not expanded again
        {"TWO", {"a", "b", "c"}, "a and b"},
        {"NONE", {"a"}, "plain"},
        {"MST_ONLY", {"the"}, "from the master"},  // master texts after message texts
        {"ABSENT", {"a"}, "default %s"},           // the default stays as it is
    };
    for (const auto& c : cases) EXPECT_EQ(texts->getTextWithArgs(c.key, c.args, "default %s"), c.expected) << c.key;
}

TEST_F(TextManagerTest, MapTextsCarryTheirPrefixesAndEnglishCopies)
{
    TextManager* texts = TextManager::shared();
    LocalizationManager::shared()->setLanguage(2);
    engine::CCArray* lines = engine::CCArray::create(
        engine::CCString::create("L1^bridge^^^^Bruecke^"), engine::CCString::create("L2^ ^^^^ ^"),
        engine::CCString::create("L3^only english"), engine::CCString::create("no fields"));
    texts->loadMapTexts(lines, "M9_");
    EXPECT_EQ(texts->getMapText("M9_L1"), "Bruecke");
    EXPECT_EQ(texts->getMapText("M9_L2"), "");
    EXPECT_EQ(texts->getMapText("M9_L3"), "MAP_TEXT_M9_L3");
    EXPECT_EQ(texts->getMapEnglishText("L1"), "bridge");
    EXPECT_EQ(texts->getMapEnglishText("L3"), "only english");
    EXPECT_EQ(texts->getMapEnglishText("L4"), "L4");

    texts->loadMapTellerTexts(lines, "T_");
    EXPECT_EQ(texts->getMapTellerText("T_L1"), "Bruecke");
    EXPECT_EQ(texts->getMapEnglishTexts().size(), 3u);  // tellers make no English copies

    texts->clearMapTexts();
    EXPECT_EQ(texts->getMapText("M9_L1"), "MAP_TEXT_M9_L1");
    EXPECT_EQ(texts->getMapEnglishText("L1"), "L1");
    EXPECT_EQ(texts->getMapTellerText("T_L1"), "Bruecke");
    texts->clearMapTellerTexts();
    EXPECT_EQ(texts->getMapTellerText("T_L1"), "MAP_TELLER_T_L1");
}

TEST_F(TextManagerTest, MessageFileLoadsOnFirstUseAndAgainWhileMissing)
{
    TextManager* texts = TextManager::shared();
    // No file yet: every lookup answers its key and tries again next time.
    EXPECT_EQ(texts->getText("HELLO"), "HELLO");
    EXPECT_EQ(texts->getTextWithArgs("HELLO", {}, "dflt"), "dflt");
    EXPECT_TRUE(texts->getMessageTexts().empty());

    res.write(std::string(kMessageFile) + ".csv", std::string("HELLO^hi^ni hao^annyeong^salut^hallo^hola\n"
                                                              "AFTER^last line without a line feed"));
    LocalizationManager::shared()->setLanguage(1);
    EXPECT_EQ(texts->getText("HELLO"), "salut");
    EXPECT_EQ(texts->getText("AFTER"), "AFTER");

    // Loaded once: a later change of the file is not read while the table holds texts.
    res.write(std::string(kMessageFile) + ".csv", std::string("HELLO^changed^^^^^\n"));
    EXPECT_EQ(texts->getText("HELLO"), "salut");
}

}  // namespace
