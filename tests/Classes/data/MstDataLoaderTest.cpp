#include "Classes/data/JsonMapInt.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/net/ResponseData.h"
#include "tests/Classes/data/MstFixture.h"

namespace {

std::string fileBytes(const std::string& path)
{
    return testsupport::TempDir::read(path);
}

// A plain table of test rows: keeps each row's "name" field and counts the hooks.
class TestPlainTable : public MstDataLoader {
public:
    const char* getMstKey() override { return "F_TEST_MST"; }
    const char* getFileName() override { return "Tst0file"; }
    const char* getDecodeKey() override { return "F_TEST_MST"; }
    void readRecord(const picojson::object& row) override { names.push_back(getJsonMapInt(nullptr, "id", row)); }
    void clearData() override
    {
        names.clear();
        ++clears;
    }
    void onLoaded() override { ++loadedCalls; }

    std::vector<int> names;
    int clears = 0;
    int loadedCalls = 0;
};

// Records the raw lines and offsets loadFile hands over, without decrypting.
class LineRecordingTable : public TestPlainTable {
public:
    int parseLine(const std::string& line, std::uint32_t offset) override
    {
        lines.push_back(std::to_string(offset) + ":" + line);
        return 0;
    }
    std::vector<std::string> lines;
};

// A parsable test table whose part keeps "id" of each record.
class TestParsableTable : public ParsableMstDataLoader {
public:
    class Part : public ResponseData {
    public:
        explicit Part(TestParsableTable* table) : table(table) {}
        bool readParam(int, int, const char* key, const char* value, bool) override
        {
            if (std::string(key) == "id") table->ids.push_back(value);
            return std::string(key) != "refuse";
        }
        void onParseBegin(const picojson::value&) override { table->ids.clear(); }
        void onParseEnd() override { ++table->ends; }
        TestParsableTable* table;
    };
    const char* getMstKey() override { return "F_TEST_MST"; }
    const char* getFileName() override { return "Tst0file"; }
    const char* getDecodeKey() override { return "F_TEST_MST"; }
    ResponseData* createResponse() override { return new Part(this); }
    std::vector<std::string> ids;
    int ends = 0;
};

// A table with an index cache: its cache data is the number of rows it read.
class CachingTable : public TestPlainTable {
public:
    bool usesBinaryCache() override { return true; }
    bool readCache(std::istream& in) override
    {
        char n = 0;
        if (!in.get(n)) return false;
        cachedRows = n;
        return true;
    }
    void writeCache(std::ostream& out) override { out.put(static_cast<char>(names.size())); }
    int cachedRows = -1;
};

class MstDataLoaderTest : public MstFixture {
protected:
    void SetUp() override
    {
        MstFixture::SetUp();
        DataMstManager::shared()->registerLoader(&plain);
        DataMstManager::shared()->setLoaderVersion("F_TEST_MST", 3);
    }
    TestPlainTable plain;
    const std::string fileName = "Ver3_Tst0file.dat";
};

TEST_F(MstDataLoaderTest, LinesKeepTheirByteOffsetsAndCarriageReturns)
{
    LineRecordingTable table;
    put("lines.txt", "abcde\n\nfghij");
    EXPECT_EQ(table.loadFile(writable("lines.txt")), 0);
    EXPECT_EQ(table.lines, (std::vector<std::string>{"0:abcde", "7:fghij"}));
    EXPECT_EQ(table.loadedCalls, 1);

    table.lines.clear();
    put("crlf.txt", "ab\r\ncd\n");
    EXPECT_EQ(table.loadFile(writable("crlf.txt")), 0);
    EXPECT_EQ(table.lines, (std::vector<std::string>{"0:ab\r", "4:cd"}));
}

TEST_F(MstDataLoaderTest, PlainLoadReadsEveryRowOfTheCurrentVersion)
{
    put(fileName, writer.file("F_TEST_MST", {R"({"id":4})", R"({"id":"9x"})"}) +
                      writer.line("F_TEST_MST", R"({"id":12})"));
    put("Ver2_Tst0file.dat", writer.file("F_TEST_MST", {R"({"id":1})"}));
    EXPECT_EQ(plain.load(), 0);
    EXPECT_EQ(plain.names, (std::vector<int>{4, 9, 12}));
    EXPECT_EQ(plain.loadedCalls, 1);
    EXPECT_FALSE(exists("Tst0file.i"));  // no index cache for a plain table
}

TEST_F(MstDataLoaderTest, BadFilesFailCleanlyAndAreDeletedWithTheirIndexCache)
{
    const std::string good = writer.line("F_TEST_MST", R"({"id":1})");
    const std::string truncated = good.substr(0, good.size() / 2);
    const struct {
        const char* label;
        std::string bytes;
        int result;
        std::vector<int> kept;
    } cases[] = {
        {"empty file", "", 1, {}},
        {"truncated line", good + "\n" + truncated + "\n", 2, {1}},
        {"not Base64 of a cipher text", good + "\n!!!!\n", 2, {1}},
        {"array row", writer.line("F_TEST_MST", "[1,2]"), 2, {}},
        {"not JSON", writer.line("F_TEST_MST", R"({"id":)"), 2, {}},
        {"two values", writer.line("F_TEST_MST", R"({"id":1} {"id":2})"), 2, {}},
        {"under another key", writer.line("F_UNIT_MST", R"({"id":1})"), 2, {}},
    };
    for (const auto& c : cases) {
        put(fileName, c.bytes);
        put("Tst0file.i", "cache");
        plain.names.clear();
        EXPECT_EQ(plain.load(), c.result) << c.label;
        EXPECT_EQ(plain.names, c.kept) << c.label;
        EXPECT_EQ(plain.loadedCalls, 0) << c.label;
        EXPECT_FALSE(exists(fileName)) << c.label;
        EXPECT_FALSE(exists("Tst0file.i")) << c.label;
    }
    // The reader's message quotes the plain text: only position and length reach the log.
    EXPECT_TRUE(logHolds("at byte"));
    EXPECT_FALSE(logHolds("\"id\""));
}

TEST_F(MstDataLoaderTest, AnIndexCacheIsWrittenAfterACompleteReadAndReadWhileItsVersionHolds)
{
    CachingTable table;
    table.setVersion(3);
    put(fileName, writer.file("F_TEST_MST", {R"({"id":1})", R"({"id":2})"}));
    ASSERT_EQ(table.loadFile(writable(fileName)), 0);
    EXPECT_EQ(fileBytes(writable("Tst0file.i")),
              std::string("\x00\x00\xA4\xC7\x03\x00\x00\x00\x02\xA4\xC7\x00\x00", 13));

    // Next time the cache answers and the master file is not read.
    table.names.clear();
    ASSERT_EQ(table.loadFile(writable(fileName)), 0);
    EXPECT_EQ(table.cachedRows, 2);
    EXPECT_TRUE(table.names.empty());

    // A cache of another version, or a damaged one, is deleted and the file read again.
    for (const std::string& bad : {std::string("\x00\x00\xA4\xC7\x02\x00\x00\x00\x02\xA4\xC7\x00\x00", 13),
                                   std::string("\x00\x00\xA4\xC7\x03\x00\x00\x00\x02\xA4", 10),
                                   std::string("\x01\x00\xA4\xC7\x03\x00\x00\x00\x02\xA4\xC7\x00\x00", 13)}) {
        put("Tst0file.i", bad);
        table.names.clear();
        ASSERT_EQ(table.loadFile(writable(fileName)), 0);
        EXPECT_EQ(table.names, (std::vector<int>{1, 2}));
        EXPECT_EQ(fileBytes(writable("Tst0file.i")).size(), 13u);
    }
}

TEST_F(MstDataLoaderTest, MissingFileDeletesNothing)
{
    put("Tst0file.i", "cache");
    EXPECT_EQ(plain.load(), 1);
    EXPECT_TRUE(exists("Tst0file.i"));
    // Deleting a version that is not on disk still removes the index cache.
    EXPECT_FALSE(MstDataLoader::deleteVersionFiles(3, "Tst0file"));
    EXPECT_FALSE(exists("Tst0file.i"));
    // Names that would leave the writable directory are refused.
    put("Ver3_x.dat", "x");
    EXPECT_FALSE(MstDataLoader::deleteVersionFiles(3, "../Caches/x"));
    EXPECT_TRUE(exists("Ver3_x.dat"));
}

TEST_F(MstDataLoaderTest, ParsableLoadHandsRowsAndArrayElementsToTheResponsePart)
{
    TestParsableTable table;
    DataMstManager::shared()->registerLoader(&table);  // the plain table keeps the key
    put(fileName, writer.file("F_TEST_MST", {R"({"id":1})", R"([{"id":2},{"id":"x"}])"}) + "\n");
    EXPECT_EQ(table.load(), 0);
    EXPECT_EQ(table.ids, (std::vector<std::string>{"1.000000", "2.000000", "x"}));
    EXPECT_EQ(table.ends, 1);
}

TEST_F(MstDataLoaderTest, ParsableFailuresReportTheirCodeAndDeleteTheFile)
{
    TestParsableTable table;
    EXPECT_EQ(table.load(), 1);
    EXPECT_TRUE(logHolds("MST MISSING FILE ERROR"));

    // An empty file is an empty table.
    put(fileName, "");
    EXPECT_EQ(table.load(), 0);
    EXPECT_TRUE(table.ids.empty());

    const std::string good = writer.line("F_TEST_MST", R"({"id":1})");
    for (const std::string& bad : {good + "\n" + good.substr(0, 10), good + "\n" + writer.line("F_TEST_MST", "7"),
                                   good + "\n" + writer.line("F_TEST_MST", R"({"refuse":1})")}) {
        logLines.clear();
        table.ends = 0;
        put(fileName, bad);
        put("Tst0file.i", "cache");
        EXPECT_EQ(table.load(), 2);
        EXPECT_EQ(table.ends, 0);
        EXPECT_FALSE(exists(fileName));
        EXPECT_FALSE(exists("Tst0file.i"));
        EXPECT_TRUE(logHolds("MST DECODE FILE ERROR"));
    }
}

}  // namespace
