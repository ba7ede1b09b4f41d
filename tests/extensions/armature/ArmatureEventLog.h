#pragma once
// Records an armature's movement and frame events as text, in arrival order.

#include "extensions/armature/animation/CCArmatureAnimation.h"

#include <functional>
#include <string>
#include <vector>

namespace armaturetest {

class ArmatureEventLog : public engine::CCObject {
public:
    void listen(engine::extension::CCArmatureAnimation* animation)
    {
        animation->setMovementEventCallFunc(this, movementEvent_selector(ArmatureEventLog::onMovement));
        animation->setFrameEventCallFunc(this, frameEvent_selector(ArmatureEventLog::onFrame));
    }
    void onMovement(engine::extension::CCArmature*, engine::extension::MovementEventType type, const char* id)
    {
        static const char* const names[] = {"start", "complete", "loop"};
        events.push_back(std::string(names[type]) + " " + id);
    }
    void onFrame(engine::extension::CCBone*, const char* name, int origin, int current)
    {
        events.push_back(std::string(name) + " " + std::to_string(origin) + " " + std::to_string(current));
        if (onFrameHook)
            onFrameHook(name);
    }

    std::vector<std::string> events;
    std::function<void(const std::string&)> onFrameHook;
};

}  // namespace armaturetest
