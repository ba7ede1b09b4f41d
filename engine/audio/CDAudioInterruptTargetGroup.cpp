#include "engine/audio/CDAudioInterruptTargetGroup.h"

#include <algorithm>

namespace engine {

CDAudioInterruptTargetGroup::CDAudioInterruptTargetGroup()
{
    children_.reserve(32);
}

void CDAudioInterruptTargetGroup::addAudioInterruptTarget(const std::shared_ptr<CDAudioInterruptProtocol>& interruptibleTarget)
{
    if (!interruptibleTarget)
        return;
    interruptibleTarget->setMute(mute_);
    interruptibleTarget->setEnabled(enabled_);
    children_.push_back(interruptibleTarget);
}

void CDAudioInterruptTargetGroup::removeAudioInterruptTarget(const CDAudioInterruptProtocol* interruptibleTarget)
{
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [interruptibleTarget](const std::shared_ptr<CDAudioInterruptProtocol>& c) {
                                       return c.get() == interruptibleTarget;
                                   }),
                    children_.end());
}

void CDAudioInterruptTargetGroup::setMute(bool muteValue)
{
    if (mute_ == muteValue)
        return;
    mute_ = muteValue;
    for (auto& child : children_)
        child->setMute(muteValue);
}

void CDAudioInterruptTargetGroup::setEnabled(bool enabledValue)
{
    if (enabled_ == enabledValue)
        return;
    enabled_ = enabledValue;
    for (auto& child : children_)
        child->setEnabled(enabledValue);
}

} // namespace engine
