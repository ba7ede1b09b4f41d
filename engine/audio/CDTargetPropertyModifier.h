#pragma once
// A property modifier bound to one kind of target: it reads the driven property with Get,
// writes it with Set and stops the target with Stop (all members of Target). It keeps the
// target alive; without a target it reads 0.0 and does nothing.

#include "engine/audio/CDPropertyModifier.h"

#include <memory>
#include <typeinfo>

namespace engine {

template <class Target, auto Get, auto Set, auto Stop>
class CDTargetPropertyModifier : public CDPropertyModifier {
public:
    CDTargetPropertyModifier(std::shared_ptr<Target> target, int interpolationType, float startVal, float endVal)
        : CDPropertyModifier(target, interpolationType, startVal, endVal), target_(target.get())
    {
    }

    const std::type_info& _allowableType() const override { return typeid(Target); }
    float _getTargetProperty() override { return target_ ? (target_->*Get)() : 0.0f; }

    void _setTargetProperty(float value) override
    {
        if (target_)
            (target_->*Set)(value);
    }

    void _stopTarget() override
    {
        if (target_)
            (target_->*Stop)();
    }

private:
    Target* target_;
};

} // namespace engine
