#include "Classes/data/GenericArray.h"
#include "Classes/data/JsonMapInt.h"
#include "Classes/data/GenericDictionary.h"
#include "Classes/data/MstDataArray.h"
#include "Classes/data/MstDataDictionary.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A record that counts how many of its kind are alive.
class CountedRecord : public engine::CCObject {
public:
    static int alive;
    explicit CountedRecord(int group = 0) : group(group) { ++alive; }
    ~CountedRecord() override { --alive; }
    int group;
};
int CountedRecord::alive = 0;

class TypedContainersTest : public ::testing::Test {
protected:
    void SetUp() override { CountedRecord::alive = 0; }
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

TEST_F(TypedContainersTest, ArrayHandsBackTheDeclaredTypeAndFreesElementsWithIt)
{
    auto* list = new GenericArray<CountedRecord*>();
    auto* a = new CountedRecord(1);
    auto* b = new CountedRecord(2);
    auto* c = new CountedRecord(3);
    EXPECT_EQ(list->lastObject(), nullptr);
    list->addObject(a);
    list->addObject(c);
    list->insertObject(b, 1);
    a->release();
    b->release();
    c->release();
    ASSERT_EQ(list->count(), 3u);
    CountedRecord* second = list->objectAtIndex(1);
    EXPECT_EQ(second->group, 2);
    EXPECT_EQ(list->lastObject(), c);
    EXPECT_EQ(list->indexOfObject(c), 2u);
    CountedRecord stranger;
    EXPECT_EQ(list->indexOfObject(&stranger), UINT_MAX);
    EXPECT_FALSE(list->containsObject(&stranger));

    // Removing with release drops the container's reference; a record retained elsewhere stays.
    a->retain();
    list->removeObjectAtIndex(0);
    EXPECT_EQ(CountedRecord::alive, 4);
    a->release();
    EXPECT_EQ(CountedRecord::alive, 3);

    list->release();
    EXPECT_EQ(CountedRecord::alive, 1);  // only the stack record
}

TEST_F(TypedContainersTest, CreatorsAutoreleaseAndReserveCapacity)
{
    MstDataArray<CountedRecord*>* rows = MstDataArray<CountedRecord*>::createWithCapacity(8);
    EXPECT_EQ(rows->capacity(), 8u);
    EXPECT_EQ(rows->autoreleaseCount(), 1u);
    GenericArray<engine::CCString*>* names = GenericArray<engine::CCString*>::create();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->count(), 0u);
}

TEST_F(TypedContainersTest, DictionariesByIntAndByTextReplaceAndReleaseTheOldValue)
{
    auto* byId = new MstDataDictionary<int, CountedRecord*>();
    auto* first = new CountedRecord(7);
    byId->setObject(first, 7);
    first->release();
    EXPECT_EQ(byId->objectForKey(7), first);
    EXPECT_EQ(byId->objectForKey(8), nullptr);
    auto* second = new CountedRecord(7);
    byId->setObject(second, 7);
    second->release();
    EXPECT_EQ(CountedRecord::alive, 1);
    EXPECT_EQ(byId->objectForKey(7), second);
    byId->removeObjectForKey(7);
    EXPECT_EQ(CountedRecord::alive, 0);
    byId->release();

    auto* byName = new GenericDictionary<std::string, engine::CCString*>();
    EXPECT_EQ(byName->allKeys(), nullptr);
    byName->setObject(engine::CCString::create("one"), "b");
    byName->setObject(engine::CCString::create("two"), "a");
    EXPECT_STREQ(byName->objectForKey("a")->getCString(), "two");
    engine::CCArray* keys = byName->allKeys();
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->count(), 2u);
    EXPECT_STREQ(static_cast<engine::CCString*>(keys->objectAtIndex(0))->getCString(), "b");
    byName->release();
}

TEST_F(TypedContainersTest, GroupingKeepsRowOrderAndMakesOneArrayPerKey)
{
    auto* groups = new MstDataDictionary<int, MstDataArray<CountedRecord*>*>();
    const int rowGroups[] = {5, 9, 5};
    CountedRecord* made[3];
    for (int i = 0; i < 3; ++i) {
        made[i] = new CountedRecord(rowGroups[i]);
        groups->addToGroup(made[i]->group, made[i]);
        made[i]->release();
    }
    ASSERT_EQ(groups->count(), 2u);
    MstDataArray<CountedRecord*>* five = groups->objectForKey(5);
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->count(), 2u);
    EXPECT_EQ(five->objectAtIndex(0), made[0]);
    EXPECT_EQ(five->objectAtIndex(1), made[2]);
    EXPECT_EQ(groups->objectForKey(9)->count(), 1u);

    auto* byText = new GenericDictionary<std::string, GenericArray<engine::CCInteger*>*>();
    byText->addToGroup("set", engine::CCInteger::create(1));
    byText->addToGroup("set", engine::CCInteger::create(2));
    EXPECT_EQ(byText->objectForKey("set")->objectAtIndex(1)->getValue(), 2);
    byText->release();

    engine::CCPoolManager::sharedPoolManager()->pop();
    groups->release();
    EXPECT_EQ(CountedRecord::alive, 0);
}

}  // namespace

namespace {

// Row fields read as ints the way a stream reads their text.
TEST(JsonMapIntTest, ReadsTheIntegerPartOrZero)
{
    const struct {
        const char* json;
        int expect;
    } cases[] = {
        {R"({"a":12})", 12},           {R"({"a":-12.9})", -12},        {R"({"a":-0.5})", 0},
        {R"({"a":2147483647})", 2147483647}, {R"({"a":2147483648})", 0}, {R"({"a":-2147483648})", -2147483647 - 1},
        {R"({"a":1e300})", 0},         {R"({"a":"  42x"})", 42},       {R"({"a":"+7"})", 7},
        {R"({"a":"\n-3"})", -3},       {R"({"a":"-"})", 0},            {R"({"a":"- 3"})", 0},
        {R"({"a":"x1"})", 0},          {R"({"a":"0x10"})", 0},         {R"({"a":"99999999999999999999"})", 0},
        {R"({"a":true})", 0},          {R"({"a":null})", 0},           {R"({"a":[1]})", 0},
        {R"({"b":1})", 0},
    };
    for (const auto& c : cases) {
        picojson::value v;
        ASSERT_TRUE(picojson::parse(v, std::string(c.json)).empty());
        EXPECT_EQ(getJsonMapInt(nullptr, "a", v.get<picojson::object>()), c.expect) << c.json;
    }
}

}  // namespace
