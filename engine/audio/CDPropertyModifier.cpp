#include "engine/audio/CDPropertyModifier.h"

namespace engine {

CDPropertyModifier::CDPropertyModifier(std::shared_ptr<void> target, int interpolationType, float startVal, float endVal)
    : interpolator_(new CDFloatInterpolator(interpolationType, startVal, endVal)),
      startValue_(startVal),
      endValue_(endVal),
      target_(std::move(target)),
      stopTargetWhenComplete_(false)
{
}

CDPropertyModifier::~CDPropertyModifier() = default;

void CDPropertyModifier::modify(float t)
{
    if (t < 1.0f) {
        _setTargetProperty(interpolator_->interpolate(t));
        return;
    }
    _setTargetProperty(endValue_);
    if (stopTargetWhenComplete_)
        _stopTarget();
}

void CDPropertyModifier::setStartValue(float value)
{
    startValue_ = value;
    interpolator_->setStart(value);
}

void CDPropertyModifier::setEndValue(float value)
{
    endValue_ = value;
    interpolator_->setEnd(value);
}

const std::type_info& CDPropertyModifier::_allowableType() const
{
    return typeid(void); // any target
}

float CDPropertyModifier::_getTargetProperty()
{
    return 0.0f;
}

void CDPropertyModifier::_setTargetProperty(float)
{
}

void CDPropertyModifier::_stopTarget()
{
}

} // namespace engine
