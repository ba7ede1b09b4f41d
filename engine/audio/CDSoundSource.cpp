#include "engine/audio/CDSoundSource.h"

#include "engine/audio/CDSoundEngine.h"
#include "platform/audio/NotificationCenter.h"

#include <AL/alc.h>

namespace engine {

CDSoundSource::CDSoundSource(ALuint theSourceId, ALuint index, CDSoundEngine* engine)
    : _sourceId(theSourceId), _sourceIndex(index), _engine(engine)
{
    enabled_ = true;
    mute_ = false;
    _preMuteGain = gain();
}

CDSoundSource::~CDSoundSource()
{
    if (_engine)
        _engine->_soundSourcePreRelease(this);
}

bool CDSoundSource::play()
{
    if (!enabled_)
        return false;
    alSourcePlay(_sourceId);
    lastError_ = alGetError();
    if (lastError_ == AL_NO_ERROR)
        return true;
    if (alcGetCurrentContext() == nullptr)
        platform::NotificationCenter::defaultCenter().postNotification(kCDN_BadAlContext);
    return false;
}

bool CDSoundSource::pause()
{
    alSourcePause(_sourceId);
    lastError_ = alGetError();
    return lastError_ == AL_NO_ERROR;
}

bool CDSoundSource::stop()
{
    alSourceStop(_sourceId);
    lastError_ = alGetError();
    return lastError_ == AL_NO_ERROR;
}

bool CDSoundSource::rewind()
{
    alSourceRewind(_sourceId);
    lastError_ = alGetError();
    return lastError_ == AL_NO_ERROR;
}

void CDSoundSource::setPitch(float pitchValue)
{
    alSourcef(_sourceId, AL_PITCH, pitchValue);
    lastError_ = alGetError();
}

float CDSoundSource::pitch()
{
    float value = 0.0f;
    alGetSourcef(_sourceId, AL_PITCH, &value);
    lastError_ = alGetError();
    return value;
}

void CDSoundSource::setGain(float gainValue)
{
    if (mute_)
        _preMuteGain = gainValue;
    else
        alSourcef(_sourceId, AL_GAIN, gainValue);
    lastError_ = alGetError();
}

float CDSoundSource::gain()
{
    if (mute_)
        return _preMuteGain;
    float value = 0.0f;
    alGetSourcef(_sourceId, AL_GAIN, &value);
    lastError_ = alGetError();
    return value;
}

void CDSoundSource::setPan(float panValue)
{
    alSource3f(_sourceId, AL_POSITION, panValue, 0.0f, 0.0f);
    lastError_ = alGetError();
}

float CDSoundSource::pan()
{
    float pos[3] = {0.0f, 0.0f, 0.0f};
    alGetSourcefv(_sourceId, AL_POSITION, pos);
    lastError_ = alGetError();
    return pos[0];
}

void CDSoundSource::setLooping(bool newLoopingValue)
{
    alSourcei(_sourceId, AL_LOOPING, newLoopingValue ? AL_TRUE : AL_FALSE);
    lastError_ = alGetError();
}

bool CDSoundSource::looping()
{
    float value = 0.0f;
    alGetSourcef(_sourceId, AL_LOOPING, &value);
    lastError_ = alGetError();
    return value != 0.0f;
}

bool CDSoundSource::isPlaying()
{
    ALint state = 0;
    alGetSourcei(_sourceId, AL_SOURCE_STATE, &state);
    lastError_ = alGetError();
    return state == AL_PLAYING;
}

void CDSoundSource::setSoundId(int soundId)
{
    _engine->_soundSourceAttachToBuffer(this, soundId);
}

float CDSoundSource::durationInSeconds()
{
    return _engine->bufferDurationInSeconds(_soundId);
}

void CDSoundSource::setMute(bool muteValue)
{
    if (mute_ == muteValue)
        return;
    if (!muteValue) {
        mute_ = false;
        setGain(_preMuteGain);
    } else {
        _preMuteGain = gain();
        setGain(0.0f);
        mute_ = true;
    }
}

void CDSoundSource::setEnabled(bool enabledValue)
{
    if (enabled_ == enabledValue)
        return;
    enabled_ = enabledValue;
    if (!enabled_)
        stop();
}

} // namespace engine
