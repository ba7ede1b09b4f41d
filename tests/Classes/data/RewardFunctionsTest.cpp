#include "Classes/data/RewardFunctions.h"

#include "Classes/data/mst/IconMstList.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/UserDiamondInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/net/VemraAnalytics.h"
#include "engine/CCString.h"
#include "tests/Classes/net/PlayerStateFixture.h"

#include <map>

namespace {

class RewardFunctionsTest : public PlayerStateFixture {
protected:
    void SetUp() override
    {
        PlayerStateFixture::SetUp();
        TextManager::shared()->clearAll();
        TextManager::shared()->getMessageTexts() = {{"MULTIPLE", " x"},
                                                   {"GIL", "Coins"},
                                                   {"VEMRA", "Gems"},
                                                   {"FRIEND_POINT", "Cheers"},
                                                   {"QUOREL_POINT", "Marks"},
                                                   {"ZV_ENERGY", "Stamina"},
                                                   {"TAIL_OF_RECIPE_ITEM_NAME", "%s Notes"},
                                                   {"ZV_GLOBAL_ITEM_NAME_9992_7", "Lantern"}};
        IconMstList::shared()->removeAllObjects();
        IconMstList::shared()->setObject(engine::CCString::create("icon_pebble.png"), 5);
        IconMstList::shared()->setObject(engine::CCString::create("icon_wild.png"), 8);
        IconMstList::shared()->setObject(engine::CCString::create("icon_blade.png"), 9);
        defines({{"TRUST_WILDCARD_ITEM_NAME", "Wild Card"},
                 {"TRUST_WILDCARD_ICON_ID", "8"},
                 {"ZV_GLOBAL_ITEM_ICON_9992_7", "image/icon/lantern.png"}});
        records[{20, 1}] = RewardMstRecord::create("Pebble", 5);
        records[{21, 2}] = RewardMstRecord::create("Blade", 9);
        records[{10, 3}] = RewardMstRecord::create("Wanderer", 0);
        records[{60, 12}] = RewardMstRecord::create("Smithing", 0);
        records[{60, 12}]->setRecipeIds({40, 41});
        records[{60, 13}] = RewardMstRecord::create("Empty", 0);
        for (auto& entry : records) entry.second->retain();
        for (int type : {10, 15, 20, 21, 22, 23, 60})
            setRewardMstLookup(type, [this, type](int id) -> RewardMstRecord* {
                auto it = records.find({type, id});
                return it == records.end() ? nullptr : it->second;
            });
        setRecipeResultLookup([](int recipeId, int& itemType, int& itemId) {
            if (recipeId != 40) return false;
            itemType = 21;
            itemId = 2;
            return true;
        });
    }
    void TearDown() override
    {
        clearRewardLookups();
        for (auto& entry : records) entry.second->release();
        IconMstList::shared()->removeAllObjects();
        TextManager::shared()->clearAll();
        PlayerStateFixture::TearDown();
    }

    static std::string name(int type, int id, int count, bool forceCount = false, bool bareName = false)
    {
        std::string text = "[";
        return makeRewardName(type, id, count, text, forceCount, bareName);
    }

