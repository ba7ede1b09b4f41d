#include "extensions/json/JsonValueReader.h"

#include "engine/CCDictionary.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>

#include <string>

using engine::extension::JsonValueReader;

namespace {

class JsonValueReaderTest : public ::testing::Test {
protected:
    void SetUp() override { reader = JsonValueReader::sharedJsonValueReader(); }

    const rapidjson::Value& parse(const char* text)
    {
        doc.Parse(text);
        EXPECT_FALSE(doc.HasParseError()) << text;
        return doc;
    }

    JsonValueReader* reader = nullptr;
    rapidjson::Document doc;
};

TEST_F(JsonValueReaderTest, NullMemberIsPresentButReadsAsTheDefault)
{
    const auto& v = parse(R"({"gone": null, "n": 100, "f": 2.5})");
    EXPECT_TRUE(reader->hasMember(v, "gone"));
    EXPECT_FLOAT_EQ(reader->getFloatValue(v, "gone", 7.0f), 7.0f);
    EXPECT_FLOAT_EQ(reader->getFloatValue(v, "n", 0.0f), 100.0f);
    EXPECT_FLOAT_EQ(reader->getFloatValue(v, "f", 0.0f), 2.5f);
    EXPECT_FALSE(reader->hasMember(v, "missing"));
    EXPECT_FALSE(reader->hasMember(reader->nullValue(), "gone"));
}

TEST_F(JsonValueReaderTest, SubValueChainsThroughMissingKeysEndInTheSharedNull)
{
    const auto& v = parse(R"({"a": {"b": {"c": 3}}, "s": "text"})");
    EXPECT_EQ(reader->getIntValue(reader->getSubValue(reader->getSubValue(v, "a"), "b"), "c", 0), 3);

    const rapidjson::Value& lost = reader->getSubValue(reader->getSubValue(v, "nope"), "other");
    EXPECT_EQ(&lost, &JsonValueReader::nullValue());
    EXPECT_FLOAT_EQ(reader->getFloatValue(lost, "x", -1.5f), -1.5f);
    // Members are read from objects only.
    EXPECT_EQ(&reader->getSubValue(reader->getSubValue(v, "s"), "x"), &JsonValueReader::nullValue());
    EXPECT_FALSE(reader->valueExists(lost));
    EXPECT_TRUE(reader->valueExists(v));
}

TEST_F(JsonValueReaderTest, FirstOfTwoEqualKeysWinsAndKeysCompareWholly)
{
    const auto& v = parse(R"({"key": 1, "key": 2, "keyx": 3})");
    EXPECT_EQ(reader->getIntValue(v, "key", 0), 1);
    EXPECT_EQ(reader->getIntValue(v, "ke", -1), -1);
}

// Each getter answers the default for every kind but the one it reads.
TEST_F(JsonValueReaderTest, EveryGetterChecksTheKindItReads)
{
    const auto& v = parse(R"({"s": "12", "i": 12, "f": -2.75, "t": true, "no": false, "one": 1,
                              "a": [1], "o": {"x": 1}, "z": null,
                              "big": 3000000000, "neg": -3000000000, "huge": 1e300})");
    struct Case {
        const char* key;
        const char* str;
        int integer;
        float real;
        bool boolean;
        int count;
    };
    const Case cases[] = {
        // key     string  int   float   bool(def true) count
        {"s", "12", -9, -9.0f, false, -9},
        {"i", "DEF", 12, 12.0f, false, -9},
        {"f", "DEF", -2, -2.75f, false, -9},
        {"t", "DEF", -9, -9.0f, true, -9},
        {"no", "DEF", -9, -9.0f, false, -9},
        {"one", "DEF", 1, 1.0f, false, -9},  // 1 is no literal true
        {"a", "DEF", -9, -9.0f, false, 1},
        {"o", "DEF", -9, -9.0f, false, -9},
        {"z", "DEF", -9, -9.0f, true, -9},
        {"missing", "DEF", -9, -9.0f, true, -9},
        {"big", "DEF", -9, 3.0e9f, false, -9},
        {"neg", "DEF", -9, -3.0e9f, false, -9},
        {"huge", "DEF", -9, static_cast<float>(1e300), false, -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_STREQ(reader->getStringValue(v, c.key, "DEF"), c.str);
        EXPECT_EQ(reader->getIntValue(v, c.key, -9), c.integer);
        EXPECT_FLOAT_EQ(reader->getFloatValue(v, c.key, -9.0f), c.real);
        EXPECT_EQ(reader->getBoolValue(v, c.key, true), c.boolean);
        EXPECT_EQ(reader->getArrayCount(v, c.key, -9), c.count);
    }
}

TEST_F(JsonValueReaderTest, ElementsAreReadOnlyInsideTheirArray)
{
    const auto& v = parse(R"({"a": [5, null, 2.5, true, "w", {"k": 1}], "o": {"0": 1}})");
    const rapidjson::Value& arr = reader->getSubValue(v, "a");
    EXPECT_FALSE(reader->hasElement(arr, -1));
    EXPECT_TRUE(reader->hasElement(arr, 5));
    EXPECT_FALSE(reader->hasElement(arr, 6));
    EXPECT_FALSE(reader->hasElement(reader->getSubValue(v, "o"), 0));
    EXPECT_FALSE(reader->hasElement(reader->nullValue(), 0));
    EXPECT_EQ(&reader->getElement(arr, 6), &JsonValueReader::nullValue());

    EXPECT_EQ(reader->getIntValueFromArray(v, "a", 0, -1), 5);
    EXPECT_EQ(reader->getIntValueFromArray(v, "a", 1, -1), -1);  // JSON null element
    EXPECT_EQ(reader->getIntValueFromArray(v, "a", 2, -1), 2);
    EXPECT_EQ(reader->getIntValueFromArray(v, "a", 99, -1), -1);
    EXPECT_EQ(reader->getIntValueFromArray(v, "o", 0, -1), -1);
    EXPECT_FLOAT_EQ(reader->getFloatValueFromArray(v, "a", 2, 0.0f), 2.5f);
    EXPECT_FLOAT_EQ(reader->getFloatValueFromArray(v, "a", 4, 0.5f), 0.5f);
    EXPECT_TRUE(reader->getBoolValueFromArray(v, "a", 3, false));
    EXPECT_FALSE(reader->getBoolValueFromArray(v, "a", 0, true));
    EXPECT_TRUE(reader->getBoolValueFromArray(v, "a", 1, true));
    EXPECT_STREQ(reader->getStringValueFromArray(v, "a", 4, "d"), "w");
    EXPECT_STREQ(reader->getStringValueFromArray(v, "a", 0, "d"), "d");
    EXPECT_STREQ(reader->getStringValueFromArray(v, "missing", 0, "d"), "d");
    EXPECT_EQ(reader->getIntValue(reader->getObjectFromArray(v, "a", 5), "k", 0), 1);
    EXPECT_EQ(&reader->getValueFromArray(v, "a", -1), &JsonValueReader::nullValue());
    EXPECT_EQ(&reader->getValueFromArray(v, "missing", 0), &JsonValueReader::nullValue());
}

TEST_F(JsonValueReaderTest, DictionaryGettersAnswerNullOrZeroForAnythingElse)
{
    auto* dict = new engine::CCDictionary();
    auto* inner = new engine::CCDictionary();
    auto* text = new engine::CCString("42");
    dict->setObjectForKey(text, "n");
    dict->setObjectForKey(inner, "sub");
    text->release();
    inner->release();

    EXPECT_STREQ(reader->getStringValueFromDictionary(dict, "n"), "42");
    EXPECT_EQ(reader->getIntValueFromDictionary(dict, "n"), 42);
    EXPECT_EQ(reader->getSubDictionary(dict, "sub"), inner);
    EXPECT_EQ(reader->getStringValueFromDictionary(dict, "sub"), nullptr);
    EXPECT_EQ(reader->getSubDictionary(dict, "n"), nullptr);
    EXPECT_EQ(reader->getStringValueFromDictionary(dict, "none"), nullptr);
    EXPECT_EQ(reader->getIntValueFromDictionary(dict, "none"), 0);
    EXPECT_EQ(reader->getStringValueFromDictionary(nullptr, "n"), nullptr);
    EXPECT_EQ(reader->getSubDictionary(nullptr, "n"), nullptr);
    dict->release();
}

TEST(JsonValueReaderInstance, PurgeMakesANewReaderOnNextUse)
{
    JsonValueReader* first = JsonValueReader::sharedJsonValueReader();
    EXPECT_EQ(JsonValueReader::sharedJsonValueReader(), first);
    JsonValueReader::purgeJsonValueReader();
    JsonValueReader::purgeJsonValueReader();  // harmless without an instance
    EXPECT_NE(JsonValueReader::sharedJsonValueReader(), nullptr);
}

}  // namespace

