#include "platform/audio/LongSoundPlayer.h"

#include "platform/audio/MainThreadQueue.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kBufferCount = 4;
constexpr int64_t kFramesPerBuffer = 4096;

// Makes the player's context current for the duration of a block and restores whatever was
// current before, so the effect engine never sees its own context replaced.
class ScopedContext {
public:
    explicit ScopedContext(ALCcontext* context) : m_previous(alcGetCurrentContext()), m_switch(context != nullptr)
    {
        if (m_switch && context != m_previous)
            alcMakeContextCurrent(context);
        else
            m_switch = false;
    }
    ~ScopedContext()
    {
        if (m_switch)
            alcMakeContextCurrent(m_previous);
    }
    ScopedContext(const ScopedContext&) = delete;
    ScopedContext& operator=(const ScopedContext&) = delete;

private:
    ALCcontext* m_previous;
    bool m_switch;
};

} // namespace

std::unique_ptr<LongSoundPlayer> LongSoundPlayer::createWithContentsOfFile(const std::string& path, std::string* error)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        if (error)
            *error = std::string("cannot open audio file '") + path + "': " + sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        sf_close(file);
        if (error)
            *error = "unsupported channel count or sample rate in '" + path + "'";
        return nullptr;
    }
    std::unique_ptr<LongSoundPlayer> player(new LongSoundPlayer());
    player->m_file = file;
    player->m_channels = info.channels;
    player->m_sampleRate = info.samplerate;
    player->m_frames = info.frames > 0 ? info.frames : 0;
    player->m_self = std::make_shared<LongSoundPlayer*>(player.get());
    player->m_scratch.resize(static_cast<size_t>(kFramesPerBuffer * info.channels));
    // Without an audio device the player still keeps its state; it is simply silent.
    player->openOutput();
    AudioSession::sharedInstance().addInterruptionListener(player.get());
    if (error)
        error->clear();
    return player;
}

LongSoundPlayer::~LongSoundPlayer()
{
    m_self.reset();
    AudioSession::sharedInstance().removeInterruptionListener(this);
    closeOutput();
    if (m_file)
        sf_close(m_file);
}

bool LongSoundPlayer::openOutput()
{
    m_device = alcOpenDevice(nullptr);
    if (!m_device)
        return false;
    m_context = alcCreateContext(m_device, nullptr);
    if (!m_context) {
        alcCloseDevice(m_device);
        m_device = nullptr;
        return false;
    }
    ScopedContext scope(m_context);
    alGetError();
    alGenSources(1, &m_source);
    if (alGetError() != AL_NO_ERROR) {
        m_source = 0;
        return false;
    }
    m_buffers.assign(kBufferCount, 0);
    alGenBuffers(kBufferCount, m_buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &m_source);
        m_source = 0;
        m_buffers.clear();
        return false;
    }
    m_freeBuffers = m_buffers;
    alSourcef(m_source, AL_GAIN, m_volume);
    return true;
}

void LongSoundPlayer::closeOutput()
{
    if (m_context) {
        {
            ScopedContext scope(m_context);
            if (m_source) {
                alSourceStop(m_source);
                alSourcei(m_source, AL_BUFFER, 0);
                alDeleteSources(1, &m_source);
            }
            if (!m_buffers.empty())
                alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
            alGetError();
        }
        if (alcGetCurrentContext() == m_context)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
    }
    if (m_device)
        alcCloseDevice(m_device);
    m_source = 0;
    m_buffers.clear();
    m_freeBuffers.clear();
    m_context = nullptr;
    m_device = nullptr;
}

void LongSoundPlayer::flushQueue()
{
    if (!m_source)
        return;
    ScopedContext scope(m_context);
    alSourceStop(m_source);
    alSourcei(m_source, AL_BUFFER, 0);
    alGetError();
    m_freeBuffers = m_buffers;
    m_queued.clear();
}

bool LongSoundPlayer::decodeInto(unsigned buffer)
{
    sf_count_t got = sf_readf_short(m_file, m_scratch.data(), kFramesPerBuffer);
    if (got <= 0)
        return false;
    ALenum format = m_channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, m_scratch.data(), static_cast<ALsizei>(got * m_channels * 2), m_sampleRate);
    alSourceQueueBuffers(m_source, 1, &buffer);
    if (alGetError() != AL_NO_ERROR)
        return false;
    m_queued.emplace_back(m_decodeFrame, got);
    m_decodeFrame += got;
    return true;
}

void LongSoundPlayer::fillQueue()
{
    if (!m_source)
        return;
    ScopedContext scope(m_context);
    alGetError();
    while (!m_freeBuffers.empty() && !m_decodeDone) {
        unsigned buffer = m_freeBuffers.back();
        if (decodeInto(buffer)) {
            m_freeBuffers.pop_back();
            continue;
        }
        // End of the file (or a decoding error): another pass, or the end of the sound.
        if (m_loopsLeft != 0 && m_decodeFrame > 0) {
            if (m_loopsLeft > 0)
                --m_loopsLeft;
            sf_seek(m_file, 0, SEEK_SET);
            m_decodeFrame = 0;
            continue;
        }
        m_decodeDone = true;
    }
}

