// The features join the framework's registries through the client's one registration call.

#include "app/GameFeatures.h"

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/data/ItemLookups.h"
#include "Classes/data/RewardFunctions.h"
#include "Classes/item/ItemDetailScene.h"
#include "Classes/item/ItemMstList.h"
#include "Classes/item/ItemTopScene.h"
#include "Classes/map/MapEventStartScene.h"
#include "Classes/mission/DungeonScene.h"
#include "Classes/mission/GateMissionScene.h"
#include "Classes/mission/LandScene.h"
#include "Classes/net/ResponseData.h"
#include "Classes/net/ResponseTagTable.h"
#include "Classes/ui/IconBuilders.h"
#include "Classes/unit/BeastChangeScene.h"
#include "Classes/unit/UnitListScene.h"
#include "Classes/unit/UserUnitInfoList.h"

#include <gtest/gtest.h>

namespace {

class GameFeaturesTest : public layertest::LayerScreenTest {
protected:
    void TearDown() override
    {
        UserUnitInfoList::shared()->removeAllObjects();
        // What the item masters registered.
        ItemMstList::shared()->clear();
        setItemRarityLookup(RewardType::kItem, nullptr);
        setRecipeImageSource(nullptr);
        setSceneCreator(503, nullptr);
        clearRewardLookups();
        for (int id : kSceneIds)
            setSceneCreator(id, nullptr);
        for (const char* name : {"UserItemInfoResponseMerge", "UserEquipItemInfoResponseMerge",
                                 "UserMateriaInfoResponseMerge"})
            ResponseTagTable::unregisterFactory(name);
        layertest::LayerScreenTest::TearDown();
    }

    static constexpr int kSceneIds[] = {210, 500, 10001, 10005, 603, 1103, 10003};
};

// The answer tags of the item, equipment and materia merges.
const char* const kMergeTags[] = {"4rC0aLkA", "w83oV9uP", "aS39Eshy"};

bool answersScene(int id)
{
    GameScene* scene = createSceneById(id);
    switch (id) {
    case 210: return dynamic_cast<UnitListScene*>(scene) != nullptr;
    case 500: return dynamic_cast<ItemTopScene*>(scene) != nullptr;
    case 10001: return dynamic_cast<LandScene*>(scene) != nullptr;
    case 603: return dynamic_cast<GateMissionScene*>(scene) != nullptr;
    case 1103: return dynamic_cast<BeastChangeScene*>(scene) != nullptr;
    case 10003: return dynamic_cast<DungeonScene*>(scene) != nullptr;
    default: return dynamic_cast<MapEventStartScene*>(scene) != nullptr;
    }
}

} // namespace

TEST_F(GameFeaturesTest, RegistriesAnswerTheFeaturesOnlyAfterRegistration)
{
    UserUnitInfoList::shared()->setObject(UnitInfoBase::create(7, "unit-seven"), 1);
    UserUnitInfoList::shared()->setObject(UnitInfoBase::create(7, "unit-seven"), 2);
    UserUnitInfoList::shared()->setObject(UnitInfoBase::create(9, "unit-nine"), 3);

    for (int id : kSceneIds)
        EXPECT_FALSE(answersScene(id)) << id;
    EXPECT_EQ(getPossessedRewardCount(7, RewardType::kUnit), 0);
    for (const char* tag : kMergeTags)
        EXPECT_EQ(createResponseForTag(tag, false), nullptr) << tag;

    registerGameFeatures();

    for (int id : kSceneIds)
        EXPECT_TRUE(answersScene(id)) << id;
    // A screen built by id keeps the factory's promise: not initialised, not entered.
    GameScene* land = createSceneById(10001);
    EXPECT_FALSE(land->isInitialized());
    EXPECT_FALSE(land->isRunning());

    EXPECT_EQ(getPossessedRewardCount(7, RewardType::kUnit), 2);
    EXPECT_EQ(getPossessedRewardCount(9, RewardType::kUnit), 1);
    EXPECT_EQ(getPossessedRewardCount(8, RewardType::kUnit), 0);

    for (const char* tag : kMergeTags) {
        ResponseData* part = createResponseForTag(tag, false);
        EXPECT_NE(part, nullptr) << tag;
        if (part)
            part->release();
    }
    // Registering again changes nothing.
    registerGameFeatures();
    EXPECT_TRUE(answersScene(10001));
    EXPECT_EQ(getPossessedRewardCount(7, RewardType::kUnit), 2);
}

TEST_F(GameFeaturesTest, ItemMastersJoinTheRewardLookupsAndTheDetailScreenItsId)
{
    ItemMstList::shared()->add(ItemMst::create(1, "Stone", 3));
    EXPECT_EQ(getItemMstByType(1, RewardType::kItem), nullptr);
    EXPECT_EQ(getItemRarity(1, RewardType::kItem), 0);
    EXPECT_EQ(dynamic_cast<ItemDetailScene*>(createSceneById(503)), nullptr);

    registerGameFeatures();

    EXPECT_EQ(getItemMstByType(1, RewardType::kItem), ItemMstList::shared()->get(1));
    EXPECT_EQ(getItemRarity(1, RewardType::kItem), 3) << "the rarity the reward icons' marks read";
    EXPECT_NE(dynamic_cast<ItemDetailScene*>(createSceneById(503)), nullptr);
}
