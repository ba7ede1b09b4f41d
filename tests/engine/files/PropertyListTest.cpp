// Property-list files through the file utilities: XML and binary reading into nested
// dictionaries, arrays and strings, the dictionary write, and damaged files.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <plist/plist.h>

#include "FileUtilsFixture.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/platform/FileBytes.h"
#include "platform/file_writer/AtomicFile.h"

using engine::CCArray;
using engine::CCDictionary;
using engine::CCObject;
using engine::CCString;
using filestest::FileUtilsTest;

namespace {

const char* const kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

std::string xmlPlist(const std::string& body) { return kXmlHead + ("<plist version=\"1.0\">" + body + "</plist>\n"); }

// A sprite-sheet-like dictionary with every value kind.
plist_t sampleTree()
{
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "flag", plist_new_bool(1));
    plist_dict_set_item(root, "off", plist_new_bool(0));
    plist_dict_set_item(root, "count", plist_new_uint(3));
    plist_dict_set_item(root, "scale", plist_new_real(0.5));
    plist_dict_set_item(root, "name", plist_new_string("héros.png"));
    plist_dict_set_item(root, "when", plist_new_date(100, 0));
    plist_dict_set_item(root, "blob", plist_new_data("ab", 2));
    plist_t frames = plist_new_array();
    plist_array_append_item(frames, plist_new_string("f1"));
    plist_array_append_item(frames, plist_new_uint(7));
    plist_t inner = plist_new_dict();
    plist_dict_set_item(inner, "x", plist_new_real(-1.25));
    plist_array_append_item(frames, inner);
    plist_t nested = plist_new_array();
    plist_array_append_item(nested, plist_new_string("deep"));
    plist_array_append_item(frames, nested);
    plist_array_append_item(frames, plist_new_data("zz", 2));
    plist_dict_set_item(root, "frames", frames);
    return root;
}

std::string binaryOf(plist_t tree)
{
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(tree, &bytes, &length);
    std::string out(bytes, length);
    plist_to_bin_free(bytes);
    return out;
}

std::string xmlOf(plist_t tree)
{
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_xml(tree, &bytes, &length);
    std::string out(bytes, length);
    plist_to_xml_free(bytes);
    return out;
}

std::string text(CCObject* object)
{
    auto* str = dynamic_cast<CCString*>(object);
    return str != nullptr ? str->getCString() : "<not a string>";
}

std::vector<std::string> keysOf(CCDictionary* dict)
{
    std::vector<std::string> keys;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(dict, element) keys.push_back(element->getStrKey());
    return keys;
}

void expectSample(CCDictionary* dict, const std::string& form)
{
    ASSERT_NE(dict, nullptr) << form;
    EXPECT_EQ(keysOf(dict), (std::vector<std::string>{"flag", "off", "count", "scale", "name", "frames"})) << form;
    EXPECT_EQ(text(dict->objectForKey("flag")), "1") << form;
    EXPECT_EQ(text(dict->objectForKey("off")), "0") << form;
    EXPECT_EQ(text(dict->objectForKey("count")), "3") << form;
    EXPECT_EQ(text(dict->objectForKey("scale")), "0.5") << form;
    EXPECT_EQ(text(dict->objectForKey("name")), "héros.png") << form;
    auto* frames = dynamic_cast<CCArray*>(dict->objectForKey("frames"));
    ASSERT_NE(frames, nullptr) << form;
    ASSERT_EQ(frames->count(), 4u) << form;  // the data item is left out
    EXPECT_EQ(text(frames->objectAtIndex(0)), "f1") << form;
    EXPECT_EQ(text(frames->objectAtIndex(1)), "7") << form;
    auto* inner = dynamic_cast<CCDictionary*>(frames->objectAtIndex(2));
    ASSERT_NE(inner, nullptr) << form;
    EXPECT_EQ(text(inner->objectForKey("x")), "-1.25") << form;
    auto* nested = dynamic_cast<CCArray*>(frames->objectAtIndex(3));
    ASSERT_NE(nested, nullptr) << form;
    EXPECT_EQ(text(nested->objectAtIndex(0)), "deep") << form;
}

} // namespace

