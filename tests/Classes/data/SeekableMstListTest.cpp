#include "Classes/data/JsonMapInt.h"
#include "Classes/data/SeekableMstDataList.h"
#include "Classes/util/text/JsonMapString.h"
#include "engine/CCString.h"
#include "tests/Classes/data/MstFixture.h"

#include <sstream>

namespace {

// A test row record: "name" of the row.
class SeekRecord : public engine::CCObject {
public:
    std::string name;
};

// Counts decrypted lines and loaded hooks; `extraGroups` is written after the key index so
// that a test can make a section too large.
template <class Base>
class CountingList : public Base {
public:
    const char* getMstKey() override { return "F_TEST_MST"; }
    const char* getFileName() override { return "Sk0file1"; }
    const char* getDecodeKey() override { return "F_TEST_MST"; }
    int parseLine(const std::string& line, std::uint32_t offset) override
    {
        ++parsedLines;
        return Base::parseLine(line, offset);
    }
    void onLoaded() override { ++loadedCalls; }
    void setupObject(SeekRecord* record, const picojson::object& row) override
    {
        record->name = getJsonMapString(nullptr, "name", row);
    }
    void writeCache(std::ostream& out) override
    {
        Base::writeCache(out);
        if (!extraGroups.empty()) writeIndexMap(extraGroups, out);
    }
    int parsedLines = 0;
    int loadedCalls = 0;
    MstIntGroups extraGroups;
};

class IntList : public CountingList<SeekableMstDataList<int, SeekRecord>> {
public:
    int getKey(const picojson::object& row) override { return getJsonMapInt(nullptr, "id", row); }
};

class CachedList : public CountingList<SeekableMstCacheList<int, SeekRecord>> {
public:
    int getKey(const picojson::object& row) override { return getJsonMapInt(nullptr, "id", row); }
};

class PairList : public CountingList<SeekableMstDataList<MstIntPair, SeekRecord>> {
public:
    MstIntPair getKey(const picojson::object& row) override
    {
        return {getJsonMapInt(nullptr, "a", row), getJsonMapInt(nullptr, "b", row)};
    }
};

// Texts as records (the explanation-text lists).
class TextList : public SeekableMstDataList<int, engine::CCString> {
public:
    const char* getMstKey() override { return "F_TEST_MST"; }
    const char* getFileName() override { return "Sk0file1"; }
    const char* getDecodeKey() override { return "F_TEST_MST"; }
    int getKey(const picojson::object& row) override { return getJsonMapInt(nullptr, "id", row); }
    void setupObject(engine::CCString* text, const picojson::object& row) override
    {
        text->m_sString = getJsonMapString(nullptr, "name", row);
    }
};

std::string rowText(int id, const std::string& name)
{
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name + R"("})";
}

