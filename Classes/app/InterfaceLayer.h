#pragma once
// The one object that receives the raw touches of the whole program and turns them into
// gestures for the attached scene: touch-down, tap, double tap, single tap, long press, hold,
// drag, long-press drag, flick, drag end, long-press end, cancel and two-finger pinch. It is
// not part of any scene: it registers with the touch dispatcher once and lives for the
// process. Times are milliseconds of processor time. Main thread only.

#include "engine/CCGeometry.h"
#include "engine/layers_scenes/CCLayer.h"

#include <cstdint>
#include <string>

namespace engine {
class CCArray;
}

class BaseScene;
class TouchInfo;

class InterfaceLayer : public engine::CCLayer {
public:
    static InterfaceLayer* shared();
    // Whether the layer exists now (without making it).
    static bool hasShared();
    // Frees the instance (tests); the next shared() makes a new one.
    static void purgeShared();
    ~InterfaceLayer() override;

    void onEnter() override {}
    void touchesBegan(engine::CCSet* touches, engine::CCEvent* event) override;
    void touchesMoved(engine::CCSet* touches, engine::CCEvent* event) override;
    void touchesEnded(engine::CCSet* touches, engine::CCEvent* event) override;
    void touchesCancelled(engine::CCSet* touches, engine::CCEvent* event) override;

    void resetSettings();
    void resetTracking(bool alsoSettings = false);
    void attach(BaseScene* scene);
    void detach();
    // The scene base's names for attach and detach.
    void attachScene(BaseScene* scene) { attach(scene); }
    void reset() { detach(); }
    BaseScene* getScene() const { return m_scene; }
    bool isAttached() const { return m_attached; }

    void setBlocked(bool on) { m_blocked = on; }
    bool isBlocked() const { return m_blocked; }
    void setMultiTouchEnabled(bool on);
    bool isMultiTouchEnabled() const { return m_multiTouch; }
    void setPinchEnabled(bool on) { m_pinchEnabled = on; }
    void setDragEnabled(bool on) { m_dragEnabled = on; }
    bool isDragEnabled() const { return m_dragEnabled; }
    void setFlickEnabled(bool on) { m_flickEnabled = on; }
    void setDragEndEnabled(bool on) { m_dragEndEnabled = on; }
    void setLongPressDragEnabled(bool on) { m_longPressDragEnabled = on; }
    // Touches on the layers' registered touch objects reach the scene as drags only while this
    // switch is on: a window that sets itself up over a screen clears it, and turns it back on
    // when it closes (as does a screen that configures a scrolling layer).
    void clearTouchObjectForwarding() { m_dragEnabled = false; }
    void enableTouchObjectForwarding() { m_dragEnabled = true; }
    float getDragDistance() const { return m_dragDistance; }
    int getDragDirection(TouchInfo* touch) const;
    TouchInfo* getTouchInfo(int id) const;
    bool isForceCapable() const { return m_forceCapable; }

    // Once a frame from the scene's update.
    void updateTimedGestures();
    void checkSingleTap();
    void detectLongPress();

    // The device reports touch force: an "iPhone" model of major number 8 or more.
    static bool isForceTouchCapable(const std::string& deviceDescription);

private:
    InterfaceLayer();
    bool gateOpen(bool cancelled) const;
    int64_t now() const;
    void handleTapRelease(TouchInfo* touch, int64_t time);
    // Forgets the last tap (no double tap can follow it).
    void clearLastTap();
    bool updatePinch(TouchInfo* touch, bool ending);
    bool trackable(engine::CCTouch* touch) const;
    // The live record of a tracked finger, or null.
    TouchInfo* trackedRecord(engine::CCTouch* touch) const;

    BaseScene* m_scene = nullptr;
    bool m_attached = false;
    bool m_multiTouch = false;
    bool m_longPressDragEnabled = true;
    bool m_dragEnabled = true;
    bool m_flickEnabled = true;
    bool m_dragEndEnabled = true;
    bool m_pinchEnabled = false;
    float m_dragDistance = 5.0f;
    float m_pinchThreshold = 24.0f;
    int64_t m_doubleTapTime = 300;
    int64_t m_longPressTime = 250;
    int64_t m_flickTime = 300;
    float m_forceThreshold = 1.6f;
    engine::CCArray* m_touches = nullptr;  // owned
    bool m_singleTapPending = false;
    int64_t m_singleTapTime = 0;
    int m_lastTapId = -1;
    int64_t m_lastTapTime = 0;
    engine::CCPoint m_lastTapPoint;
    float m_pinchStartDistance = 0.0f;
    float m_pinchLastDistance = 0.0f;
    int m_pinchTouchA = -1;
    int m_pinchTouchB = -1;
    bool m_pinching = false;
    bool m_forceCapable = false;
    bool m_blocked = false;
};
