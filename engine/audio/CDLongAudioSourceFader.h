#pragma once

#include "engine/audio/CDPropertyModifier.h"

namespace engine {

class CDLongAudioSource;

// Fades a long audio source's volume; stopping only pauses it.
class CDLongAudioSourceFader : public CDPropertyModifier {
public:
    CDLongAudioSourceFader(std::shared_ptr<CDLongAudioSource> target, int interpolationType, float startVal, float endVal);

    const std::type_info& _allowableType() const override;
    float _getTargetProperty() override;
    void _setTargetProperty(float value) override;
    void _stopTarget() override;

private:
    CDLongAudioSource* target_;
};

} // namespace engine
