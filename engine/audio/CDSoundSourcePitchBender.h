#pragma once

#include "engine/audio/CDTargetPropertyModifier.h"
#include "engine/audio/CDSoundSource.h"

namespace engine {

// Bends a sound source's pitch; stopping stops the source.
class CDSoundSourcePitchBender : public CDTargetPropertyModifier<CDSoundSource, &CDSoundSource::pitch, &CDSoundSource::setPitch, &CDSoundSource::stop> {
public:
    using CDTargetPropertyModifier::CDTargetPropertyModifier;
};

} // namespace engine
