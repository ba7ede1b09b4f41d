#include "Classes/battle/BattleState.h"
#include "Classes/battle/params/BattlePassiveParam.h"
#include "Classes/battle/params/BattleUnitBadStateList.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/params/BattleUnitPassive.h"
#include "Classes/battle/params/DamageParam.h"
#include "Classes/battle/units/BattleActionStatus.h"
#include "Classes/battle/units/BattleUnitOperations.h"
#include "Classes/battle/units/MonsterUnit.h"
#include "Classes/battle/units/PlayerUnit.h"
#include "Classes/unit/BeastStatusMstList.h"
#include "Classes/unit/EquipItemMst.h"
#include "Classes/unit/UserBeastInfo.h"
#include "Classes/util/random/RandomNumbers.h"
#include "Classes/util/text/ConvertHelpers.h"

#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class UnitStatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        state->seedBattle(74);
        state->setActiveSide(1);
        monster = MonsterUnit::create();
        player = PlayerUnit::create();
    }
    void TearDown() override
    {
        EquipItemMstList::shared()->clear();
        BeastStatusMstList::shared()->clear();
        state->clearForExit();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    // An equipment record with its six stats (HP, MP, ATK, DEF, INT, MND).
    static EquipItemMst* addEquip(int id, std::initializer_list<int> stats, int slotKind = 1, int hands = 0)
    {
        EquipItemMst* item = EquipItemMst::create(id, EquipItemMst::kEquipmentKind);
        int index = 0;
        for (int value : stats) item->setStat(index++, value);
        item->setSlotKind(slotKind);
        item->setHands(hands);
        EquipItemMstList::shared()->add(item);
        return item;
    }
    void buff(BattleUnit* unit, int kind, const std::string& values)
    {
        unit->getBuffs()->addBuff(kind, 0, values, 3, 0, 0, nullptr, false);
    }
    BattleState* state = BattleState::shared();
    MonsterUnit* monster = nullptr;
    PlayerUnit* player = nullptr;
};

