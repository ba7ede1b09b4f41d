#include "engine/audio/CDFloatInterpolator.h"

#include <cmath>

namespace engine {

CDFloatInterpolator::CDFloatInterpolator(int type, float startVal, float endVal)
    : start_(startVal), end_(endVal), interpolationType_(type)
{
}

float CDFloatInterpolator::interpolate(float t) const
{
    if (!(t < 1.0f))
        return end_;
    switch (interpolationType_) {
    case kInterpolationLinear:
        return start_ + (end_ - start_) * t;
    case kInterpolationSCurve: {
        double td = t;
        float k = static_cast<float>(td * td * (3.0 - 2.0 * td));
        return start_ + k * (end_ - start_);
    }
    case kInterpolationExponential:
        if (end_ > start_) {
            float k = t == 0.0f ? 0.0f : std::exp2f(10.0f * (t - 1.0f)) - 0.001f;
            return start_ + k * (end_ - start_);
        } else {
            float k = 1.0f - std::exp2f(-10.0f * t);
            return start_ + (end_ - start_) * k;
        }
    default:
        return 0.0f;
    }
}

} // namespace engine
