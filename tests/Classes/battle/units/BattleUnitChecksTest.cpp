#include "Classes/battle/BattleManager.h"
#include "Classes/battle/BattleState.h"
#include "Classes/battle/params/BattlePassiveParam.h"
#include "Classes/battle/params/BattleUnitBadStateList.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/params/BattleUnitPassive.h"
#include "Classes/battle/params/BattleUnitSkill.h"
#include "Classes/battle/units/BattleUnitRecords.h"
#include "Classes/battle/units/MonsterUnit.h"
#include "Classes/battle/units/PlayerUnit.h"
#include "Classes/data/DefineMst.h"
#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/unit/EquipItemMst.h"

#include "engine/CCString.h"
#include "tests/support/BattleTestParty.h"

#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A side whose leader object is set, as while the player's commands are taken.
class LedParty : public testsupport::BattleTestParty {
public:
    static LedParty* create()
    {
        auto* party = new LedParty();
        party->autorelease();
        return party;
    }
    engine::CCObject* getPartyLeaderObject() const override { return leader; }
    engine::CCObject* leader = nullptr;
};

class CountingManager : public BattleManager {
public:
    static CountingManager* create()
    {
        auto* manager = new CountingManager();
        manager->init();
        manager->autorelease();
        return manager;
    }
    bool refreshCommands() override
    {
        ++refreshes;
        return true;
    }
    int refreshes = 0;

private:
    CountingManager() : BattleManager(nullptr) {}
};

class UnitChecksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        state->seedBattle(7474);
        state->setActiveSide(1);
        manager = CountingManager::create();
        manager->retain();
        players = LedParty::create();
        enemies = LedParty::create();
        manager->setPlayerParty(players);
        manager->setEnemyParty(enemies);
        player = PlayerUnit::create();
        player->setBaseStats(1000, 100, 10, 10, 0);
        player->storeHp(1000);
        player->setMp(100);
        players->addUnit(player);
        monster = MonsterUnit::create();
        monster->setBaseStats(1000, 100, 10, 10, 0);
        monster->storeHp(1000);
        enemies->addUnit(monster);
    }
    void TearDown() override
    {
        EquipItemMstList::shared()->clear();
        manager->release();
        engine::CCPoolManager::sharedPoolManager()->pop();
        state->clearForExit();
    }
    BattleState* state = BattleState::shared();
    CountingManager* manager = nullptr;
    LedParty* players = nullptr;
    LedParty* enemies = nullptr;
    PlayerUnit* player = nullptr;
    MonsterUnit* monster = nullptr;
};

TEST_F(UnitChecksTest, AttackKindsFollowJumpTurnWaitAndActionSkill)
{
    BattleUnitSkill* skill = BattleUnitSkill::create();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* kinds;
    };
    const Case cases[] = {
        {"attack", [&] { player->setActionKind(0); }, "1"},
        {"skill type 3", [&] { player->setActionKind(3); skill->setAttackType(3); player->setActionSkill(skill); }, "1,2"},
        {"skill type 0", [&] { player->setActionKind(2); skill->setAttackType(0); player->setActionSkill(skill); }, ""},
        {"no attack", [&] { player->setActionKind(1); }, ""},
        {"in the air", [&] { player->setActionKind(1); player->getJumpParams().jumping = true; }, "1"},
        {"turn wait", [&] {
             auto* wait = BattleUnit::TURN_WAIT_PARAMS::create();
             wait->active = true;
             wait->attackType = 2;
             player->setBlockingObject(wait);
             player->getJumpParams().jumping = true;
         }, "2"},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_EQ(player->getAttackKinds(), c.kinds) << c.name;
    }
}

