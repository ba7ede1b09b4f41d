#include "BattleParamsFixture.h"

#include "Classes/battle/BattleUnit.h"
#include "Classes/battle/params/BattlePassiveParam.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/params/BattleUnitPassive.h"
#include "Classes/battle/units/BattleUnitRecords.h"
#include "Classes/battle/units/MonsterUnit.h"
#include "Classes/battle/units/PlayerUnit.h"

#include "engine/CCArray.h"

namespace {

class PassiveTest : public BattleParamsTest {
protected:
    void SetUp() override
    {
        BattleParamsTest::SetUp();
        unit = PlayerUnit::create();
        unit->setBaseStats(1000, 100, 1000, 500, 0);
        unit->setHp(1000);
        unit->setMp(100);
        passives = unit->getPassives();
    }
    void add(int type, const std::string& values) { passives->add(BattlePassiveParam::create(type, values)); }
    BattleUnit* unit = nullptr;
    BattleUnitPassive* passives = nullptr;
};

TEST_F(PassiveTest, SumsAreCappedPerTerm)
{
    add(1, "200");
    add(1, "150,10");
    EXPECT_EQ(passives->sumAtkPercent(), 300);
    EXPECT_EQ(passives->sumDefPercent(), 10);
    add(9, "500");
    add(9, "400");
    EXPECT_EQ(passives->getItemPotencyBonus(), 700);
    add(38, "120");
    add(38, "120");
    EXPECT_EQ(passives->getElementResistance(1), 200);
    EXPECT_EQ(passives->getElementResistance(2), 0);
    add(12, "5,1");
    add(12, "9,3");
    add(39, "4");
    EXPECT_EQ(passives->sumType12And39(), 13);
    EXPECT_EQ(passives->maxType12Item1(), 3);
    EXPECT_EQ(passives->maxValueWhere(12, 1, 0, 5), 1);
    EXPECT_EQ(passives->maxValueWhere(12, 1, 0, 6), 0);
    add(7, "42,25");
    EXPECT_EQ(passives->sumAtkPercent(), 300);
    EXPECT_FLOAT_EQ(passives->sumTagConditional(1), 0.0f);
    unit->setTagList({3, 42});
    EXPECT_FLOAT_EQ(passives->sumTagConditional(1), 25.0f);
}

TEST_F(PassiveTest, StatConversionMovesShareOfOneStatIntoAnother)
{
    add(65, "1,2,5000");
    EXPECT_FLOAT_EQ(passives->getDefConversion(), 100.0f);
    EXPECT_FLOAT_EQ(passives->getAtkConversion(), -50.0f);
    EXPECT_FLOAT_EQ(passives->getIntConversion(), 0.0f) << "a stat whose base is 0 gives 0";

    // Two shares of 7000 from ATK: the second is cut to 3000 and the whole ATK base less one
    // is shared out.
    passives->clear();
    add(65, "1,2,7000");
    add(65, "1,4,7000");
    unit->setBaseMnd(100);
    EXPECT_FLOAT_EQ(passives->getDefConversion(), 999.0f / 100.0f * 70.0f / 500.0f * 100.0f);
    EXPECT_FLOAT_EQ(passives->getMndConversion(), 999.0f / 100.0f * 30.0f / 100.0f * 100.0f);
}

TEST_F(PassiveTest, PeriodicRecoveryActsOnItsTurns)
{
    add(29, "10,10,0,0,3");
    std::vector<int> acted;
    for (int turn = 0; turn <= 7; ++turn) {
        unit->setHp(500);
        if (passives->applyPeriodicRecovery(turn)) acted.push_back(turn);
        EXPECT_EQ(unit->getHp(), acted.empty() || acted.back() != turn ? 500 : 510);
    }
    EXPECT_EQ(acted, (std::vector<int>{0, 3, 6}));

    passives->clear();
    add(29, "10,10,5,5,0");
    unit->setHp(1000);
    unit->setMp(90);
    EXPECT_TRUE(passives->applyPeriodicRecovery(0));
    EXPECT_EQ(unit->getHp(), 1000) << "full HP is not a change and stays at the maximum";
    EXPECT_EQ(unit->getMp(), 95);
    EXPECT_FALSE(passives->applyPeriodicRecovery(1)) << "period 0 acts on turn 0 only";
}

TEST_F(PassiveTest, ThresholdPassiveFiresAtMostItsUsesAndOnlyAfterRearming)
{
    // Kind 2 buff "15" below 50 % HP, twice, for 3 turns.
    add(4, "2,15,2,50,0,3");
    const auto buffCount = [this] { return unit->getBuffs()->getBuffCount(); };
    unit->checkHpThresholdPassives();
    EXPECT_EQ(buffCount(), 0u);
    unit->setHp(400);
    unit->checkHpThresholdPassives();
    EXPECT_EQ(buffCount(), 1u);
    unit->checkHpThresholdPassives();
    EXPECT_EQ(buffCount(), 1u) << "staying under grants nothing more";
    unit->setHp(800);
    unit->checkHpThresholdPassives();
    unit->setHp(300);
    unit->checkHpThresholdPassives();
    EXPECT_EQ(buffCount(), 2u);
    unit->setHp(900);
    unit->checkHpThresholdPassives();
    unit->setHp(100);
    unit->checkHpThresholdPassives();
    EXPECT_EQ(buffCount(), 2u) << "a third time never";
    auto* granted = static_cast<BattleUnitBuff*>(unit->getBuffs()->getBuffs()->objectAtIndex(0));
    EXPECT_EQ(granted->getSource(), 3);
    EXPECT_EQ(granted->getEffectDelay(), 10);
    BattleUnit::PassiveLimitData* record = unit->findPassiveLimit(4, "2_0");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getUseCount(), 2);
}

