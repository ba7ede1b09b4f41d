#pragma once
// A player for long sounds (music): the file is decoded a little at a time by libsndfile and
// streamed through a small queue of OpenAL buffers on the player's own OpenAL device, so it
// never competes with the effect engine's context. The queue is topped up once per frame from
// the main-thread task queue; the finish callback is delivered there too.

#include "platform/audio/AudioSession.h"

#include <AL/alc.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace platform {

class LongSoundPlayer;

class LongSoundPlayerDelegate {
public:
    virtual void audioPlayerDidFinishPlaying(LongSoundPlayer* player, bool successfully) = 0;
    virtual void audioPlayerBeginInterruption(LongSoundPlayer* player) = 0;
    virtual void audioPlayerEndInterruption(LongSoundPlayer* player) = 0;

protected:
    ~LongSoundPlayerDelegate() = default;
};

class LongSoundPlayer final : private AudioSessionDelegate {
public:
    // Opens the file; null (with a message in `error` when given) when it cannot be decoded.
    static std::unique_ptr<LongSoundPlayer> createWithContentsOfFile(const std::string& path,
                                                                     std::string* error);
    ~LongSoundPlayer();

    LongSoundPlayer(const LongSoundPlayer&) = delete;
    LongSoundPlayer& operator=(const LongSoundPlayer&) = delete;

    // Fills the buffer queue so that play starts at once.
    bool prepareToPlay();
    bool play();
    void pause();
    // Stops playing; the position is kept (like pause, but the queue is emptied).
    void stop();
    bool isPlaying() const { return m_playing; }

    // Position and length in seconds.
    double currentTime() const;
    void setCurrentTime(double seconds);
    double duration() const;

    float volume() const { return m_volume; }
    void setVolume(float volume);

    // Repeats after the first pass; -1 repeats for ever.
    int64_t numberOfLoops() const { return m_numberOfLoops; }
    void setNumberOfLoops(int64_t loops);

    void setDelegate(LongSoundPlayerDelegate* delegate) { m_delegate = delegate; }
    LongSoundPlayerDelegate* delegate() const { return m_delegate; }

    // Behaves as if the last sample of the current pass had just been heard: loops start the
    // next pass, otherwise playing ends and the finish callback is queued for the main thread.
    void reachEndForTesting();

    // Tops the stream up and notices the end of the sound; run once per frame while playing.
    void service();

    bool hasAudioOutput() const { return m_source != 0; }

private:
    LongSoundPlayer() = default;

    void beginInterruption() override;
    void endInterruption() override;

    bool openOutput();
    void closeOutput();
    void flushQueue();
    void fillQueue();
    bool decodeInto(unsigned buffer);
    int64_t currentFrame() const;
    void endPlayback();
    void finishPass();
    void scheduleService();

    SNDFILE* m_file = nullptr;
    int m_channels = 0;
    int m_sampleRate = 0;
    int64_t m_frames = 0;

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    unsigned m_source = 0;
    std::vector<unsigned> m_buffers;
    std::vector<unsigned> m_freeBuffers;
    // First frame and frame count of each queued buffer, oldest first.
    std::deque<std::pair<int64_t, int64_t>> m_queued;

    int64_t m_decodeFrame = 0;    // next frame to decode
    int64_t m_positionFrame = 0;  // position while nothing is queued
    int64_t m_loopsLeft = 0;
    bool m_decodeDone = false;
    bool m_playing = false;
    bool m_prepared = false;
    float m_volume = 1.0f;
    int64_t m_numberOfLoops = 0;
    LongSoundPlayerDelegate* m_delegate = nullptr;
    bool m_serviceScheduled = false;
    std::shared_ptr<LongSoundPlayer*> m_self;
    std::vector<int16_t> m_scratch;
};

} // namespace platform