int64_t LongSoundPlayer::currentFrame() const
{
    if (!m_source || m_queued.empty())
        return m_positionFrame;
    ScopedContext scope(m_context);
    ALint offset = 0;
    alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
    alGetError();
    int64_t left = offset;
    for (const auto& q : m_queued) {
        if (left < q.second)
            return q.first + left;
        left -= q.second;
    }
    return m_queued.back().first + m_queued.back().second;
}

bool LongSoundPlayer::prepareToPlay()
{
    fillQueue();
    m_prepared = true;
    return true;
}

bool LongSoundPlayer::play()
{
    if (!m_prepared)
        prepareToPlay();
    m_playing = true;
    fillQueue();
    if (m_source && !m_queued.empty()) {
        ScopedContext scope(m_context);
        alSourcePlay(m_source);
        alGetError();
    }
    scheduleService();
    return true;
}

void LongSoundPlayer::pause()
{
    m_playing = false;
    if (m_source) {
        ScopedContext scope(m_context);
        alSourcePause(m_source);
        alGetError();
    }
}

void LongSoundPlayer::stop()
{
    int64_t position = currentFrame();
    flushQueue();
    m_playing = false;
    m_prepared = false;
    m_positionFrame = position;
    m_decodeFrame = position;
    m_decodeDone = false;
    sf_seek(m_file, position, SEEK_SET);
}

double LongSoundPlayer::currentTime() const
{
    return static_cast<double>(currentFrame()) / m_sampleRate;
}

void LongSoundPlayer::setCurrentTime(double seconds)
{
    int64_t frame = 0;
    if (seconds > 0.0)
        frame = std::min<int64_t>(m_frames, static_cast<int64_t>(std::llround(seconds * m_sampleRate)));
    flushQueue();
    m_positionFrame = frame;
    m_decodeFrame = frame;
    m_decodeDone = false;
    sf_seek(m_file, frame, SEEK_SET);
    if (m_playing) {
        fillQueue();
        if (m_source && !m_queued.empty()) {
            ScopedContext scope(m_context);
            alSourcePlay(m_source);
            alGetError();
        }
    } else {
        m_prepared = false;
    }
}

double LongSoundPlayer::duration() const
{
    return static_cast<double>(m_frames) / m_sampleRate;
}

void LongSoundPlayer::setVolume(float volume)
{
    m_volume = volume;
    if (m_source) {
        ScopedContext scope(m_context);
        alSourcef(m_source, AL_GAIN, volume);
        alGetError();
    }
}

void LongSoundPlayer::setNumberOfLoops(int64_t loops)
{
    m_numberOfLoops = loops;
    m_loopsLeft = loops;
}

void LongSoundPlayer::endPlayback()
{
    flushQueue();
    m_playing = false;
    m_prepared = false;
    m_positionFrame = 0;
    m_decodeFrame = 0;
    m_decodeDone = false;
    m_loopsLeft = m_numberOfLoops;
    sf_seek(m_file, 0, SEEK_SET);
    std::weak_ptr<LongSoundPlayer*> weak = m_self;
    MainThreadQueue::post([weak] {
        if (auto self = weak.lock()) {
            LongSoundPlayer* player = *self;
            if (player->m_delegate)
                player->m_delegate->audioPlayerDidFinishPlaying(player, true);
        }
    });
}

void LongSoundPlayer::reachEndForTesting()
{
    if (!m_playing)
        return;
    if (m_loopsLeft == 0) {
        endPlayback();
        return;
    }
    if (m_loopsLeft > 0)
        --m_loopsLeft;
    flushQueue();
    m_positionFrame = 0;
    m_decodeFrame = 0;
    m_decodeDone = false;
    sf_seek(m_file, 0, SEEK_SET);
    fillQueue();
    if (m_source && !m_queued.empty()) {
        ScopedContext scope(m_context);
        alSourcePlay(m_source);
        alGetError();
    }
}

void LongSoundPlayer::service()
{
    if (!m_playing || !m_source)
        return;
    {
        ScopedContext scope(m_context);
        ALint processed = 0;
        alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0 && !m_queued.empty()) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(m_source, 1, &buffer);
            if (alGetError() != AL_NO_ERROR)
                break;
            m_positionFrame = m_queued.front().first + m_queued.front().second;
            m_queued.pop_front();
            m_freeBuffers.push_back(buffer);
        }
    }
    fillQueue();
    ALint state = AL_STOPPED;
    {
        ScopedContext scope(m_context);
        alGetSourcei(m_source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING && !m_queued.empty())
            alSourcePlay(m_source); // ran dry between two frames: carry on
        alGetError();
    }
    if (state != AL_PLAYING && m_queued.empty() && m_decodeDone) {
        endPlayback();
        return;
    }
    scheduleService();
}

void LongSoundPlayer::scheduleService()
{
    if (m_serviceScheduled || !m_playing)
        return;
    m_serviceScheduled = true;
    std::weak_ptr<LongSoundPlayer*> weak = m_self;
    MainThreadQueue::post([weak] {
        if (auto self = weak.lock()) {
            (*self)->m_serviceScheduled = false;
            (*self)->service();
        }
    });
}

void LongSoundPlayer::beginInterruption()
{
    // The system pauses players when the session is interrupted.
    if (m_playing)
        pause();
    if (m_delegate)
        m_delegate->audioPlayerBeginInterruption(this);
}

void LongSoundPlayer::endInterruption()
{
    if (m_delegate)
        m_delegate->audioPlayerEndInterruption(this);
}

} // namespace platform
