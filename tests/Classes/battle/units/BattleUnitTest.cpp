#include "Classes/battle/BattleState.h"
#include "Classes/battle/BattleUnit.h"
#include "Classes/battle/params/BattleUnitBadStateList.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/params/BattleUnitPassive.h"
#include "Classes/battle/units/AlliancePlayerUnit.h"
#include "Classes/battle/units/ArenaRivalUnit.h"
#include "Classes/battle/units/BattleActionStatus.h"
#include "Classes/battle/units/BattleUnitEffectList.h"
#include "Classes/battle/units/BattleUnitOperations.h"
#include "Classes/battle/units/BattleUnitRecords.h"
#include "Classes/battle/flow/BattleParty.h"
#include "tests/support/BattleTestParty.h"
#include "Classes/battle/units/DmgRankMonsterUnit.h"
#include "Classes/battle/units/EnemyUnit.h"
#include "Classes/battle/units/MonsterUnit.h"
#include "Classes/battle/units/PlayerUnit.h"
#include "Classes/util/random/XorShiftRandom.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// EnemyUnit leaves the kind queries to its concrete classes.
class PlainEnemyUnit : public EnemyUnit {
public:
    static PlainEnemyUnit* create() { return createBattleUnit<PlainEnemyUnit>(); }
    bool isMonsterKind() override { return true; }
};

// Records the revive calls that reviveFully makes.
class RevivalProbe : public MonsterUnit {
public:
    static RevivalProbe* create() { return createBattleUnit<RevivalProbe>(); }
    void revive(int hpPercent, int mpPercent, bool ready) override
    {
        calls.push_back({hpPercent, mpPercent, ready ? 1 : 0});
        MonsterUnit::revive(hpPercent, mpPercent, ready);
    }
    std::vector<std::vector<int>> calls;
};

struct UnitKind {
    const char* name;
    std::function<BattleUnit*()> make;
    int side;
    bool character;
    bool monster;
};

std::vector<UnitKind> everyKind()
{
    return {
        {"PlayerUnit", [] { return PlayerUnit::create(); }, 1, true, false},
        {"AlliancePlayerUnit", [] { return AlliancePlayerUnit::create(); }, 1, true, false},
        {"ArenaRivalUnit", [] { return ArenaRivalUnit::create(); }, 2, true, false},
        {"MonsterUnit", [] { return MonsterUnit::create(); }, 2, false, true},
        {"DmgRankMonsterUnit", [] { return DmgRankMonsterUnit::create(); }, 2, false, true},
        {"EnemyUnit", [] { return PlainEnemyUnit::create(); }, 2, false, true},
    };
}

class BattleUnitTest : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
    void SetUp() override { engine::CCPoolManager::sharedPoolManager()->push(); }
};

TEST_F(BattleUnitTest, EveryKindStartsWithTheRecordsInitialValuesAndSide)
{
    for (const UnitKind& kind : everyKind()) {
        SCOPED_TRACE(kind.name);
        BattleUnit* unit = kind.make();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->getActionState(), -1);
        EXPECT_EQ(unit->getActionKind(), -1);
        EXPECT_EQ(unit->getActionIndex(), -1);
        EXPECT_EQ(unit->getCommandKind(), -1);
        EXPECT_EQ(unit->getLastActionKind(), -1);
        EXPECT_EQ(unit->getLevel(), 1);
        EXPECT_FLOAT_EQ(unit->getRatePercent(), 100.0f);
        EXPECT_EQ(unit->getActionCount(), 1);
        EXPECT_EQ(unit->getActsThisTurn(), 0);
        EXPECT_TRUE(unit->getUnitFlag2());
        EXPECT_FALSE(unit->getUnitFlag1());
        EXPECT_FALSE(unit->getUnitFlag3());
        EXPECT_FALSE(unit->getTurnFlag(0));
        EXPECT_TRUE(unit->getTurnFlag(BattleUnit::kTurnFlagCount - 1));
        EXPECT_EQ(unit->getStockA(), 5);
        EXPECT_EQ(unit->getStockB(), 5);
        EXPECT_EQ(unit->getStockAUsed(), 0);
        EXPECT_EQ(unit->getBlockingObject(), nullptr);
        EXPECT_EQ(unit->getAnime(), nullptr);
        for (engine::CCArray* list : unit->getAllLists()) {
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->count(), 0u);
        }
        EXPECT_EQ(unit->getBuffs()->getCount(), 0u);
        EXPECT_EQ(unit->getBuffs()->getOwner(), unit);
        EXPECT_EQ(unit->getBadStates()->getOwner(), unit);
        EXPECT_EQ(unit->getPassives()->getOwner(), unit);
        EXPECT_EQ(unit->getEffects()->getOwner(), unit);
        EXPECT_NE(unit->getActionStatus(), nullptr);
        EXPECT_NE(unit->getRandom(), nullptr);

        EXPECT_EQ(unit->getSide(), kind.side);
        EXPECT_EQ(isPlayerSideUnit(unit), kind.side == 1);
        EXPECT_EQ(unit->isCharacter(), kind.character);
        EXPECT_EQ(unit->isMonsterKind(), kind.monster);
        EXPECT_EQ(unit->isDamageRankTarget(), std::string(kind.name) == "DmgRankMonsterUnit");
    }
}

