// Lookups of master and player records by id and kind, and the process-wide references the
// shared helpers keep.

#include "Classes/battle/BattleRewardInfo.h"
#include "Classes/data/ItemLookups.h"
#include "Classes/data/RewardFunctions.h"
#include "Classes/mission/LandScene.h"
#include "Classes/mission/UserAllianceDeckInfo.h"
#include "Classes/ui/UICacheTable.h"
#include "Classes/unit/UnitMstList.h"
#include "Classes/unit/UserPartyDeckList.h"
#include "Classes/unit/UserUnitEquipInfoList.h"
#include "Classes/unit/UserUnitInfoList.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCInteger.h"
#include "engine/CCNode.h"
#include "tests/Classes/data/DownloadFixture.h"

#include <map>

namespace {

class DataLookupsTest : public DownloadFixture {
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        for (int kind : {20, 21, 22})
            setItemRarityLookup(kind, [this, kind](int id) {
                auto it = rarities.find({kind, id});
                return it == rarities.end() ? 0 : it->second;
            });
        setRewardMstLookup(23, [](int id) { return id == 4 ? RewardMstRecord::create("Seal", 0) : nullptr; });
        setRewardMstLookup(60, [](int id) -> RewardMstRecord* {
            if (id != 12 && id != 13) return nullptr;
            RewardMstRecord* book = RewardMstRecord::create("Notes", 0);
            book->setRecipeIds({id == 12 ? 40 : 41});
            return book;
        });
        setRecipeResultLookup([](int recipeId, int& kind, int& id) {
            if (recipeId == 40) kind = 21, id = 2;
            else if (recipeId == 41) kind = 60, id = 12;  // a book that stands for a book
            else return false;
            return true;
        });
    }
    void TearDown() override
    {
        for (int kind : {20, 21, 22}) setItemRarityLookup(kind, nullptr);
        clearRewardLookups();
        UnitMstList::shared()->clear();
        UserUnitInfoList::shared()->removeAllObjects();
        UnitInfoBase::setBattleParamsBuilder(nullptr);
        setUserUnitEquipInfoList(nullptr);
        UserPartyDeckList::setShared(nullptr);
        for (int i = 0; i < UserPartyDeckList::kDeckTableSize; ++i) UserPartyDeckList::setTableEntry(i, nullptr);
        UserAllianceDeckInfo::purgeShared();
        LandMstList::shared()->removeAllObjects();
        UICacheTable::purgeShared();
        DownloadFixture::TearDown();
    }

    std::map<std::pair<int, int>, int> rarities = {{{20, 1}, 2}, {{21, 2}, 5}, {{22, 3}, 4}};
};

// Battle parameters whose values tell which build they came from.
class DataLookupsTestParams : public UnitBattleParams {
public:
    explicit DataLookupsTestParams(int base) : base(base) {}
    int getInt() override { return base + 1; }
    int getMnd() override { return base + 2; }
    int base;
};

