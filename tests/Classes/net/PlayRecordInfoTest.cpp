#include "Classes/net/ArchieveBattleMaxResultInfo.h"
#include "Classes/net/ArchieveResultInfo.h"
#include "Classes/net/ArchieveTurnMaxResultInfo.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Both single-table records keep the shared counter rules on their own table.
template <class Record>
void playRecordInfoCheckSingleTable()
{
    Record* record = Record::create();
    ASSERT_NE(record, nullptr);
    record->retain();
    engine::CCPoolManager::sharedPoolManager()->pop();

    ASSERT_NE(record->getCounterTable(), nullptr);
    EXPECT_EQ(record->getCounterTable()->count(), 0u);
    EXPECT_EQ(record->getCounter("MAX_DAMAGE_TURN"), 0);
    record->raiseCounter("MAX_DAMAGE_TURN", 7);
    record->raiseCounter("MAX_DAMAGE_TURN", 5);
    EXPECT_EQ(record->getCounter("MAX_DAMAGE_TURN"), 7);
    record->setCounterClamped("TOTAL_DAMAGE", -3);
    EXPECT_EQ(record->getCounter("TOTAL_DAMAGE"), INT_MAX);
    record->addToCounter("KILL_COUNT", 4);
    record->addToCounter("KILL_COUNT", 4);
    EXPECT_EQ(record->getCounter("KILL_COUNT"), 8);
    record->setCounter("KILL_COUNT", 1);
    EXPECT_EQ(record->getCounter("KILL_COUNT"), 1);
    record->storeObject("LABEL", engine::CCString::create("meadow"));
    EXPECT_EQ(record->getCounter("LABEL"), 0);  // not a counter
    EXPECT_FALSE(record->storeObjectForIntKey(3, engine::CCString::create("brook")));
    EXPECT_EQ(record->getCounterTable()->count(), 4u);
    engine::CCPoolManager::sharedPoolManager()->pop();
    record->release();
}

TEST(PlayRecordInfoTest, ResultRecordsOwnOneCounterTable)
{
    playRecordInfoCheckSingleTable<ArchieveResultInfo>();
    playRecordInfoCheckSingleTable<ArchieveBattleMaxResultInfo>();
}

TEST(PlayRecordInfoTest, RecordsDoNotShareTables)
{
    ArchieveResultInfo* first = ArchieveResultInfo::create();
    ArchieveResultInfo* second = ArchieveResultInfo::create();
    first->setCounter("MAX_CHAIN_TURN", 3);
    EXPECT_EQ(second->getCounter("MAX_CHAIN_TURN"), 0);
    EXPECT_NE(first->getCounterTable(), second->getCounterTable());
    engine::CCPoolManager::sharedPoolManager()->pop();
}

TEST(PlayRecordInfoTest, TurnRecordGettersReadTheThirdTable)
{
    ArchieveTurnMaxResultInfo* record = ArchieveTurnMaxResultInfo::create();
    record->retain();
    engine::CCPoolManager::sharedPoolManager()->pop();

    // The same names in the first two tables must not answer for the third.
    record->setCounter("MAX_DAMAGE_TURN", 11);
    record->setSecondCounter("MAX_DAMAGE_TURN", 12);
    record->setCounter("MAX_CHAIN_TURN", 21);
    record->setSecondCounter("MAX_CHAIN_TURN", 22);
    EXPECT_EQ(record->getMaxDamageTurn(), 0);
    EXPECT_EQ(record->getMaxChainTurn(), 0);

    record->setThirdCounter("MAX_DAMAGE_TURN", 13);
    record->setThirdCounter("MAX_CHAIN_TURN", 23);
    EXPECT_EQ(record->getMaxDamageTurn(), 13);
    EXPECT_EQ(record->getMaxChainTurn(), 23);
    EXPECT_EQ(record->getCounter("MAX_DAMAGE_TURN"), 11);
    EXPECT_EQ(record->getSecondCounter("MAX_DAMAGE_TURN"), 12);
    EXPECT_EQ(record->getFirstTable()->count(), 2u);
    EXPECT_EQ(record->getSecondTable()->count(), 2u);
    EXPECT_EQ(record->getThirdTable()->count(), 2u);
    engine::CCPoolManager::sharedPoolManager()->pop();
    record->release();
}

TEST(PlayRecordInfoTest, TheSharedTurnRecordIsMadeOnce)
{
    ArchieveTurnMaxResultInfo* shared = ArchieveTurnMaxResultInfo::shared();
    ASSERT_NE(shared->getThirdTable(), nullptr);
    shared->setThirdCounter("MAX_CHAIN_TURN", 5);
    engine::CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(ArchieveTurnMaxResultInfo::shared(), shared);
    EXPECT_EQ(ArchieveTurnMaxResultInfo::shared()->getMaxChainTurn(), 5);
    shared->setThirdCounter("MAX_CHAIN_TURN", 0);
    engine::CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
