#pragma once

#include "engine/audio/CDPropertyModifier.h"

namespace engine {

class CDSoundSource;

// Fades a sound source's gain; stopping stops the source.
class CDSoundSourceFader : public CDPropertyModifier {
public:
    CDSoundSourceFader(std::shared_ptr<CDSoundSource> target, int interpolationType, float startVal, float endVal);

    const std::type_info& _allowableType() const override;
    float _getTargetProperty() override;
    void _setTargetProperty(float value) override;
    void _stopTarget() override;

private:
    CDSoundSource* target_;
};

} // namespace engine
