#include "Classes/util/ParamList.h"
#include "Classes/util/PlayRecordCounters.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

struct CCDictionaryRelease {
    void operator()(engine::CCDictionary* d) const { d->release(); }
};
using DictionaryHolder = std::unique_ptr<engine::CCDictionary, CCDictionaryRelease>;

TEST(PlayRecordCountersTest, CountersKeepTheirRules)
{
    DictionaryHolder table(new engine::CCDictionary());
    EXPECT_EQ(getCounter(table.get(), "MAX_DAMAGE_TURN"), 0);

    setCounter(table.get(), "MAX_CHAIN_TURN", 7);
    raiseCounter(table.get(), "MAX_CHAIN_TURN", 5);
    EXPECT_EQ(getCounter(table.get(), "MAX_CHAIN_TURN"), 7);
    engine::CCObject* box = table->objectForKey("MAX_CHAIN_TURN");
    raiseCounter(table.get(), "MAX_CHAIN_TURN", 7);
    EXPECT_NE(table->objectForKey("MAX_CHAIN_TURN"), box);  // an equal value is stored again
    raiseCounter(table.get(), "MAX_CHAIN_TURN", 9);
    EXPECT_EQ(getCounter(table.get(), "MAX_CHAIN_TURN"), 9);

    setCounterClamped(table.get(), "SUM", -3);
    EXPECT_EQ(getCounter(table.get(), "SUM"), INT_MAX);
    addToCounter(table.get(), "NEW", 4);
    EXPECT_EQ(getCounter(table.get(), "NEW"), 4);
    addToCounter(table.get(), "SUM", 1);
    EXPECT_EQ(getCounter(table.get(), "SUM"), INT_MIN);  // wraps like a 32-bit counter

    storeObject(table.get(), "TEXT", engine::CCString::create("x"));
    EXPECT_EQ(getCounter(table.get(), "TEXT"), 0);
    EXPECT_FALSE(storeObjectForIntKey(table.get(), 3, engine::CCInteger::create(1)));

    DictionaryHolder byId(new engine::CCDictionary());
    EXPECT_TRUE(storeObjectForIntKey(byId.get(), 3, engine::CCInteger::create(1)));
    EXPECT_EQ(byId->count(), 1u);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

class ParamListTest : public ::testing::Test {
protected:
    void TearDown() override { ParamList::shared()->removeAllObjects(); }
};

TEST_F(ParamListTest, OneSharedTableOfTexts)
{
    ParamList* params = ParamList::shared();
    EXPECT_EQ(params, ParamList::shared());
    EXPECT_EQ(params->getString("never"), "");

    params->setInt("num", 5);
    engine::CCObject* first = params->objectForKey("num");
    first->retain();
    params->setInt("num", -12);
    EXPECT_EQ(params->count(), 1u);
    EXPECT_EQ(params->getString("num"), "-12");
    engine::CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(first->retainCount(), 1u);  // only this test still holds the old value
    first->release();

    params->setString("name", "");
    EXPECT_EQ(params->count(), 2u);
    EXPECT_EQ(params->getString("name"), "");

    // A screen entering the stage empties the table.
    params->removeAllObjects();
    EXPECT_EQ(params->getString("num"), "");
}

TEST_F(ParamListTest, ACopyIsAPlainDictionary)
{
    ParamList::shared()->setString("unit", "Tamsin");
    engine::CCObject* copy = ParamList::shared()->copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dynamic_cast<ParamList*>(copy), nullptr);
    auto* dict = dynamic_cast<engine::CCDictionary*>(copy);
    ASSERT_NE(dict, nullptr);
    const engine::CCString* value = dynamic_cast<const engine::CCString*>(dict->objectForKey("unit"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->m_sString, "Tamsin");
    EXPECT_NE(value, ParamList::shared()->objectForKey("unit"));
    copy->release();
}

}  // namespace
