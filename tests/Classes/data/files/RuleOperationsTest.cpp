#include "Classes/data/MstRuleOperations.h"
#include "Classes/data/mst/ReductionExtMstList.h"
#include "Classes/net/SaveData.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>

namespace {

class ReductionRulesTest : public ::testing::Test {
protected:
    void TearDown() override { ReductionExtMstList::shared()->removeAllObjects(); }

    static void addRule(int id, int type, int kind, const std::string& ids)
    {
        auto* rule = new ReductionExtMst();
        rule->setId(id);
        rule->setRuleType(type);
        rule->setCandidateKind(kind);
        rule->setIdList(ids);
        ReductionExtMstList::shared()->setObject(rule, id);
        rule->release();
    }
    static bool applied(const std::string& ruleIds, int mission, int dungeon)
    {
        // Locations 1 to 3, then the dungeon and the mission.
        return ReductionExtMstList::shared()->isReductionApplied(ruleIds, 101, 102, 103, dungeon, mission);
    }
};

TEST_F(ReductionRulesTest, HigherKindDecidesFirst)
{
    addRule(1, 3, 4, "10,11");
    addRule(2, 2, 5, "500");
    EXPECT_TRUE(applied("1,2", 500, 10));   // the kind-5 rule applies before the exclusion
    EXPECT_FALSE(applied("1,2", 501, 10));  // the kind-5 rule passes, the kind-4 rule excludes
    EXPECT_FALSE(applied("1,2", 501, 12));  // nothing decides
    EXPECT_FALSE(applied("", 500, 10));
    EXPECT_TRUE(applied("9,2", 500, 10));   // an id without a rule is skipped
    // A dungeon has no mission candidate: the kind-5 rule passes.
    EXPECT_FALSE(ReductionExtMstList::shared()->isReductionApplied("1,2", 101, 102, 103, 10, -1));
}

TEST_F(ReductionRulesTest, TypeOneAlwaysAppliesAndOtherTypesNeverDecide)
{
    addRule(3, 1, 2, "");
    addRule(4, 7, 5, "500");
    addRule(5, 2, 9, "500");
    EXPECT_TRUE(applied("3", 1, 1));
    EXPECT_FALSE(applied("4,5", 500, 10));
    addRule(6, 2, 1, "101");
    EXPECT_TRUE(applied("4,6", 500, 10));
}

TEST(TradableItemPriceTest, PricesOfTheFourKinds)
{
    for (int kind : {kTradableItem, kTradableEquipment, kTradableMateria, kTradableRecipeBook})
        registerTradableItemPrices(kind, [kind](int id, int& price) {
            if (id != 7) return false;
            price = kind * 100;
            return true;
        });
    EXPECT_EQ(2000, getTradableItemPrice(7, kTradableItem));
    EXPECT_EQ(2100, getTradableItemPrice(7, kTradableEquipment));
    EXPECT_EQ(2200, getTradableItemPrice(7, kTradableMateria));
    EXPECT_EQ(6000, getTradableItemPrice(7, kTradableRecipeBook));
    EXPECT_EQ(0, getTradableItemPrice(8, kTradableItem));
    EXPECT_EQ(0, getTradableItemPrice(7, 23));
    for (int kind : {kTradableItem, kTradableEquipment, kTradableMateria, kTradableRecipeBook})
        registerTradableItemPrices(kind, nullptr);
    EXPECT_EQ(0, getTradableItemPrice(7, kTradableItem));
}

TEST(DescrambleLoadedFileTest, UnscramblesUnderTheNameAndReleasesIt)
{
    std::string bytes = "a line of a table";
    const std::string plain = bytes;
    SaveData::scrambleAccountBackup(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), "list.csv");
    engine::CCString* name = engine::CCString::create("list.csv");
    name->retain();
    name->retain();
    EXPECT_EQ(0, descrambleLoadedFile(name, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()));
    EXPECT_EQ(plain, bytes);
    EXPECT_EQ(-1, descrambleLoadedFile(name, nullptr, 0));
    EXPECT_EQ(0, descrambleLoadedFile(nullptr, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()));
    EXPECT_EQ(plain, bytes);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
