#pragma once

namespace engine {

enum tCDInterpolationType {
    kInterpolationLinear = 0,
    kInterpolationSCurve = 1,
    kInterpolationExponential = 2,
};

// A curve from a start value to an end value over the fraction 0.0 to 1.0.
class CDFloatInterpolator {
public:
    CDFloatInterpolator(int type, float startVal, float endVal);

    // The value at fraction t; t at or past 1.0 (or not a number) gives the end value exactly.
    // t below 0.0 is not clamped.
    float interpolate(float t) const;

    float start() const { return start_; }
    void setStart(float value) { start_ = value; }
    float end() const { return end_; }
    void setEnd(float value) { end_ = value; }
    int interpolationType() const { return interpolationType_; }
    void setInterpolationType(int type) { interpolationType_ = type; }

private:
    float start_;
    float end_;
    int interpolationType_;
};

} // namespace engine
