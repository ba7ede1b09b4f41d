#pragma once
// Maps the linear progress of a layout-editor frame onto an eased progress: instant, linear,
// power, elastic, bounce and back curves, shaped by one value (the exponent of the power curves,
// the period of the elastic ones).

#include "engine/CCObject.h"

namespace engine::extension {

enum FrameEasingType {
    FrameEasingInstant = 0,
    FrameEasingLinear = 1,
    FrameEasingPowerIn = 2,
    FrameEasingPowerOut = 3,
    FrameEasingPowerInOut = 4,
    FrameEasingElasticIn = 5,
    FrameEasingElasticOut = 6,
    FrameEasingElasticInOut = 7,
    FrameEasingBounceIn = 8,
    FrameEasingBounceOut = 9,
    FrameEasingBounceInOut = 10,
    FrameEasingBackIn = 11,
    FrameEasingBackOut = 12,
    FrameEasingBackInOut = 13,
};

class ActionFrameEasing : public CCObject {
public:
    // Linear, value 0, so an easing that nobody set still answers t.
    ActionFrameEasing() = default;

    float applyEasing(float t);

    void setEasingType(int type) { m_type = type; }
    int getEasingType() const { return m_type; }
    void setValue(float value) { m_fValue = value; }
    float getValue() const { return m_fValue; }

protected:
    int m_type = FrameEasingLinear;
    float m_fValue = 0.0f;
};

} // namespace engine::extension