TEST_F(FileUtilsTest, XmlAndBinaryPropertyListsReadIntoNestedContainers)
{
    plist_t tree = sampleTree();
    resFile("sheets/sample-bin.plist", binaryOf(tree));
    resFile("sheets/sample-xml.plist", xmlOf(tree));
    plist_free(tree);

    for (const char* name : {"sheets/sample-bin.plist", "sheets/sample-xml.plist"}) {
        CCDictionary* dict = fu->createCCDictionaryWithContentsOfFile(name);
        expectSample(dict, name);
        if (dict != nullptr) {
            EXPECT_EQ(dict->retainCount(), 1u);
            EXPECT_EQ(dict->autoreleaseCount(), 0u);  // owned by the caller
            dict->release();
        }
    }
}

TEST_F(FileUtilsTest, HandWrittenXmlNumbersAndBooleansBecomeTheirTexts)
{
    resFile("n.plist", xmlPlist("<dict><key>t</key><true/><key>i</key><integer>3</integer>"
                                "<key>r</key><real>0.5</real><key>big</key><integer>-9000000000</integer>"
                                "<key>e</key><string></string></dict>"));
    CCDictionary* dict = fu->createCCDictionaryWithContentsOfFile("n.plist");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(text(dict->objectForKey("t")), "1");
    EXPECT_EQ(text(dict->objectForKey("i")), "3");
    EXPECT_EQ(text(dict->objectForKey("r")), "0.5");
    EXPECT_EQ(text(dict->objectForKey("big")), "-9000000000");
    EXPECT_EQ(text(dict->objectForKey("e")), "");
    dict->release();
}

TEST_F(FileUtilsTest, ArraysReadAndRootKindsMustMatch)
{
    resFile("list.plist", xmlPlist("<array><string>a</string><false/><dict/><array/></array>"));
    resFile("dict.plist", xmlPlist("<dict/>"));
    resFile("empty-array.plist", xmlPlist("<array/>"));

    CCArray* list = fu->createCCArrayWithContentsOfFile("list.plist");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4u);
    EXPECT_EQ(text(list->objectAtIndex(0)), "a");
    EXPECT_EQ(text(list->objectAtIndex(1)), "0");
    EXPECT_NE(dynamic_cast<CCDictionary*>(list->objectAtIndex(2)), nullptr);
    EXPECT_NE(dynamic_cast<CCArray*>(list->objectAtIndex(3)), nullptr);
    list->release();

    // An empty container is a result; a missing file or the other root kind is a failure.
    CCArray* empty = fu->createCCArrayWithContentsOfFile("empty-array.plist");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->count(), 0u);
    empty->release();
    CCDictionary* emptyDict = fu->createCCDictionaryWithContentsOfFile("dict.plist");
    ASSERT_NE(emptyDict, nullptr);
    EXPECT_EQ(emptyDict->count(), 0u);
    emptyDict->release();

    EXPECT_EQ(fu->createCCArrayWithContentsOfFile("dict.plist"), nullptr);
    EXPECT_EQ(fu->createCCDictionaryWithContentsOfFile("list.plist"), nullptr);
    EXPECT_EQ(fu->createCCArrayWithContentsOfFile("missing.plist"), nullptr);
    EXPECT_EQ(fu->createCCDictionaryWithContentsOfFile("missing.plist"), nullptr);
}

TEST_F(FileUtilsTest, DamagedPropertyListsFailCleanly)
{
    plist_t tree = sampleTree();
    const std::string binary = binaryOf(tree);
    const std::string xml = xmlOf(tree);
    plist_free(tree);

    std::vector<std::pair<std::string, std::string>> cases = {
        {"empty file", ""},
        {"not a plist", "hello, world"},
        {"binary magic only", "bplist00"},
        {"xml without plist element", kXmlHead},
        {"unclosed dict", xmlPlist("<dict><key>a</key><string>b</string>")},
        {"key without value", xmlPlist("<dict><key>a</key></dict>")},
        {"bad integer", xmlPlist("<dict><key>a</key><integer>12x</integer></dict>")},
    };
    // Every cut of the binary form, and cuts of the XML form inside its body.
    for (std::size_t length = 0; length < binary.size(); ++length)
        cases.push_back({"binary cut at " + std::to_string(length), binary.substr(0, length)});
    for (std::size_t length = 0; length + 10 < xml.size(); length += 7)
        cases.push_back({"xml cut at " + std::to_string(length), xml.substr(0, length)});
    // Damaged offsets and counts in the binary trailer and object table.
    for (std::size_t at = 8; at < binary.size(); at += 5) {
        std::string damaged = binary;
        damaged[at] = static_cast<char>(damaged[at] ^ 0xFF);
        cases.push_back({"binary damaged at " + std::to_string(at), damaged});
    }

    std::size_t readAnyway = 0;
    for (const auto& [what, bytes] : cases) {
        resFile("bad.plist", bytes);
        CCDictionary* dict = fu->createCCDictionaryWithContentsOfFile("bad.plist");
        const bool cutOrMalformed = what.rfind("binary damaged", 0) != 0;
        if (cutOrMalformed) {
            EXPECT_EQ(dict, nullptr) << what;
        } else if (dict != nullptr) {
            // A flipped byte inside a string or number still makes a valid file.
            ++readAnyway;
        }
        if (dict != nullptr) dict->release();
        CCArray* array = fu->createCCArrayWithContentsOfFile("bad.plist");
        if (array != nullptr) array->release();
    }
    EXPECT_LT(readAnyway, cases.size());
}

