#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDouble.h"
#include "engine/CCFloat.h"
#include "engine/CCInteger.h"
#include "engine/CCSet.h"
#include "engine/CCString.h"
#include "engine/platform/PlatformPlist.h"

namespace fs = std::filesystem;
using namespace engine;
using namespace engine::platform;

namespace {

class PlatformPlistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCPoolManager::purgePoolManager();
        char tmpl[] = "/tmp/plisttest.XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(tmpl));
        dir = tmpl;
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        CCPoolManager::purgePoolManager();
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::vector<std::string> filesInDir() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) {
            names.push_back(e.path().filename().string());
        }
        return names;
    }
    static std::string slurp(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void spit(const std::string& p, const std::string& bytes)
    {
        std::ofstream(p, std::ios::binary) << bytes;
    }

    fs::path dir;
};

std::string textAt(CCDictionary* d, const char* key)
{
    CCString* s = dynamic_cast<CCString*>(d->objectForKey(key));
    return s != nullptr ? s->m_sString : "<not a string>";
}

std::vector<std::string> keysOf(CCDictionary* d)
{
    std::vector<std::string> keys;
    CCDictElement* e = nullptr;
    CCDICT_FOREACH(d, e) {
        keys.push_back(e->getStrKey());
    }
    return keys;
}

} // namespace

TEST_F(PlatformPlistTest, WriteAndReadBackEveryValueKindInOrder)
{
    CCDictionary* d = CCDictionary::create();
    d->setObjectForKey(CCString::create("text & <markup>"), "s");
    d->setObjectForKey(CCInteger::create(-5), "int");
    d->setObjectForKey(CCFloat::create(0.5f), "float");
    d->setObjectForKey(CCDouble::create(0.1), "double");
    d->setObjectForKey(CCBool::create(true), "yes");
    d->setObjectForKey(CCBool::create(false), "no");
    CCDictionary* inner = CCDictionary::create();
    inner->setObjectForKey(CCString::create("deep"), "k");
    d->setObjectForKey(inner, "dict");
    d->setObjectForKey(CCArray::create(CCString::create("x"), CCInteger::create(2), nullptr), "arr");

    ASSERT_TRUE(writeDictionaryToFile(d, path("out.plist")));
    EXPECT_EQ(std::vector<std::string>{"out.plist"}, filesInDir());

    plist_t root = readPlistFile(path("out.plist"));
    ASSERT_NE(nullptr, root);
    CCDictionary* back = dictionaryFromPlist(root);
    plist_free(root);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ((std::vector<std::string>{"s", "int", "float", "double", "yes", "no", "dict", "arr"}),
              keysOf(back));
    EXPECT_EQ("text & <markup>", textAt(back, "s"));
    EXPECT_EQ("-5", textAt(back, "int"));
    EXPECT_EQ("0.5", textAt(back, "float"));
    EXPECT_EQ("0.1", textAt(back, "double"));
    EXPECT_EQ("1", textAt(back, "yes"));
    EXPECT_EQ("0", textAt(back, "no"));
    CCDictionary* innerBack = dynamic_cast<CCDictionary*>(back->objectForKey("dict"));
    ASSERT_NE(nullptr, innerBack);
    EXPECT_EQ("deep", textAt(innerBack, "k"));
    CCArray* arrBack = dynamic_cast<CCArray*>(back->objectForKey("arr"));
    ASSERT_NE(nullptr, arrBack);
    ASSERT_EQ(2u, arrBack->count());
    EXPECT_EQ("2", static_cast<CCString*>(arrBack->objectAtIndex(1))->m_sString);
    back->release();
}

