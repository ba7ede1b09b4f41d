#include "Classes/net/BaseResponse.h"
#include "Classes/net/ResponseTagTable.h"
#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

picojson::value parseJson(const std::string& text)
{
    picojson::value v;
    const std::string err = picojson::parse(v, text);
    EXPECT_TRUE(err.empty()) << text;
    return v;
}

// Records every call as one line; refuses the field whose key is `refuseKey`.
class RecordingPart : public BaseResponse {
public:
    explicit RecordingPart(int option = 0, std::string refuseKey = "") : BaseResponse(option), refuseKey(std::move(refuseKey)) {}
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override
    {
        calls.push_back(std::to_string(recordIndex) + "/" + std::to_string(fieldIndex) + " " + key + "=" + value +
                        (last ? " last" : ""));
        return refuseKey != key;
    }
    void onParseBegin(const picojson::value&) override { calls.push_back("begin"); }
    void onParseEnd() override { calls.push_back("end"); }
    int getOption() const { return option; }

    std::string refuseKey;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST(ResponseDataTest, FieldsArriveInByteOrderAsTextWithTheLastFieldMarked)
{
    RecordingPart part;
    const picojson::value v = parseJson(
        R"({"b":12,"B":"raw text","a":true,"_":null,"c":[1],"d":{"x":1},"e":false,"f":-0.5})");
    EXPECT_TRUE(ResponseData::parseTagValue(&part, v));
    EXPECT_EQ(part.calls, (Calls{"begin", "0/0 B=raw text", "0/1 _=null", "0/2 a=true", "0/3 b=12.000000",
                                 "0/4 c=array", "0/5 d=object", "0/6 e=false", "0/7 f=-0.500000 last", "end"}));
}

TEST(ResponseDataTest, NumbersReadAsTheFloatFormatWouldPrintThem)
{
    RecordingPart part;
    EXPECT_TRUE(part.readObject(0, parseJson(R"({"a":-3,"b":-0.0,"c":1e20,"d":0.1234567,"e":8999999999999999})")
                                       .get<picojson::object>()));
    EXPECT_EQ(part.calls, (Calls{"0/0 a=-3.000000", "0/1 b=-0.000000", "0/2 c=100000000000000000000.000000",
                                 "0/3 d=0.123457", "0/4 e=8999999999999999.000000 last"}));
}

TEST(ResponseDataTest, ArraysNumberRecordsAndFlattenNestedArrays)
{
    RecordingPart part;
    EXPECT_TRUE(ResponseData::parseTagValue(&part, parseJson(R"([{"k":"a"},"skipped",[{"k":"b"},{"k":"c"}],{"k":"d"}])")));
    EXPECT_EQ(part.calls, (Calls{"begin", "0/0 k=a last", "0/0 k=b last", "1/0 k=c last", "3/0 k=d last", "end"}));
}

TEST(ResponseDataTest, EmptyValuesAndPlainValues)
{
    RecordingPart emptyObject;
    EXPECT_TRUE(emptyObject.readObject(0, picojson::object()));
    EXPECT_TRUE(emptyObject.calls.empty());

    RecordingPart emptyArray;
    EXPECT_TRUE(ResponseData::parseTagValue(&emptyArray, parseJson("[]")));
    EXPECT_EQ(emptyArray.calls, (Calls{"begin", "end"}));

    // A plain string fails the synchronous path; the background path reads it as no record.
    RecordingPart plain;
    EXPECT_FALSE(ResponseData::parseTagValue(&plain, parseJson(R"("text")")));
    EXPECT_EQ(plain.calls, (Calls{"begin", "end"}));
    RecordingPart background;
    EXPECT_TRUE(ResponseData::parseArray(&background, parseJson(R"("text")")));
    EXPECT_EQ(background.calls, (Calls{"begin", "end"}));
}

TEST(ResponseDataTest, TheFirstRefusedFieldEndsTheValueButNotTheEndHook)
{
    RecordingPart part(0, "b");
    EXPECT_FALSE(ResponseData::parseArray(&part, parseJson(R"([{"a":1,"b":2,"c":3},{"a":4}])")));
    EXPECT_EQ(part.calls, (Calls{"begin", "0/0 a=1.000000", "0/1 b=2.000000", "end"}));
}

class ResponseTagTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* cls : {"UserUnitInfoResponse", "VersionInfoResponse", "zvExpdQuestRefreshResponse",
                                "FriendUnitInfoResponse", "UnitEquipResponse"})
            ResponseTagTable::registerFactory(cls, [this, cls](const ResponseTagRow& row, bool flag) {
                made.push_back(std::string(cls) + (row.listName ? std::string(" ") + row.listName : "") + " " +
                               std::to_string(row.valueCount) + ":" + std::to_string(row.values[0]) + "," +
                               std::to_string(row.values[1]) + (flag ? " flag" : ""));
                return new RecordingPart(row.valueCount > 0 ? row.values[0] : 0);
            });
    }
    void TearDown() override
    {
        for (const char* cls : {"UserUnitInfoResponse", "VersionInfoResponse", "zvExpdQuestRefreshResponse",
                                "FriendUnitInfoResponse", "UnitEquipResponse"})
            ResponseTagTable::unregisterFactory(cls);
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    // The description of the part made for the tag, or "none".
    std::string make(const char* tag, bool flag)
    {
        made.clear();
        ResponseData* part = createResponseForTag(tag, flag);
        if (part == nullptr) return "none";
        part->release();
        return made.empty() ? "?" : made.back();
    }
    std::vector<std::string> made;
};

