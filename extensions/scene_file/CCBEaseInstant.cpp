#include "extensions/scene_file/CCBEaseInstant.h"

namespace engine::extension {

CCBEaseInstant* CCBEaseInstant::create(CCActionInterval* pAction)
{
    if (pAction == nullptr) return nullptr;
    CCBEaseInstant* ease = new CCBEaseInstant();
    if (!ease->initWithAction(pAction)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

void CCBEaseInstant::update(float t) { m_pInner->update(t < 0.0f ? 0.0f : 1.0f); }

}  // namespace engine::extension