TEST_F(PlatformPlistTest, IntegerKeysAreWrittenAsTheirDecimalText)
{
    CCDictionary* d = CCDictionary::create();
    d->setObjectForIntKey(CCString::create("seven"), 7);
    d->setObjectForIntKey(CCString::create("three"), 3);
    d->setObjectForIntKey(CCInteger::create(1), -2);

    bool complete = true;
    plist_t p = plistFromDictionary(d, &complete);
    EXPECT_TRUE(complete);
    ASSERT_EQ(3u, plist_dict_get_size(p));
    plist_free(p);

    ASSERT_TRUE(writeDictionaryToFile(d, path("ints.plist")));
    plist_t root = readPlistFile(path("ints.plist"));
    CCDictionary* back = dictionaryFromPlist(root);
    plist_free(root);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ((std::vector<std::string>{"7", "3", "-2"}), keysOf(back));
    EXPECT_EQ("seven", textAt(back, "7"));
    EXPECT_EQ("1", textAt(back, "-2"));
    back->release();
}

TEST_F(PlatformPlistTest, AWriteThatWouldLeaveSomethingOutWritesNothing)
{
    spit(path("keep.plist"), "old contents");
    CCSet* set = new CCSet();
    CCObject* plain = new CCObject();
    struct Case {
        const char* name;
        CCObject* value;
    };
    const Case cases[] = {{"set value", set}, {"plain object value", plain}};
    for (const Case& c : cases) {
        CCDictionary* d = CCDictionary::create();
        d->setObjectForKey(CCString::create("ok"), "a");
        // Deep inside an array inside a dictionary.
        CCDictionary* inner = CCDictionary::create();
        inner->setObjectForKey(CCArray::create(CCString::create("x"), c.value, nullptr), "arr");
        d->setObjectForKey(inner, "inner");
        EXPECT_FALSE(writeDictionaryToFile(d, path("keep.plist"))) << c.name;
        EXPECT_EQ("old contents", slurp(path("keep.plist"))) << c.name;

        bool complete = true;
        plist_t p = plistFromDictionary(d, &complete);
        EXPECT_FALSE(complete) << c.name;
        EXPECT_EQ(2u, plist_dict_get_size(p)) << c.name;
        plist_free(p);
    }
    EXPECT_EQ(std::vector<std::string>{"keep.plist"}, filesInDir());
    set->release();
    plain->release();
}

TEST_F(PlatformPlistTest, WriteFailuresAnswerFalse)
{
    CCDictionary* d = CCDictionary::create();
    d->setObjectForKey(CCString::create("v"), "k");
    EXPECT_FALSE(writeDictionaryToFile(d, path("missing/folder/out.plist")));
    EXPECT_FALSE(writeDictionaryToFile(nullptr, path("null.plist")));
    EXPECT_FALSE(writeDictionaryToFile(d, ""));
    EXPECT_TRUE(filesInDir().empty());
    // An empty dictionary is a valid, complete file.
    EXPECT_TRUE(writeDictionaryToFile(CCDictionary::create(), path("empty.plist")));
}

TEST_F(PlatformPlistTest, ReadingConvertsNumbersAndBooleansToTextAndDropsOtherKinds)
{
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "bool", plist_new_bool(1));
    plist_dict_set_item(root, "int", plist_new_uint(3));
    plist_dict_set_item(root, "real", plist_new_real(0.5));
    plist_dict_set_item(root, "whole", plist_new_real(2.0));
    plist_dict_set_item(root, "date", plist_new_date(0, 0));
    plist_dict_set_item(root, "data", plist_new_data("ab", 2));
    plist_t arr = plist_new_array();
    plist_array_append_item(arr, plist_new_data("ab", 2));
    plist_array_append_item(arr, plist_new_bool(0));
    plist_dict_set_item(root, "arr", arr);

    // Through the binary form, as a file.
    char* bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(root, &bin, &len);
    spit(path("b.plist"), std::string(bin, len));
    plist_to_bin_free(bin);
    plist_free(root);

    plist_t read = readPlistFile(path("b.plist"));
    CCDictionary* d = dictionaryFromPlist(read);
    plist_free(read);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ((std::vector<std::string>{"bool", "int", "real", "whole", "arr"}), keysOf(d));
    EXPECT_EQ("1", textAt(d, "bool"));
    EXPECT_EQ("3", textAt(d, "int"));
    EXPECT_EQ("0.5", textAt(d, "real"));
    EXPECT_EQ("2", textAt(d, "whole"));
    CCArray* a = static_cast<CCArray*>(d->objectForKey("arr"));
    ASSERT_EQ(1u, a->count());
    EXPECT_EQ("0", static_cast<CCString*>(a->objectAtIndex(0))->m_sString);
    EXPECT_EQ(0u, d->autoreleaseCount());
    d->release();

    // Other roots.
    plist_t s = plist_new_string("x");
    EXPECT_EQ(nullptr, dictionaryFromPlist(s));
    EXPECT_EQ(nullptr, arrayFromPlist(s));
    plist_free(s);
    EXPECT_EQ(nullptr, dictionaryFromPlist(nullptr));
}

