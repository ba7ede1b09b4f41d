#pragma once
// One long sound (music) played by the platform's streaming player rather than decoded into
// memory.

#include "engine/audio/CDAudioInterruptProtocol.h"
#include "platform/audio/LongSoundPlayer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class CDLongAudioSourceDelegate;

enum { kLongSourceUnloaded = 0, kLongSourceLoaded = 1 };

class CDLongAudioSource : public CDAudioInterruptProtocol, public platform::LongSoundPlayerDelegate {
public:
    CDLongAudioSource();
    virtual ~CDLongAudioSource();

    CDLongAudioSource(const CDLongAudioSource&) = delete;
    CDLongAudioSource& operator=(const CDLongAudioSource&) = delete;

    // Loads the file (reloading the same path only rewinds it). Answers false, leaving nothing
    // loaded, when the file cannot be opened.
    bool load(const std::string& filePath);
    void play();
    void pause();
    void resume();
    void stop();
    void rewind();
    bool isPlaying();

    float volume() const { return volume_; }
    void setVolume(float newVolume);
    int64_t numberOfLoops() const { return numberOfLoops_; }
    void setNumberOfLoops(int64_t loopCount);

    // CDAudioInterruptProtocol
    bool mute() override { return mute_; }
    void setMute(bool muteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;

    platform::LongSoundPlayer* audioSourcePlayer() const { return audioSourcePlayer_.get(); }
    const std::string& audioSourceFilePath() const { return audioSourceFilePath_; }
    CDLongAudioSourceDelegate* delegate() const { return delegate_; }
    void setDelegate(CDLongAudioSourceDelegate* delegate) { delegate_ = delegate; }
    bool backgroundMusic() const { return backgroundMusic_; }
    void setBackgroundMusic(bool backgroundMusic) { backgroundMusic_ = backgroundMusic; }
    bool paused() const { return paused_; }
    bool systemPaused() const { return systemPaused_; }
    void setSystemPaused(bool systemPaused) { systemPaused_ = systemPaused; }
    int state() const { return state_; }

    // platform::LongSoundPlayerDelegate
    void audioPlayerDidFinishPlaying(platform::LongSoundPlayer* player, bool successfully) override;
    void audioPlayerBeginInterruption(platform::LongSoundPlayer* player) override;
    void audioPlayerEndInterruption(platform::LongSoundPlayer* player) override;

private:
    std::unique_ptr<platform::LongSoundPlayer> audioSourcePlayer_;
    std::string audioSourceFilePath_;
    int64_t numberOfLoops_ = 0;
    float volume_ = 1.0f;
    CDLongAudioSourceDelegate* delegate_ = nullptr;
    bool mute_ = false;
    bool enabled_ = true;
    bool backgroundMusic_ = false;
    bool paused_ = false;
    bool systemPaused_ = false;
    int state_ = kLongSourceUnloaded;
};

} // namespace engine
