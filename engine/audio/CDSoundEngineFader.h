#pragma once

#include "engine/audio/CDTargetPropertyModifier.h"
#include "engine/audio/CDSoundEngine.h"

namespace engine {

// Fades the effect engine's master gain; stopping stops every effect.
class CDSoundEngineFader : public CDTargetPropertyModifier<CDSoundEngine, &CDSoundEngine::masterGain, &CDSoundEngine::setMasterGain, &CDSoundEngine::stopAllSounds> {
public:
    using CDTargetPropertyModifier::CDTargetPropertyModifier;
};

} // namespace engine
