#include "engine/audio/CDSoundSourcePanner.h"

#include "engine/audio/CDSoundSource.h"

namespace engine {

CDSoundSourcePanner::CDSoundSourcePanner(std::shared_ptr<CDSoundSource> target, int interpolationType, float startVal, float endVal)
    : CDPropertyModifier(target, interpolationType, startVal, endVal), target_(target.get())
{
}

const std::type_info& CDSoundSourcePanner::_allowableType() const
{
    return typeid(CDSoundSource);
}

float CDSoundSourcePanner::_getTargetProperty()
{
    return target_ ? target_->pan() : 0.0f;
}

void CDSoundSourcePanner::_setTargetProperty(float value)
{
    if (target_)
        target_->setPan(value);
}

void CDSoundSourcePanner::_stopTarget()
{
    if (target_)
        target_->stop();
}

} // namespace engine