TEST_F(UnitStatusTest, TotalsAreTheMonstersOwnPartAndTheCharactersThreeParts)
{
    monster->setBaseStats(500, 40, 30, 20, 7);
    monster->setAddStats(100, 100, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(monster->getTotalHp(), 500);
    EXPECT_EQ(monster->getTotalAtk(), 30);
    EXPECT_EQ(monster->getTotalSpecial(), 7);
    player->setBaseStats(500, 40, 30, 20, 7);
    player->setAddStats(100, 50, 1, 2, 3, 4, 5, 6);
    player->setBaseInt(10);
    player->setAddInt(1);
    player->setExtInt(2);
    EXPECT_EQ(player->getTotalHp(), 650);
    EXPECT_EQ(player->getTotalMp(), 43);
    EXPECT_EQ(player->getTotalAtk(), 37);
    EXPECT_EQ(player->getTotalDef(), 31);
    EXPECT_EQ(player->getTotalInt(), 13);
    EXPECT_EQ(player->getTotalSpecial(), 0);
}

TEST_F(UnitStatusTest, WithoutEquipmentOwnPartsAreAtLeastOne)
{
    EXPECT_EQ(monster->sumEquipStat(3), 0);
    EXPECT_EQ(monster->getOwnAtk(true, true, true), 1);
    EXPECT_EQ(monster->getOwnInt(true, true, true), 1);
    EXPECT_EQ(monster->getAtk(), 1);
    EXPECT_EQ(monster->getMaxHp(), 1);
    // An id without a record and the empty slot count nothing.
    monster->setEquipIds({0, 99});
    EXPECT_EQ(monster->getDef(), 1);
}

TEST_F(UnitStatusTest, AilmentSevenLowersEachOwnPartByTenPoints)
{
    struct Case {
        int base, expected;
    };
    for (const Case& c : {Case{100, 90}, Case{55, 49}, Case{1, 1}}) {
        MonsterUnit* unit = MonsterUnit::create();
        unit->setBaseStats(100, 10, c.base, c.base, 0);
        unit->setBaseInt(c.base);
        unit->setBaseMnd(c.base);
        unit->storeHp(100);
        unit->getBadStates()->addAilmentQuietly(7);
        ASSERT_TRUE(unit->hasAilment(7));
        EXPECT_EQ(unit->getOwnAtk(true, true, true), c.expected) << c.base;
        EXPECT_EQ(unit->getOwnDef(true, true, true), c.expected) << c.base;
        EXPECT_EQ(unit->getOwnInt(true, true, true), c.expected) << c.base;
        EXPECT_EQ(unit->getOwnMnd(true, true, true), c.expected) << c.base;
        // HP and MP are not affected.
        EXPECT_EQ(unit->getOwnHp(true, true), 100);
    }
}

TEST_F(UnitStatusTest, StatBuffPercentagesCountAtMostThreeHundred)
{
    monster->setBaseInt(100);
    monster->setBaseMnd(100);
    buff(monster, 3, "250");
    buff(monster, 7, "200");
    buff(monster, 4, "100");
    EXPECT_EQ(monster->getInt(), 400);
    EXPECT_EQ(monster->getMnd(), 200);
    // The flat INT buff adds after the percentage.
    buff(monster, 41, "15");
    EXPECT_EQ(monster->getInt(), 415);
}

TEST_F(UnitStatusTest, IntOverrideZeroGivesZeroAndMinusOneIsIgnored)
{
    monster->setBaseInt(80);
    monster->getActionStatus()->values().intOverride = 0;
    EXPECT_EQ(monster->getInt(), 0);
    monster->getActionStatus()->values().intOverride = -1;
    EXPECT_EQ(monster->getInt(), 80);
    monster->getActionStatus()->values().atkOverride = 0;
    EXPECT_EQ(monster->getOwnAtk(true, true, true), 0);
    monster->getActionStatus()->reset();
    EXPECT_EQ(monster->getActionStatus()->values().atkOverride, -1);
}

TEST_F(UnitStatusTest, ActionStatusTermsCountOnlyWithEveryFlag)
{
    monster->setBaseStats(100, 10, 100, 100, 0);
    BattleActionStatus::Modifiers& action = monster->getActionStatus()->values();
    action.defFlat = 20;
    action.defPercent = 50;
    EXPECT_EQ(monster->getOwnDef(true, true, true), 170);
    EXPECT_EQ(monster->getOwnDef(true, true, false), 100);
}

TEST_F(UnitStatusTest, MaxHpSumsEquipmentWeaponPassiveOwnPartAndHpBuffs)
{
    addEquip(11, {100, 20, 0, 0, 0, 0});
    player->setEquipIds({11, 0});
    player->setBaseStats(1000, 100, 10, 10, 0);
    player->getPassives()->add(BattlePassiveParam::create(10003, "50,10,0,0,0,0,0"));
    buff(player, 49, "10");
    buff(player, 50, "5");
    // Equipment 100 + 50 %, own HP 1000, then +10 % and +5.
    EXPECT_EQ(player->getMaxHp(), 1270);
    // Equipment MP 20 + 10 %, own MP 100.
    EXPECT_EQ(player->getMaxMp(), 122);
    // Holding an item in both hands gives the weapon passive nothing.
    addEquip(12, {0, 0, 0, 0, 0, 0});
    player->setEquipIds({11, 12});
    EXPECT_EQ(player->getMaxHp(), 1215);
}

TEST_F(UnitStatusTest, BeastShareIsTheLinkPercentageOfTheBeastsStat)
{
    BeastStatusMst* status = BeastStatusMst::create(3, 1, 0);
    status->setStat(2, 400);
    BeastStatusMstList::shared()->add(status);
    player->setBaseStats(100, 10, 50, 10, 0);
    EXPECT_EQ(player->getAtk(), 50);
    player->setBeast(UserBeastInfo::create(3, 1));
    player->setBeastLinkPercent(2, 25);
    EXPECT_EQ(player->getBeastAtkShare(), 100);
    EXPECT_EQ(player->getAtk(), 150);
    EXPECT_EQ(monster->getBeastAtkShare(), 0);
}

TEST_F(UnitStatusTest, LargeBasesWithCappedTermsSaturate)
{
    monster->setBaseStats(2000000000, 10, 2000000000, 10, 0);
    buff(monster, 1, "300");
    buff(monster, 49, "300");
    EXPECT_EQ(monster->getAtk(), INT_MAX);
    EXPECT_EQ(monster->getMaxHp(), INT_MAX);
}

TEST_F(UnitStatusTest, ChargeRecordsLowerDefAndMndWhileActive)
{
    monster->setBaseStats(100, 10, 10, 200, 0);
    monster->setBaseMnd(200);
    monster->chargePhysicalPower(10, 100, 50, 1);
    monster->chargeMagicPower(10, 100, 25, 2);
    EXPECT_EQ(monster->getDef(), 100);
    EXPECT_EQ(monster->getMnd(), 150);
}

TEST_F(UnitStatusTest, HealSpendAndLowHp)
{
    monster->setBaseStats(1000, 50, 10, 10, 0);
    monster->storeHp(1000);
    EXPECT_FALSE(monster->healHp(100));
    EXPECT_EQ(monster->getHp(), 1000);
    monster->storeHp(400);
    EXPECT_TRUE(monster->healHp(5000));
    EXPECT_EQ(monster->getHp(), 1000);
    monster->setHpLocked(true);
    monster->storeHp(500);
    EXPECT_TRUE(monster->healHp(100));
    EXPECT_EQ(monster->getHp(), 500);

    monster->setMp(30);
    monster->consumeMp(40, true);
    EXPECT_EQ(monster->getMp(), 0);
    monster->setMp(999);
    EXPECT_EQ(monster->getMp(), 50);

    struct Case {
        int hp;
        bool low;
    };
    for (const Case& c : {Case{0, false}, Case{-5, false}, Case{250, true}, Case{251, false}, Case{1, true}}) {
        monster->storeHp(c.hp);
        EXPECT_EQ(monster->isHpLow(), c.low) << c.hp;
    }
}

TEST_F(UnitStatusTest, AilmentResistanceIsClampedWhileElementResistanceIsNot)
{
    EquipItemMst* item = addEquip(21, {0, 0, 0, 0, 0, 0}, 4);
    item->setAilmentResistance(3, 90);
    item->setElementResistance(2, 500);
    monster->setEquipIds({21});
    monster->getPassives()->add(BattlePassiveParam::create(2, "0,0,60"));
    monster->getPassives()->add(BattlePassiveParam::create(38, "0,100"));
    EXPECT_EQ(monster->getAilmentResistanceTotal(3), 100);
    EXPECT_EQ(monster->getElementResistanceTotal(2), 600);
    MonsterUnit* weak = MonsterUnit::create();
    weak->getPassives()->add(BattlePassiveParam::create(2, "-300"));
    EXPECT_EQ(weak->getAilmentResistanceTotal(1), -100);
}

TEST_F(UnitStatusTest, StatScaledValueCountsADivisorOfZeroAsOne)
{
    monster->setBaseStats(100, 10, 100, 10, 0);
    for (int divisor : {0, -3, 1}) {
        const int value = monster->calcStatScaledValue(2, divisor, 100);
        EXPECT_GE(value, 85) << divisor;
        EXPECT_LE(value, 100) << divisor;
    }
    EXPECT_LE(monster->calcStatScaledValue(9, 2, 100), 1);
}

TEST(UnitStatusRoutines, PercentRoutines)
{
    EXPECT_EQ(applyPercent(12345.0f, 100.0f), 12345.0f);
    EXPECT_EQ(applyPercent(7.0f, 100.0f), 7.0f);
    EXPECT_EQ(applyPercent(7.0f, 0.0f), 0.0f);
    EXPECT_EQ(floorStat(3, 0), 1);
    EXPECT_EQ(floorStat(3, 1), 1);
    EXPECT_EQ(floorStat(3, 2), 2);
    EXPECT_EQ(clampPercentRange(-99), -99);
    EXPECT_EQ(clampPercentRange(-100), -100);
    EXPECT_EQ(clampPercentRange(-250), -100);
    EXPECT_EQ(clampPercentRange(301), 300);
    EXPECT_EQ(clampPercentIf(false, 150), 150);
    EXPECT_EQ(clampPercentIf(true, 150), 100);
    EXPECT_EQ(clampPercentIf(true, -1), 0);
}

TEST_F(UnitStatusTest, PercentChanceZeroNeverSucceedsOnTheSysStream)
{
    ASSERT_TRUE(state->areStreamsInstalled());
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(rollPercentChance(0.0f));
        EXPECT_TRUE(rollPercentChance(100.0f));
    }
}

