#include "engine/actions/CCActionTween.h"

#include "engine/CCNode.h"
#include "engine/actions/ccActionSupport.h"

namespace engine {

CCActionTween* CCActionTween::create(float aDuration, const char* key, float from, float to)
{
    CCActionTween* pRet = new CCActionTween();
    pRet->initWithDuration(aDuration, key, from, to);
    pRet->autorelease();
    return pRet;
}

bool CCActionTween::initWithDuration(float aDuration, const char* key, float from, float to)
{
    CCActionInterval::initWithDuration(aDuration);
    m_strKey = key != nullptr ? key : "";
    m_fFrom = from;
    m_fTo = to;
    return true;
}

CCObject* CCActionTween::copyWithZone(CCZone* pZone)
{
    CCActionTween* pCopy = action_support::copyObject<CCActionTween>(pZone);
    CCZone zone(pCopy);
    CCActionInterval::copyWithZone(&zone);
    pCopy->initWithDuration(m_fDuration, m_strKey.c_str(), m_fFrom, m_fTo);
    return pCopy;
}

void CCActionTween::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_fDelta = m_fTo - m_fFrom;
}

void CCActionTween::update(float dt)
{
    if (CCActionTweenDelegate* pDelegate = dynamic_cast<CCActionTweenDelegate*>(m_pTarget)) {
        pDelegate->updateTweenAction(m_fTo - m_fDelta * (1.0f - dt), m_strKey.c_str());
    }
}

CCFiniteTimeAction* CCActionTween::reverse()
{
    return create(m_fDuration, m_strKey.c_str(), m_fTo, m_fFrom);
}

} // namespace engine
