#pragma once
// Carries requests of the platform (the back key) into the game's frame: the platform sets a
// flag at any moment, the handler passes the request on at its next per-frame update. The
// launch schedules that update with priority 0. Main thread only.

#include "engine/CCObject.h"

class NativeCallbackHandler : public engine::CCObject {
public:
    static NativeCallbackHandler* shared();
    // Tests: unschedules and frees the handler; the next shared() makes a new one.
    static void purgeShared();
    ~NativeCallbackHandler() override;

    void update(float dt) override;

    // The platform's back request; handled at the next update.
    void requestBack() { m_backRequested = true; }
    bool isBackRequested() const { return m_backRequested; }

private:
    NativeCallbackHandler() = default;

    [[maybe_unused]] bool m_reserved = false;
    bool m_backRequested = false;
};

// The back request for the running scene: ignored while the gesture layer blocks input;
// otherwise an initialised scene that takes input gets `cancelAndBack`.
void sendBackRequestToRunningScene();