    std::map<std::pair<int, int>, RewardMstRecord*> records;
};

TEST_F(RewardFunctionsTest, NamesAppendByTypeWithTheirCountRules)
{
    const struct {
        int type, id, count;
        bool force, bare;
        const char* expected;
    } cases[] = {
        {20, 1, 1, false, false, "[Pebble"},
        {20, 1, 2, false, false, "[Pebble x2"},
        {20, 1, 1, true, false, "[Pebble x1"},
        {20, 1, 0, true, false, "[Pebble"},
        {20, 99, 3, false, false, "["},
        {10, 3, 2, false, false, "[Wanderer x2"},
        {10, 4, 2, false, false, "["},
        {30, 0, 1500, false, false, "[1500 Coins"},
        {30, 0, 1500, false, true, "[Coins"},
        {50, 0, 0, false, false, "[Gems x0"},
        {52, 0, 4, false, true, "[Marks"},
        {9990, 0, 1, false, false, "[Stamina x1"},
        {9992, 7, 1, false, false, "[Lantern"},
        {60, 12, 5, false, false, "[Smithing Notes"},
        {60, 14, 5, false, false, "["},
        {70, 0, 3, false, false, "[Wild Card"},
        {71, 0, 3, false, false, "["},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name(c.type, c.id, c.count, c.force, c.bare), c.expected) << c.type << "/" << c.id << "/" << c.count;
}

TEST_F(RewardFunctionsTest, KeysAndIcons)
{
    EXPECT_EQ(getRewardMstTextKey(52, 3), "UNKNOWN_TYPE_52_3");
    EXPECT_EQ(getRewardMstTextKey(60, 12), "MST_RECIPEBOOK_NAME_12");
    EXPECT_EQ(getRewardMstTextKey(21, 2), "MST_EQUIP_ITEM_NAME_2");
    EXPECT_EQ(getRewardMstTextKey(9990, 5), "ZV_ENERGY");

    const struct {
        int id, type;
        bool withIcon;
        const char* expected;
    } icons[] = {
        {5, 99, true, "fill.png"},
        {5, 99, false, "image/icon/icon_unknown.png"},
        {3, 10, true, "unit_ills_3.png"},
        {1, 20, true, "icon_pebble.png"},
        {1, 21, true, "fill.png"},
        {0, 51, true, "image/icon/icon_friendpoint.png"},
        {0, 52, true, "image/icon/icon_friendpoint.png"},
        {12, 60, true, "icon_blade.png"},  // the item the book's first recipe crafts
        {13, 60, true, "fill.png"},        // a book without recipes
        {0, 71, true, "icon_wild.png"},
        {7, 9992, true, "image/icon/lantern.png"},
        {8, 9992, true, "image/icon/icon_unknown.png"},
    };
    for (const auto& c : icons) EXPECT_EQ(getRewardIconPath(c.id, c.type, c.withIcon), c.expected) << c.type;

    EXPECT_EQ(getItemFrameImage(22), "item_frame_4.png");
    EXPECT_EQ(getItemFrameImage(60), "item_frame_6.png");
    EXPECT_EQ(getItemFrameName(2, false), "item_frame_2");
    EXPECT_EQ(getMagicTypeIconImage(5), "");
    EXPECT_EQ(getAttackIconImage(true), "unit_attack_high.png");
}

TEST_F(RewardFunctionsTest, HeldCountsAndTheAnalyticsSources)
{
    UserTeamInfo::shared()->setGil(700);
    UserTeamInfo::shared()->setFriendPoints(12);
    UserDiamondInfo::shared()->setStoneCount1(3);
    UserDiamondInfo::shared()->setStoneCount2(4);
    setPossessionCountSource(60, [](int id) { return id == 12 ? 2 : 0; });
    setPossessionCountSource(20, [](int id) { return id == 1 ? 9 : 0; });
    EXPECT_EQ(getPossessedRewardCount(12, 60), 1);
    EXPECT_EQ(getPossessedRewardCount(13, 60), 0);
    EXPECT_EQ(getPossessedRewardCount(1, 20), 9);
    EXPECT_EQ(getPossessedRewardCount(1, 21), 0);
    EXPECT_EQ(getPossessedRewardCount(0, 30), 700);
    EXPECT_EQ(getPossessedRewardCount(0, 50), 7);
    EXPECT_EQ(getPossessedRewardCount(0, 51), 12);
    EXPECT_EQ(getPossessedRewardCount(0, 9991), 0);

    installRewardAnalyticsSources();
    EXPECT_EQ(VemraAnalytics::shared()->getHolding(20, 1), 9);
    EXPECT_EQ(VemraAnalytics::shared()->getHolding(50, 1), 4);
    VemraAnalytics::shared()->setHoldingsSource(nullptr);
    VemraAnalytics::shared()->setRewardNameKeySource(nullptr);
    UserTeamInfo::shared()->setGil(0);
    UserTeamInfo::shared()->setFriendPoints(0);
    UserDiamondInfo::shared()->setStoneCount1(0);
    UserDiamondInfo::shared()->setStoneCount2(0);
}

TEST_F(RewardFunctionsTest, PossessionRecordsComeFromTheListOfTheirKind)
{
    RewardMstRecord* potion = RewardMstRecord::create("potion", 1);
    RewardMstRecord* blade = RewardMstRecord::create("blade", 2);
    setPossessionRecordSource(RewardType::kItem, [potion](int id) { return id == 5 ? potion : nullptr; });
    setPossessionRecordSource(RewardType::kEquipment, [blade](int) { return blade; });
    setPossessionRecordSource(RewardType::kGil, [blade](int) { return blade; });  // no possession list
    EXPECT_EQ(getPossessionRecord(RewardType::kItem, 5), potion);
    EXPECT_EQ(getPossessionRecord(RewardType::kItem, 6), nullptr);
    EXPECT_EQ(getPossessionRecord(RewardType::kEquipment, 9), blade);
    EXPECT_EQ(getPossessionRecord(RewardType::kMateria, 9), nullptr) << "no list registered";
    EXPECT_EQ(getPossessionRecord(RewardType::kGil, 9), nullptr);
    EXPECT_EQ(getPossessionRecord(RewardType::kUnit, 9), nullptr);
    setPossessionRecordSource(RewardType::kItem, nullptr);
    setPossessionRecordSource(RewardType::kEquipment, nullptr);
    EXPECT_EQ(getPossessionRecord(RewardType::kEquipment, 9), nullptr);
}

}  // namespace
