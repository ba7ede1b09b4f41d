#include "engine/sprite_nodes/CCAnimation.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCAnimationFrame.h"

#include <new>

namespace engine {

CCAnimation::CCAnimation() = default;

CCAnimation::~CCAnimation()
{
    if (m_pFrames)
        m_pFrames->release();
}

CCAnimation* CCAnimation::create(CCArray* animationFrames, float delayPerUnit, unsigned int loops)
{
    auto* animation = new (std::nothrow) CCAnimation();
    if (animation && animation->initWithAnimationFrames(animationFrames, delayPerUnit, loops)) {
        animation->autorelease();
        return animation;
    }
    delete animation;
    return nullptr;
}

bool CCAnimation::initWithAnimationFrames(CCArray* animationFrames, float delayPerUnit, unsigned int loops)
{
    m_fDelayPerUnit = delayPerUnit;
    m_uLoops = loops;
    // A deep copy: later changes to the given frames do not reach this animation.
    CCArray* copies = animationFrames ? CCArray::createWithArray(animationFrames) : CCArray::create();
    setFrames(copies);
    for (CCObject* item : *m_pFrames) {
        if (auto* frame = dynamic_cast<CCAnimationFrame*>(item))
            m_fTotalDelayUnits += frame->getDelayUnits();
    }
    return true;
}

void CCAnimation::setFrames(CCArray* frames)
{
    if (frames == m_pFrames)
        return;
    if (frames)
        frames->retain();
    if (m_pFrames)
        m_pFrames->release();
    m_pFrames = frames;
}

CCObject* CCAnimation::copyWithZone(CCZone* zone)
{
    CCAnimation* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = dynamic_cast<CCAnimation*>(zone->m_pCopyObject);
        if (!copy)
            return nullptr;
    } else {
        copy = new (std::nothrow) CCAnimation();
        if (!copy)
            return nullptr;
    }
    copy->initWithAnimationFrames(m_pFrames, m_fDelayPerUnit, m_uLoops);
    copy->setRestoreOriginalFrame(m_bRestoreOriginalFrame);
    return copy;
}

} // namespace engine
