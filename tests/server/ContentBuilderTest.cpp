#include "server/ContentBuilder.h"
#include "server/ServerCipher.h"
#include "server/ServerKeys.h"

#include "Classes/net/TextCipher.h"
#include "tests/support/TempDir.h"
#include "platform/cri_fs/CriFs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

const char* const kTableKey = "tablek01";

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// The client's reading of one line.
bool clientReads(const std::string& line, const char* key, std::string& plain)
{
    return decryptBase64Aes256(line.c_str(), key, plain);
}

}  // namespace

TEST(ServerCipher, AgreesWithTheClientCipherAndThePinnedVectors)
{
    std::ifstream in(std::string(TEST_DATA_DIR) + "/cipher_vectors.tsv");
    int checked = 0;
    for (std::string row; std::getline(in, row);) {
        if (row.empty() || row[0] == '#') continue;
        const auto a = row.find('\t'), b = row.find('\t', a + 1);
        const std::string key = row.substr(0, a), plain = row.substr(a + 1, b - a - 1), cipher = row.substr(b + 1);
        std::string out;
        ASSERT_TRUE(server::serverEncryptText(plain, key, out));
        EXPECT_EQ(out, cipher) << plain;
        ASSERT_TRUE(server::serverDecryptText(cipher, key, out));
        EXPECT_EQ(out, plain);
        ++checked;
    }
    EXPECT_GE(checked, 6);
    // Key lengths at the edges of the 33-byte buffer, and block-sized texts.
    for (const std::string& key : std::vector<std::string>{"k", "sixteenbyteskey!", std::string(32, 'q')}) {
        for (const std::string& plain : std::vector<std::string>{"", std::string(16, 'x'), "{\"a\":\"\xC3\xA9\"}"}) {
            std::string ours, theirs;
            ASSERT_TRUE(server::serverEncryptText(plain, key, ours));
            encryptAes256Base64(plain.c_str(), key.c_str(), theirs);
            EXPECT_EQ(ours, theirs) << key.size() << " " << plain.size();
        }
    }
    std::string out;
    EXPECT_FALSE(server::serverEncryptText("x", std::string(33, 'q'), out));
    EXPECT_FALSE(server::serverDecryptText("not base64 at all!", kTableKey, out));
    EXPECT_FALSE(server::serverDecryptText("AAAA", kTableKey, out));
}

TEST(ContentBuilder, MasterRowsDecryptWithTheClientCipherOneLineEach)
{
    server::MasterFileWriter writer(kTableKey);
    std::string error;
    ASSERT_TRUE(writer.addRecordText(R"({ "pJ56sAEo" : "lamp", "9ZCEWn0z": "7" })", error)) << error;
    writer.addPlainLine("ITEM_7^Lamp^^^^^");
    const auto lines = splitLines(writer.text());
    ASSERT_EQ(lines.size(), 2u);
    std::string plain;
    ASSERT_TRUE(clientReads(lines[0], kTableKey, plain));
    EXPECT_EQ(plain, R"({"9ZCEWn0z":"7","pJ56sAEo":"lamp"})");
    ASSERT_TRUE(clientReads(lines[1], kTableKey, plain));
    EXPECT_EQ(plain, "ITEM_7^Lamp^^^^^");
    EXPECT_NE(writer.text().back(), '\n');
}

TEST(ContentBuilder, RefusesRowsThatAreNotRecordsOfEightCharacterStringFields)
{
    const struct {
        const char* row;
        const char* why;
    } cases[] = {
        {"[1,2]", "not a JSON object"},
        {R"({"short":"1"})", "not 8 characters"},
        {R"({"9ZCEWn0z":7})", "not a string"},
        {R"({"9ZCEWn0z":"7")", ""},
    };
    for (const auto& c : cases) {
        server::MasterFileWriter writer(kTableKey);
        std::string error;
        EXPECT_FALSE(writer.addRecordText(c.row, error)) << c.row;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_EQ(writer.lineCount(), 0u);
    }
}

