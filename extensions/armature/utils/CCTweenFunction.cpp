#include "extensions/armature/utils/CCTweenFunction.h"

#include "extensions/armature/CCTweenCurve.h"

#include <cmath>

namespace engine::extension {

namespace {

constexpr float kTweenFunctionPi = 3.1415927f;
constexpr float kTweenFunctionTwoPi = kTweenFunctionPi * 2.0f;
constexpr float kTweenFunctionDefaultPeriod = 0.3f;

float tweenFunctionPeriod(const float* params, int paramCount)
{
    return params != nullptr && paramCount > 0 ? params[0] : kTweenFunctionDefaultPeriod;
}

}  // namespace

float CCTweenFunction::tweenTo(float time, int type, const float* params, int paramCount)
{
    switch (type) {
    case CustomEasing: return customEase(time, params, paramCount);
    case Linear: return time;
    case SineEaseIn: return CCTweenCurve::sineIn(time);
    case SineEaseOut: return CCTweenCurve::sineOut(time);
    case SineEaseInOut: return CCTweenCurve::sineInOut(time);
    case QuadEaseIn: return CCTweenCurve::quadraticIn(time);
    case QuadEaseOut: return CCTweenCurve::quadraticOut(time);
    case QuadEaseInOut: return CCTweenCurve::quadraticInOut(time);
    case CubicEaseIn: return CCTweenCurve::cubicIn(time);
    case CubicEaseOut: return CCTweenCurve::cubicOut(time);
    case CubicEaseInOut: return CCTweenCurve::cubicInOut(time);
    case QuartEaseIn: return CCTweenCurve::quarticIn(time);
    case QuartEaseOut: return CCTweenCurve::quarticOut(time);
    case QuartEaseInOut: return CCTweenCurve::quarticInOut(time);
    case QuintEaseIn: return CCTweenCurve::quinticIn(time);
    case QuintEaseOut: return CCTweenCurve::quinticOut(time);
    case QuintEaseInOut: return CCTweenCurve::quinticInOut(time);
    case ExpoEaseIn: return CCTweenCurve::exponentialIn(time);
    case ExpoEaseOut: return CCTweenCurve::exponentialOut(time);
    case ExpoEaseInOut: return CCTweenCurve::exponentialInOut(time);
    case CircEaseIn: return CCTweenCurve::circularIn(time);
    case CircEaseOut: return CCTweenCurve::circularOut(time);
    case CircEaseInOut: return circEaseInOut(time);
    case ElasticEaseIn: return elasticEaseIn(time, params, paramCount);
    case ElasticEaseOut: return elasticEaseOut(time, params, paramCount);
    case ElasticEaseInOut: return elasticEaseInOut(time, params, paramCount);
    case BackEaseIn: return CCTweenCurve::backIn(time);
    case BackEaseOut: return CCTweenCurve::backOut(time);
    case BackEaseInOut: return CCTweenCurve::backInOut(time);
    case BounceEaseIn: return bounceEaseIn(time);
    case BounceEaseOut: return bounceEaseOut(time);
    case BounceEaseInOut: return bounceEaseInOut(time);
    default: return CCTweenCurve::sineInOut(time);
    }
}

float CCTweenFunction::bounceTime(float t)
{
    const double td = t;
    if (td < 1.0 / 2.75) return 7.5625f * t * t;
    if (td < 2.0 / 2.75) {
        const float u = t - 0.54545456f;
        return 7.5625f * u * u + 0.75f;
    }
    if (td < 2.5 / 2.75) {
        const float u = t - 0.8181818f;
        return 7.5625f * u * u + 0.9375f;
    }
    const float u = t - 0.95454544f;
    return 7.5625f * u * u + 0.984375f;
}

float CCTweenFunction::customEase(float t, const float* params, int paramCount)
{
    if (params == nullptr || paramCount <= 0) return t;
    // A file may give fewer than eight parameters: the missing ones are 0.
    auto p = [&](int i) { return i < paramCount ? params[i] : 0.0f; };
    const float tt = 1.0f - t;
    return p(1) * tt * tt * tt + 3.0f * p(3) * t * tt * tt + 3.0f * p(5) * t * t * tt + p(7) * t * t * t;
}

float CCTweenFunction::elasticEaseIn(float t, const float* params, int paramCount)
{
    if (t == 0.0f || t == 1.0f) return t;
    const float period = tweenFunctionPeriod(params, paramCount);
    const float u = t - 1.0f;
    return -(std::exp2(10.0f * u) * std::sin((u - period / 4.0f) * kTweenFunctionTwoPi / period));
}

float CCTweenFunction::elasticEaseOut(float t, const float* params, int paramCount)
{
    if (t == 0.0f || t == 1.0f) return t;
    const float period = tweenFunctionPeriod(params, paramCount);
    return std::exp2(-10.0f * t) * std::sin((t - period / 4.0f) * kTweenFunctionTwoPi / period) + 1.0f;
}

float CCTweenFunction::elasticEaseInOut(float t, const float* params, int paramCount)
{
    if (t == 0.0f || t == 1.0f) return t;
    float period = tweenFunctionPeriod(params, paramCount);
    if (period == 0.0f) period = 0.45f;
    const float u = 2.0f * t - 1.0f;
    const float s = period / 4.0f;
    const float wave = std::sin((u - s) * kTweenFunctionTwoPi / period);
    if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * wave;
    return std::exp2(-10.0f * u) * wave * 0.5f + 1.0f;
}

float CCTweenFunction::circEaseInOut(float t)
{
    const float u = t * 2.0f;
    if (u < 1.0f) return -0.5f * (static_cast<float>(std::sqrt(static_cast<double>(1.0f - u * u))) - 1.0f);
    const float a = u - 2.0f;
    return 0.5f * (static_cast<float>(std::sqrt(static_cast<double>(1.0f - a * a))) + 1.0f);
}

float CCTweenFunction::bounceEaseIn(float t)
{
    return 1.0f - bounceTime(1.0f - t);
}

float CCTweenFunction::bounceEaseOut(float t)
{
    return bounceTime(t);
}

float CCTweenFunction::bounceEaseInOut(float t)
{
    if (t < 0.5f) return 0.5f * (1.0f - bounceTime(1.0f - t * 2.0f));
    return 0.5f * bounceTime(t * 2.0f - 1.0f) + 0.5f;
}

}  // namespace engine::extension
