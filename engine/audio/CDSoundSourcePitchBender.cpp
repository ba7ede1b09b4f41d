#include "engine/audio/CDSoundSourcePitchBender.h"

#include "engine/audio/CDSoundSource.h"

namespace engine {

CDSoundSourcePitchBender::CDSoundSourcePitchBender(std::shared_ptr<CDSoundSource> target, int interpolationType, float startVal, float endVal)
    : CDPropertyModifier(target, interpolationType, startVal, endVal), target_(target.get())
{
}

const std::type_info& CDSoundSourcePitchBender::_allowableType() const
{
    return typeid(CDSoundSource);
}

float CDSoundSourcePitchBender::_getTargetProperty()
{
    return target_ ? target_->pitch() : 0.0f;
}

void CDSoundSourcePitchBender::_setTargetProperty(float value)
{
    if (target_)
        target_->setPitch(value);
}

void CDSoundSourcePitchBender::_stopTarget()
{
    if (target_)
        target_->stop();
}

} // namespace engine
