#pragma once
// Passes mute and enabled settings on to a set of audio objects.

#include "engine/audio/CDAudioInterruptProtocol.h"

#include <memory>
#include <vector>

namespace engine {

class CDAudioInterruptTargetGroup : public CDAudioInterruptProtocol {
public:
    CDAudioInterruptTargetGroup();

    // The member takes the group's mute and then its enabled setting on entry.
    void addAudioInterruptTarget(const std::shared_ptr<CDAudioInterruptProtocol>& interruptibleTarget);
    void removeAudioInterruptTarget(const CDAudioInterruptProtocol* interruptibleTarget);

    bool mute() override { return mute_; }
    void setMute(bool muteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;

    size_t count() const { return children_.size(); }

private:
    bool mute_ = false;
    bool enabled_ = true;
    std::vector<std::shared_ptr<CDAudioInterruptProtocol>> children_;
};

} // namespace engine
