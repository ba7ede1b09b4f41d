#pragma once
// The platform side of the audio facade: background music through the audio manager's music
// channel, effects through the effect engine's group 0, with effect files turned into sound
// ids by a buffer manager. One shared instance.

#include "engine/audio/CDAudioInterruptProtocol.h"

#include <AL/al.h>

#include <memory>
#include <string>

namespace engine {

class CDSoundSource;

class SimpleAudioEngine : public CDAudioInterruptProtocol {
public:
    // Created on first use; this also brings up the audio manager and its effect engine.
    static SimpleAudioEngine* sharedEngine();
    // Ends the audio manager and drops the facade; the next sharedEngine starts over.
    static void end();

    virtual ~SimpleAudioEngine();

    SimpleAudioEngine(const SimpleAudioEngine&) = delete;
    SimpleAudioEngine& operator=(const SimpleAudioEngine&) = delete;

    void preloadBackgroundMusic(const std::string& filePath);
    // Loops for ever.
    void playBackgroundMusic(const std::string& filePath);
    void playBackgroundMusic(const std::string& filePath, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying();
    bool willPlayBackgroundMusic();

    float backgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    float effectsVolume();
    void setEffectsVolume(float volume);

    // Answers the OpenAL source now playing the effect, or kCDPlayRefused / kCDNoSource.
    ALuint playEffect(const std::string& filePath, bool loop);
    ALuint playEffect(const std::string& filePath, bool loop, float pitch, float pan, float gain);
    void stopEffect(ALuint soundId);
    void pauseEffect(ALuint soundId);
    void resumeEffect(ALuint soundId);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void preloadEffect(const std::string& filePath);
    void unloadEffect(const std::string& filePath);
    std::shared_ptr<CDSoundSource> soundSourceForFile(const std::string& filePath);

    // CDAudioInterruptProtocol
    bool mute() override { return mute_; }
    void setMute(bool muteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;

private:
    SimpleAudioEngine();

    bool mute_ = false;
    bool enabled_ = true;
};

} // namespace engine