TEST(ContentBuilder, FaultLinesFailWhereTheClientLooks)
{
    server::MasterFileWriter writer(kTableKey);
    writer.addBadBase64Line();
    writer.addWrongKeyLine(R"({"9ZCEWn0z":"1"})", "otherkey");
    writer.addNonObjectLine();
    writer.addDuplicateKeysLine("9ZCEWn0z", "1", "2");
    writer.addEmptyLine();
    writer.addRecord({{"9ZCEWn0z", picojson::value("3")}});
    writer.useCrlf(true);
    const std::string text = writer.text();
    const auto lines = splitLines(text);
    ASSERT_EQ(lines.size(), 6u);
    std::string plain;
    EXPECT_FALSE(clientReads(lines[0], kTableKey, plain));
    // A wrong key almost never leaves valid padding; when it does, the text is not the row.
    EXPECT_TRUE(!clientReads(lines[1], kTableKey, plain) || plain != R"({"9ZCEWn0z":"1"})");
    ASSERT_TRUE(clientReads(lines[2].substr(0, lines[2].size() - 1), kTableKey, plain));
    picojson::value value;
    ASSERT_TRUE(picojson::parse(value, plain).empty());
    EXPECT_FALSE(value.is<picojson::object>());
    ASSERT_TRUE(clientReads(lines[3].substr(0, lines[3].size() - 1), kTableKey, plain));
    EXPECT_EQ(plain, R"({"9ZCEWn0z":"1","9ZCEWn0z":"2"})");
    EXPECT_EQ(lines[4], "\r");
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

TEST(ContentBuilder, LargeTablesPassTheSixteenBitRowCount)
{
    server::MasterFileWriter writer(kTableKey);
    writer.addNumberedRecords("9ZCEWn0z", 1, 65536);
    const auto lines = splitLines(writer.text());
    ASSERT_EQ(lines.size(), 65536u);
    std::string plain;
    ASSERT_TRUE(clientReads(lines.back(), kTableKey, plain));
    EXPECT_EQ(plain, R"({"9ZCEWn0z":"65536"})");
}

TEST(ContentBuilder, IndexCachesWholeTruncatedOrOfAnotherVersion)
{
    EXPECT_EQ(server::indexCacheBytes(3, "ab"), std::string("\x00\x00\xA4\xC7\x03\x00\x00\x00"
                                                            "ab\xA4\xC7\x00\x00",
                                                            14));
    testsupport::TempDir dir;
    ASSERT_TRUE(server::writeIndexCache(dir.path(), "Ab3dEf7h", 4, "ab", 3));
    EXPECT_EQ(readAll(dir.file("Ab3dEf7h.i")), server::indexCacheBytes(4, "ab").substr(0, 11));
}

TEST(ContentBuilder, BuildsTheTreeFromAManifest)
{
    testsupport::TempDir root;
    server::ServerKeys keys;
    keys.set("file", "F_SAMPLE_ITEM_MST", kTableKey);
    keys.set("file", "F_TEXT_SAMPLE_NAME", "textkey5");
    const std::string manifest = std::string(TEST_DATA_DIR) + "/server/content/manifest.txt";
    std::string error;
    ASSERT_TRUE(server::buildContentTree(manifest, keys, root.path(), error)) << error;

    const auto rows = splitLines(readAll(root.file("mst/Ver3_Ab3dEf7h.dat")));
    ASSERT_EQ(rows.size(), 2u);
    std::string plain;
    ASSERT_TRUE(clientReads(rows[1], kTableKey, plain));
    EXPECT_EQ(plain, R"({"9ZCEWn0z":"102","pJ56sAEo":"lantern"})");

    const auto texts = splitLines(readAll(root.file("localized_texts/Ver5_Tx9QwE2r.dat")));
    ASSERT_EQ(texts.size(), 3u);
    ASSERT_TRUE(clientReads(texts[0], "textkey5", plain));
    EXPECT_EQ(plain, "ITEM_101^Pebble^ ^ ^Caillou^Kiesel^Guijarro");
    EXPECT_EQ(readAll(root.file("common_lang/sd/resources/Ver2_sample.bin")), "resource bytes\n");

    // Without the table's key nothing is guessed.
    server::ServerKeys none;
    EXPECT_FALSE(server::buildContentTree(manifest, none, root.path(), error));
    EXPECT_NE(error.find("F_SAMPLE_ITEM_MST"), std::string::npos);
}

TEST(ContentBuilder, TheBattleScriptTableLiesBesideTheTexts)
{
    testsupport::TempDir dir;
    std::ofstream(dir.file("rows.jsonl")) << R"({"Sc1pt0Id":"1"})" << "\n";
    std::ofstream(dir.file("manifest.txt")) << "mst F_TEXT_BATTLE_SCRIPT Bs7cR1pt 2 rows.jsonl\n";
    server::ServerKeys keys;
    keys.set("file", "F_TEXT_BATTLE_SCRIPT", kTableKey);
    std::string error;
    ASSERT_TRUE(server::buildContentTree(dir.file("manifest.txt"), keys, dir.file("root"), error)) << error;
    std::string plain;
    ASSERT_TRUE(clientReads(readAll(dir.file("root/localized_texts/Ver2_Bs7cR1pt.dat")), kTableKey, plain));
    EXPECT_EQ(plain, R"({"Sc1pt0Id":"1"})");
}

TEST(ContentBuilder, ArchiveRowsWriteArchivesTheClientKitBinds)
{
    testsupport::TempDir dir;
    std::ofstream(dir.file("top.png"), std::ios::binary) << "image bytes";
    std::ofstream(dir.file("list.csv"), std::ios::binary) << "1,2\n";
    std::ofstream(dir.file("listing.txt")) << "# files of the title archive\n"
                                              "image/ui/top.png top.png\n"
                                              "layout/list.csv list.csv scrambled title hd\n"
                                              "battle/list.csv list.csv - battle\n";
    std::ofstream(dir.file("manifest.txt")) << "cpk fr sd ui 3 title.cpk listing.txt\n";
    server::ServerKeys keys;
    std::string error;
    ASSERT_TRUE(server::buildContentTree(dir.file("manifest.txt"), keys, dir.file("root"), error)) << error;

    crifs::finalizeLibrary();
    ASSERT_TRUE(crifs::initializeLibrary(crifs::CriFsConfig()));
    const crifs::BinderHn binder = crifs::createBinder();
    crifs::BindId id = 0;
    ASSERT_TRUE(crifs::bind(binder, 0, dir.file("root/fr/sd/ui/Ver3_title.cpk"), crifs::kBindArchive, &id));
    while (crifs::getBindStatus(id) == crifs::BindStatus::Binding) crifs::executeMain();
    ASSERT_EQ(crifs::BindStatus::Complete, crifs::getBindStatus(id));
    crifs::ContentsInfo info;
    ASSERT_TRUE(crifs::findFile(binder, "layout/list.csv", &info));
    EXPECT_EQ(4u, info.size);
    EXPECT_EQ("scrambled", info.userString);
    EXPECT_EQ("title", info.group);
    EXPECT_EQ("hd", info.attribute);
    EXPECT_TRUE(crifs::findFile(binder, "image/ui/top.png", &info));
    EXPECT_EQ(11u, info.size);
    ASSERT_TRUE(crifs::findFile(binder, "battle/list.csv", &info));
    EXPECT_EQ("", info.userString);  // "-" holds the place of no user string
    EXPECT_EQ("battle", info.group);
    crifs::finalizeLibrary();

    for (const char* row : {"../up.png top.png\n", "a.png missing.png\n", "a.png top.png u g a extra\n",
                            "a.png top.png\na.png list.csv\n"}) {
        std::ofstream(dir.file("listing.txt"), std::ios::trunc) << row;
        EXPECT_FALSE(server::buildContentTree(dir.file("manifest.txt"), keys, dir.file("root"), error)) << row;
    }
}

TEST(ServerKeys, ReadsTheKeyFileWholeOrNotAtAll)
{
    testsupport::TempDir dir;
    std::ofstream(dir.file("keys.tsv")) << "# made-up keys\n\nrequest\tTstReq01\treqkey01\nfile F_X_MST filekey1\n";
    server::ServerKeys keys;
    ASSERT_TRUE(keys.load(dir.file("keys.tsv")));
    std::string value;
    ASSERT_TRUE(keys.find("file", "F_X_MST", value));
    EXPECT_EQ(value, "filekey1");
    EXPECT_FALSE(keys.find("request", "F_X_MST", value));
    std::ofstream(dir.file("bad.tsv")) << "request\tTstReq02\treqkey02\nfile F_Y_MST\n";
    EXPECT_FALSE(keys.load(dir.file("bad.tsv")));
    EXPECT_FALSE(keys.find("request", "TstReq02", value));
    EXPECT_TRUE(keys.find("request", "TstReq01", value));
    EXPECT_FALSE(keys.load(dir.file("missing.tsv")));
    // A second file is read over the first: its rows add keys and replace those of the same name.
    std::ofstream(dir.file("over.tsv")) << "file F_X_MST filekey2\nfile F_Z_MST filekey3\n";
    ASSERT_TRUE(keys.load(dir.file("over.tsv")));
    for (const auto& [name, expected] : {std::pair{"F_X_MST", "filekey2"}, std::pair{"F_Z_MST", "filekey3"}}) {
        ASSERT_TRUE(keys.find("file", name, value));
        EXPECT_EQ(value, expected);
    }
    EXPECT_TRUE(keys.find("request", "TstReq01", value));
}

TEST(ContentBuilder, ManifestNamesStayInsideTheirTrees)
{
    testsupport::TempDir dir;
    server::ServerKeys keys;
    keys.set("file", "F_SAMPLE_ITEM_MST", kTableKey);
    for (const std::string& row : std::vector<std::string>{"mst F_SAMPLE_ITEM_MST ../Ab3dEf7h 3 items.jsonl",
                                  "mst F_SAMPLE_ITEM_MST Ab3dEf7h 3 ../items.jsonl",
                                  "file common_lang sd a/../../b 2 x.bin x.bin",
                                  "file common_lang sd /abs 2 x.bin x.bin",
                                  "mst F_SAMPLE_ITEM_MST Ab3dEf7h three items.jsonl"}) {
        std::ofstream(dir.file("manifest.txt")) << row << "\n";
        std::string error;
        EXPECT_FALSE(server::buildContentTree(dir.file("manifest.txt"), keys, dir.file("root"), error)) << row;
    }
    EXPECT_TRUE(server::isTreeRelativePath("fr/hd/sound/bgm/Ver3_a.acb"));
    EXPECT_FALSE(server::isTreeRelativePath("fr//a"));
    EXPECT_FALSE(server::isTreeRelativePath("fr/./a"));
}