TEST_F(PlatformPlistTest, BrokenFilesReadAsNothing)
{
    CCDictionary* d = CCDictionary::create();
    d->setObjectForKey(CCString::create("value"), "key");
    d->setObjectForKey(CCArray::create(CCString::create("x"), nullptr), "arr");
    ASSERT_TRUE(writeDictionaryToFile(d, path("good.plist")));
    std::string xml = slurp(path("good.plist"));
    plist_t p = plistFromDictionary(d);
    char* bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(p, &bin, &len);
    std::string binary(bin, len);
    plist_to_bin_free(bin);
    plist_free(p);

    std::string corruptBinary = binary;
    for (size_t i = 8; i < corruptBinary.size(); i += 3) {
        corruptBinary[i] = static_cast<char>(0xff);
    }
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"garbage", "not a property list at all"},
        {"truncated xml", xml.substr(0, xml.size() / 2)},
        {"xml without its end", xml.substr(0, xml.rfind("</dict>"))},
        {"truncated binary", binary.substr(0, binary.size() - 10)},
        {"binary header only", binary.substr(0, 8)},
        {"corrupt binary", corruptBinary},
    };
    for (const auto& c : cases) {
        spit(path("bad.plist"), c.second);
        plist_t root = readPlistFile(path("bad.plist"));
        CCDictionary* back = dictionaryFromPlist(root);
        // Either nothing, or a dictionary without invented entries: never a crash.
        if (back != nullptr) {
            EXPECT_LE(back->count(), 2u) << c.first;
            back->release();
        }
        if (root != nullptr) {
            plist_free(root);
        }
    }
    EXPECT_EQ(nullptr, readPlistFile(path("no-such-file.plist")));
    EXPECT_EQ(nullptr, readPlistFile(dir.string()));
}

// A binary property list written by hand from its objects' encodings, with one-byte offsets
// and references; the first object is the top one.
std::string handBinaryPlist(const std::vector<std::string>& objects)
{
    std::string out = "bplist00";
    std::vector<size_t> offsets;
    for (const std::string& o : objects) {
        offsets.push_back(out.size());
        out += o;
    }
    const size_t table = out.size();
    for (size_t at : offsets) {
        out += static_cast<char>(at);
    }
    std::string trailer(32, '\0');
    trailer[6] = 1;
    trailer[7] = 1;
    trailer[15] = static_cast<char>(objects.size());
    trailer[31] = static_cast<char>(table);
    return out + trailer;
}

// An array of `count` references to object `to`.
std::string repeatedRefs(int count, int to)
{
    return std::string("\xAF\x10", 2) + static_cast<char>(count) + std::string(size_t(count), static_cast<char>(to));
}

