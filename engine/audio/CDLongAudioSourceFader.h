#pragma once

#include "engine/audio/CDTargetPropertyModifier.h"
#include "engine/audio/CDLongAudioSource.h"

namespace engine {

// Fades a long audio source's volume; stopping only pauses it.
class CDLongAudioSourceFader : public CDTargetPropertyModifier<CDLongAudioSource, &CDLongAudioSource::volume, &CDLongAudioSource::setVolume, &CDLongAudioSource::pause> {
public:
    using CDTargetPropertyModifier::CDTargetPropertyModifier;
};

} // namespace engine
