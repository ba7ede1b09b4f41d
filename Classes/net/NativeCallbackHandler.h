#pragma once
// Carries a "back" request from the platform side into the frame loop: the frame after the
// request, the running scene gets the back action exactly as its own back button would give
// it. Nothing happens while the gesture layer is locked, or when the running scene is not a
// game scene, has not started or refuses input; the request is consumed either way. The launch
// makes the process-wide handler and schedules its per-frame update (`startShared`). Main
// thread only.

#include "engine/CCObject.h"

class NativeCallbackHandler : public engine::CCObject {
public:
    // Autoreleased.
    static NativeCallbackHandler* create();
    // The process-wide handler, made and scheduled on the director's scheduler on first call.
    static NativeCallbackHandler* startShared();
    ~NativeCallbackHandler() override;

    void update(float dt) override;

    void requestBack() { backRequested = true; }
    bool isBackRequested() const { return backRequested; }

private:
    NativeCallbackHandler() = default;

    bool firstFlag = false;  // kept for the platform side; not read here
    bool backRequested = false;
};