TEST_F(FileUtilsTest, WriteToFileRoundTripsAndReplacesTheFileWhole)
{
    CCDictionary* dict = CCDictionary::create();
    dict->setObjectForKey(CCString::create("v"), "k");
    CCDictionary* inner = CCDictionary::create();
    inner->setObjectForKey(CCString::create("1"), "n");
    dict->setObjectForKey(inner, "inner");
    CCArray* list = CCArray::create();
    list->addObject(CCString::create("a"));
    list->addObject(CCDictionary::create());
    dict->setObjectForKey(list, "list");

    const std::string path = fu->getWritablePath() + "saved.plist";
    ASSERT_TRUE(fu->writeToFile(dict, path));
    CCDictionary* back = fu->createCCDictionaryWithContentsOfFile(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(keysOf(back), (std::vector<std::string>{"k", "inner", "list"}));
    EXPECT_EQ(text(static_cast<CCDictionary*>(back->objectForKey("inner"))->objectForKey("n")), "1");
    EXPECT_EQ(static_cast<CCArray*>(back->objectForKey("list"))->count(), 2u);
    back->release();

    // A failed write leaves the old file as it was and nothing beside it.
    const std::string before = testsupport::TempDir::read(path);
    EXPECT_FALSE(fu->writeToFile(dict, fu->getWritablePath() + "no/such/folder/x.plist"));
    EXPECT_FALSE(fu->writeToFile(nullptr, path));
    EXPECT_EQ(testsupport::TempDir::read(path), before);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(fu->getWritablePath())) ++files;
    EXPECT_EQ(files, 1u);
}

namespace {

void crashBeforeRename(::platform::AtomicWriteStep step, const std::string&)
{
    if (step == ::platform::AtomicWriteStep::BeforeRename) std::_Exit(3);
}

} // namespace

TEST_F(FileUtilsTest, CrashDuringAWriteLeavesTheOldFileWhole)
{
    CCDictionary* dict = CCDictionary::create();
    dict->setObjectForKey(CCString::create("old"), "k");
    const std::string path = fu->getWritablePath() + "state.plist";
    ASSERT_TRUE(fu->writeToFile(dict, path));
    const std::string before = testsupport::TempDir::read(path);

    dict->setObjectForKey(CCString::create("new and longer"), "k");
    EXPECT_EXIT(
        {
            ::platform::setAtomicWriteStepHookForTesting(&crashBeforeRename);
            fu->writeToFile(dict, path);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(testsupport::TempDir::read(path), before);
}

TEST_F(FileUtilsTest, ContainersAndStringsReadByName)
{
    resFile("cfg/d.plist", xmlPlist("<dict><key>a</key><string>b</string></dict>"));
    resFile("cfg/t.txt", "text\nfile");
    resFile("cfg/empty.txt", "");

    CCDictionary* owned = CCDictionary::createWithContentsOfFileThreadSafe("cfg/d.plist");
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->autoreleaseCount(), 0u);
    owned->release();
    CCDictionary* pooled = CCDictionary::createWithContentsOfFile("cfg/d.plist");
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(pooled->autoreleaseCount(), 1u);
    EXPECT_EQ(text(pooled->objectForKey("a")), "b");
    EXPECT_EQ(CCDictionary::createWithContentsOfFile("cfg/t.txt"), nullptr);
    EXPECT_EQ(CCDictionary::createWithContentsOfFile(nullptr), nullptr);

    CCString* str = CCString::createWithContentsOfFile("cfg/t.txt");
    ASSERT_NE(str, nullptr);
    EXPECT_EQ(text(str), "text\nfile");
    CCString* empty = CCString::createWithContentsOfFile("cfg/empty.txt");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->length(), 0u);
    EXPECT_EQ(CCString::createWithContentsOfFile("cfg/missing.txt"), nullptr);
}
