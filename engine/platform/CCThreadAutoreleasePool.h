#pragma once
// Autorelease pools for worker threads (the extensions' network and loader threads). A
// thread opens a pool when a run starts and releases it when the run ends, however it ends;
// while a thread has a pool open, what it autoreleases goes into its innermost open pool
// instead of the main thread's pool stack. Each thread keeps a stack of its own, and a pool
// is drained on the thread that made it.

namespace engine {

class CCAutoreleasePool;

// Opens a new pool for the calling thread and stores it in the slot.
void createThreadAutoreleasePool(CCAutoreleasePool** slot);

// Drains the pool in the slot (releasing what was autoreleased into it, pools opened inside
// it and left open included) and clears the slot; an empty slot is left alone. Releasing a
// pool on another thread than the one that made it is a programming error.
void releaseThreadAutoreleasePool(CCAutoreleasePool** slot);

// The calling thread's innermost open pool, or null when it has none open.
CCAutoreleasePool* currentThreadAutoreleasePool();

// Opens a pool for the scope of one run and releases it however the scope is left.
class CCThreadAutoreleasePoolScope {
public:
    CCThreadAutoreleasePoolScope() { createThreadAutoreleasePool(&m_pool); }
    ~CCThreadAutoreleasePoolScope() { releaseThreadAutoreleasePool(&m_pool); }
    CCThreadAutoreleasePoolScope(const CCThreadAutoreleasePoolScope&) = delete;
    CCThreadAutoreleasePoolScope& operator=(const CCThreadAutoreleasePoolScope&) = delete;

private:
    CCAutoreleasePool* m_pool = nullptr;
};

} // namespace engine
