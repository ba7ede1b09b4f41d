#pragma once

#include "extensions/timeline/Frame.h"

namespace studio::timeline {

/// Skews the node on both axes, interpolated towards the next key frame's skew.
class SkewFrame : public Frame {
public:
    static SkewFrame* create();

    void onEnter(Frame* nextFrame) override;
    void apply(float percent) override;
    Frame* clone() override;

    void setSkewX(float skewX) { m_skewX = skewX; }
    float getSkewX() const { return m_skewX; }
    void setSkewY(float skewY) { m_skewY = skewY; }
    float getSkewY() const { return m_skewY; }

protected:
    /// Sets the node's pair of values; the rotation-skew kind sets rotation X and Y instead.
    virtual void setNodeValues(float x, float y);
    /// Records the differences to the next key frame when tweening.
    void recordBetween(Frame* nextFrame);

    float m_skewX = 0;
    float m_skewY = 0;
    float m_betweenSkewX = 0;
    float m_betweenSkewY = 0;
};

}  // namespace studio::timeline
