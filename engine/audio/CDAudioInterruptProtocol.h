#pragma once

namespace engine {

// Anything whose sound can be muted and switched off as a whole: the sound engine, its sound
// sources, the long audio sources, the audio manager and the facade.
class CDAudioInterruptProtocol {
public:
    virtual bool mute() = 0;
    virtual void setMute(bool muteValue) = 0;
    virtual bool enabled() = 0;
    virtual void setEnabled(bool enabledValue) = 0;

protected:
    ~CDAudioInterruptProtocol() = default;
};

} // namespace engine