TEST_F(PlatformPlistTest, BinaryListsWithNulStringsOrHugeExpansionsAreRefusedWithAReason)
{
    const std::string k("\x51k", 2);
    const std::string utf16Nul("\x63\0a\0\0\0b", 7);  // "a", U+0000, "b"
    struct Case {
        const char* what;
        std::vector<std::string> objects;
        const char* reason;
    };
    const Case cases[] = {
        {"U+0000 in a UTF-16 value", {"\xD1\x01\x02", k, utf16Nul}, "U+0000"},
        {"NUL in an ASCII key", {"\xD1\x01\x02", std::string("\x52k\0", 3), "\x51v"}, "U+0000"},
        {"40 references four levels deep",
         {repeatedRefs(40, 1), repeatedRefs(40, 2), repeatedRefs(40, 3), repeatedRefs(40, 4), "\x51x"},
         "expands past"},
        {"a reference past the table", {"\xD1\x01\x07", k, "\x51v"}, "damaged"},
        {"a cycle", {"\xA1\x01", "\xA1\x00"}, "damaged"},
    };
    for (const Case& c : cases) {
        const std::string bytes = handBinaryPlist(c.objects);
        ASSERT_LT(bytes.size(), 256u) << c.what;
        spit(path("hand.plist"), bytes);
        testing::internal::CaptureStdout();
        plist_t root = readPlistFile(path("hand.plist"));
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(root, nullptr) << c.what;
        EXPECT_NE(log.find(c.reason), std::string::npos) << c.what << ": " << log;
        if (root != nullptr) {
            plist_free(root);
        }
    }

    // Shared references within the bounds still read, each use its own copy.
    spit(path("shared.plist"), handBinaryPlist({repeatedRefs(20, 1), repeatedRefs(20, 2), "\x51x"}));
    plist_t root = readPlistFile(path("shared.plist"));
    CCArray* outer = arrayFromPlist(root);
    ASSERT_NE(outer, nullptr);
    ASSERT_EQ(outer->count(), 20u);
    CCArray* inner = dynamic_cast<CCArray*>(outer->objectAtIndex(19));
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->count(), 20u);
    EXPECT_STREQ(static_cast<CCString*>(inner->objectAtIndex(19))->getCString(), "x");
    outer->release();
    plist_free(root);
}

TEST_F(PlatformPlistTest, LoaderThreadsBuildValuesWithoutTouchingThePools)
{
    plist_t root = plist_new_dict();
    for (int i = 0; i < 50; ++i) {
        plist_t inner = plist_new_dict();
        plist_dict_set_item(inner, "n", plist_new_uint(static_cast<uint64_t>(i)));
        plist_dict_set_item(root, ("k" + std::to_string(i)).c_str(), inner);
    }
    CCPoolManager::sharedPoolManager()->push();
    unsigned int poolsBefore = CCPoolManager::sharedPoolManager()->getPoolCount();
    unsigned int pendingBefore =
        CCPoolManager::sharedPoolManager()->getCurReleasePool()->getManagedObjects()->count();

    const int kThreads = 4;
    const int kRounds = 20;
    std::vector<std::vector<CCDictionary*>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) {
                made[t].push_back(dictionaryFromPlist(root));
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    plist_free(root);

    EXPECT_EQ(poolsBefore, CCPoolManager::sharedPoolManager()->getPoolCount());
    EXPECT_EQ(pendingBefore,
              CCPoolManager::sharedPoolManager()->getCurReleasePool()->getManagedObjects()->count());

    // Handed over whole: every object has its own id, and the main thread owns and frees them.
    std::set<unsigned int> ids;
    size_t objects = 0;
    for (auto& list : made) {
        for (CCDictionary* d : list) {
            ASSERT_EQ(50u, d->count());
            ids.insert(d->m_uID);
            ++objects;
            CCDictElement* e = nullptr;
            CCDICT_FOREACH(d, e) {
                CCDictionary* inner = static_cast<CCDictionary*>(e->getObject());
                ids.insert(inner->m_uID);
                ids.insert(inner->objectForKey("n")->m_uID);
                objects += 2;
            }
            EXPECT_EQ(0u, d->autoreleaseCount());
            d->release();
        }
    }
    EXPECT_EQ(objects, ids.size());
}
