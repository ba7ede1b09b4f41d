#pragma once

#include "engine/audio/CDPropertyModifier.h"

namespace engine {

class CDSoundEngine;

// Fades the effect engine's master gain; stopping stops every effect.
class CDSoundEngineFader : public CDPropertyModifier {
public:
    CDSoundEngineFader(std::shared_ptr<CDSoundEngine> target, int interpolationType, float startVal, float endVal);

    const std::type_info& _allowableType() const override;
    float _getTargetProperty() override;
    void _setTargetProperty(float value) override;
    void _stopTarget() override;

private:
    CDSoundEngine* target_;
};

} // namespace engine
