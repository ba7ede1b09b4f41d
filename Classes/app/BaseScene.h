#pragma once
// The scene every screen derives from, in the least form the gesture layer needs: whether the
// scene has been initialised and the touch and gesture operations the gesture layer calls. The
// entry pipeline and the scene change come with the scene base.

#include "engine/CCScene.h"

namespace engine {
class CCEvent;
class CCSet;
class CCTouch;
} // namespace engine

class TouchInfo;

class BaseScene : public engine::CCScene {
public:
    bool isInitialized() const { return m_initialized; }
    void setInitialized(bool on) { m_initialized = on; }

    virtual bool touchBegan(engine::CCTouch* touch, engine::CCEvent* event) = 0;
    virtual void touchMoved(engine::CCTouch* touch, engine::CCEvent* event) = 0;
    virtual void touchEnded(engine::CCTouch* touch, engine::CCEvent* event) = 0;
    virtual void touchCancelled(engine::CCTouch* touch, engine::CCEvent* event) = 0;
    virtual void touchesBegan(engine::CCSet* touches, engine::CCEvent* event) = 0;
    virtual void touchesMoved(engine::CCSet* touches, engine::CCEvent* event) = 0;
    virtual void touchesEnded(engine::CCSet* touches, engine::CCEvent* event) = 0;
    virtual void touchesCancelled(engine::CCSet* touches, engine::CCEvent* event) = 0;
    virtual void onSingleTap(TouchInfo*) {}
    virtual void onDoubleTap(TouchInfo*) {}
    virtual void onTouchDown(TouchInfo*) {}
    virtual void onTouchHold(TouchInfo* touch) = 0;
    virtual void onLongPress(TouchInfo* touch) = 0;
    virtual void onTouchCancel(TouchInfo*) {}
    virtual void onDrag(TouchInfo*) {}
    virtual void onLongPressDrag(TouchInfo*) {}
    virtual void onFlick(TouchInfo*) {}
    virtual void onDragEnd(TouchInfo*) {}
    virtual void onLongPressEnd(TouchInfo*) {}
    virtual void onTap(TouchInfo*) {}
    virtual void onPinchIn(TouchInfo*, TouchInfo*, float) {}
    virtual void onPinchOut(TouchInfo*, TouchInfo*, float) {}
    virtual void onPinch(TouchInfo*, TouchInfo*, float) {}
    virtual void onPinchEnd(TouchInfo*, TouchInfo*, float) {}
    virtual bool isInputEnabled() = 0;

private:
    bool m_initialized = false;
};