TEST_F(PassiveTest, LimitRecordsRestoreFromTheirText)
{
    unit->restorePassiveLimits("4:2_0:1:1&4:7_1:2&4:9_2:0:0");
    ASSERT_EQ(unit->getPassiveLimits()->count(), 2u);
    EXPECT_EQ(unit->findPassiveLimit(4, "2_0")->getUseCount(), 1);
    EXPECT_EQ(unit->findPassiveLimit(4, "2_0")->isArmed(), 1);
    EXPECT_EQ(unit->findPassiveLimit(4, "7_1"), nullptr);
    EXPECT_NE(unit->findPassiveLimit(4, "9_2"), nullptr);
}

TEST_F(PassiveTest, ChargedPowerRecords)
{
    unit->chargePhysicalPower(30, 50, 20, 1);
    unit->chargePhysicalPower(30, 50, 20, 1);
    EXPECT_EQ(unit->getPhysicalPowerValue(), 50);
    unit->chargePhysicalPower(30, 50, -20, 2);
    EXPECT_EQ(unit->getPhysicalPowerValue(), 30) << "another skill restarts from 0";
    EXPECT_EQ(unit->getSavePower()->getSkillId(), 2);
    EXPECT_EQ(unit->getSavePower()->getStatRate(), -20);
    EXPECT_EQ(unit->applyPhysicalChargeToDef(500), 400);

    EXPECT_EQ(unit->getMagicPowerValue(), 0);
    unit->chargeMagicPower(40, 100, 20, 5);
    unit->chargeMagicPower(40, 100, 20, 6);
    EXPECT_EQ(unit->getMagicPowerValue(), 80) << "a magic record is always kept";
    EXPECT_EQ(unit->applyMagicChargeToMnd(200), 160);

    unit->endTurnChargeRecords();
    EXPECT_FALSE(unit->getSavePower()->isActive());
    EXPECT_EQ(unit->applyPhysicalChargeToDef(500), 500);
    EXPECT_NE(unit->getSaveMagicPower(), nullptr);
    unit->endTurnChargeRecords();
    EXPECT_EQ(unit->getSavePower(), nullptr);
    unit->getSaveMagicPower()->setActive(false);
    unit->endTurnChargeRecords();
    EXPECT_EQ(unit->getSaveMagicPower(), nullptr);

    unit->chargePhysicalPower(0x7FFFFFF0, 0x7FFFFFFF, 0, 1);
    unit->chargePhysicalPower(0x7FFFFFF0, 0x7FFFFFFF, 0, 1);
    EXPECT_EQ(unit->getPhysicalPowerValue(), 0x7FFFFFFF) << "the sum saturates";
}

}  // namespace
