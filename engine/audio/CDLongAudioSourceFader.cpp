#include "engine/audio/CDLongAudioSourceFader.h"

#include "engine/audio/CDLongAudioSource.h"

namespace engine {

CDLongAudioSourceFader::CDLongAudioSourceFader(std::shared_ptr<CDLongAudioSource> target, int interpolationType, float startVal, float endVal)
    : CDPropertyModifier(target, interpolationType, startVal, endVal), target_(target.get())
{
}

const std::type_info& CDLongAudioSourceFader::_allowableType() const
{
    return typeid(CDLongAudioSource);
}

float CDLongAudioSourceFader::_getTargetProperty()
{
    return target_ ? target_->volume() : 0.0f;
}

void CDLongAudioSourceFader::_setTargetProperty(float value)
{
    if (target_)
        target_->setVolume(value);
}

void CDLongAudioSourceFader::_stopTarget()
{
    if (target_)
        target_->pause();
}

} // namespace engine
