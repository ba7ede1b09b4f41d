#include "BattleParamsFixture.h"

#include "Classes/battle/BattleUnit.h"
#include "Classes/battle/params/BattlePassiveParam.h"
#include "Classes/battle/params/BattleUnitBadStateList.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/params/BattleUnitPassive.h"
#include "Classes/battle/params/zvGlobalBadState.h"
#include "Classes/battle/units/BattleUnitRecords.h"
#include "Classes/battle/units/MonsterUnit.h"
#include "Classes/battle/units/PlayerUnit.h"

#include "engine/CCArray.h"

namespace {

class AilmentTest : public BattleParamsTest {
protected:
    BattleUnit* makeUnit(BattleUnit* unit, int hp = 1000)
    {
        unit->setBaseStats(hp, 100, 100, 100, 0);
        unit->setHp(hp);
        return unit;
    }
};

TEST_F(AilmentTest, DefaultCountsAndGraceDependOnTheOwnerAndTheTurn)
{
    BattleUnit* hero = makeUnit(PlayerUnit::create());
    BattleUnit* monster = makeUnit(MonsterUnit::create());
    state->setActiveSide(2);
    hero->getBadStates()->addAilmentQuietly(1);
    EXPECT_EQ(hero->getBadStates()->findAilment(1)->getTurns(), -1) << "never expires";
    state->setActiveSide(1);
    monster->getBadStates()->addAilmentQuietly(1);
    BattleUnitBadState* poison = monster->getBadStates()->findAilment(1);
    EXPECT_EQ(poison->getTurns(), 9);
    EXPECT_EQ(poison->getRecoveryGrace(), 5);
    EXPECT_EQ(poison->getRecoveryBase(), 50);
    state->setActiveSide(2);
    monster->getBadStates()->addAilmentQuietly(1);
    poison = monster->getBadStates()->findAilment(1);
    EXPECT_EQ(poison->getTurns(), 8);
    EXPECT_EQ(poison->getRecoveryGrace(), 4);
    EXPECT_EQ(monster->getBadStates()->getAilments()->count(), 1u) << "a new one replaces the old";
    EXPECT_EQ(poison->getCaster(), monster);

    for (int i = 0; i < 40; ++i) hero->tickStateLists();
    EXPECT_TRUE(hero->getBadStates()->hasAilment(1));

    BattleUnit* fallen = makeUnit(MonsterUnit::create(), 0);
    fallen->getBadStates()->addAilmentQuietly(2);
    EXPECT_FALSE(fallen->getBadStates()->hasAnyAilment());
}

TEST_F(AilmentTest, DisablingAilmentsInTheOwnersTurnAreQueued)
{
    BattleUnit* monster = makeUnit(MonsterUnit::create());
    BattleUnit* hero = makeUnit(PlayerUnit::create());
    state->setActiveSide(2);
    monster->inflictAilment(3, hero);
    EXPECT_FALSE(monster->getBadStates()->hasAilment(3));
    ASSERT_EQ(monster->getBattleEvents()->count(), 1u);
    auto* event = static_cast<BattleUnit::BattleEventData*>(monster->getBattleEvents()->objectAtIndex(0));
    EXPECT_EQ(event->kind, 4);
    EXPECT_EQ(event->text, "3~0~");

    monster->inflictAilment(1, hero);
    EXPECT_TRUE(monster->getBadStates()->hasAilment(1));
    EXPECT_EQ(monster->getAilmentHitCount(1), 1);
    monster->inflictAilment(1, hero);
    EXPECT_EQ(monster->getAilmentHitCount(1), 1) << "an ailment it has is ignored";

    BattleUnit* ally = makeUnit(MonsterUnit::create());
    monster->inflictAilment(2, ally);
    EXPECT_FALSE(monster->getBadStates()->hasAilment(2)) << "no ailment from the own side";

    // Counters exist for kinds 1 to 8 only.
    monster->setAilmentHitCount(25, 4);
    monster->setAilmentHitCount(0, 4);
    EXPECT_EQ(monster->getAilmentHitCount(25), 0);
    EXPECT_EQ(monster->getAilmentHitCount(1), 1);
}

TEST_F(AilmentTest, ResistanceLowersTheLandingChance)
{
    struct Case {
        int own;
        const char* growth;
        int inflicted;
        int chance;
        int expected;
    };
    const Case cases[] = {
        {100, "", 0, 80, 0},    {150, "", 0, 80, 0},    {-100, "", 0, 40, 80},
        {0, "", 0, 55, 55},     {10, "20,80", 3, 100, 30}, {10, "20,80", 5, 100, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        BattleUnit* target = makeUnit(MonsterUnit::create());
        target->getPassives()->add(BattlePassiveParam::create(2, std::to_string(c.own)));
        target->setResistGrowthText(c.growth);
        target->setAilmentHitCount(1, c.inflicted);
        EXPECT_EQ(BattleUnit::getAilmentLandingChance(1, target, c.chance), c.expected);
    }
    BattleUnit* attacker = makeUnit(PlayerUnit::create());
    BattleUnit* immune = makeUnit(MonsterUnit::create());
    immune->getPassives()->add(BattlePassiveParam::create(2, "100"));
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(BattleUnit::rollAilment(attacker, 1, immune, 100));
}

TEST_F(AilmentTest, TurnEndDamageOfPoisonAndHex)
{
    BattleUnit* monster = makeUnit(MonsterUnit::create(), 1234);
    state->setActiveSide(1);
    monster->getBadStates()->addAilmentQuietly(1);
    EXPECT_EQ(monster->getBadStates()->takeTurnEndDamage(), 123);

    zvGlobalHexStatus* hex = monster->getBadStates()->addHexAilment(3, 0, 50, "1", nullptr, false);
    hex->setStackCount(2);
    EXPECT_EQ(monster->getBadStates()->takeTurnEndDamage(), 223);
    monster->setActionState(14);
    EXPECT_EQ(monster->getBadStates()->takeTurnEndDamage(), 0) << "nothing for an absent owner";
}

TEST_F(AilmentTest, RemovalAndNaturalRecovery)
{
    BattleUnit* monster = makeUnit(MonsterUnit::create());
    state->setActiveSide(2);
    for (int kind = 1; kind <= 4; ++kind) monster->getBadStates()->addAilmentQuietly(kind);
    monster->removeAilment(2);
    EXPECT_FALSE(monster->getBadStates()->hasAilment(2));
    monster->removeAilment(-1);
    EXPECT_FALSE(monster->hasAnyAilment());

    // Base 50, growth 25, grace 4, count 8: in the other side's turn the chance after the sixth
    // tick is int(50 + 0.5 × 2 × 25) = 75.
    monster->getBadStates()->addAilmentQuietly(1);
    BattleUnitBadState* poison = monster->getBadStates()->findAilment(1);
    poison->setTurns(2);
    EXPECT_EQ(poison->getRecoveryChance(false), 75);
    EXPECT_EQ(poison->getRecoveryChance(true), 0);
    poison->setTurns(6);
    EXPECT_EQ(poison->getRecoveryChance(false), 0) << "within the grace";
    poison->setTurns(1);
    state->setActiveSide(2);  // no recovery roll in the owner's turn: only expiry ends it
    monster->tickStateLists();
    EXPECT_FALSE(monster->getBadStates()->hasAilment(1));
}

TEST_F(AilmentTest, HexCountsStacksAndNeverRecoversNaturally)
{
    BattleUnit* monster = makeUnit(MonsterUnit::create());
    state->setActiveSide(2);
    EXPECT_EQ(monster->getBadStates()->addHexAilment(3, 0, 50, "1", nullptr, false)->getTurns(), 6);
    state->setActiveSide(1);
    zvGlobalHexStatus* hex = monster->getBadStates()->addHexAilment(3, 0, 50, "5&6;1&39&39;49", nullptr, false);
    EXPECT_EQ(hex->getTurns(), 7);
    ASSERT_EQ(hex->getGroups().size(), 3u);
    EXPECT_EQ(hex->getGroups()[1], (std::set<int>{1, 39}));
    EXPECT_EQ(monster->getBadStates()->getAilments()->count(), 1u) << "the second hex replaced the first";

    monster->getBadStates()->addAilmentQuietly(1);
    monster->getBadStates()->addAilmentQuietly(2);
    monster->getBuffs()->addBuff(1, 0, "10", 3, 0, 0, nullptr, false);
    monster->getBuffs()->addBuff(6, 0, "-10", 3, 0, 0, nullptr, false);
    hex->setStackCount(zvGlobalHexStatus::countOtherAilments(monster->getBadStates()->getAilments()) +
                       hex->countMatchedGroups(monster->getBuffs()->getActiveBuffs()));
    EXPECT_EQ(hex->getStackCount(), 4);
    EXPECT_EQ(hex->getTurnEndDamage(), 200);

    monster->getBadStates()->removeAilment(1);
    monster->getBadStates()->removeAilment(2);
    int ticks = 0;
    state->setActiveSide(1);  // the other side's turn, where ailments may recover
    while (monster->getBadStates()->hasAilment(25) && ticks < 20) {
        monster->getBadStates()->tickTurns();
        ++ticks;
    }
    EXPECT_EQ(ticks, 7) << "only the count ends it";
}

TEST_F(AilmentTest, RecordsRestoreAndSkipWhatIsMalformed)
{
    BattleUnit* monster = makeUnit(MonsterUnit::create());
    monster->getBadStates()->addAilmentQuietly(3);  // replaced by the restore
    monster->getBadStates()->restore("none:none:1:8:8:50:25:4:&none:none&none:none:25:5:7:100:100:7:50:3:5#6;49:");
    ASSERT_EQ(monster->getBadStates()->getAilments()->count(), 2u);
    BattleUnitBadState* poison = monster->getBadStates()->findAilment(1);
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->getCaster(), nullptr);
    EXPECT_EQ(poison->getTurns(), 8);
    EXPECT_EQ(poison->getRecoveryBase(), 50);
    EXPECT_EQ(poison->getRecoveryGrowth(), 25);
    EXPECT_EQ(poison->getRecoveryGrace(), 4);
    auto* hex = dynamic_cast<zvGlobalHexStatus*>(monster->getBadStates()->findAilment(25));
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(hex->getStackCount(), 3);
    EXPECT_EQ(hex->getEndsWithOwnTurn(), 0);
    EXPECT_EQ(hex->getGroups(), (std::vector<std::set<int>>{{5, 6}, {49}}));

    const std::string saved = monster->getBadStates()->getSaveText();
    EXPECT_EQ(saved, "none:none:1:8:8:50:25:4:&none:none:25:5:7:100:100:7:50:3:5#6;49:");
    BattleUnit* copy = makeUnit(MonsterUnit::create());
    copy->getBadStates()->restore(saved);
    EXPECT_EQ(copy->getBadStates()->getSaveText(), saved);
}

TEST_F(AilmentTest, DescriptionsShowTheirKeysWithoutTexts)
{
    BattleUnit* monster = makeUnit(MonsterUnit::create());
    monster->getBadStates()->addAilmentQuietly(1);
    EXPECT_EQ(monster->getBadStates()->findAilment(1)->getDescription(), "BAD_STATE_DESC_0");
    EXPECT_EQ(monster->getBadStates()->addHexAilment(1, 0, 1, "", nullptr, false)->getDescription(),
              "ZV_BAD_STATE_DESC_25");
    EXPECT_EQ(monster->getBuffs()->addBuff(209, 0, "", 1, 0, 0, nullptr, false)->getDescription(), "BUFF_DESC_108");
    EXPECT_TRUE(BuffDescList::shared()->getFirstTexts().empty());
    EXPECT_TRUE(BadStateDescList::shared()->getSecondTexts().empty());
}

}  // namespace
