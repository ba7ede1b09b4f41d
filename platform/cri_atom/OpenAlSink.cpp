#include "platform/cri_atom/OpenAlSink.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <vector>

namespace criatom {

namespace {

// Frames of one decoded file are capped so that a damaged header cannot ask for gigabytes.
constexpr sf_count_t kOpenAlSinkMaxFrames = 44100 * 60 * 10;

bool openAlSinkDecode(const std::string& path, std::vector<short>& samples, int& channels, int& rate)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) return false;
    const bool usable = info.channels >= 1 && info.channels <= 2 && info.samplerate > 0 && info.frames > 0 &&
                        info.frames <= kOpenAlSinkMaxFrames;
    if (usable) {
        samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
        const sf_count_t read = sf_readf_short(file, samples.data(), info.frames);
        samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
        channels = info.channels;
        rate = info.samplerate;
    }
    sf_close(file);
    return usable && !samples.empty();
}

}  // namespace

OpenAlSink::OpenAlSink()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) return;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return;
    }
    m_device = device;
    m_context = context;
}

OpenAlSink::~OpenAlSink()
{
    if (m_context == nullptr) return;
    for (auto& entry : m_voices) {
        alSourceStop(entry.second.source);
        alDeleteSources(1, &entry.second.source);
        alDeleteBuffers(1, &entry.second.buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(m_context));
    alcCloseDevice(static_cast<ALCdevice*>(m_device));
}

bool OpenAlSink::isSourcePlaying(PlaybackId id) const
{
    auto it = m_voices.find(id);
    if (m_context == nullptr || it == m_voices.end()) return false;
    ALint state = 0;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlSink::onStart(PlaybackId id, const std::string& pcmPath, float volume)
{
    if (m_context == nullptr) return;
    std::vector<short> samples;
    int channels = 0;
    int rate = 0;
    if (!openAlSinkDecode(pcmPath, samples, channels, rate)) return;
    Voice voice;
    alGenBuffers(1, &voice.buffer);
    alBufferData(voice.buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), rate);
    alGenSources(1, &voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(voice.buffer));
    alSourcef(voice.source, AL_GAIN, volume);
    alSourcePlay(voice.source);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &voice.source);
        alDeleteBuffers(1, &voice.buffer);
        return;
    }
    m_voices[id] = voice;
}

void OpenAlSink::onStop(PlaybackId id)
{
    auto it = m_voices.find(id);
    if (it == m_voices.end()) return;
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    alDeleteBuffers(1, &it->second.buffer);
    m_voices.erase(it);
}

void OpenAlSink::onPause(PlaybackId id, bool paused)
{
    auto it = m_voices.find(id);
    if (it == m_voices.end()) return;
    if (paused)
        alSourcePause(it->second.source);
    else
        alSourcePlay(it->second.source);
}

void OpenAlSink::onVolume(PlaybackId id, float volume)
{
    auto it = m_voices.find(id);
    if (it != m_voices.end()) alSourcef(it->second.source, AL_GAIN, volume);
}

}  // namespace criatom