TEST_F(UnitStatusTest, MagicBaseCountsATargetWithoutMndAsOne)
{
    monster->setBaseInt(10);
    MonsterUnit* target = MonsterUnit::create();
    target->setBaseMnd(100);
    // Lowering buffs take the target's MND to 0; the base then divides by 1, not 0.
    buff(target, 9, "-100");
    const int damage = monster->calcMagicDamage(target, false, 100)->getDamage();
    EXPECT_GE(damage, 85);
    EXPECT_LE(damage, 100);
    // With MND 100 the same attacker deals about 1 per hit.
    MonsterUnit* sturdy = MonsterUnit::create();
    sturdy->setBaseMnd(100);
    EXPECT_LE(monster->calcMagicDamage(sturdy, false, 100)->getDamage(), 1);
}

TEST_F(UnitStatusTest, ReductionsApplyOneAfterTheOther)
{
    struct Case {
        int damage;
        std::vector<int> percents;
        int expected;
    };
    const Case cases[] = {
        {1000, {50, 50}, 250},
        {1000, {}, 1000},
        {1, {50}, 1},
        {999, {10}, 899},
        {1000, {150}, 0},
    };
    for (const Case& c : cases) {
        DamageParam* param = DamageParam::create();
        param->setDamage(c.damage);
        param->reduceByPercents(c.percents);
        EXPECT_EQ(param->getDamage(), c.expected) << c.damage;
    }
}

}  // namespace
