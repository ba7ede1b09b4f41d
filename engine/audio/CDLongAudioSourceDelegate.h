#pragma once

namespace engine {

class CDLongAudioSource;

// Both callbacks are optional: the defaults do nothing.
class CDLongAudioSourceDelegate {
public:
    virtual void cdAudioSourceDidFinishPlaying(CDLongAudioSource* audioSource) { (void)audioSource; }
    virtual void cdAudioSourceFileDidChange(CDLongAudioSource* audioSource) { (void)audioSource; }

protected:
    ~CDLongAudioSourceDelegate() = default;
};

} // namespace engine
