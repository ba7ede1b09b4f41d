#include "engine/touch_dispatcher/CCStandardTouchHandler.h"

namespace engine {

CCStandardTouchHandler* CCStandardTouchHandler::create(CCTouchDelegate* delegate, int priority)
{
    CCStandardTouchHandler* handler = new CCStandardTouchHandler();
    if (!handler->initWithDelegate(delegate, priority)) {
        delete handler;
        return nullptr;
    }
    handler->autorelease();
    return handler;
}

} // namespace engine
