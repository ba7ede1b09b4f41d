#pragma once
// A node that takes input. While it is running and the matching switch is on, it is
// registered with the touch dispatcher, installed as the accelerometer's receiver and
// registered with the keypad dispatcher.

#include "engine/CCNode.h"
#include "engine/keypad_dispatcher/CCKeypadDelegate.h"
#include "engine/platform/CCAccelerometerDelegate.h"
#include "engine/touch_dispatcher/CCTouchDelegate.h"

namespace engine {

class CCScriptHandlerEntry;
class CCTouchScriptHandlerEntry;

enum ccTouchesMode {
    // Standard handler: every touch of an event as one set.
    kCCTouchesAllAtOnce = 0,
    // Targeted handler that swallows: one touch at a time.
    kCCTouchesOneByOne = 1,
};

class CCLayer : public CCNode, public CCTouchDelegate, public CCAccelerometerDelegate, public CCKeypadDelegate {
public:
    CCLayer();
    ~CCLayer() override;

    static CCLayer* create();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    // A targeted layer that does not override touchBegan claims every touch.
    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void touchEnded(CCTouch* touch, CCEvent* event) override;
    void touchCancelled(CCTouch* touch, CCEvent* event) override;
    void touchesBegan(CCSet* touches, CCEvent* event) override;
    void touchesMoved(CCSet* touches, CCEvent* event) override;
    void touchesEnded(CCSet* touches, CCEvent* event) override;
    void touchesCancelled(CCSet* touches, CCEvent* event) override;
    void didAccelerate(CCAcceleration* acceleration) override;

    virtual void registerWithTouchDispatcher();
    virtual void registerScriptTouchHandler(int handler, bool isMultiTouches = false, int priority = 0,
                                            bool swallowsTouches = false);
    virtual void unregisterScriptTouchHandler();
    virtual bool isTouchEnabled();
    virtual void setTouchEnabled(bool enabled);
    virtual void setTouchMode(ccTouchesMode mode);
    virtual int getTouchMode();
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority();
    virtual bool isAccelerometerEnabled();
    virtual void setAccelerometerEnabled(bool enabled);
    virtual void setAccelerometerInterval(double interval);
    virtual bool isKeypadEnabled();
    virtual void setKeypadEnabled(bool enabled);
    void keyBackClicked() override;
    void keyMenuClicked() override;

    CCTouchScriptHandlerEntry* getScriptTouchHandlerEntry() const { return m_scriptTouchHandlerEntry; }
    CCScriptHandlerEntry* getScriptKeypadHandlerEntry() const { return m_scriptKeypadHandlerEntry; }
    CCScriptHandlerEntry* getScriptAccelerateHandlerEntry() const { return m_scriptAccelerateHandlerEntry; }

protected:
    bool m_touchEnabled = false;
    bool m_accelerometerEnabled = false;
    bool m_keypadEnabled = false;
    CCTouchScriptHandlerEntry* m_scriptTouchHandlerEntry = nullptr;  // retained
    CCScriptHandlerEntry* m_scriptKeypadHandlerEntry = nullptr;      // retained
    CCScriptHandlerEntry* m_scriptAccelerateHandlerEntry = nullptr;  // retained
    int m_touchPriority = 0;
    int m_touchMode = kCCTouchesAllAtOnce;
};

} // namespace engine