std::string u32(std::uint32_t v)
{
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

std::string u16(std::uint16_t v)
{
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

class SeekableMstListTest : public MstFixture {
protected:
    void SetUp() override
    {
        MstFixture::SetUp();
        use(list);
    }
    void TearDown() override
    {
        DataMstManager::shared()->registerLoaders();
        MstFixture::TearDown();
    }
    std::string line(int id, const std::string& name) const { return writer.line("F_TEST_MST", rowText(id, name)); }
    std::string cacheBytes() const { return testsupport::TempDir::read(writable("Sk0file1.i")); }
    // Makes `loader` the registry's table of the test key (version 4).
    void use(MstDataLoader& loader)
    {
        DataMstManager::shared()->registerLoaders();
        DataMstManager::shared()->registerLoader(&loader);
        DataMstManager::shared()->setLoaderVersion("F_TEST_MST", 4);
    }
    const std::string fileName = "Ver4_Sk0file1.dat";
    // Members, so that the registry never outlives them.
    IntList list;
    IntList again;
    PairList pairs;
    PairList restored;
    CachedList cached;
    TextList texts;
};

TEST_F(SeekableMstListTest, RowsAreFoundAcrossEmptyLinesAndAFinalLineWithoutLineFeed)
{
    const std::string a = line(3, "alder"), b = line(7, "birch"), c = line(5, "cedar"), dup = line(3, "other");
    put(fileName, a + "\n\n\n" + b + "\n" + dup + "\n\n" + c);
    ASSERT_EQ(list.load(), 0);
    EXPECT_EQ(list.indexSize(), 3u);
    EXPECT_EQ(list.loadedCalls, 1);
    const struct {
        int key;
        const char* name;
    } cases[] = {{3, "alder"}, {7, "birch"}, {5, "cedar"}};
    for (const auto& c : cases) {
        SeekRecord* record = list.getObject(c.key);
        ASSERT_NE(record, nullptr) << c.key;
        EXPECT_EQ(record->name, c.name);
        EXPECT_EQ(record->retainCount(), 1u);  // autoreleased, held by no one else
    }
    EXPECT_EQ(list.getObject(4), nullptr);
    EXPECT_TRUE(list.hasKey(7));
    EXPECT_FALSE(list.hasKey(4));
    EXPECT_NE(list.getObject(3), list.getObject(3));  // a new record every time

    // One open file for many keys: missing keys skipped, repeated keys repeated.
    GenericArray<SeekRecord*>* some = list.getObjects({5, 99, 3, 5});
    ASSERT_EQ(some->count(), 3u);
    EXPECT_EQ(some->objectAtIndex(0)->name, "cedar");
    EXPECT_EQ(some->objectAtIndex(1)->name, "alder");
    EXPECT_EQ(some->objectAtIndex(2)->name, "cedar");
    EXPECT_EQ(list.getObjects({})->count(), 0u);

    // The file gone: empty answers, not errors.
    std::filesystem::remove(writable(fileName));
    EXPECT_EQ(list.getObject(3), nullptr);
    ASSERT_NE(list.getObjects({3, 5}), nullptr);
    EXPECT_EQ(list.getObjects({3, 5})->count(), 0u);
}

TEST_F(SeekableMstListTest, ABadLineEmptiesTheIndexAndDeletesTheFileAndItsCache)
{
    IntList fresh;
    EXPECT_EQ(fresh.getObject(1), nullptr);  // never loaded
    EXPECT_EQ(fresh.getObjects({1})->count(), 0u);

    put(fileName, line(1, "ash") + "\n" + line(2, "beech") + "\n");
    ASSERT_EQ(list.load(), 0);
    ASSERT_TRUE(exists("Sk0file1.i"));
    // A repeated key still has its line decrypted: a bad second line fails the load.
    const std::string good = line(1, "ash");
    const std::string bads[] = {good + "\n" + good.substr(0, good.size() - 6) + "\n",
                                good + "\n" + writer.line("F_TEST_MST", "[1]") + "\n"};
    for (const std::string& bytes : bads) {
        std::filesystem::remove(writable("Sk0file1.i"));
        put(fileName, bytes);
        put("Sk0file1.i", "stale");
        EXPECT_EQ(list.load(), 2);
        EXPECT_EQ(list.indexSize(), 0u);
        EXPECT_FALSE(list.hasKey(1));
        EXPECT_EQ(list.getObject(1), nullptr);
        EXPECT_FALSE(exists(fileName));
        EXPECT_FALSE(exists("Sk0file1.i"));
    }
}

TEST_F(SeekableMstListTest, TheIndexCacheHoldsTheEntriesInKeyOrderAndSparesTheDecryption)
{
    const std::string a = line(9, "elm"), b = line(-2, "fir");
    put(fileName, a + "\n\n" + b + "\n");
    ASSERT_EQ(list.load(), 0);
    const std::string expected = u32(0xC7A40000u) + u32(4) + u16(2) + u32(static_cast<std::uint32_t>(-2)) +
                                 u32(static_cast<std::uint32_t>(a.size() + 2)) + u32(b.size()) + u32(9) + u32(0) +
                                 u32(a.size()) + u32(0x0000C7A4u);
    EXPECT_EQ(cacheBytes(), expected);

    use(again);
    ASSERT_EQ(again.load(), 0);
    EXPECT_EQ(again.parsedLines, 0);
    EXPECT_EQ(again.loadedCalls, 1);
    ASSERT_NE(again.getObject(-2), nullptr);
    EXPECT_EQ(again.getObject(-2)->name, "fir");
    EXPECT_EQ(cacheBytes(), expected);
}

TEST_F(SeekableMstListTest, AnEmptyIndexWritesFourteenBytesThatReadBackValid)
{
    put(fileName, "\n\n");
    ASSERT_EQ(list.load(), 0);
    EXPECT_EQ(cacheBytes(), u32(0xC7A40000u) + u32(4) + u16(0) + u32(0x0000C7A4u));
    list.parsedLines = 0;
    ASSERT_EQ(list.load(), 0);
    EXPECT_EQ(list.loadedCalls, 2);
    EXPECT_TRUE(exists("Sk0file1.i"));
}

TEST_F(SeekableMstListTest, DamagedCachesAreDeletedAndRebuiltFromTheMasterFile)
{
    const std::string a = line(1, "oak");
    put(fileName, a + "\n");
    ASSERT_EQ(list.load(), 0);
    const std::string good = cacheBytes();
    const std::string body = u16(1) + u32(1) + u32(0) + u32(a.size());
    const struct {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"other version", u32(0xC7A40000u) + u32(3) + body + u32(0x0000C7A4u)},
        {"wrong head", u32(0xC7A40001u) + u32(4) + body + u32(0x0000C7A4u)},
        {"short body", u32(0xC7A40000u) + u32(4) + body.substr(0, 7)},
        {"missing tail", u32(0xC7A40000u) + u32(4) + body},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"wrong tail", u32(0xC7A40000u) + u32(4) + body + u32(0x0000C7A5u)},
        {"count past the end", u32(0xC7A40000u) + u32(4) + u16(9) + body.substr(2) + u32(0x0000C7A4u)},
    };
    for (const auto& c : cases) {
        put("Sk0file1.i", c.bytes);
        list.parsedLines = 0;
        ASSERT_EQ(list.load(), 0) << c.label;
        EXPECT_EQ(list.parsedLines, 1) << c.label;
        EXPECT_EQ(cacheBytes(), good) << c.label;
        ASSERT_NE(list.getObject(1), nullptr) << c.label;
        EXPECT_FALSE(list.hasKey(2)) << c.label;
    }
    // A refused cache leaves no entry behind when the master file cannot be read either.
    put("Sk0file1.i", u32(0xC7A40000u) + u32(4) + u16(1) + u32(8) + u32(0) + u32(a.size()) + u32(0x0000C7A5u));
    EXPECT_EQ(list.loadFile(writable("absent.dat")), 1);
    EXPECT_EQ(list.indexSize(), 0u);
    EXPECT_FALSE(exists("Sk0file1.i"));
}

