#include "engine/audio/CDSoundEngineFader.h"

#include "engine/audio/CDSoundEngine.h"

namespace engine {

CDSoundEngineFader::CDSoundEngineFader(std::shared_ptr<CDSoundEngine> target, int interpolationType, float startVal, float endVal)
    : CDPropertyModifier(target, interpolationType, startVal, endVal), target_(target.get())
{
}

const std::type_info& CDSoundEngineFader::_allowableType() const
{
    return typeid(CDSoundEngine);
}

float CDSoundEngineFader::_getTargetProperty()
{
    return target_ ? target_->masterGain() : 0.0f;
}

void CDSoundEngineFader::_setTargetProperty(float value)
{
    if (target_)
        target_->setMasterGain(value);
}

void CDSoundEngineFader::_stopTarget()
{
    if (target_)
        target_->stopAllSounds();
}

} // namespace engine
