#include "engine/platform/CCThreadAutoreleasePool.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/platform/CCCommon.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// The calling thread's open pools, innermost last. The main thread's frame pools live in the
// pool manager instead; this stack stays empty there unless the main thread opens one too.
thread_local std::vector<CCAutoreleasePool*> t_threadAutoreleasePools;
}

void createThreadAutoreleasePool(CCAutoreleasePool** slot)
{
    CCAutoreleasePool* pool = new CCAutoreleasePool();
    t_threadAutoreleasePools.push_back(pool);
    *slot = pool;
}

void releaseThreadAutoreleasePool(CCAutoreleasePool** slot)
{
    if (slot == nullptr || *slot == nullptr)
        return;
    std::vector<CCAutoreleasePool*>& pools = t_threadAutoreleasePools;
    const auto found = std::find(pools.begin(), pools.end(), *slot);
    if (found == pools.end())
        assertFailed("the pool belongs to the calling thread", "releaseThreadAutoreleasePool",
                     "engine/platform/CCThreadAutoreleasePool", __LINE__);
    // The pool and any left open inside it go, innermost first.
    std::vector<CCAutoreleasePool*> draining(found, pools.end());
    pools.erase(found, pools.end());
    for (auto it = draining.rbegin(); it != draining.rend(); ++it) {
        CCAutoreleasePool* pool = *it;
        // Destructors run by the drain may autorelease again; a fresh pool catches those and is
        // drained in turn, so nothing lands in another thread's pools.
        while (pool->getManagedObjects()->count() > 0) {
            CCAutoreleasePool* catcher = new CCAutoreleasePool();
            pools.push_back(catcher);
            pool->clear();
            pools.pop_back();
            pool->release();
            pool = catcher;
        }
        pool->release();
    }
    *slot = nullptr;
}

CCAutoreleasePool* currentThreadAutoreleasePool()
{
    return t_threadAutoreleasePools.empty() ? nullptr : t_threadAutoreleasePools.back();
}

} // namespace engine
