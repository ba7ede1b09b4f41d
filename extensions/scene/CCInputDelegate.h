#pragma once

// Touch, accelerometer and keypad input for a component. The switches register with the
// director's dispatchers at once (no waiting for the owner to run): touches one at a time
// (targeted, at the touch priority, swallowing) when the touch mode is not 0, else all at once
// (standard, priority 0). Changing the mode or priority while touch is on registers again.

#include "engine/keypad_dispatcher/CCKeypadDelegate.h"
#include "engine/platform/CCAccelerometerDelegate.h"
#include "engine/touch_dispatcher/CCTouchDelegate.h"

namespace engine::extension {

class CCInputDelegate : public CCTouchDelegate, public CCAccelerometerDelegate, public CCKeypadDelegate {
public:
    ~CCInputDelegate() override = default;

    bool touchBegan(CCTouch* touch, CCEvent* event) override
    {
        (void)touch, (void)event;
        return true;
    }
    void didAccelerate(CCAcceleration* acceleration) override { (void)acceleration; }

    virtual bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    virtual bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }
    virtual void setAccelerometerEnabled(bool enabled);
    virtual bool isKeypadEnabled() const { return m_keypadEnabled; }
    virtual void setKeypadEnabled(bool enabled);
    virtual void setTouchMode(int mode);
    virtual int getTouchMode() const { return m_touchMode; }
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority() const { return m_touchPriority; }

protected:
    CCInputDelegate() = default;

private:
    bool m_touchEnabled = false;
    bool m_accelerometerEnabled = false;
    bool m_keypadEnabled = false;
    int m_touchPriority = 0;
    int m_touchMode = 0;
};

}  // namespace engine::extension
