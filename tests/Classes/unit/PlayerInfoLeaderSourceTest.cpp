// The leader handed to the player-information screen: the leader member of the player's deck in
// use, found among the player's units, with its master name and rarity and the totals of its
// battle parameters.

#include "Classes/net/UserActualInfo.h"
#include "Classes/ui/MenuPlayerInfo.h"
#include "Classes/unit/PlayerInfoLeaderSource.h"
#include "Classes/unit/UnitInfoBase.h"
#include "Classes/unit/UnitMstList.h"
#include "Classes/unit/UserPartyDeck.h"
#include "Classes/unit/UserPartyDeckList.h"
#include "Classes/unit/UserUnitInfoList.h"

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
        UserUnitInfoList::shared()->removeAllObjects();
        UserActualInfo::shared()->setPartyDeckId(0);
        UnitMstList::shared()->clear();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
};

TEST_F(PlayerInfoLeaderSourceTest, TheLeaderOfTheDeckInUseLeads)
{
    UnitMstList::shared()->add(UnitMst::create(2001, "Thornby", 4));
    UnitInfoBase* leaderUnit = UnitInfoBase::create(2001, "unit-lead");
    leaderUnit->setLevel(17);
    leaderUnit->setHp(700);
    UserUnitInfoList::shared()->setObject(UnitInfoBase::create(2002, "unit-other"), 1);
    UserUnitInfoList::shared()->setObject(leaderUnit, 2);
    // Another deck leads with another unit; the deck in use names its leader after a member.
    UserPartyDeck* otherDeck = UserPartyDeck::create(0);
    otherDeck->addMember(0, 0, "unit-other");
    UserPartyDeck* deckInUse = UserPartyDeck::create(1);
    deckInUse->addMember(1, 0, "unit-other");
    deckInUse->addMember(0, 1, "unit-lead");
    UserPartyDeckList* decks = UserPartyDeckList::create();
    decks->addObject(otherDeck);
    decks->addObject(deckInUse);
    UserPartyDeckList::setShared(decks);
    UserActualInfo::shared()->setPartyDeckId(1);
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

    // No deck set, no deck of the id in use, a deck without a leader or a leader the player
    // does not hold: no leader.
    UserActualInfo::shared()->setPartyDeckId(5);
    EXPECT_FALSE(MenuPlayerInfo::readLeader(shown));
    UserActualInfo::shared()->setPartyDeckId(1);
    UserUnitInfoList::shared()->removeObjectForIntKey(2);
    EXPECT_FALSE(MenuPlayerInfo::readLeader(shown));
    UserPartyDeck* noLeader = UserPartyDeck::create(1);
    noLeader->addMember(1, 0, "unit-other");
    UserPartyDeckList* leaderless = UserPartyDeckList::create();
    leaderless->addObject(noLeader);
    UserPartyDeckList::setShared(leaderless);
    EXPECT_FALSE(MenuPlayerInfo::readLeader(shown));
    UserPartyDeckList::setShared(nullptr);
    EXPECT_FALSE(MenuPlayerInfo::readLeader(shown));
    EXPECT_FALSE(fillPlayerInfoLeader(nullptr, shown));
}

} // namespace
