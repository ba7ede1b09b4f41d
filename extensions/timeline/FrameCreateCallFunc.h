#pragma once

// A frame creator: a target object (retained) and its member operation that makes a key frame
// from the frame's JSON object.

#include "extensions/timeline/CreateCallFunc.h"

namespace studio::timeline {

class Frame;
class FrameCreateCallFunc;

/// A member operation making a key frame from its JSON object.
typedef CreateCallFunc<FrameCreateCallFunc, Frame>::Selector SEL_FrameCreateFunc;

class FrameCreateCallFunc final : public CreateCallFunc<FrameCreateCallFunc, Frame> {
private:
    friend class CreateCallFunc<FrameCreateCallFunc, Frame>;
    FrameCreateCallFunc() = default;
};

}  // namespace studio::timeline
