#pragma once

#include "extensions/timeline/Frame.h"

namespace studio::timeline {

/// Scales the node on both axes, interpolated towards the next key frame's scale.
class ScaleFrame : public Frame {
public:
    static ScaleFrame* create();

    void onEnter(Frame* nextFrame) override;
    void apply(float percent) override;
    Frame* clone() override;

    void setScaleX(float scaleX) { m_scaleX = scaleX; }
    float getScaleX() const { return m_scaleX; }
    void setScaleY(float scaleY) { m_scaleY = scaleY; }
    float getScaleY() const { return m_scaleY; }

private:
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_betweenScaleX = 0;
    float m_betweenScaleY = 0;
};

}  // namespace studio::timeline