TEST_F(SeekableMstListTest, NoCacheIsKeptForCountsThatDoNotFitSixteenBits)
{
    put(fileName, line(1, "yew") + "\n");
    ASSERT_EQ(list.load(), 0);
    ASSERT_TRUE(exists("Sk0file1.i"));
    std::vector<int> members(65536, 7);
    const struct {
        const char* label;
        MstIntGroups groups;
    } cases[] = {
        {"members", {{1, members}}},
        {"groups", [] {
             MstIntGroups many;
             for (int i = 0; i < 65536; ++i) many[i];
             return many;
         }()},
    };
    for (const auto& c : cases) {
        list.extraGroups = c.groups;
        list.setVersion(5);
        ASSERT_EQ(list.loadFile(writable(fileName)), 0) << c.label;
        EXPECT_FALSE(exists("Sk0file1.i")) << c.label;  // the stale cache went too
        EXPECT_FALSE(exists("Sk0file1.i.tmp")) << c.label;
        put("Sk0file1.i", "stale");
    }
    // The key index itself: 65,536 entries fail the stream instead of wrapping to 0.
    std::map<int, IndexEntry> big;
    for (int i = 0; i < 65536; ++i) big[i];
    std::ostringstream out;
    writeMstKeyIndex(out, big);
    EXPECT_TRUE(out.fail());
    EXPECT_EQ(out.str(), "");
    big.erase(0);
    std::ostringstream fits;
    writeMstKeyIndex(fits, big);
    EXPECT_FALSE(fits.fail());
    EXPECT_EQ(fits.str().substr(0, 2), u16(65535));
}

