#pragma once

#include "engine/audio/CDTargetPropertyModifier.h"
#include "engine/audio/CDSoundSource.h"

namespace engine {

// Fades a sound source's gain; stopping stops the source.
class CDSoundSourceFader : public CDTargetPropertyModifier<CDSoundSource, &CDSoundSource::gain, &CDSoundSource::setGain, &CDSoundSource::stop> {
public:
    using CDTargetPropertyModifier::CDTargetPropertyModifier;
};

} // namespace engine
