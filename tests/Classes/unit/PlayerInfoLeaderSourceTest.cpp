// The leader handed to the player-information screen: the first unit of the deck set in use,
// with its master name and rarity and the totals of its battle parameters.

#include "Classes/ui/MenuPlayerInfo.h"
#include "Classes/unit/PlayerInfoLeaderSource.h"
#include "Classes/unit/UnitInfoBase.h"
#include "Classes/unit/UnitMstList.h"
#include "Classes/unit/UserPartyDeckList.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>

namespace {

class PlayerInfoLeaderParams : public UnitBattleParams {
public:
    int getInt() override { return 31; }
    int getMnd() override { return 32; }
    int getMp() override { return 33; }
    int getAtk() override { return 34; }
    int getDef() override { return 35; }
    int getMaxHp() override { return 900; }
};

class PlayerInfoLeaderSourceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override
    {
        MenuPlayerInfo::setLeaderSource(nullptr);
        UnitInfoBase::setBattleParamsBuilder(nullptr);
        UserPartyDeckList::setShared(nullptr);
        UnitMstList::shared()->clear();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
};

TEST_F(PlayerInfoLeaderSourceTest, TheFirstUnitOfTheDeckSetInUseLeads)
{
    UnitMstList::shared()->add(UnitMst::create(2001, "Thornby", 4));
    UnitInfoBase* leaderUnit = UnitInfoBase::create(2001, 17);
    leaderUnit->setHp(700);
    UserPartyDeckList* decks = UserPartyDeckList::create();
    decks->addObject(engine::CCString::create("not a unit"));
    decks->addObject(leaderUnit);
    decks->addObject(UnitInfoBase::create(2002, 3));
    UserPartyDeckList::setShared(decks);
    installPlayerInfoLeaderSource();

    PlayerInfoLeader leader;
    // Without battle parameters the totals read 0 and HP is the stored maximum.
    leaderUnit->setMaxHp(650);
    ASSERT_TRUE(MenuPlayerInfo::readLeader(leader));
    EXPECT_EQ(leader.hp, 650);
    EXPECT_EQ(leader.atk, 0);

    UnitInfoBase::setBattleParamsBuilder([](UnitInfoBase*, UnitBattleParams* cached) -> UnitBattleParams* {
        if (cached)
            return cached;
        auto* params = new PlayerInfoLeaderParams();
        params->autorelease();
        return params;
    });
    leaderUnit->clearCachedParams();
    PlayerInfoLeader shown;
    ASSERT_TRUE(MenuPlayerInfo::readLeader(shown));
    EXPECT_EQ(shown.unitId, 2001);
    EXPECT_EQ(shown.name, "Thornby");
    EXPECT_EQ(shown.rarity, 4);
    EXPECT_EQ(shown.level, 17);
    EXPECT_EQ(shown.hp, 900);
    EXPECT_EQ(shown.atk, 34);
    EXPECT_EQ(shown.intelligence, 31);
    EXPECT_EQ(shown.mp, 33);
    EXPECT_EQ(shown.def, 35);
    EXPECT_EQ(shown.mnd, 32);
    EXPECT_FALSE(shown.hasLimitBurst);

    // No deck set, or one without units, has no leader.
    UserPartyDeckList::setShared(nullptr);
    EXPECT_FALSE(MenuPlayerInfo::readLeader(shown));
    UserPartyDeckList* empty = UserPartyDeckList::create();
    empty->addObject(engine::CCString::create("not a unit"));
    UserPartyDeckList::setShared(empty);
    EXPECT_FALSE(MenuPlayerInfo::readLeader(shown));
    EXPECT_FALSE(fillPlayerInfoLeader(nullptr, shown));
}

} // namespace
