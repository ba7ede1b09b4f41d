#pragma once

#include "extensions/timeline/SkewFrame.h"

namespace studio::timeline {

/// A skew frame whose pair of values sets the node's rotation X and rotation Y.
class RotationSkewFrame : public SkewFrame {
public:
    static RotationSkewFrame* create();

    Frame* clone() override;

protected:
    void setNodeValues(float x, float y) override;
};

}  // namespace studio::timeline