TEST_F(SeekableMstListTest, IndexEntriesFromACacheAreNotTrusted)
{
    const std::string a = line(1, "pine"), b = line(2, "larch");
    put(fileName, a + "\n" + b + "\n");
    const std::uint32_t size = static_cast<std::uint32_t>(a.size() + b.size() + 2);
    const struct {
        int key;
        std::uint32_t offset;
        std::uint32_t length;
    } entries[] = {
        {1, 0, static_cast<std::uint32_t>(a.size())},  // the one good row
        {2, 0, static_cast<std::uint32_t>(a.size() + 1 + b.size())},  // spans the line feed
        {3, size - 4, 100},                                             // runs past the end
        {4, 0xFFFFFFF0u, 32},                                           // offset wraps
        {5, 0, 0xFFFFFFFFu},                                            // beyond the cap
        {6, 0, 0},                                                      // nothing
        {7, 2, static_cast<std::uint32_t>(a.size() - 2)},               // inside a row
    };
    std::string body = u16(7);
    for (const auto& e : entries) body += u32(static_cast<std::uint32_t>(e.key)) + u32(e.offset) + u32(e.length);
    put("Sk0file1.i", u32(0xC7A40000u) + u32(4) + body + u32(0x0000C7A4u));
    ASSERT_EQ(list.load(), 0);
    ASSERT_EQ(list.parsedLines, 0);
    ASSERT_NE(list.getObject(1), nullptr);
    for (int key = 2; key <= 7; ++key) EXPECT_EQ(list.getObject(key), nullptr) << key;
    EXPECT_EQ(list.getObjects({2, 1, 3, 4, 5, 6, 7})->count(), 1u);
}

TEST_F(SeekableMstListTest, PairKeysOrderByFirstThenSecondMember)
{
    use(pairs);
    const std::string r1 = writer.line("F_TEST_MST", R"({"a":2,"b":0,"name":"second"})");
    const std::string r2 = writer.line("F_TEST_MST", R"({"a":1,"b":9,"name":"first"})");
    const std::string r3 = writer.line("F_TEST_MST", R"({"a":"9","name":"third"})");
    put(fileName, r1 + "\n" + r2 + "\n" + r3 + "\n");
    ASSERT_EQ(pairs.load(), 0);
    const std::string bytes = cacheBytes();
    ASSERT_EQ(bytes.size(), 8u + 2u + 3u * 16u + 4u);
    EXPECT_EQ(bytes.substr(10, 8), u32(1) + u32(9));
    EXPECT_EQ(bytes.substr(26, 8), u32(2) + u32(0));
    EXPECT_EQ(bytes.substr(42, 8), u32(9) + u32(0));

    use(restored);
    ASSERT_EQ(restored.load(), 0);
    EXPECT_EQ(restored.parsedLines, 0);
    ASSERT_NE(restored.getObject({1, 9}), nullptr);
    EXPECT_EQ(restored.getObject({1, 9})->name, "first");
    EXPECT_EQ(restored.getObject({2, 0})->name, "second");
    EXPECT_EQ(restored.getObject({9, 0})->name, "third");
    EXPECT_EQ(restored.getObject({9, 1}), nullptr);
    EXPECT_EQ(restored.getObject({0, 2}), nullptr);
}

