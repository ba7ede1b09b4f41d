#include "extensions/timeline/FrameCreateCallFunc.h"

namespace studio::timeline {

FrameCreateCallFunc* FrameCreateCallFunc::create(engine::CCObject* target, SEL_FrameCreateFunc func)
{
    if (target == nullptr || func == nullptr) {
        return nullptr;
    }
    auto* creator = new FrameCreateCallFunc();
    creator->m_target = target;
    creator->m_func = func;
    target->retain();
    creator->autorelease();
    return creator;
}

FrameCreateCallFunc::~FrameCreateCallFunc()
{
    CC_SAFE_RELEASE(m_target);
}

}  // namespace studio::timeline