// The member index answers every key exactly as the reader's own lookups on the same object,
// whatever the object holds: keys that share length and first and last bytes (one slot),
// repeated keys (the first counts), a null member, keys with a zero byte inside, an empty key,
// a value that is no object and an object too large for the index's table.
TEST_F(JsonValueReaderTest, MemberIndexAnswersAsTheReaderDoes)
{
    std::string large = "{";
    for (int i = 0; i < 60; ++i)
        large += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    large += ",\"k7\":\"again\"}";
    const std::string objects[] = {
        R"({"colorR": 1, "coloaR": 2, "cxxxxR": 3, "colorR": 4, "gone": null, "": 5, "t": true,
            "s": "text", "f": 2.5, "big": 5000000000, "a\u0000b": 6, "a": 7})",
        R"([1, 2])",
        R"("text")",
        large,
    };
    const char* keys[] = {"colorR", "coloaR", "cxxxxR", "cxxxxx", "gone", "", "t", "s", "f", "big", "a",
                          "ab", "missing", "k0", "k7", "k59", "k60", nullptr};
    for (const std::string& text : objects) {
        const rapidjson::Value& object = parse(text.c_str());
        const engine::extension::JsonMemberIndex index(object);
        for (const char* key : keys) {
            SCOPED_TRACE(text.substr(0, 40) + " / " + (key ? key : "(null)"));
            EXPECT_EQ(index.hasMember(key), reader->hasMember(object, key));
            EXPECT_EQ(&index.getSubValue(key), &reader->getSubValue(object, key));
            EXPECT_EQ(index.getIntValue(key, -9), reader->getIntValue(object, key, -9));
            EXPECT_EQ(index.getFloatValue(key, -9.0f), reader->getFloatValue(object, key, -9.0f));
            EXPECT_EQ(index.getBoolValue(key, true), reader->getBoolValue(object, key, true));
            EXPECT_EQ(index.getStringValue(key, "none"), reader->getStringValue(object, key, "none"));
        }
    }
}
