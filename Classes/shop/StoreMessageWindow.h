#pragma once
// The shop keeper's message window of the store's top screen. Only what the screen's
// construction and its timed closing need is here; its texts and animation come with the shop
// screens.

#include "engine/CCObject.h"

class StoreMessageWindow : public engine::CCObject {
public:
    // Autoreleased; running, with no countdown.
    static StoreMessageWindow* create();

    // Frames left before `tick` closes the window.
    void setCountdown(int frames) { m_countdown = frames; }
    int getCountdown() const { return m_countdown; }
    bool isRunning() const { return m_running; }
    // Stops the window's message writing; always true.
    bool close();
    // One frame of the countdown: while frames are left, one fewer and false; at 0 the window
    // closes and the answer is true.
    bool tick();

protected:
    StoreMessageWindow() = default;

private:
    int m_countdown = 0;
    bool m_running = true;
};
