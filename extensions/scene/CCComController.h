#pragma once

// A component that receives per-frame updates (its owner schedules them when the component is
// attached) and, through its input part, touches, accelerometer samples and keys.

#include "engine/CCComponent.h"
#include "extensions/scene/CCInputDelegate.h"

namespace engine::extension {

class CCComController : public CCComponent, public CCInputDelegate {
public:
    static CCComController* create();
    /// The creation function registered with the object factory.
    static CCObject* createInstance();

    CCComController();
    ~CCComController() override;

    bool init() override { return true; }
    /// Asks the owner to schedule its per-frame update, which updates its components.
    void onEnter() override;
    void onExit() override {}
    void update(float dt) override { (void)dt; }
};

}  // namespace engine::extension