TEST_F(BattleUnitTest, ListsAndComponentsLiveAsLongAsTheUnit)
{
    BattleUnit* unit = MonsterUnit::create();
    unit->retain();
    // Something held in a list outlives the unit only through its own references.
    engine::CCObject* held = new engine::CCObject();
    unit->addObjectToFirstList(held);
    unit->getTargets()->addObject(held);
    EXPECT_EQ(held->retainCount(), 3u);
    engine::CCArray* buffs = unit->getBuffs()->getEntries();
    buffs->addObject(held);
    engine::CCPoolManager::sharedPoolManager()->pop();
    engine::CCPoolManager::sharedPoolManager()->push();
    unit->release();  // the last reference: everything the unit held lets go
    EXPECT_EQ(held->retainCount(), 1u);
    held->release();
}

TEST_F(BattleUnitTest, BlockingObjectKeepsItsCountWhenSetAgain)
{
    BattleUnit* unit = PlayerUnit::create();
    BattleUnit::TURN_WAIT_PARAMS* wait = BattleUnit::TURN_WAIT_PARAMS::create();
    unit->setBlockingObject(wait);
    const unsigned int held = wait->retainCount();
    unit->setBlockingObject(wait);
    EXPECT_EQ(wait->retainCount(), held);
    BattleUnit::TURN_WAIT_PARAMS* other = BattleUnit::TURN_WAIT_PARAMS::create();
    unit->setBlockingObject(other);
    EXPECT_EQ(wait->retainCount(), held - 1);
    EXPECT_EQ(unit->getBlockingObject(), other);
}

TEST_F(BattleUnitTest, ReviveFullyIsReviveWithFullHpAndMpAndNotReady)
{
    RevivalProbe* unit = RevivalProbe::create();
    unit->setKnockedOut(true);
    unit->setAwayTurns(3);
    unit->reviveFully();
    ASSERT_EQ(unit->calls, (std::vector<std::vector<int>>{{100, 100, 0}}));
    EXPECT_FALSE(unit->isKnockedOut());
    EXPECT_EQ(unit->getAwayTurns(), 0);
    EXPECT_EQ(unit->getActionState(), 11);
    unit->revive(50, 0, true);
    EXPECT_EQ(unit->getActionState(), 2);
}

TEST_F(BattleUnitTest, FormationSlotIsThePositionNumber)
{
    BattleUnit* unit = PlayerUnit::create();
    unit->setFormationSlot(4);
    EXPECT_EQ(unit->getPositionNumber(), 4);
    unit->setPositionNumber(2);
    EXPECT_EQ(unit->getFormationSlot(), 2);
}

