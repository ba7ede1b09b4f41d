#pragma once

#include "engine/audio/CDTargetPropertyModifier.h"
#include "engine/audio/CDSoundSource.h"

namespace engine {

// Pans a sound source; stopping stops the source.
class CDSoundSourcePanner : public CDTargetPropertyModifier<CDSoundSource, &CDSoundSource::pan, &CDSoundSource::setPan, &CDSoundSource::stop> {
public:
    using CDTargetPropertyModifier::CDTargetPropertyModifier;
};

} // namespace engine
