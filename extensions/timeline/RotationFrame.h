#pragma once

#include "extensions/timeline/Frame.h"

namespace studio::timeline {

/// Rotates the node, interpolated towards the next key frame's rotation.
class RotationFrame : public Frame {
public:
    static RotationFrame* create();

    void onEnter(Frame* nextFrame) override;
    void apply(float percent) override;
    Frame* clone() override;

    void setRotation(float rotation) { m_rotation = rotation; }
    float getRotation() const { return m_rotation; }

private:
    float m_rotation = 0;
    float m_betweenRotation = 0;
};

}  // namespace studio::timeline
