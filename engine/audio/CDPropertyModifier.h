#pragma once
// Drives one float property of one audio object along a curve as the caller advances it
// with the elapsed fraction of the effect. Keeps the target alive while it exists.

#include "engine/audio/CDFloatInterpolator.h"

#include <memory>
#include <typeinfo>

namespace engine {

class CDPropertyModifier {
public:
    CDPropertyModifier(std::shared_ptr<void> target, int interpolationType, float startVal, float endVal);
    virtual ~CDPropertyModifier();

    CDPropertyModifier(const CDPropertyModifier&) = delete;
    CDPropertyModifier& operator=(const CDPropertyModifier&) = delete;

    // Below 1.0 the property takes the curve's value; at 1.0 or more (or not a number) it takes
    // the end value exactly and the target is stopped when asked.
    void modify(float t);

    float startValue() const { return startValue_; }
    void setStartValue(float value);
    float endValue() const { return endValue_; }
    void setEndValue(float value);
    int interpolationType() const { return interpolator_->interpolationType(); }
    void setInterpolationType(int type) { interpolator_->setInterpolationType(type); }
    bool stopTargetWhenComplete() const { return stopTargetWhenComplete_; }
    void setStopTargetWhenComplete(bool stop) { stopTargetWhenComplete_ = stop; }

    // In this order: the kind of target the modifier is made for, reading, writing and
    // stopping it. The base drives nothing.
    virtual const std::type_info& _allowableType() const;
    virtual float _getTargetProperty();
    virtual void _setTargetProperty(float value);
    virtual void _stopTarget();

private:
    std::unique_ptr<CDFloatInterpolator> interpolator_;
    float startValue_;
    float endValue_;
    std::shared_ptr<void> target_;
    bool stopTargetWhenComplete_ = false;
};

} // namespace engine
