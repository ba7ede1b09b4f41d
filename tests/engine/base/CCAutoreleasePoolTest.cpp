#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "TestObjects.h"

using engine::CCAutoreleasePool;
using engine::CCObject;
using testobjects::Ordered;
using engine::CCPoolManager;
using testobjects::PoolTest;
using testobjects::Tracked;

using CCAutoreleasePoolTest = PoolTest;

TEST_F(CCAutoreleasePoolTest, AutoreleaseBeforeAnyPoolPushesOne)
{
    EXPECT_EQ(nullptr, manager()->getCurReleasePool());
    CCObject* o = new CCObject();
    EXPECT_EQ(o, o->autorelease());
    ASSERT_NE(nullptr, manager()->getCurReleasePool());
    EXPECT_EQ(1u, manager()->getPoolCount());
    EXPECT_EQ(1u, manager()->getCurReleasePool()->getManagedObjects()->count());
}

TEST_F(CCAutoreleasePoolTest, AutoreleasedObjectLivesUntilThePop)
{
    manager()->push();
    bool destroyed = false;
    Tracked* o = new Tracked(&destroyed);
    o->autorelease();
    EXPECT_EQ(1u, o->retainCount());
    EXPECT_EQ(1u, o->autoreleaseCount());
    EXPECT_FALSE(destroyed);
    manager()->pop();
    EXPECT_TRUE(destroyed);
}

TEST_F(CCAutoreleasePoolTest, RetainedObjectSurvivesThePop)
{
    manager()->push();
    bool destroyed = false;
    Tracked* o = new Tracked(&destroyed);
    o->autorelease();
    o->retain();
    manager()->pop();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(1u, o->retainCount());
    EXPECT_EQ(0u, o->autoreleaseCount());
    o->release();
    EXPECT_TRUE(destroyed);
}

TEST_F(CCAutoreleasePoolTest, TwoRegistrationsAreReleasedTwice)
{
    manager()->push();
    bool destroyed = false;
    Tracked* o = new Tracked(&destroyed);
    o->retain();
    EXPECT_EQ(2u, o->retainCount());
    o->autorelease();
    o->autorelease();
    EXPECT_EQ(2u, o->retainCount());
    EXPECT_EQ(2u, o->autoreleaseCount());
    EXPECT_EQ(2u, manager()->getCurReleasePool()->getManagedObjects()->count());
    manager()->pop();
    EXPECT_TRUE(destroyed);
}

TEST_F(CCAutoreleasePoolTest, ClearReleasesLastRegistrationFirst)
{
    std::vector<int> order;
    manager()->push();
    (new Ordered(&order, 1))->autorelease();
    (new Ordered(&order, 2))->autorelease();
    (new Ordered(&order, 3))->autorelease();
    manager()->pop();
    EXPECT_EQ((std::vector<int>{3, 2, 1}), order);
}

TEST_F(CCAutoreleasePoolTest, PopBeforeAnyPoolDoesNothing)
{
    manager()->pop();
    EXPECT_EQ(nullptr, manager()->getCurReleasePool());
    EXPECT_EQ(0u, manager()->getPoolCount());
}

TEST_F(CCAutoreleasePoolTest, PopWithOnePoolClearsItAndKeepsItCurrent)
{
    manager()->push();
    CCAutoreleasePool* pool = manager()->getCurReleasePool();
    bool destroyed = false;
    (new Tracked(&destroyed))->autorelease();
    manager()->pop();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(pool, manager()->getCurReleasePool());
    EXPECT_EQ(1u, manager()->getPoolCount());
    EXPECT_EQ(0u, pool->getManagedObjects()->count());
    // Still usable.
    bool destroyed2 = false;
    (new Tracked(&destroyed2))->autorelease();
    EXPECT_EQ(1u, pool->getManagedObjects()->count());
    manager()->pop();
    EXPECT_TRUE(destroyed2);
}

TEST_F(CCAutoreleasePoolTest, PopWithThreePoolsRemovesTheTopAndMakesTheMiddleCurrent)
{
    manager()->push();
    manager()->push();
    CCAutoreleasePool* middle = manager()->getCurReleasePool();
    manager()->push();
    bool inMiddle = false;
    bool inTop = false;
    Tracked* m = new Tracked(&inMiddle);
    middle->addObject(m);
    (new Tracked(&inTop))->autorelease();
    manager()->pop();
    EXPECT_TRUE(inTop);
    EXPECT_FALSE(inMiddle);
    EXPECT_EQ(2u, manager()->getPoolCount());
    EXPECT_EQ(middle, manager()->getCurReleasePool());
    manager()->pop();
    EXPECT_TRUE(inMiddle);
    EXPECT_EQ(1u, manager()->getPoolCount());
}

TEST_F(CCAutoreleasePoolTest, DestroyedObjectLeavesThePoolWithNeitherEntry)
{
    manager()->push();
    CCAutoreleasePool* pool = manager()->getCurReleasePool();
    bool otherDestroyed = false;
    Tracked* other = new Tracked(&otherDestroyed);
    other->autorelease();
    bool destroyed = false;
    Tracked* o = new Tracked(&destroyed);
    o->retain();
    o->autorelease();
    o->autorelease();
    EXPECT_EQ(3u, pool->getManagedObjects()->count());
    // Its owners give it up although its entries stand.
    o->release();
    o->release();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(1u, pool->getManagedObjects()->count());
    EXPECT_EQ(other, pool->getManagedObjects()->objectAtIndex(0));
    manager()->pop(); // must not touch the destroyed object
    EXPECT_TRUE(otherDestroyed);
}

TEST_F(CCAutoreleasePoolTest, RemoveObjectTakesOutEntriesWithoutReleasing)
{
    CCAutoreleasePool* pool = new CCAutoreleasePool();
    Tracked* o = new Tracked();
    o->retain();
    o->retain(); // 3
    pool->addObject(o);
    pool->addObject(o); // still 3, two entries
    EXPECT_EQ(2u, pool->getManagedObjects()->count());
    pool->removeObject(o);
    EXPECT_EQ(0u, pool->getManagedObjects()->count());
    EXPECT_EQ(3u, o->retainCount());
    // An object with no entry is left alone.
    CCObject* absent = new CCObject();
    pool->removeObject(absent);
    EXPECT_EQ(1u, absent->retainCount());
    absent->release();
    pool->release();
    o->release();
    o->release();
    o->release();
}

TEST_F(CCAutoreleasePoolTest, PurgeReleasesEveryPoolAndAFreshManagerFollows)
{
    bool bottom = false;
    bool top = false;
    manager()->push();
    (new Tracked(&bottom))->autorelease();
    manager()->push();
    (new Tracked(&top))->autorelease();
    CCPoolManager::purgePoolManager();
    EXPECT_TRUE(bottom);
    EXPECT_TRUE(top);
    EXPECT_EQ(nullptr, manager()->getCurReleasePool());
    EXPECT_EQ(0u, manager()->getPoolCount());
}

TEST_F(CCAutoreleasePoolTest, FinalizeClearsEveryPoolAndKeepsThem)
{
    bool bottom = false;
    bool top = false;
    manager()->push();
    (new Tracked(&bottom))->autorelease();
    manager()->push();
    (new Tracked(&top))->autorelease();
    manager()->finalize();
    EXPECT_TRUE(bottom);
    EXPECT_TRUE(top);
    EXPECT_EQ(2u, manager()->getPoolCount());
}
