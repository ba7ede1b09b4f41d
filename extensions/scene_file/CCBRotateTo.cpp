#include "extensions/scene_file/CCBRotateTo.h"

#include "engine/CCNode.h"

namespace engine::extension {

namespace {
template <class T>
T* ccbRotateToMake(float duration, float angle)
{
    T* action = new T();
    if (!action->initWithDuration(duration, angle)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}
}  // namespace

CCBRotateTo* CCBRotateTo::create(float duration, float angle) { return ccbRotateToMake<CCBRotateTo>(duration, angle); }
CCBRotateXTo* CCBRotateXTo::create(float duration, float angle) { return ccbRotateToMake<CCBRotateXTo>(duration, angle); }
CCBRotateYTo* CCBRotateYTo::create(float duration, float angle) { return ccbRotateToMake<CCBRotateYTo>(duration, angle); }

bool CCBRotateTo::initWithDuration(float duration, float angle)
{
    if (!CCActionInterval::initWithDuration(duration)) return false;
    m_dstAngle = angle;
    return true;
}

CCObject* CCBRotateTo::copyWithZone(CCZone* pZone)
{
    CCBRotateTo* copy = (pZone != nullptr && pZone->m_pCopyObject != nullptr)
                            ? static_cast<CCBRotateTo*>(pZone->m_pCopyObject)
                            : makeEmpty();
    copy->initWithDuration(m_fDuration, m_dstAngle);
    return copy;
}

void CCBRotateTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_startAngle = currentAngle(pTarget);
    m_diffAngle = m_dstAngle - m_startAngle;
}

void CCBRotateTo::update(float t)
{
    if (m_pTarget != nullptr) applyAngle(m_pTarget, m_startAngle + m_diffAngle * t);
}

float CCBRotateTo::currentAngle(CCNode* node) const { return node->getRotation(); }
void CCBRotateTo::applyAngle(CCNode* node, float angle) const { node->setRotation(angle); }
float CCBRotateXTo::currentAngle(CCNode* node) const { return node->getRotationX(); }
void CCBRotateXTo::applyAngle(CCNode* node, float angle) const { node->setRotationX(angle); }
float CCBRotateYTo::currentAngle(CCNode* node) const { return node->getRotationY(); }
void CCBRotateYTo::applyAngle(CCNode* node, float angle) const { node->setRotationY(angle); }

}  // namespace engine::extension