TEST_F(UnitChecksTest, AttackTextsHaveTwelveAndTwoValues)
{
    player->setActionKind(0);
    player->getPassives()->add(BattlePassiveParam::create(11, "2&5,40&60,1"));
    player->getBuffs()->addBuff(62, 0, "7", 3, 0, 0, nullptr, false);
    EXPECT_EQ(player->getAttackValuesText(), "8,49,10,11,72,13,14,15,16,17,18,19");
    player->getBuffs()->addBuff(205, 0, "3", 3, 0, 0, nullptr, false);
    EXPECT_EQ(player->getAttackBuffText(), "3,0");
    player->setActionKind(7);
    EXPECT_EQ(player->getAttackValuesText(), "0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST_F(UnitChecksTest, RevalidateDropsSilencedMagicAndAnUnaffordableSkill)
{
    players->leader = players;
    player->getBadStates()->addAilmentQuietly(4);
    player->setCommandKind(2);
    player->setActionKind(2);
    EXPECT_TRUE(player->revalidateCommand());
    EXPECT_EQ(player->getCommandKind(), -1);
    EXPECT_EQ(manager->refreshes, 1);

    player->removeAilment(4);
    BattleUnitSkill* skill = BattleUnitSkill::create();
    skill->setMpCost(50);
    player->setSelectedSkill(skill);
    player->setCommandKind(3);
    player->setMp(49);
    EXPECT_TRUE(player->revalidateCommand());
    EXPECT_EQ(player->getCommandKind(), -1);
    EXPECT_EQ(manager->refreshes, 2);

    // One it can pay for stays.
    player->setCommandKind(3);
    player->setMp(50);
    EXPECT_FALSE(player->revalidateCommand());
    EXPECT_EQ(player->getCommandKind(), 3);
    // Without a leader object nothing is checked.
    players->leader = nullptr;
    player->setMp(0);
    EXPECT_FALSE(player->revalidateCommand());
    EXPECT_EQ(player->getCommandKind(), 3);
}

TEST_F(UnitChecksTest, SleepAndConfusionSurviveOnlyTheHitOfTheirFreshCaster)
{
    MonsterUnit* other = MonsterUnit::create();
    other->storeHp(10);
    player->getBadStates()->addAilment(3, 3, 0, monster, false);
    player->getBadStates()->addAilment(6, 3, 0, other, false);
    player->cureSleepAndConfuse(monster);
    EXPECT_TRUE(player->hasAilment(3));
    EXPECT_FALSE(player->hasAilment(6));
    player->getBadStates()->findAilment(3)->tickTurn();
    player->cureSleepAndConfuse(monster);
    EXPECT_FALSE(player->hasAilment(3));
}

TEST_F(UnitChecksTest, CuringAilmentEightDropsThePlannedActionUnlessGuarded)
{
    players->leader = players;
    for (bool guard : {false, true}) {
        player->getBadStates()->addAilmentQuietly(8);
        player->setActionKind(3);
        player->setActionState(5);
        player->getWork().cureGuard = guard;
        player->cureAilment(8);
        EXPECT_FALSE(player->hasAilment(8));
        EXPECT_EQ(player->getActionKind(), guard ? 3 : -1) << guard;
        EXPECT_EQ(player->getActionState(), guard ? 5 : 2) << guard;
    }
}

TEST_F(UnitChecksTest, PassingAnAilmentHalvesItsTurnsAndCuresTheGiver)
{
    state->setActiveSide(2);
    MonsterUnit* giver = MonsterUnit::create();
    giver->storeHp(10);
    giver->getBadStates()->addAilment(1, 5, 0, giver, false);
    ASSERT_EQ(giver->getBadStates()->findAilment(1)->getTurns(), 5);
    giver->passAilments(monster, -1);
    EXPECT_FALSE(giver->hasAilment(1));
    ASSERT_TRUE(monster->hasAilment(1));
    EXPECT_EQ(monster->getBadStates()->findAilment(1)->getTurns(), 2);
    // Null and itself change nothing.
    monster->passAilments(nullptr, -1);
    monster->passAilments(monster, -1);
    EXPECT_TRUE(monster->hasAilment(1));
}

TEST_F(UnitChecksTest, ResetToStandbyLeavesKnockedOutAndAbsentUnits)
{
    for (int state : {2, 13, 14}) {
        player->setActionState(state);
        player->resetToStandby();
        EXPECT_EQ(player->getActionState(), state == 2 ? 11 : state);
    }
}

TEST_F(UnitChecksTest, PermissionsReportTheirFailureCodes)
{
    struct Case {
        BattleManager::CommandKind sealed;
        std::function<bool(int&)> check;
        int code;
    };
    const Case cases[] = {
        {BattleManager::CommandKind::Magic, [&](int& c) { return player->canUseMagicWithReason(c); }, 7},
        {BattleManager::CommandKind::Ability, [&](int& c) { return player->canUseAbilityWithReason(c); }, 8},
        {BattleManager::CommandKind::Beast, [&](int& c) { return player->canUseBeastSkillWithReason(c); }, 9},
        {BattleManager::CommandKind::LimitBurst, [&](int& c) { return player->canUseLimitBurstWithReason(c); }, 10},
        {BattleManager::CommandKind::Commands, [&](int& c) { return player->canUseMagicWithReason(c); }, 11},
        {BattleManager::CommandKind::Special, [&](int& c) { return player->canUseSpecialCommandWithReason(c); }, 12},
    };
    for (const Case& c : cases) {
        int code = 0;
        EXPECT_TRUE(c.check(code));
        manager->setSealed(c.sealed, true);
        EXPECT_FALSE(c.check(code));
        EXPECT_EQ(code, c.code);
        manager->setSealed(c.sealed, false);
    }
    // A stranger's support unit keeps its limit burst; a friend's does not.
    player->setSupportUnit(true);
    int code = 0;
    EXPECT_FALSE(player->canUseLimitBurstWithReason(code));
    EXPECT_EQ(code, 5);
    EXPECT_TRUE(monster->canUseLimitBurst());
    player->setFriendUnit(true);
    EXPECT_TRUE(player->canUseLimitBurst());
}

TEST_F(UnitChecksTest, PastTheTutorialCommandsWaitForTheOpenSwitchWithoutACode)
{
    SwitchMstList::shared()->setSwitch(300, 9, 0);
    SwitchMstList::shared()->setSwitch(301, 9, 1);
    DefineMst::shared()->setObject(engine::CCString::create("300"), "TUTORIAL_END_SWITCH_ID");
    DefineMst::shared()->setObject(engine::CCString::create("301"), "ABILITY_COMMAND_OPEN");
    int code = 0;
    EXPECT_TRUE(player->canActWithReason(code));  // the tutorial runs
    UserSwitchInfo::shared()->turnOnSwitch(300);
    EXPECT_FALSE(player->canActWithReason(code));
    EXPECT_EQ(code, 0);
    UserSwitchInfo::shared()->turnOnSwitch(301);
    EXPECT_TRUE(player->canUseMagic());
    UserSwitchInfo::shared()->clearAll();
    SwitchMstList::shared()->clearData();
    DefineMst::shared()->removeAllObjects();
}

TEST(UnitChecksWithoutManager, EveryManagerTestPasses)
{
    engine::CCPoolManager::sharedPoolManager()->push();
    BattleState::shared()->clearForExit();
    ASSERT_EQ(BattleState::shared()->getBattleManager(), nullptr);
    PlayerUnit* unit = PlayerUnit::create();
    int code = 0;
    EXPECT_TRUE(unit->canActWithReason(code));
    EXPECT_TRUE(unit->canUseMagic());
    EXPECT_TRUE(unit->canUseAbility());
    EXPECT_TRUE(unit->canUseBeastSkillWithReason(code));
    EXPECT_TRUE(unit->canUseLimitBurst());
    EXPECT_TRUE(unit->canUseSpecialCommand());
    EXPECT_EQ(code, 0);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

TEST_F(UnitChecksTest, LifePredicatesReadTheRecordsFields)
{
    EXPECT_TRUE(player->isAlive());
    EXPECT_TRUE(player->isTargetable());
    EXPECT_TRUE(player->isAliveAndCanAct());
    // Ailment 8: a character is not down, a monster is; neither is targetable.
    player->getBadStates()->addAilmentQuietly(8);
    monster->getBadStates()->addAilmentQuietly(8);
    EXPECT_FALSE(player->isDown());
    EXPECT_TRUE(monster->isDown());
    EXPECT_FALSE(player->isTargetable());
    EXPECT_FALSE(player->takesTurnDamage());
    EXPECT_FALSE(player->canAct());
    player->removeAilment(8);

    player->setAwayTurns(2);
    EXPECT_FALSE(player->isAlive());
    EXPECT_TRUE(player->isAliveIgnoringAway());
    player->setAwayTurns(0);

    struct Case {
        const char* name;
        std::function<void(bool)> toggle;
    };
    const Case untargetable[] = {
        {"hold flag", [&](bool on) { player->setCommandLock(on); }},
        {"release flag", [&](bool on) { player->setCannotActMark(on); }},
        {"escaped", [&](bool on) { player->getWork().hideStates.flags[0] = on; }},
        {"in the air", [&](bool on) { player->getJumpParams().jumping = on; }},
        {"state 12", [&](bool on) { player->setActionState(on ? 12 : 2); }},
        {"knocked out", [&](bool on) { player->storeHp(on ? 0 : 1000); }},
    };
    for (const Case& c : untargetable) {
        c.toggle(true);
        EXPECT_FALSE(player->isTargetable()) << c.name;
        c.toggle(false);
        EXPECT_TRUE(player->isTargetable()) << c.name;
    }
    player->storeHp(0);
    EXPECT_TRUE(player->isDead());
    EXPECT_TRUE(player->isDown());
    EXPECT_FALSE(player->hasHpLeft());
}

TEST_F(UnitChecksTest, ControlAndPresenceChecks)
{
    player->setActive(true);
    EXPECT_TRUE(player->isActiveAndAble());
    player->getBadStates()->addAilmentQuietly(6);
    EXPECT_TRUE(player->canMove());
    EXPECT_FALSE(player->canTakeAction());
    EXPECT_FALSE(player->isActiveAndAble());
    player->removeAilment(6);
    player->getBuffs()->addBuff(61, 0, "1", 3, 0, 0, nullptr, false);
    EXPECT_FALSE(player->canMove());
    EXPECT_FALSE(player->canEvade());
    player->getBuffs()->removeAll();
    player->getBuffs()->refresh();
    player->getWork().stateSlots[1].value = 2;
    EXPECT_TRUE(player->isLeaving());
    player->getWork().stateSlots[1].value = 0;
    player->setCannotActMark(true);
    EXPECT_TRUE(player->isOffField());
    EXPECT_FALSE(player->isPresent());
}

TEST_F(UnitChecksTest, WeaponTestsReadSlotKindAndHands)
{
    EquipItemMst* sword = EquipItemMst::create(5, EquipItemMst::kEquipmentKind);
    sword->setSlotKind(1);
    sword->setHands(1);
    sword->setEquipType(4);
    EquipItemMstList::shared()->add(sword);
    EXPECT_TRUE(player->isUnarmed());
    player->setEquipIds({0, 5});
    EXPECT_FALSE(player->isUnarmed());
    EXPECT_TRUE(player->weaponMatches(1));
    EXPECT_FALSE(player->weaponMatches(0));
    EXPECT_TRUE(player->weaponMatches(2));
    EXPECT_TRUE(player->hasEquipCategory(4, 1));
    EXPECT_FALSE(player->hasEquipCategory(3, 0));
}

}  // namespace
