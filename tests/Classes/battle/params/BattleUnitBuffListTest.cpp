#include "BattleParamsFixture.h"
#include "tests/support/BattleTestParty.h"

#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleUnit.h"
#include "Classes/battle/flow/BattleParty.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/units/MonsterUnit.h"
#include "Classes/battle/units/PlayerUnit.h"

#include "engine/CCArray.h"

#include <set>

namespace {

class BuffListTest : public BattleParamsTest {
protected:
    void SetUp() override
    {
        BattleParamsTest::SetUp();
        state->setActiveSide(1);
        unit = PlayerUnit::create();
        buffs = unit->getBuffs();
    }
    BattleUnitBuff* add(int kind, const std::string& values, int turns = 3, int source = 0, int groupKey = 0)
    {
        return buffs->addBuff(kind, source, values, turns, 0, groupKey, nullptr, false);
    }
    std::set<BattleUnitBuff*> active() const
    {
        std::set<BattleUnitBuff*> result;
        for (unsigned int i = 0; i < buffs->getActiveBuffs()->count(); ++i)
            result.insert(static_cast<BattleUnitBuff*>(buffs->getActiveBuffs()->objectAtIndex(i)));
        return result;
    }
    BattleUnit* unit = nullptr;
    BattleUnitBuffList* buffs = nullptr;
};

TEST_F(BuffListTest, OnlyTheStrongestOfAKindAndGroupKeyIsActive)
{
    add(1, "20");
    BattleUnitBuff* stronger = add(1, "30");
    EXPECT_EQ(active(), std::set<BattleUnitBuff*>{stronger});
    EXPECT_EQ(buffs->sumAtkPercent(), 30);

    // Kinds 201 to 203 take their group key: different keys stand side by side.
    BattleUnitBuff* keyA = add(201, "0,0,0,10", 3, 0, 1);
    BattleUnitBuff* keyB = add(201, "0,0,0,5", 3, 0, 2);
    EXPECT_TRUE(active().count(keyA) && active().count(keyB));
    BattleUnitBuff* keyAStronger = add(201, "0,0,0,40", 3, 0, 1);
    EXPECT_FALSE(active().count(keyA));
    EXPECT_TRUE(active().count(keyAStronger) && active().count(keyB));

    // Any other kind keeps key 0, whatever the caller passes.
    EXPECT_EQ(add(2, "10", 3, 0, 7)->getGroupKey(), 0);
}

TEST_F(BuffListTest, StrengthRanksLoweringBuffsByTheirSizeAndReadsTheKindsItem)
{
    BattleUnitBuff* small = add(5, "-10");
    BattleUnitBuff* large = add(5, "-40");
    EXPECT_EQ(large->getStrength(), 40);
    EXPECT_EQ(small->getStrength(), 10);
    EXPECT_EQ(active(), std::set<BattleUnitBuff*>{large});
    EXPECT_EQ(add(201, "1,2,3")->getStrength(), 0) << "too short for item 3";
    EXPECT_EQ(add(202, "0,0,0,0,0,9")->getStrength(), 9);
    EXPECT_EQ(add(200, "0,0,0,0,0,0,0,12")->getStrength(), 12);
}

TEST_F(BuffListTest, AtkPercentIsCappedAboveButNotBelow)
{
    struct Case {
        std::vector<std::pair<int, std::string>> grants;
        int expected;
    };
    const Case cases[] = {
        {{{1, "250"}, {5, "-10"}}, 240},
        {{{1, "350"}}, 300},
        {{{5, "-400"}}, -400},
    };
    for (const Case& c : cases) {
        buffs->removeAll();
        for (const auto& grant : c.grants) add(grant.first, grant.second);
        EXPECT_EQ(buffs->sumAtkPercent(), c.expected);
    }
}

TEST_F(BuffListTest, DurationsCountTwoTicksPerRoundAndOneMoreOutsideTheOwnersTurn)
{
    // Side-end ticks until the buff is gone.
    const auto ticksToExpire = [this](BattleUnitBuff* buff) {
        buff->retain();
        int ticks = 0;
        while (buffs->getBuffs()->containsObject(buff) && ticks < 20) {
            unit->tickStateLists();
            ++ticks;
        }
        buff->release();
        return ticks;
    };
    state->setActiveSide(1);
    EXPECT_EQ(ticksToExpire(add(1, "10", 3)), 6);
    state->setActiveSide(2);
    EXPECT_EQ(ticksToExpire(add(1, "10", 3)), 7);

    BattleUnitBuff* forever = add(2, "10", 3);
    forever->setTurns(-1);
    for (int i = 0; i < 10; ++i) unit->tickStateLists();
    EXPECT_TRUE(buffs->getBuffs()->containsObject(forever));
}

TEST_F(BuffListTest, WholeTurnBuffsLoseTurnsOnlyAtTheirOwnersSideEnds)
{
    BattleUnitBuff* buff = add(203, "0,0,0,1", 2);
    EXPECT_TRUE(buff->countsWholeTurnsFlag());
    EXPECT_EQ(buff->getTurns(), 2);
    state->setActiveSide(2);
    unit->tickStateLists();
    EXPECT_EQ(buff->getTurns(), 2);
    state->setActiveSide(1);
    unit->tickStateLists();
    EXPECT_EQ(buff->getTurns(), 1);
    unit->markStateLists();
    EXPECT_EQ(buff->getTurns(), 1) << "the owner's turn end only marks";
    EXPECT_TRUE(buff->isMarked());
}

TEST_F(BuffListTest, DispelTakesRandomRaisingBuffsButNeverShieldedOnes)
{
    BattleUnitBuff* raising[] = {add(1, "10"), add(2, "10"), add(3, "10")};
    BattleUnitBuff* shielded = add(4, "10");
    shielded->setDispellable(false);
    BattleUnitBuff* whole = add(203, "0,0,0,1", 2);
    BattleUnitBuff* lowering = add(6, "-10");
    buffs->dispel(1, 2);
    int left = 0;
    for (BattleUnitBuff* buff : raising) left += buffs->getBuffs()->containsObject(buff) ? 1 : 0;
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(buffs->getBuffs()->containsObject(shielded));
    EXPECT_TRUE(buffs->getBuffs()->containsObject(whole));
    EXPECT_TRUE(buffs->getBuffs()->containsObject(lowering));

    // Selection 2 without a count: every dispellable lowering or special buff but sources 6, 7
    // and the song marker.
    BattleUnitBuff* source6 = add(7, "-5", 3, 6);
    BattleUnitBuff* song = add(48, "1");
    BattleUnitBuff* special = add(59, "1");
    buffs->dispel(2, 0);
    EXPECT_FALSE(buffs->getBuffs()->containsObject(lowering));
    EXPECT_FALSE(buffs->getBuffs()->containsObject(special));
    EXPECT_TRUE(buffs->getBuffs()->containsObject(source6));
    EXPECT_TRUE(buffs->getBuffs()->containsObject(song));
}

TEST_F(BuffListTest, DispelDrawsOnTheBattlesOsStreamSoOneSeedRepeats)
{
    const auto survivor = [this](std::uint64_t seed) {
        state->seedBattle(seed);
        buffs->removeAll();
        const int kinds[] = {1, 2, 3, 4, 9};
        for (int kind : kinds) add(kind, "10");
        buffs->dispel(1, 4);
        return static_cast<BattleUnitBuff*>(buffs->getBuffs()->objectAtIndex(0))->getKind();
    };
    for (std::uint64_t seed : {1u, 2u, 3u}) EXPECT_EQ(survivor(seed), survivor(seed));
}

TEST_F(BuffListTest, SourceSevenBuffsAreAlwaysActive)
{
    BattleUnitBuff* strong = add(1, "90");
    BattleUnitBuff* source7 = add(1, "10", 3, 7);
    EXPECT_EQ(active(), (std::set<BattleUnitBuff*>{strong, source7}));
    EXPECT_EQ(source7->getIconFrame(), 24);
    EXPECT_FALSE(source7->isPlainlyRemovable());
    buffs->removeAllButSource7();
    EXPECT_EQ(buffs->getBuffCount(), 1u);
}

TEST_F(BuffListTest, StatDownResistanceRefusesLoweringBuffs)
{
    add(95, "100");  // full resistance against lowering ATK
    EXPECT_EQ(buffs->addBuff(5, 0, "-20", 3, 0, 0, nullptr, true), nullptr);
    EXPECT_NE(buffs->addBuff(6, 0, "-20", 3, 0, 0, nullptr, true), nullptr) << "DEF has no resistance";
    EXPECT_NE(buffs->addBuff(5, 0, "-20", 3, 0, 0, nullptr, false), nullptr) << "no roll asked";
}

TEST_F(BuffListTest, KindTableRowsAndVariants)
{
    EXPECT_EQ(BattleUnitBuff::kindTable().size(), 133u);
    struct Case {
        int kind;
        const char* values;
        int desc;
        int frame;
    };
    const Case cases[] = {
        {215, "", 109, 25},   {215, "2", 111, 25}, {215, "7", 109, 25}, {216, "", 113, 14},
        {216, "-1", 112, 14}, {217, "8", 131, 14}, {209, "1", 108, 21}, {11, "", 0, 0},
        {300, "", 0, 0},      {70, "", 69, 49},    {-5, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        BattleUnitBuff* buff = add(c.kind, c.values);
        EXPECT_EQ(buff->getTableRow().descNumber, c.desc);
        EXPECT_EQ(buff->getIconFrame(), c.frame);
    }
}

TEST_F(BuffListTest, AKind215BuffEndingTakesEveryKind215Buff)
{
    add(215, "0,1,0,5", 1, 0);
    add(215, "1,1,0,3", 5, 0);
    EXPECT_EQ(buffs->getBuffCount(), 2u);
    unit->tickStateLists();  // the stronger one counts down
    unit->tickStateLists();
    unit->tickStateLists();  // the first expires and leaves the active set
    buffs->update();
    EXPECT_EQ(buffs->getBuffCount(), 0u);
}

TEST_F(BuffListTest, TotalsAndTests)
{
    add(23, "30");
    add(31, "-10");
    add(49, "20");
    add(20, "100");
    add(12, "40");
    EXPECT_EQ(buffs->sumElementResist(1), 20);
    EXPECT_EQ(buffs->sumMaxHpPercent(), 20);
    EXPECT_EQ(buffs->sumHpRegen(), 100);
    EXPECT_FLOAT_EQ(buffs->getAilmentResistance(1), 40.0f);
    EXPECT_TRUE(buffs->hasMaxHpUp());
    EXPECT_TRUE(buffs->hasActiveLowering());
    EXPECT_TRUE(buffs->hasActiveRaising());
    std::vector<int> kinds;
    BattleUnitBuffList::elementResistKinds(kinds, 0, false);
    EXPECT_EQ(kinds.size(), 8u);
    BattleUnitBuffList::elementResistKinds(kinds, 3, false);
    EXPECT_EQ(kinds, std::vector<int>{25});
}

TEST_F(BuffListTest, RestoreReadsEachRecordAndSkipsMalformedOnes)
{
    BattleManager* manager = BattleManager::create(nullptr);
    manager->retain();
    testsupport::BattleTestParty* players = testsupport::BattleTestParty::create();
    testsupport::BattleTestParty* enemies = testsupport::BattleTestParty::create();
    manager->setPlayerParty(players);
    manager->setEnemyParty(enemies);
    players->addUnit(unit);
    BattleUnit* monster = MonsterUnit::create();
    enemies->addUnit(monster);
    monster->setPartyIndex(0);

    add(9, "10");  // replaced by the restore
    unit->restoreBuffs("1:25:0:6&2:5,6:3:4:1:1:0:2:0:7&5:&9:10");
    ASSERT_EQ(buffs->getBuffCount(), 2u);
    auto* plain = static_cast<BattleUnitBuff*>(buffs->getBuffs()->objectAtIndex(0));
    EXPECT_EQ(plain->getKind(), 1);
    EXPECT_EQ(plain->getTurns(), 6);
    EXPECT_FALSE(plain->isMarked());
    EXPECT_TRUE(plain->isDispellable());
    EXPECT_EQ(plain->getGrantingUnit(), nullptr);
    auto* full = static_cast<BattleUnitBuff*>(buffs->getBuffs()->objectAtIndex(1));
    EXPECT_EQ(full->getValuesText(), "5,6");
    EXPECT_EQ(full->getSource(), 3);
    EXPECT_TRUE(full->isMarked());
    EXPECT_TRUE(full->countsWholeTurnsFlag());
    EXPECT_FALSE(full->isDispellable());
    EXPECT_EQ(full->getGrantingUnit(), monster);
    EXPECT_EQ(full->getGroupKey(), 7);
    EXPECT_EQ(buffs->getActiveBuffs()->count(), 2u);

    unit->restoreBuffs("");
    EXPECT_EQ(buffs->getBuffCount(), 0u);
    manager->release();
}

TEST_F(BuffListTest, ASingersSongEndsWhenItCannotAct)
{
    BattleManager* manager = BattleManager::create(nullptr);
    manager->retain();
    testsupport::BattleTestParty* players = testsupport::BattleTestParty::create();
    manager->setPlayerParty(players);
    BattleUnit* friendUnit = PlayerUnit::create();
    players->addUnit(unit);
    players->addUnit(friendUnit);
    add(48, "1");
    friendUnit->getBuffs()->addBuff(20, 5, "50", 3, 0, 0, unit, false);
    friendUnit->getBuffs()->addBuff(20, 5, "50", 3, 0, 0, friendUnit, false);
    add(61, "1");
    EXPECT_FALSE(buffs->getBuffs()->count() == 0);
    buffs->update();
    friendUnit->getBuffs()->update();
    EXPECT_FALSE(buffs->hasActiveKind(48));
    EXPECT_EQ(friendUnit->getBuffs()->getBuffCount(), 1u) << "only the singer's song buffs end";
    manager->release();
}

}  // namespace
