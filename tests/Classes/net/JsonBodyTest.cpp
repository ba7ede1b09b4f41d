#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"
#include "Classes/net/JsonParam.h"
#include "Classes/net/JsonReader.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

std::string written(JsonGroup& group)
{
    std::string text;
    group.write(text);
    return text;
}

struct Group {
    JsonGroup* g;
    explicit Group(const char* key) : g(new JsonGroup(key)) {}
    ~Group() { g->release(); }
    JsonGroup* operator->() { return g; }
};

TEST(JsonBody, ParameterNodeAndGroupFormsHaveNoWhiteSpace)
{
    JsonParam* param = new JsonParam("a4hXTIm0", "F_MST_VERSION");
    std::string text;
    param->write(text);
    param->release();
    EXPECT_EQ(text, "\"a4hXTIm0\":\"F_MST_VERSION\"");

    Group group("Kx8aB2c4");
    JsonNode* first = group->newNode();
    first->setString("k1", "v1");
    first->setString("k2", "v2");
    group->newNode()->setString("k3", "v3");
    EXPECT_EQ(written(*group.g), "\"Kx8aB2c4\":[{\"k1\":\"v1\",\"k2\":\"v2\"},{\"k3\":\"v3\"}]");
    EXPECT_EQ(group->getKey(), "Kx8aB2c4");
}

TEST(JsonBody, EmptyNodesAreDroppedWithCommasOnlyBetweenWrittenNodes)
{
    Group leading("g");
    leading->newNode();
    leading->newNode()->setInt("a", 1);
    EXPECT_EQ(written(*leading.g), "\"g\":[{\"a\":\"1\"}]");
    EXPECT_EQ(leading->nodes->count(), 1u);

    Group middle("g");
    middle->newNode()->setInt("a", 1);
    middle->newNode();
    middle->newNode()->setInt("b", 2);
    middle->newNode();
    EXPECT_EQ(written(*middle.g), "\"g\":[{\"a\":\"1\"},{\"b\":\"2\"}]");
    // Writing again gives the same text.
    EXPECT_EQ(written(*middle.g), "\"g\":[{\"a\":\"1\"},{\"b\":\"2\"}]");

    Group none("g");
    EXPECT_EQ(written(*none.g), "\"g\":[]");
    Group emptyOnly("g");
    emptyOnly->newNode();
    emptyOnly->newNode()->setString("x", "");
    EXPECT_EQ(written(*emptyOnly.g), "\"g\":[]");
}

TEST(JsonBody, KeepEmptyAndSetNonEmptyString)
{
    Group group("g");
    JsonNode* plain = group->newNode();
    plain->setString("dropped", "");
    plain->addCStringParam("also", "");
    plain->setTextWord("blank", "   ");
    EXPECT_EQ(plain->getParamCount(), 0u);

    JsonNode* keep = group->newNode();
    keep->keepEmpty = true;
    keep->setString("kept", "");
    keep->setNonEmptyString("never", "");
    keep->setNonEmptyString("yes", "v");
    std::string text;
    keep->write(text);
    EXPECT_EQ(text, "{\"kept\":\"\",\"yes\":\"v\"}");
}

TEST(JsonBody, NumberTexts)
{
    Group group("g");
    JsonNode* node = group->newNode();
    node->setInt("i", -7);
    node->setBool("t", true);
    node->setBool("f", false);
    node->setFloat("half", 0.5f);
    node->setFloat("hundred", 100.0f);
    node->setFloat("big", 1234567.0f);
    node->setFloat("tenth", 0.1f);
    std::string text;
    node->write(text);
    EXPECT_EQ(text, "{\"i\":\"-7\",\"t\":\"1\",\"f\":\"0\",\"half\":\"0.5\",\"hundred\":\"100\","
                    "\"big\":\"1.23457e+06\",\"tenth\":\"0.1\"}");
}

TEST(JsonBody, TextWordsAndDuplicateKeys)
{
    Group group("g");
    JsonNode* node = group->newNode();
    node->setTextWord("time", "12:34 extra");
    node->setTextWord("none", nullptr);
    node->setTextWord("lead", "  \tword\nnext");
    node->setInt("dup", 1);
    node->setInt("dup", 2);
    std::string text;
    node->write(text);
    EXPECT_EQ(text, "{\"time\":\"12:34\",\"lead\":\"word\",\"dup\":\"1\",\"dup\":\"2\"}");
}

TEST(JsonBody, QuotesBackslashesAndControlBytesAreEscaped)
{
    Group group("g");
    JsonNode* node = group->newNode();
    node->setString("q\"k", "say \"hi\"\\ \n\t\x01 caf\xC3\xA9");
    std::string text;
    node->write(text);
    EXPECT_EQ(text, "{\"q\\\"k\":\"say \\\"hi\\\"\\\\ \\u000a\\u0009\\u0001 caf\xC3\xA9\"}");
}

TEST(JsonBody, RecordTextIsOneNodeALine)
{
    Group group("ignored");
    group->newNode()->setString("MAP_ID", "3");
    JsonNode* second = group->newNode();
    second->setString("MAP_X", "12");
    second->setString("MAP_Y", "4");
    EXPECT_EQ(group->toRecordText(), "{\"MAP_ID\":\"3\"}\n{\"MAP_X\":\"12\",\"MAP_Y\":\"4\"}");
    group->newNode();
    EXPECT_EQ(group->toRecordText(), "{\"MAP_ID\":\"3\"}\n{\"MAP_X\":\"12\",\"MAP_Y\":\"4\"}\n{}");
    Group empty("e");
    EXPECT_EQ(empty->toRecordText(), "");
    // "@" separates records in a slot: inside a key or value it is written as a JSON escape.
    Group at("a");
    at->newNode()->setString("N@ME", "a@b\"c");
    EXPECT_EQ(at->toRecordText(), "{\"N\\u0040ME\":\"a\\u0040b\\\"c\"}");
}

TEST(JsonBody, JsonReaderIsAnAbstractEngineObject)
{
    EXPECT_TRUE(std::is_abstract<JsonReader>::value);
    EXPECT_TRUE((std::is_base_of<engine::CCObject, JsonReader>::value));
}

}  // namespace
