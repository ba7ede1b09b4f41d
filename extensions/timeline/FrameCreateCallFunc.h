#pragma once

// A frame creator: a target object (retained) and its member operation that makes a key frame
// from the frame's JSON object.

#include "engine/CCObject.h"

#include <rapidjson/document.h>

namespace studio::timeline {

class Frame;

/// A member operation making a key frame from its JSON object.
typedef Frame* (engine::CCObject::*SEL_FrameCreateFunc)(const rapidjson::Value&);

class FrameCreateCallFunc : public engine::CCObject {
public:
    /// Null without a target or operation; otherwise a new autoreleased creator.
    static FrameCreateCallFunc* create(engine::CCObject* target, SEL_FrameCreateFunc func);
    ~FrameCreateCallFunc() override;

    Frame* call(const rapidjson::Value& json) const { return (m_target->*m_func)(json); }

private:
    FrameCreateCallFunc() = default;

    engine::CCObject* m_target = nullptr;
    SEL_FrameCreateFunc m_func = nullptr;
};

}  // namespace studio::timeline
