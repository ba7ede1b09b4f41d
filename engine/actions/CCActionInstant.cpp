#include "engine/actions/CCActionInstant.h"

#include "engine/CCNode.h"
#include "engine/actions/ccActionSupport.h"

namespace engine {

using action_support::autoreleasedCopy;
using action_support::copyObject;

// ---------------------------------------------------------------------------------------
// CCActionInstant

CCObject* CCActionInstant::copyWithZone(CCZone* pZone)
{
    CCActionInstant* pCopy = copyObject<CCActionInstant>(pZone);
    CCZone zone(pCopy);
    CCFiniteTimeAction::copyWithZone(&zone);
    return pCopy;
}

bool CCActionInstant::isDone()
{
    return true;
}

void CCActionInstant::step(float dt)
{
    (void)dt;
    update(1.0f);
}

void CCActionInstant::update(float t)
{
    (void)t;
}

CCFiniteTimeAction* CCActionInstant::reverse()
{
    return autoreleasedCopy<CCFiniteTimeAction>(this);
}

// ---------------------------------------------------------------------------------------
// CCShow / CCHide / CCPlace

CCShow* CCShow::create()
{
    CCShow* pRet = new CCShow();
    pRet->autorelease();
    return pRet;
}

CCObject* CCShow::copyWithZone(CCZone* pZone)
{
    CCShow* pCopy = copyObject<CCShow>(pZone);
    CCZone zone(pCopy);
    CCActionInstant::copyWithZone(&zone);
    return pCopy;
}

void CCShow::update(float t)
{
    (void)t;
    m_pTarget->setVisible(true);
}

CCFiniteTimeAction* CCShow::reverse()
{
    return CCHide::create();
}

CCHide* CCHide::create()
{
    CCHide* pRet = new CCHide();
    pRet->autorelease();
    return pRet;
}

CCObject* CCHide::copyWithZone(CCZone* pZone)
{
    CCHide* pCopy = copyObject<CCHide>(pZone);
    CCZone zone(pCopy);
    CCActionInstant::copyWithZone(&zone);
    return pCopy;
}

void CCHide::update(float t)
{
    (void)t;
    m_pTarget->setVisible(false);
}

CCFiniteTimeAction* CCHide::reverse()
{
    return CCShow::create();
}

CCPlace* CCPlace::create(const CCPoint& pos)
{
    CCPlace* pRet = new CCPlace();
    pRet->initWithPosition(pos);
    pRet->autorelease();
    return pRet;
}

bool CCPlace::initWithPosition(const CCPoint& pos)
{
    m_tPosition = pos;
    return true;
}

CCObject* CCPlace::copyWithZone(CCZone* pZone)
{
    CCPlace* pCopy = copyObject<CCPlace>(pZone);
    CCZone zone(pCopy);
    CCActionInstant::copyWithZone(&zone);
    pCopy->initWithPosition(m_tPosition);
    return pCopy;
}

void CCPlace::update(float t)
{
    (void)t;
    m_pTarget->setPosition(m_tPosition);
}

// ---------------------------------------------------------------------------------------
// CCCallFunc

CCCallFunc::~CCCallFunc()
{
    CC_SAFE_RELEASE(m_pSelectorTarget);
}

CCCallFunc* CCCallFunc::create(CCObject* pSelectorTarget, SEL_CallFunc selector)
{
    CCCallFunc* pRet = new CCCallFunc();
    if (pRet->initWithTarget(pSelectorTarget)) {
        pRet->m_pCallFunc = selector;
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return nullptr;
}

bool CCCallFunc::initWithTarget(CCObject* pSelectorTarget)
{
    CC_SAFE_RETAIN(pSelectorTarget);
    CC_SAFE_RELEASE(m_pSelectorTarget);
    m_pSelectorTarget = pSelectorTarget;
    return true;
}

CCObject* CCCallFunc::copyWithZone(CCZone* pZone)
{
    CCCallFunc* pCopy = copyObject<CCCallFunc>(pZone);
    CCZone zone(pCopy);
    CCActionInstant::copyWithZone(&zone);
    pCopy->initWithTarget(m_pSelectorTarget);
    pCopy->m_pCallFunc = m_pCallFunc;
    return pCopy;
}

void CCCallFunc::update(float t)
{
    (void)t;
    execute();
}

void CCCallFunc::execute()
{
    if (m_pCallFunc != nullptr) {
        (m_pSelectorTarget->*m_pCallFunc)();
    }
}

// ---------------------------------------------------------------------------------------
// CCCallFuncN

CCCallFuncN* CCCallFuncN::create(CCObject* pSelectorTarget, SEL_CallFuncN selector)
{
    CCCallFuncN* pRet = new CCCallFuncN();
    if (pRet->initWithTarget(pSelectorTarget, selector)) {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return nullptr;
}

bool CCCallFuncN::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector)
{
    if (CCCallFunc::initWithTarget(pSelectorTarget)) {
        m_pCallFuncN = selector;
        return true;
    }
    return false;
}

CCObject* CCCallFuncN::copyWithZone(CCZone* pZone)
{
    CCCallFuncN* pCopy = copyObject<CCCallFuncN>(pZone);
    CCZone zone(pCopy);
    CCActionInstant::copyWithZone(&zone);
    pCopy->initWithTarget(m_pSelectorTarget, m_pCallFuncN);
    return pCopy;
}

void CCCallFuncN::execute()
{
    CCObject* pSelectorTarget = m_pSelectorTarget;
    SEL_CallFuncN callback = m_pCallFuncN;
    if (callback != nullptr) {
        (pSelectorTarget->*callback)(m_pTarget);
    }
}

uint32_t CCCallFuncN::getClassTypeInfo()
{
    return classTypeId<CCCallFunc>();
}

// ---------------------------------------------------------------------------------------
// CCCallFuncO

CCCallFuncO::~CCCallFuncO()
{
    CC_SAFE_RELEASE(m_pObject);
}

CCCallFuncO* CCCallFuncO::create(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject)
{
    CCCallFuncO* pRet = new CCCallFuncO();
    if (pRet->initWithTarget(pSelectorTarget, selector, pObject)) {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return nullptr;
}

bool CCCallFuncO::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject)
{
    if (CCCallFunc::initWithTarget(pSelectorTarget)) {
        CC_SAFE_RETAIN(pObject);
        CC_SAFE_RELEASE(m_pObject);
        m_pObject = pObject;
        m_pCallFuncO = selector;
        return true;
    }
    return false;
}

CCObject* CCCallFuncO::copyWithZone(CCZone* pZone)
{
    CCCallFuncO* pCopy = copyObject<CCCallFuncO>(pZone);
    CCZone zone(pCopy);
    CCActionInstant::copyWithZone(&zone);
    pCopy->initWithTarget(m_pSelectorTarget, m_pCallFuncO, m_pObject);
    return pCopy;
}

void CCCallFuncO::execute()
{
    CCObject* pSelectorTarget = m_pSelectorTarget;
    SEL_CallFuncO callback = m_pCallFuncO;
    if (callback != nullptr) {
        (pSelectorTarget->*callback)(m_pObject);
    }
}

uint32_t CCCallFuncO::getClassTypeInfo()
{
    return classTypeId<CCCallFunc>();
}

} // namespace engine
