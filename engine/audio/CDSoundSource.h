#pragma once
// A handle on one source of the sound engine bound to one sound, for fine control of pitch,
// pan, gain and looping. While a handle lives the engine never gives its source to another
// sound; dropping the handle frees the source. Handles must go before their engine.

#include "engine/audio/CDAudioInterruptProtocol.h"
#include "engine/audio/CDAudioTransportProtocol.h"

#include <AL/al.h>

namespace engine {

class CDSoundEngine;

class CDSoundSource : public CDAudioTransportProtocol, public CDAudioInterruptProtocol {
public:
    CDSoundSource(ALuint theSourceId, ALuint index, CDSoundEngine* engine);
    virtual ~CDSoundSource();

    CDSoundSource(const CDSoundSource&) = delete;
    CDSoundSource& operator=(const CDSoundSource&) = delete;

    // CDAudioTransportProtocol
    bool play() override;
    bool pause() override;
    bool stop() override;
    bool rewind() override;

    void setPitch(float pitchValue);
    float pitch();
    void setGain(float gainValue);
    float gain();
    void setPan(float panValue);
    float pan();
    void setLooping(bool newLoopingValue);
    bool looping();
    bool isPlaying();
    void setSoundId(int soundId);
    int soundId() const { return _soundId; }
    float durationInSeconds();

    // CDAudioInterruptProtocol
    bool mute() override { return mute_; }
    void setMute(bool muteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;

    ALenum lastError() const { return lastError_; }
    ALuint sourceId() const { return _sourceId; }

private:
    friend class CDSoundEngine;

    ALenum lastError_ = AL_NO_ERROR;
    ALuint _sourceId;
    ALuint _sourceIndex;
    CDSoundEngine* _engine;
    int _soundId = -1;
    float _preMuteGain = 1.0f;
    bool enabled_ = true;
    bool mute_ = false;
};

} // namespace engine
