#include "engine/actions/CCAction.h"

namespace engine {

CCAction::CCAction() = default;

CCAction::~CCAction() = default;

CCObject* CCAction::copyWithZone(CCZone* pZone)
{
    CCAction* pCopy = nullptr;
    if (pZone != nullptr && pZone->m_pCopyObject != nullptr) {
        pCopy = static_cast<CCAction*>(pZone->m_pCopyObject);
    } else {
        pCopy = new CCAction();
    }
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

CCFiniteTimeAction* CCFiniteTimeAction::reverse()
{
    return nullptr;
}

} // namespace engine
