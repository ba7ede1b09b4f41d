#include "engine/touch_dispatcher/CCTargetedTouchHandler.h"

#include "engine/CCSet.h"

namespace engine {

CCTargetedTouchHandler::~CCTargetedTouchHandler()
{
    CC_SAFE_RELEASE(m_claimedTouches);
}

CCTargetedTouchHandler* CCTargetedTouchHandler::create(CCTouchDelegate* delegate, int priority, bool swallowsTouches)
{
    CCTargetedTouchHandler* handler = new CCTargetedTouchHandler();
    if (!handler->initWithDelegate(delegate, priority, swallowsTouches)) {
        delete handler;
        return nullptr;
    }
    handler->autorelease();
    return handler;
}

bool CCTargetedTouchHandler::initWithDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches)
{
    if (!CCTouchHandler::initWithDelegate(delegate, priority))
        return false;
    CC_SAFE_RELEASE(m_claimedTouches);
    m_claimedTouches = new CCSet();
    m_swallowsTouches = swallowsTouches;
    return true;
}

} // namespace engine