TEST_F(BattleUnitTest, ElementAffinityTable)
{
    struct Case {
        int attack, target;
        float affinity;
    };
    const Case cases[] = {{1, 10, 1.5f}, {10, 1, 0.5f}, {7, 8, 1.5f}, {8, 7, 1.5f}, {2, 5, 1.0f},
                          {1, 4, 0.5f},  {3, 4, 1.5f},  {3, 10, 0.5f}, {4, 1, 1.5f}, {4, 3, 0.5f},
                          {10, 3, 1.5f}, {7, 7, 1.0f},  {7, 0, 1.0f},  {0, 0, 1.0f}, {1, 1, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(BattleUnit::getElementAffinity(c.attack, c.target), c.affinity) << c.attack << "->" << c.target;
        EXPECT_EQ(BattleUnit::isElementStrong(c.attack, c.target), c.affinity > 1.0f);
        EXPECT_EQ(BattleUnit::isElementWeak(c.attack, c.target), c.affinity < 1.0f);
    }
}

TEST_F(BattleUnitTest, TextListOperations)
{
    EXPECT_EQ(sumIntLists("1,2,3", "10,20"), "11,22,3");
    EXPECT_EQ(sumIntLists("", "10,20"), "");
    EXPECT_EQ(sumIntLists("5", ""), "5");
    EXPECT_EQ(sumIntLists("2147483647,x", "1,4"), "2147483647,4") << "saturating, unreadable as 0";

    std::vector<std::pair<int, std::string>> pairs;
    parsePairList(pairs, "1:a,2,3:c");
    EXPECT_EQ(pairs, (std::vector<std::pair<int, std::string>>{{1, "a"}, {3, "c"}}));
    parsePairList(pairs, "");
    parsePairList(pairs, "4:b:x,,5:");
    EXPECT_EQ(pairs.size(), 2u) << "three parts, empty pieces and a lone field add nothing";

    EXPECT_EQ(tokenizeAmpersand("a&&b&"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(applyPercentHundredths(200, 10000), 200);
    EXPECT_EQ(applyPercentHundredths(200, 1550), 31);
    EXPECT_EQ(applyPercentHundredths(-7, 5000), -3);

    BattleActionStatus status;
    EXPECT_FALSE(status.listsValue(0));
    status.setListText("1,,8");
    EXPECT_TRUE(status.listsValue(8));
    EXPECT_FALSE(status.listsValue(2));
}

TEST_F(BattleUnitTest, UnitDrawsComeFromItsOwnGenerator)
{
    BattleUnit* unit = MonsterUnit::create();
    unit->getRandom()->setState(4, 1, 2, 3);  // the first step gives 2061
    EXPECT_EQ(unit->rollRandom(0, 99), 2061 % 100);
    XorShiftRandom twin(4, 1, 2, 3);
    twin.next();
    const std::uint32_t second = twin.next();
    EXPECT_EQ(unit->rollChance(static_cast<int>(1 + second % 100), 100), true) << "the draw equal to the rate succeeds";
    const std::uint32_t third = twin.next();
    EXPECT_EQ(unit->rollChance(static_cast<int>(second % 100), 100), 1 + static_cast<int>(third % 100) <= static_cast<int>(second % 100));
    const std::uint32_t fourth = twin.next();
    // 0 to 99.99: a draw from 0 to 9999, divided by 100.
    EXPECT_FLOAT_EQ(unit->rollRandomFloat(0.0f, 99.99f), static_cast<float>(fourth % 10000) / 100.0f);
    unit->getRandom()->setState(4, 1, 2, 3);
    EXPECT_FLOAT_EQ(unit->rollRandomFloat(1.5f, 1.5f), 1.5f);
}

TEST_F(BattleUnitTest, ReseedRandomIsFiveHundredTwelveStepsAndACopy)
{
    BattleState* state = BattleState::shared();
    state->seedBattle(99);
    XorShiftRandom expected(state->getRandom().getState()[0], state->getRandom().getState()[1],
                            state->getRandom().getState()[2], state->getRandom().getState()[3]);
    for (int i = 0; i < 512; ++i) expected.next();

    BattleUnit* first = PlayerUnit::create();
    first->reseedRandom();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(first->getRandom()->getState()[i], expected.getState()[i]);
        EXPECT_EQ(state->getRandom().getState()[i], expected.getState()[i]);
    }
    // The next unit takes the next 512 steps: two units never share a sequence.
    BattleUnit* second = MonsterUnit::create();
    second->reseedRandom();
    for (int i = 0; i < 512; ++i) expected.next();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(second->getRandom()->getState()[i], expected.getState()[i]);
    EXPECT_NE(first->rollRandom(0, 1 << 30), second->rollRandom(0, 1 << 30));
    state->clearForExit();
}

// A record with an id, as the lists that findById searches hold.
class IdRecord : public engine::CCObject {
public:
    static IdRecord* create(int id)
    {
        auto* record = new IdRecord();
        record->m_id = id;
        record->autorelease();
        return record;
    }
    int getId() const { return m_id; }

private:
    int m_id = 0;
};

TEST_F(BattleUnitTest, WorkingValuesAndRecordsStartEmpty)
{
    BattleUnit* unit = PlayerUnit::create();
    const BattleUnit::WorkValues& work = unit->getWork();
    EXPECT_EQ(work.execIndex, -1);
    EXPECT_EQ(work.execCounter, 0);
    EXPECT_FALSE(work.stateSlots[1].flags[2]);
    EXPECT_FALSE(work.hideStates.flags[0]);
    EXPECT_EQ(work.mainAvatar, nullptr);
    EXPECT_EQ(unit->getOwnedObject(), nullptr);
    EXPECT_EQ(unit->getSavePower(), nullptr);
    EXPECT_EQ(unit->getSaveMagicPower(), nullptr);

    BattleUnit::BattleEventData* event = BattleUnit::BattleEventData::create();
    EXPECT_EQ(event->from, nullptr);
    EXPECT_EQ(event->kind, 0);
    EXPECT_TRUE(event->text.empty());
    BattleUnit::PassiveLimitData* limit = BattleUnit::PassiveLimitData::create();
    EXPECT_EQ(limit->getUseCount(), 0);
    EXPECT_EQ(limit->isArmed(), 0);
    EXPECT_EQ(BattleUnit::DamageEveryTurnData::create()->extra[2], 0);

    // An owned object goes with the unit.
    unit->retain();
    auto* owned = new IdRecord();
    unit->setOwnedObject(owned);
    EXPECT_EQ(owned->retainCount(), 2u);
    engine::CCPoolManager::sharedPoolManager()->pop();
    engine::CCPoolManager::sharedPoolManager()->push();
    unit->release();
    EXPECT_EQ(owned->retainCount(), 1u);
    owned->release();
}

TEST_F(BattleUnitTest, HeadRectIsTheUpperMiddleOfTheUnitsRectangle)
{
    BattleUnit* unit = MonsterUnit::create();
    unit->setPosition(engine::CCPoint(10.0f, 20.0f));
    unit->setContentSize(engine::CCSize(40.0f, 80.0f));
    const engine::CCRect head = unit->getHeadRect();
    EXPECT_FLOAT_EQ(head.origin.x, 20.0f);
    EXPECT_FLOAT_EQ(head.origin.y, 80.0f);
    EXPECT_FLOAT_EQ(head.size.width, 20.0f);
    EXPECT_FLOAT_EQ(head.size.height, 20.0f);
}

TEST_F(BattleUnitTest, SelectedUnitTakesOnlyAUnitThatCanActNow)
{
    BattleState::shared()->seedBattle(5);
    testsupport::BattleTestParty* party = testsupport::BattleTestParty::create();
    BattleUnit* ready = PlayerUnit::create();
    BattleUnit* paralysed = PlayerUnit::create();
    for (BattleUnit* unit : {ready, paralysed}) {
        unit->setBaseStats(100, 10, 10, 10, 0);
        unit->setHp(100);
    }
    paralysed->getBadStates()->addAilmentQuietly(5);
    EXPECT_TRUE(ready->canActNow());
    EXPECT_FALSE(paralysed->canActNow());

    setSelectedUnit(party, ready);
    EXPECT_EQ(party->getSelectedUnit(), ready);
    setSelectedUnit(party, paralysed);
    EXPECT_EQ(party->getSelectedUnit(), ready) << "a unit that cannot act is ignored";
    ready->getBuffs()->addBuff(54, 0, "1", 2, 0, 0, nullptr, false);
    EXPECT_FALSE(ready->canActNow());
    ready->setAwayTurns(1);
    EXPECT_FALSE(ready->isAlive());
    setSelectedUnit(party, nullptr);
    EXPECT_EQ(party->getSelectedUnit(), nullptr);
    BattleState::shared()->clearForExit();
}

TEST_F(BattleUnitTest, FindByIdAndGroupPicks)
{
    engine::CCArray* records = engine::CCArray::create();
    records->addObject(IdRecord::create(3));
    records->addObject(IdRecord::create(8));
    records->addObject(IdRecord::create(8));
    EXPECT_EQ(findById<IdRecord>(records, 8), records->objectAtIndex(1));
    EXPECT_EQ(findById<IdRecord>(records, 9), nullptr);
    EXPECT_EQ(findById<IdRecord>(nullptr, 3), nullptr);

    engine::CCDictionary* groups = engine::CCDictionary::create();
    EXPECT_EQ(pickRandomFromGroups(groups), nullptr);
    engine::CCArray* first = engine::CCArray::create();
    first->addObject(IdRecord::create(1));
    engine::CCArray* second = engine::CCArray::create();
    second->addObject(IdRecord::create(2));
    second->addObject(IdRecord::create(3));
    groups->setObjectForIntKey(first, 10);
    groups->setObjectForIntKey(second, 20);
    // One seed picks the same element; every pick comes from one of the groups.
    const auto pick = [groups](std::uint64_t seed) {
        BattleState::shared()->seedBattle(seed);
        return pickRandomFromGroups(groups);
    };
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::CCObject* picked = pick(seed);
        EXPECT_EQ(picked, pick(seed));
        EXPECT_TRUE(first->containsObject(picked) || second->containsObject(picked));
    }
    BattleState::shared()->clearForExit();
}

}  // namespace
