#ifndef ENGINE_CCAUTORELEASEPOOL_H
#define ENGINE_CCAUTORELEASEPOOL_H

#include "engine/CCObject.h"

namespace engine {

class CCArray;

// Holds one reference per registration; clear() gives them all up, last registration first.
class CCAutoreleasePool : public CCObject {
    // One entry per registration, in registration order.
    CCArray* m_pManagedObjectArray;

public:
    CCAutoreleasePool();
    ~CCAutoreleasePool() override;

    void addObject(CCObject* pObject);
    // Takes out as many entries of the object as its autorelease count, without releasing.
    void removeObject(CCObject* pObject);
    void clear();

    // The managed-object list (read-only use).
    CCArray* getManagedObjects() const { return m_pManagedObjectArray; }
};

// The process-wide stack of autorelease pools. Not a CCObject.
class CCPoolManager {
    CCArray* m_pReleasePoolStack;             // owns the pools, bottom first
    CCAutoreleasePool* m_pCurReleasePool;     // the top of the stack; null until the first push

    CCPoolManager();
    ~CCPoolManager();

public:
    static CCPoolManager* sharedPoolManager();
    static void purgePoolManager();

    void finalize();
    void push();
    void pop();

    void removeObject(CCObject* pObject);
    void addObject(CCObject* pObject);

    CCAutoreleasePool* getCurReleasePool() const { return m_pCurReleasePool; }
    unsigned int getPoolCount() const;

    CCPoolManager(const CCPoolManager&) = delete;
    CCPoolManager& operator=(const CCPoolManager&) = delete;
};

} // namespace engine

#endif
