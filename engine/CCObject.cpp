#include "engine/CCObject.h"

#include <atomic>

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDataVisitor.h"
#include "engine/platform/CCThreadAutoreleasePool.h"
#include "engine/script_support/CCScriptSupport.h"

namespace engine {

namespace {
// Process-wide; wraps silently after 2^32 objects. Atomic because property lists are read
// into new objects on loader threads, so ids stay unique whichever thread makes an object.
std::atomic<unsigned int> s_uObjectCount{0};
}

CCObject* CCCopying::copyWithZone(CCZone* pZone)
{
    (void)pZone;
    return nullptr;
}

CCObject::CCObject()
    : m_uID(s_uObjectCount.fetch_add(1, std::memory_order_relaxed) + 1)
    , m_nScriptID(0)
    , m_uReference(1)
    , m_uAutoReleaseCount(0)
{
}

CCObject::~CCObject()
{
    // Destroyed while still registered: take every pending entry out of the current pool,
    // without releasing.
    if (m_uAutoReleaseCount > 0) {
        if (CCAutoreleasePool* threadPool = currentThreadAutoreleasePool())
            threadPool->removeObject(this);
        else
            CCPoolManager::sharedPoolManager()->removeObject(this);
    }

    CCScriptEngineProtocol* pEngine = CCScriptEngineManager::installedScriptEngine();
    if (pEngine != nullptr) {
        if (m_nScriptID != 0 || pEngine->getScriptType() == kScriptTypeJavascript) {
            pEngine->removeScriptObjectByCCObject(this);
        }
    }
}

CCObject* CCObject::autorelease()
{
    // A worker thread with a pool open keeps its objects to itself.
    if (CCAutoreleasePool* threadPool = currentThreadAutoreleasePool())
        threadPool->addObject(this);
    else
        CCPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

CCObject* CCObject::copy()
{
    return copyWithZone(nullptr);
}

bool CCObject::isEqual(const CCObject* pObject)
{
    return this == pObject;
}

void CCObject::acceptVisitor(CCDataVisitor& visitor)
{
    visitor.visitObject(this);
}

} // namespace engine
