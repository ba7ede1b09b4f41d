#pragma once
// Easing curves without parameters: each maps a progress t (0 at the start of a tween, 1 at
// its end) to an eased progress. The armature tween picks one by its tween type. All work in
// single precision and do not clamp t.

namespace engine::extension {

class CCTweenCurve {
public:
    CCTweenCurve() = delete;

    static float quadraticIn(float t);
    static float quadraticOut(float t);
    static float quadraticInOut(float t);
    static float cubicIn(float t);
    static float cubicOut(float t);
    static float cubicInOut(float t);
    static float quarticIn(float t);
    static float quarticOut(float t);
    static float quarticInOut(float t);
    static float quinticIn(float t);
    static float quinticOut(float t);
    static float quinticInOut(float t);
    static float sineIn(float t);
    static float sineOut(float t);
    static float sineInOut(float t);
    // 0 at t = 0, and 0.999 (not 1) at t = 1.
    static float exponentialIn(float t);
    // 1 at t = 1.
    static float exponentialOut(float t);
    // No end-point tests: about 0.000488 at t = 0.
    static float exponentialInOut(float t);
    // NaN above 1.
    static float circularIn(float t);
    static float circularOut(float t);
    static float backIn(float t);
    static float backOut(float t);
    static float backInOut(float t);
};

}  // namespace engine::extension