TEST_F(DataLookupsTest, ItemRarityByKind)
{
    struct Case {
        int id, kind, rarity;
    } cases[] = {
        {1, 20, 2}, {2, 21, 5}, {3, 22, 4}, {9, 21, 0},
        {4, 23, 0},   // an existing important item still has no rarity
        {12, 60, 5},  // the book's reward is equipment 2
        {13, 60, 0},  // a book standing for a book
        {99, 60, 0}, {1, 30, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(getItemRarity(c.id, c.kind), c.rarity) << c.id << "/" << c.kind;
    EXPECT_NE(getItemMstByType(4, 23), nullptr);
    EXPECT_EQ(getItemMstByType(4, 30), nullptr);
}

TEST_F(DataLookupsTest, UnitsReadTheirMasterAndCachedParams)
{
    UnitMstList::shared()->add(UnitMst::create(100, "Rover", 3));
    UnitInfoBase* unit = UnitInfoBase::create(100, "u-7");
    UnitInfoBase* stranger = UnitInfoBase::create(555, "u-8");
    EXPECT_EQ(unit->getRarity(), 3);
    EXPECT_EQ(stranger->getRarity(), 0);
    EXPECT_EQ(unit->getInt(), 0) << "no battle side yet";

    int builds = 0;
    int level = 0;
    UnitInfoBase::setBattleParamsBuilder([&](UnitInfoBase*, UnitBattleParams* cached) -> UnitBattleParams* {
        if (cached != nullptr) {
            static_cast<DataLookupsTestParams*>(cached)->base = 100 * ++builds + level;
            return cached;
        }
        auto* params = new DataLookupsTestParams(100 * ++builds + level);
        params->autorelease();
        return params;
    });
    EXPECT_EQ(unit->getInt(), 101);
    UnitBattleParams* first = unit->getBattleUnit();
    level = 5;
    EXPECT_EQ(unit->getMnd(), 307) << "refreshed on a later use";
    EXPECT_EQ(unit->getBattleUnit(), first) << "the same parameters kept";
    unit->getCachedValuesA()->push_back(4);
    unit->clearCachedParams();
    EXPECT_TRUE(unit->getCachedValuesA()->empty());
    builds = 0;
    EXPECT_EQ(unit->getMnd(), 107) << "built anew after a clear";
}

TEST_F(DataLookupsTest, PlayerUnitsCountAndFindByTextId)
{
    UserUnitInfoList* units = UserUnitInfoList::shared();
    EXPECT_EQ(countUnitsWithId(nullptr, 100), 0);
    EXPECT_EQ(countUnitsWithId(units, 100), 0);
    units->setObject(UnitInfoBase::create(100, "12"), 1);
    units->setObject(UnitInfoBase::create(200, "123"), 2);
    units->setObject(UnitInfoBase::create(100, "1234"), 3);
    EXPECT_EQ(countUnitsWithId(units, 100), 2);
    UserUnitInfoList::installRewardCountSource();
    EXPECT_EQ(getPossessedRewardCount(100, 10), 2);
    EXPECT_EQ(getPossessedRewardCount(300, 10), 0);

    engine::CCArray* party = engine::CCArray::create();
    party->addObject(engine::CCInteger::create(5));  // not a unit: skipped
    for (int key : {2, 1, 3}) party->addObject(units->objectForKey(key));
    EXPECT_EQ(findUnitByTextId(party, "12"), units->objectForKey(1)) << "same bytes and length only";
    EXPECT_EQ(findUnitByTextId(party, "12345"), nullptr);
    removeUnitByTextId(party, "123");
    removeUnitByTextId(party, "none");
    EXPECT_EQ(party->count(), 3u);
    EXPECT_EQ(findUnitByTextId(party, "123"), nullptr);
}

TEST_F(DataLookupsTest, ProcessWideReferences)
{
    UserUnitEquipInfoList* first = UserUnitEquipInfoList::create();
    first->retain();
    const unsigned int before = first->retainCount();
    EXPECT_EQ(setUserUnitEquipInfoList(first), first);
    EXPECT_EQ(first->retainCount(), before + 1);
    EXPECT_EQ(setUserUnitEquipInfoList(nullptr), nullptr);
    EXPECT_EQ(first->retainCount(), before) << "the old list released";
    EXPECT_EQ(getUserUnitEquipInfoList(), nullptr);
    first->release();

    EXPECT_EQ(getCurrentPartyDeckIndex(), 0) << "no decks";
    UserPartyDeckList* decks[3] = {UserPartyDeckList::create(), UserPartyDeckList::create(),
                                   UserPartyDeckList::create()};
    for (int i = 0; i < 3; ++i) UserPartyDeckList::setTableEntry(i, decks[i]);
    UserPartyDeckList::setShared(decks[2]);
    EXPECT_EQ(getCurrentPartyDeckIndex(), 2);
    UserPartyDeckList::setShared(UserPartyDeckList::create());
    EXPECT_EQ(getCurrentPartyDeckIndex(), 0) << "a set the table does not hold";

    EXPECT_FALSE(UserAllianceDeckInfo::hasInstance());
    UserAllianceDeckInfo::shared();
    EXPECT_TRUE(UserAllianceDeckInfo::hasInstance());
}

TEST_F(DataLookupsTest, ClearingTheDownloadListKeepsTheVersion)
{
    DataMstManager::shared()->setResourceVersion(37);
    DownloadResourceList::shared()->addResource(1, 2, "", 0);
    DownloadResourceList::shared()->addResource(3, 1, "", 0);
    clearDownloadResourceList();
    EXPECT_EQ(DownloadResourceList::shared()->getPending()->count(), 0u);
    EXPECT_EQ(loadUserDefault("parent_resource_version"), std::optional<std::string>("37"));
}

TEST_F(DataLookupsTest, RewardEntriesLandsAndCacheEntries)
{
    engine::CCArray* rewards = engine::CCArray::create();
    for (int kind : {1, 2, 1, 0}) rewards->addObject(BattleRewardInfo::create(kind, kind * 10, 3));
    engine::CCArray* items = collectRewardItemsOfKindOne(rewards);
    ASSERT_EQ(items->count(), 2u);
    EXPECT_EQ(items->objectAtIndex(0), rewards->objectAtIndex(0));
    EXPECT_EQ(items->objectAtIndex(1), rewards->objectAtIndex(2));
    EXPECT_EQ(collectRewardItemsOfKindOne(nullptr)->count(), 0u);

    LandMstList::shared()->addObject(LandMst::create(7));
    LandScene* scene = new LandScene();
    EXPECT_EQ(scene->getSceneName(), "LandScene");
    EXPECT_EQ(scene->setLand(7)->getName(), "MST_LAND_NAME_7");
    EXPECT_EQ(scene->getLand(), LandMstList::shared()->getLandMst(7));
    EXPECT_EQ(scene->setLand(8), nullptr);
    EXPECT_EQ(scene->getLand(), nullptr);
    scene->release();

    UICacheTable* table = UICacheTable::shared();
    table->setNode("board", "piece", engine::CCNode::create());
    table->setNode("board", "frame", engine::CCNode::create());
    table->removeEntry("board", "piece");
    EXPECT_EQ(table->getNode("board", "piece"), nullptr);
    EXPECT_NE(table->getNode("board", "frame"), nullptr);
    EXPECT_FALSE(table->hasGroup("fresh"));
    table->removeEntry("fresh", "x");
    EXPECT_TRUE(table->hasGroup("fresh")) << "the group is made when missing";
}

}  // namespace