TEST_F(ResponseTagTableTest, HoldsEveryTagOnceAsData)
{
    std::size_t count = 0;
    const ResponseTagRow* rows = ResponseTagTable::rows(count);
    EXPECT_EQ(count, 205u);
    std::set<std::string> tags;
    for (std::size_t i = 0; i < count; ++i) {
        tags.insert(rows[i].tag);
        const std::size_t length = std::string(rows[i].tag).size();
        EXPECT_EQ(length, std::string(rows[i].tag) == "nUM2AENxdr" ? 10u : 8u) << rows[i].tag;
    }
    EXPECT_EQ(tags.size(), count);
}

TEST_F(ResponseTagTableTest, TagsMatchWholeAndBuildTheirRegisteredClass)
{
    const struct {
        const char* tag;
        bool flag;
        const char* expect;
    } cases[] = {
        {"B71MekS8", false, "UserUnitInfoResponse 0:0,0"},
        {"8gSkPD6b", true, "UserUnitInfoResponse 1:1,0"},
        {"9Qt5cI0n", false, "FriendUnitInfoResponse 2:0,3"},
        {"vCX8aN9E", false, "UnitEquipResponse UserUnitEquipInfoList 2:1,1"},
        {"nUM2AENxdr", false, "zvExpdQuestRefreshResponse 0:0,0"},
        {"nUM2AENx", false, "none"},
        {"nUM2AENxdrX", false, "none"},
        {"b71MekS8", false, "none"},
        {"v9eXq07H", true, "VersionInfoResponse 0:0,0 flag"},
        {"v9eXq07H", false, "VersionInfoResponse 0:0,0"},
        {"q02dyFhL", true, "none"},
        {"K04eyEYA", false, "none"},
        {"QFUPjOcL", false, "none"},
        {"t7n6cVWf", false, "none"},
        {"", false, "none"},
        // Listed, but its class has not registered yet.
        {"wbet57nF", false, "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(make(c.tag, c.flag), c.expect) << c.tag;
    EXPECT_EQ(createResponseForTag(nullptr, false), nullptr);
}

TEST_F(ResponseTagTableTest, BodyTagsWithoutAPartAreSkipped)
{
    const picojson::value body = parseJson(R"({"q02dyFhL":"x","8gSkPD6b":[{"a":1}],"B71MekS8":"bad"})");
    const picojson::object& object = body.get<picojson::object>();
    EXPECT_TRUE(parseBodyTag(object, "q02dyFhL", false, false));
    EXPECT_TRUE(parseBodyTag(object, "zzzzzzzz", false, false));
    EXPECT_TRUE(parseBodyTag(object, "8gSkPD6b", true, false));
    EXPECT_FALSE(parseBodyTag(object, "B71MekS8", false, false));
}

}  // namespace
