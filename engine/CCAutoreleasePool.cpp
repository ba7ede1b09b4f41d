#include "engine/CCAutoreleasePool.h"

#include "engine/CCArray.h"

namespace engine {

namespace {
CCPoolManager* s_pPoolManager = nullptr;
}

CCAutoreleasePool::CCAutoreleasePool()
    : m_pManagedObjectArray(new CCArray(1))
{
}

CCAutoreleasePool::~CCAutoreleasePool()
{
    m_pManagedObjectArray->release();
}

void CCAutoreleasePool::addObject(CCObject* pObject)
{
    // The list's retain and the pool's release cancel out: the entry takes over the caller's
    // reference as it stands.
    _ccArray* list = m_pManagedObjectArray->data;
    if (list->num == list->max) {
        ccArrayReserveExtra(list, 1);
    }
    list->arr[list->num++] = pObject;
    ++pObject->m_uAutoReleaseCount;
}

void CCAutoreleasePool::removeObject(CCObject* pObject)
{
    for (unsigned int i = 0; i < pObject->m_uAutoReleaseCount; ++i) {
        m_pManagedObjectArray->removeObject(pObject, false);
    }
}

void CCAutoreleasePool::clear()
{
    _ccArray* data = m_pManagedObjectArray->data;
    if (data->num == 0) {
        return;
    }
    for (unsigned int i = data->num; i-- > 0;) {
        --data->arr[i]->m_uAutoReleaseCount;
    }
    m_pManagedObjectArray->removeAllObjects();
}

CCPoolManager* CCPoolManager::sharedPoolManager()
{
    if (s_pPoolManager == nullptr) {
        s_pPoolManager = new CCPoolManager();
    }
    return s_pPoolManager;
}

void CCPoolManager::purgePoolManager()
{
    // The instance stays reachable while it is torn down: destructors of objects released
    // here may still ask it to take out their entries.
    delete s_pPoolManager;
    s_pPoolManager = nullptr;
}

CCPoolManager::CCPoolManager()
    : m_pReleasePoolStack(new CCArray(1))
    , m_pCurReleasePool(nullptr)
{
}

CCPoolManager::~CCPoolManager()
{
    finalize();
    m_pCurReleasePool = nullptr;
    if (m_pReleasePoolStack->count() > 0) {
        m_pReleasePoolStack->removeObjectAtIndex(0);
    }
    m_pReleasePoolStack->release();
}

void CCPoolManager::finalize()
{
    _ccArray* pools = m_pReleasePoolStack->data;
    for (unsigned int i = 0; i < pools->num; ++i) {
        static_cast<CCAutoreleasePool*>(pools->arr[i])->clear();
    }
}

void CCPoolManager::push()
{
    CCAutoreleasePool* pPool = new CCAutoreleasePool();
    m_pCurReleasePool = pPool;
    m_pReleasePoolStack->addObject(pPool);
    pPool->release();
}

void CCPoolManager::pop()
{
    if (m_pCurReleasePool == nullptr) {
        return;
    }
    unsigned int nCount = m_pReleasePoolStack->count();
    m_pCurReleasePool->clear();
    if (nCount > 1) {
        m_pReleasePoolStack->removeObjectAtIndex(nCount - 1);
        m_pCurReleasePool = static_cast<CCAutoreleasePool*>(m_pReleasePoolStack->objectAtIndex(nCount - 2));
    }
}

void CCPoolManager::removeObject(CCObject* pObject)
{
    if (m_pCurReleasePool != nullptr) {
        m_pCurReleasePool->removeObject(pObject);
    }
}

void CCPoolManager::addObject(CCObject* pObject)
{
    if (m_pCurReleasePool == nullptr) {
        push();
    }
    m_pCurReleasePool->addObject(pObject);
}

unsigned int CCPoolManager::getPoolCount() const
{
    return m_pReleasePoolStack->count();
}

} // namespace engine
