#pragma once
// The audio door for game code and the engine extensions: music and effects by file name.
// Names are turned into full paths here and handed to the platform side of the facade.

#include "engine/TypeInfo.h"

#include <cstdint>

namespace audio {

using TypeInfo = engine::TypeInfo;

class SimpleAudioEngine : public TypeInfo {
public:
    // The one facade object, created on first use.
    static SimpleAudioEngine* sharedEngine();
    // Drops the facade object (if any) and ends the platform side.
    static void end();

    virtual ~SimpleAudioEngine();

    void preloadBackgroundMusic(const char* pszFilePath);
    void playBackgroundMusic(const char* pszFilePath, bool bLoop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();

    // Volumes are limited to 0.0 to 1.0 (a NaN becomes 1.0).
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume();
    void setEffectsVolume(float volume);

    // Answers a handle for the effect's source (or one of the refusal codes).
    unsigned int playEffect(const char* pszFilePath, bool bLoop);
    void pauseEffect(unsigned int nSoundId);
    void resumeEffect(unsigned int nSoundId);
    void stopEffect(unsigned int nSoundId);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const char* pszFilePath);
    void unloadEffect(const char* pszFilePath);

    uint32_t getClassTypeInfo() override;

private:
    SimpleAudioEngine() = default;
};

} // namespace audio
