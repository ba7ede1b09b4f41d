#include "engine/actions/CCAction.h"

#include "engine/actions/ccActionSupport.h"

namespace engine {

CCAction::CCAction() = default;

CCAction::~CCAction() = default;

CCObject* CCAction::copyWithZone(CCZone* pZone)
{
    CCAction* pCopy = action_support::copyObject<CCAction>(pZone);
    pCopy->m_nTag = m_nTag;
    return pCopy;
}

bool CCAction::isDone()
{
    return true;
}

void CCAction::startWithTarget(CCNode* pTarget)
{
    m_pOriginalTarget = m_pTarget = pTarget;
}

void CCAction::stop()
{
    m_pTarget = nullptr;
}

void CCAction::step(float dt)
{
    (void)dt;
}

bool CCAction::stepAndIsDone(float dt, const bool& removed)
{
    step(dt);
    return !removed && isDone();
}

void CCAction::updateUnlessDone(float t)
{
    if (!isDone()) {
        update(t);
    }
}

CCFiniteTimeAction* CCFiniteTimeAction::reverse()
{
    return nullptr;
}

} // namespace engine
