#pragma once
// A receiver that sees one touch at a time. A touch it claims in touchBegan is its own
// until the touch ends or is cancelled; when it swallows, nobody after it sees the touch.

#include "engine/touch_dispatcher/CCTouchHandler.h"

namespace engine {

class CCSet;

class CCTargetedTouchHandler : public CCTouchHandler {
public:
    CCTargetedTouchHandler() = default;
    ~CCTargetedTouchHandler() override;

    static CCTargetedTouchHandler* create(CCTouchDelegate* delegate, int priority, bool swallowsTouches);
    bool initWithDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);

    bool isSwallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    // The touches this handler claimed and that have not ended yet.
    CCSet* getClaimedTouches() const { return m_claimedTouches; }

private:
    using CCTouchHandler::initWithDelegate;

    bool m_swallowsTouches = false;
    CCSet* m_claimedTouches = nullptr;  // owned
};

} // namespace engine
