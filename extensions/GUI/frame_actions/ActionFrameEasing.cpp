#include "extensions/GUI/frame_actions/ActionFrameEasing.h"

#include <cmath>

namespace engine::extension {

namespace {

constexpr float kFrameEasingPi = 3.1415927f;
// A period of 0 would divide by zero; the in-out curve's own fallback serves all three.
constexpr float kFrameEasingDefaultPeriod = 0.45f;

float frameEasingBounce(float x)
{
    const double d = x;
    if (d < 1.0 / 2.75)
        return 7.5625f * x * x;
    if (d < 2.0 / 2.75) {
        const float a = x - 0.54545456f;
        return 7.5625f * a * a + 0.75f;
    }
    if (d < 2.5 / 2.75) {
        const float a = x - 0.8181818f;
        return 7.5625f * a * a + 0.9375f;
    }
    const float a = x - 0.95454544f;
    return 7.5625f * a * a + 0.984375f;
}

} // namespace

float ActionFrameEasing::applyEasing(float t)
{
    const float v = m_fValue;
    const float u = 2.0f * t;
    const float w = 2.0f * t - 1.0f;
    const float period = v == 0.0f ? kFrameEasingDefaultPeriod : v;
    switch (m_type) {
    case FrameEasingInstant:
        return t < 1.0f ? 0.0f : 1.0f;
    case FrameEasingLinear:
        return t;
    case FrameEasingPowerIn:
        return std::pow(t, v);
    case FrameEasingPowerOut:
        return v == 0.0f ? t : std::pow(t, 1.0f / v);
    case FrameEasingPowerInOut:
        if (u < 1.0f)
            return 0.5f * std::pow(u, v);
        return 1.0f - 0.5f * std::pow(2.0f - u, v);
    case FrameEasingElasticIn:
        if (t == 0.0f || t == 1.0f)
            return t;
        return -std::exp2(10.0f * (t - 1.0f)) *
               std::sin(((t - 1.0f) - period / 4.0f) * 2.0f * kFrameEasingPi / period);
    case FrameEasingElasticOut:
        if (t == 0.0f || t == 1.0f)
            return t;
        return std::exp2(-10.0f * t) * std::sin((t - period / 4.0f) * 2.0f * kFrameEasingPi / period) + 1.0f;
    case FrameEasingElasticInOut: {
        if (t == 0.0f || t == 1.0f)
            return t;
        const float s = period / 4.0f;
        if (w < 0.0f)
            return -0.5f * std::exp2(10.0f * w) * std::sin((w - s) * 2.0f * kFrameEasingPi / period);
        return 0.5f * std::exp2(-10.0f * w) * std::sin((w - s) * 2.0f * kFrameEasingPi / period) + 1.0f;
    }
    case FrameEasingBounceIn:
        return 1.0f - frameEasingBounce(1.0f - t);
    case FrameEasingBounceOut:
        return frameEasingBounce(t);
    case FrameEasingBounceInOut:
        if (t < 0.5f)
            return 0.5f * (1.0f - frameEasingBounce(1.0f - u));
        return 0.5f * frameEasingBounce(w) + 0.5f;
    case FrameEasingBackIn:
        return t * t * (2.70158f * t - 1.70158f);
    case FrameEasingBackOut: {
        const float a = t - 1.0f;
        return a * a * (2.70158f * a + 1.70158f) + 1.0f;
    }
    case FrameEasingBackInOut: {
        if (u < 1.0f)
            return 0.5f * u * u * (3.5949094f * u - 2.5949094f);
        const float a = u - 2.0f;
        return 0.5f * a * a * (3.5949094f * a + 2.5949094f) + 1.0f;
    }
    default:
        return 0.0f;
    }
}

} // namespace engine::extension
