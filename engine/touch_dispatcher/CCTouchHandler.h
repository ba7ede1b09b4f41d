#pragma once
// A registration in the touch dispatcher: the receiver and its priority (lower values are
// served first). The handler keeps its receiver alive while it is registered.

#include "engine/CCObject.h"

namespace engine {

class CCTouchDelegate;

class CCTouchHandler : public CCObject {
public:
    CCTouchHandler() = default;
    ~CCTouchHandler() override;

    // Retains the delegate (as the object it also is).
    virtual bool initWithDelegate(CCTouchDelegate* delegate, int priority);

    CCTouchDelegate* getDelegate() const { return m_delegate; }
    int getPriority() const { return m_priority; }
    int getEnabledSelectors() const { return m_enabledSelectors; }

protected:
    CCTouchDelegate* m_delegate = nullptr;
    int m_priority = 0;
    int m_enabledSelectors = 0;
};

} // namespace engine
