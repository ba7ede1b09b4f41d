#include "extensions/armature/CCTweenCurve.h"

#include <cmath>

namespace engine::extension {

namespace {

constexpr float kTweenCurveHalfPi = 1.5707964f;
constexpr float kTweenCurvePi = 3.1415927f;
constexpr float kTweenCurveBack = 1.70158f;
constexpr float kTweenCurveBackPlusOne = 2.70158f;
constexpr float kTweenCurveBackInOut = 2.5949094f;
constexpr float kTweenCurveBackInOutPlusOne = 3.5949094f;

}  // namespace

float CCTweenCurve::quadraticIn(float t)
{
    return t * t;
}

float CCTweenCurve::quadraticOut(float t)
{
    return -(t - 2.0f) * t;
}

float CCTweenCurve::quadraticInOut(float t)
{
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * u * u;
    const float a = u - 1.0f;
    return -0.5f * (a * (a - 2.0f) - 1.0f);
}

float CCTweenCurve::cubicIn(float t)
{
    return t * t * t;
}

float CCTweenCurve::cubicOut(float t)
{
    const float a = t - 1.0f;
    return a * a * a + 1.0f;
}

float CCTweenCurve::cubicInOut(float t)
{
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * u;
    const float a = u - 2.0f;
    return 0.5f * (a * a * a + 2.0f);
}

float CCTweenCurve::quarticIn(float t)
{
    return t * t * t * t;
}

float CCTweenCurve::quarticOut(float t)
{
    const float a = t - 1.0f;
    return -(a * a * a * a - 1.0f);
}

float CCTweenCurve::quarticInOut(float t)
{
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * u * u;
    const float a = u - 2.0f;
    return -0.5f * (a * a * a * a - 2.0f);
}

float CCTweenCurve::quinticIn(float t)
{
    return t * t * t * t * t;
}

float CCTweenCurve::quinticOut(float t)
{
    const float a = t - 1.0f;
    return a * a * a * a * a + 1.0f;
}

float CCTweenCurve::quinticInOut(float t)
{
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * u * u * u;
    const float a = u - 2.0f;
    return 0.5f * (a * a * a * a * a + 2.0f);
}

float CCTweenCurve::sineIn(float t)
{
    return 1.0f - std::cos(t * kTweenCurveHalfPi);
}

float CCTweenCurve::sineOut(float t)
{
    return std::sin(t * kTweenCurveHalfPi);
}

float CCTweenCurve::sineInOut(float t)
{
    return -0.5f * (std::cos(t * kTweenCurvePi) - 1.0f);
}

float CCTweenCurve::exponentialIn(float t)
{
    if (t == 0.0f) return 0.0f;
    return std::exp2(10.0f * (t - 1.0f)) - 0.001f;
}

float CCTweenCurve::exponentialOut(float t)
{
    if (t == 1.0f) return 1.0f;
    return 1.0f - std::exp2(-10.0f * t);
}

float CCTweenCurve::exponentialInOut(float t)
{
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * std::exp2(10.0f * (u - 1.0f));
    return 0.5f * (2.0f - std::exp2(-10.0f * (u - 1.0f)));
}

float CCTweenCurve::circularIn(float t)
{
    const float inside = 1.0f - t * t;
    return -(static_cast<float>(std::sqrt(static_cast<double>(inside))) - 1.0f);
}

float CCTweenCurve::circularOut(float t)
{
    const float a = t - 1.0f;
    return std::sqrt(1.0f - a * a);
}

float CCTweenCurve::backIn(float t)
{
    return t * t * (kTweenCurveBackPlusOne * t - kTweenCurveBack);
}

float CCTweenCurve::backOut(float t)
{
    const float a = t - 1.0f;
    return a * a * (kTweenCurveBackPlusOne * a + kTweenCurveBack) + 1.0f;
}

float CCTweenCurve::backInOut(float t)
{
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * (kTweenCurveBackInOutPlusOne * u - kTweenCurveBackInOut);
    const float a = u - 2.0f;
    return 0.5f * a * a * (kTweenCurveBackInOutPlusOne * a + kTweenCurveBackInOut) + 1.0f;
}

}  // namespace engine::extension
