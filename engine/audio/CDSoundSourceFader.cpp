#include "engine/audio/CDSoundSourceFader.h"

#include "engine/audio/CDSoundSource.h"

namespace engine {

CDSoundSourceFader::CDSoundSourceFader(std::shared_ptr<CDSoundSource> target, int interpolationType, float startVal, float endVal)
    : CDPropertyModifier(target, interpolationType, startVal, endVal), target_(target.get())
{
}

const std::type_info& CDSoundSourceFader::_allowableType() const
{
    return typeid(CDSoundSource);
}

float CDSoundSourceFader::_getTargetProperty()
{
    return target_ ? target_->gain() : 0.0f;
}

void CDSoundSourceFader::_setTargetProperty(float value)
{
    if (target_)
        target_->setGain(value);
}

void CDSoundSourceFader::_stopTarget()
{
    if (target_)
        target_->stop();
}

} // namespace engine
