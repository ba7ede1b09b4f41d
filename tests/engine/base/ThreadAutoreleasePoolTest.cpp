#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/platform/CCThreadAutoreleasePool.h"
#include "tests/engine/base/TestObjects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace engine;

namespace {

std::atomic<int> g_alive{0};

class Counted : public CCObject {
public:
    Counted() { ++g_alive; }
    ~Counted() override
    {
        --g_alive;
        // Some objects hand a last object to the pool as they go.
        if (m_autoreleaseOnDeath)
            (new Counted())->autorelease();
    }
    bool m_autoreleaseOnDeath = false;
};

unsigned mainPoolEntries()
{
    CCAutoreleasePool* pool = CCPoolManager::sharedPoolManager()->getCurReleasePool();
    return pool ? pool->getManagedObjects()->count() : 0;
}

class ThreadAutoreleasePoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCPoolManager::sharedPoolManager()->push();
        g_alive = 0;
    }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::purgePoolManager();
    }
};

} // namespace

TEST_F(ThreadAutoreleasePoolTest, AWorkerRunDrainsItsOwnObjectsAndNestedPoolsOnItsThread)
{
    std::thread worker([] {
        CCAutoreleasePool* run = nullptr;
        createThreadAutoreleasePool(&run);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(currentThreadAutoreleasePool(), run);
        (new Counted())->autorelease();
        Counted* dying = new Counted();
        dying->m_autoreleaseOnDeath = true;
        dying->autorelease();

        // A pool opened inside the run and never closed goes with it.
        CCAutoreleasePool* inner = nullptr;
        createThreadAutoreleasePool(&inner);
        (new Counted())->autorelease();
        // An object destroyed while still registered leaves the pool it is in.
        Counted* early = new Counted();
        early->autorelease();
        early->release();
        EXPECT_EQ(inner->getManagedObjects()->count(), 1u);

        EXPECT_EQ(g_alive, 3);
        releaseThreadAutoreleasePool(&run);
        EXPECT_EQ(run, nullptr);
        EXPECT_EQ(currentThreadAutoreleasePool(), nullptr);
        EXPECT_EQ(g_alive, 0);
        releaseThreadAutoreleasePool(&run);  // an empty slot: nothing
    });
    worker.join();
    // The main thread's frame pool never saw them.
    EXPECT_EQ(mainPoolEntries(), 0u);
    EXPECT_EQ(currentThreadAutoreleasePool(), nullptr);
}

TEST_F(ThreadAutoreleasePoolTest, ThreadsKeepSeparateStacksAndARunLeftEarlyStillDrains)
{
    auto run = [](bool leaveEarly) {
        try {
            CCThreadAutoreleasePoolScope scope;
            for (int i = 0; i < 500; ++i)
                (new Counted())->autorelease();
            if (leaveEarly)
                throw std::runtime_error("connection lost");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(currentThreadAutoreleasePool(), nullptr);
    };
    std::thread a(run, false);
    std::thread b(run, true);
    a.join();
    b.join();
    EXPECT_EQ(g_alive, 0);
    EXPECT_EQ(mainPoolEntries(), 0u);

    // Without a pool of its own, the main thread's objects go to the frame pool as before.
    (new Counted())->autorelease();
    EXPECT_EQ(mainPoolEntries(), 1u);
}

TEST_F(ThreadAutoreleasePoolTest, ReleasingAPoolOnAnotherThreadStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            CCAutoreleasePool* pool = nullptr;
            std::thread maker([&] { createThreadAutoreleasePool(&pool); });
            maker.join();
            releaseThreadAutoreleasePool(&pool);
        },
        "belongs to the calling thread");
}
