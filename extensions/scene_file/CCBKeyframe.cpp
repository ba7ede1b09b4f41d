#include "extensions/scene_file/CCBKeyframe.h"

namespace engine::extension {

CCBKeyframe* CCBKeyframe::create()
{
    CCBKeyframe* keyframe = new CCBKeyframe();
    keyframe->autorelease();
    return keyframe;
}

CCBKeyframe::~CCBKeyframe() { CC_SAFE_RELEASE(m_value); }

void CCBKeyframe::setValue(CCObject* value)
{
    CC_SAFE_RETAIN(value);
    CC_SAFE_RELEASE(m_value);
    m_value = value;
}

}  // namespace engine::extension
