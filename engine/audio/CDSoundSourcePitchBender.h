#pragma once

#include "engine/audio/CDPropertyModifier.h"

namespace engine {

class CDSoundSource;

// Bends a sound source's pitch; stopping stops the source.
class CDSoundSourcePitchBender : public CDPropertyModifier {
public:
    CDSoundSourcePitchBender(std::shared_ptr<CDSoundSource> target, int interpolationType, float startVal, float endVal);

    const std::type_info& _allowableType() const override;
    float _getTargetProperty() override;
    void _setTargetProperty(float value) override;
    void _stopTarget() override;

private:
    CDSoundSource* target_;
};

} // namespace engine
