#pragma once
// The easing curves of the armature tween, chosen by the easing type number stored in the
// armature files (per movement and per key frame); the numbering is part of the file format.
// The curves without parameters are CCTweenCurve's; this adds the ones that read a key frame's
// easing parameters (custom Bezier, elastic), the circular in-out and the bounce family.

namespace engine::extension {

enum CCTweenType {
    CustomEasing = -1,
    Linear = 0,
    SineEaseIn,
    SineEaseOut,
    SineEaseInOut,
    QuadEaseIn,
    QuadEaseOut,
    QuadEaseInOut,
    CubicEaseIn,
    CubicEaseOut,
    CubicEaseInOut,
    QuartEaseIn,
    QuartEaseOut,
    QuartEaseInOut,
    QuintEaseIn,
    QuintEaseOut,
    QuintEaseInOut,
    ExpoEaseIn,
    ExpoEaseOut,
    ExpoEaseInOut,
    CircEaseIn,
    CircEaseOut,
    CircEaseInOut,
    ElasticEaseIn,
    ElasticEaseOut,
    ElasticEaseInOut,
    BackEaseIn,
    BackEaseOut,
    BackEaseInOut,
    BounceEaseIn,
    BounceEaseOut,
    BounceEaseInOut,
    // Marks a movement or frame that is not tweened; never passed to tweenTo.
    TweenEasingNone = 10000,
};

class CCTweenFunction {
public:
    CCTweenFunction() = delete;

    // The eased fraction of `time` for the type; a number outside -1..30 acts as sine in-out.
    // `params` holds `paramCount` values and may be null (the curves that read them then use
    // their defaults); a parameter beyond the count reads as 0.
    static float tweenTo(float time, int type, const float* params, int paramCount);

    static float bounceTime(float t);

    // Bezier on params[1], [3], [5], [7]; linear without parameters.
    static float customEase(float t, const float* params, int paramCount);
    // The period is params[0], or 0.3 without parameters.
    static float elasticEaseIn(float t, const float* params, int paramCount);
    static float elasticEaseOut(float t, const float* params, int paramCount);
    // As above; a given period of exactly 0 becomes 0.45.
    static float elasticEaseInOut(float t, const float* params, int paramCount);
    static float circEaseInOut(float t);
    static float bounceEaseIn(float t);
    static float bounceEaseOut(float t);
    static float bounceEaseInOut(float t);
};

}  // namespace engine::extension