TEST_F(SeekableMstListTest, CachedListsHandOutOneRecordUntilCleared)
{
    use(cached);
    const std::string a = line(1, "maple"), b = line(2, "hazel");
    put(fileName, a + "\n" + b + "\n");
    ASSERT_EQ(cached.load(), 0);

    SeekRecord* first = cached.getObject(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cached.getObject(1), first);
    GenericArray<SeekRecord*>* both = cached.getObjects({2, 1, 2});
    ASSERT_EQ(both->count(), 3u);
    EXPECT_EQ(both->objectAtIndex(1), first);
    EXPECT_EQ(both->objectAtIndex(0), both->objectAtIndex(2));
    EXPECT_EQ(cached.cacheSize(), 2u);

    first->retain();
    cached.clearCache();
    EXPECT_EQ(cached.cacheSize(), 0u);
    SeekRecord* again = cached.getObject(1);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->name, first->name);
    first->release();

    // A row that fails is tried again each time and never cached: the master file changed
    // under the index so that key 2's bytes no longer decrypt.
    put(fileName, a + "\n" + std::string(b.size(), 'x') + "\n");
    EXPECT_EQ(cached.getObject(2), nullptr);
    EXPECT_EQ(cached.getObject(2), nullptr);
    EXPECT_EQ(cached.cacheSize(), 1u);

    // A new version: the reload empties index and cache, and key 1 comes from the new file.
    DataMstManager::shared()->setLoaderVersion("F_TEST_MST", 5);
    put("Ver5_Sk0file1.dat", line(1, "rowan") + "\n");
    ASSERT_EQ(cached.load(), 0);
    EXPECT_EQ(cached.cacheSize(), 0u);
    ASSERT_NE(cached.getObject(1), nullptr);
    EXPECT_EQ(cached.getObject(1)->name, "rowan");
    EXPECT_FALSE(cached.hasKey(2));
    cached.resetIndex();
    EXPECT_EQ(cached.cacheSize(), 0u);
    EXPECT_FALSE(cached.hasKey(1));
}

TEST_F(SeekableMstListTest, TextRecordsAreNewStringsOfTheirRow)
{
    use(texts);
    put(fileName, line(2, "a quiet grove") + "\n");
    ASSERT_EQ(texts.load(), 0);
    engine::CCString* text = texts.getObject(2);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_sString, "a quiet grove");
    EXPECT_EQ(texts.getObject(3), nullptr);
}

TEST(MstIndexCacheSectionsTest, GroupSectionsRoundTripAndStopAtShortReads)
{
    const MstIntGroups ints = {{4, {3, 1, 3}}, {-1, {}}};
    const MstIntPairGroups pairs = {{2, {{1, 2}, {-3, 4}}}};
    const MstPairKeyedGroups keyed = {{{2, 0}, {5}}, {{1, 9}, {6, 7}}};
    std::ostringstream out;
    writeIndexMap(ints, out);
    writeIntToPairListMap(pairs, out);
    writePairToIntListMap(keyed, out);
    const std::string bytes = out.str();
    // Groups in key order, members in their order.
    EXPECT_EQ(bytes.substr(0, 2 + 4 + 2 + 4 + 2 + 12),
              u16(2) + u32(0xFFFFFFFFu) + u16(0) + u32(4) + u16(3) + u32(3) + u32(1) + u32(3));

    MstIntGroups ints2;
    MstIntPairGroups pairs2;
    MstPairKeyedGroups keyed2;
    std::istringstream in(bytes);
    ASSERT_TRUE(readIntToIntListMap(in, ints2) && readIntToPairListMap(in, pairs2) && readPairToIntListMap(in, keyed2));
    EXPECT_EQ(ints2, ints);
    EXPECT_EQ(pairs2, pairs);
    EXPECT_EQ(keyed2, keyed);

    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::istringstream shortIn(bytes.substr(0, cut));
        MstIntGroups a;
        MstIntPairGroups b;
        MstPairKeyedGroups c;
        EXPECT_FALSE(readIntToIntListMap(shortIn, a) && readIntToPairListMap(shortIn, b) &&
                     readPairToIntListMap(shortIn, c))
            << cut;
    }

    std::ostringstream empty;
    writeIndexMap({}, empty);
    EXPECT_EQ(empty.str(), std::string(2, '\0'));

    // A repeated group keeps its first members.
    std::istringstream twice(u16(2) + u32(1) + u16(1) + u32(10) + u32(1) + u16(1) + u32(20));
    MstIntGroups first;
    ASSERT_TRUE(readIntToIntListMap(twice, first));
    EXPECT_EQ(first.at(1), std::vector<int>{10});
}

TEST(MstIndexCacheTest, GroupsReadBeforeACutStayInTheMap)
{
    // Two groups announced; the second ends after one of its two members.
    std::istringstream cut(u16(2) + u32(4) + u16(1) + u32(40) + u32(5) + u16(2) + u32(50));
    MstIntGroups groups;
    EXPECT_FALSE(readIntToIntListMap(cut, groups));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.at(4), std::vector<int>{40});
}

}  // namespace
