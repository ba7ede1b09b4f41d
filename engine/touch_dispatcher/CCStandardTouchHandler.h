#pragma once
// A receiver that gets every touch of an event as one set.

#include "engine/touch_dispatcher/CCTouchHandler.h"

namespace engine {

class CCStandardTouchHandler : public CCTouchHandler {
public:
    static CCStandardTouchHandler* create(CCTouchDelegate* delegate, int priority);
};

} // namespace engine
