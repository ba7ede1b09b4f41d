#pragma once
// Owns the display link that calls the director's main loop once every `interval`
// refreshes of the 60 Hz display.

#include "engine/CCObject.h"

namespace engine {

class DisplayLink;

class CCDirectorCaller : public CCObject {
public:
    // The shared caller, made on first use.
    static CCDirectorCaller* sharedDirectorCaller();
    // Releases the shared caller; its display link stops calling at once.
    static void destroy();

    // Replaces the display link by a fresh one at the current interval.
    void startMainLoop();
    // interval := seconds x 60, truncated, but never below one refresh; then a fresh link.
    void setAnimationInterval(double seconds);
    // The display link's call: the surface view's context becomes current, then one turn
    // of the director's main loop.
    void doCaller();

    int interval() const { return m_interval; }
    void setInterval(int interval);
    DisplayLink* displayLink() const { return m_displayLink; }

private:
    CCDirectorCaller() = default;
    ~CCDirectorCaller() override;
    void invalidateDisplayLink();

    DisplayLink* m_displayLink = nullptr;  // scheduled on the frame pacer until invalidated
    int m_interval = 1;
};

} // namespace engine
