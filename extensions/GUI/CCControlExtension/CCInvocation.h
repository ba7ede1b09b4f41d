#pragma once
// One target-action pair of a control: the handler a control calls for one event bit.

#include "engine/CCObject.h"

namespace engine::extension {

// A control event mask: one bit per event (see CCControl).
typedef unsigned int CCControlEvent;

// A member function of the target taking (sender, control event).
typedef void (CCObject::*SEL_CCControlHandler)(CCObject* sender, CCControlEvent controlEvent);

#define cccontrol_selector(_SELECTOR) (::engine::extension::SEL_CCControlHandler)(&_SELECTOR)

class CCInvocation : public CCObject {
public:
    // An autoreleased invocation; the target is not retained.
    static CCInvocation* create(CCObject* target, SEL_CCControlHandler action, CCControlEvent controlEvent);
    CCInvocation(CCObject* target, SEL_CCControlHandler action, CCControlEvent controlEvent);

    virtual SEL_CCControlHandler getAction() { return m_action; }
    virtual CCObject* getTarget() { return m_target; }
    virtual CCControlEvent getControlEvent() { return m_controlEvent; }

    // Calls the action on the target with (sender, the invocation's event); nothing when
    // either is missing.
    void invoke(CCObject* sender);

private:
    SEL_CCControlHandler m_action;
    CCObject* m_target;  // not retained
    CCControlEvent m_controlEvent;
};

} // namespace engine::extension
