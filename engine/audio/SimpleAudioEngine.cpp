#include "engine/audio/SimpleAudioEngine.h"

#include "engine/CCFileUtils.h"
#include "engine/audio/platform/SimpleAudioEngine.h"

#include <cmath>
#include <string>

namespace audio {

namespace {

SimpleAudioEngine* s_pEngine = nullptr;

// Full path of an audio file name, through the search paths and resolution directories.
std::string fullPathForAudioFile(const char* fileName)
{
    if (!fileName)
        return std::string();
    return engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(fileName);
}

engine::SimpleAudioEngine* platformEngine()
{
    return engine::SimpleAudioEngine::sharedEngine();
}

float clampVolume(float volume)
{
    double v = volume;
    v = std::fmin(v, 1.0);
    v = std::fmax(v, 0.0);
    return static_cast<float>(v);
}

} // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine()
{
    if (!s_pEngine)
        s_pEngine = new SimpleAudioEngine();
    return s_pEngine;
}

void SimpleAudioEngine::end()
{
    if (s_pEngine) {
        delete s_pEngine;
        s_pEngine = nullptr;
    }
    engine::SimpleAudioEngine::end();
}

SimpleAudioEngine::~SimpleAudioEngine() = default;

void SimpleAudioEngine::preloadBackgroundMusic(const char* pszFilePath)
{
    platformEngine()->preloadBackgroundMusic(fullPathForAudioFile(pszFilePath));
}

void SimpleAudioEngine::playBackgroundMusic(const char* pszFilePath, bool bLoop)
{
    platformEngine()->playBackgroundMusic(fullPathForAudioFile(pszFilePath), bLoop);
}

void SimpleAudioEngine::stopBackgroundMusic()
{
    platformEngine()->stopBackgroundMusic();
}

void SimpleAudioEngine::pauseBackgroundMusic()
{
    platformEngine()->pauseBackgroundMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic()
{
    platformEngine()->resumeBackgroundMusic();
}

void SimpleAudioEngine::rewindBackgroundMusic()
{
    platformEngine()->rewindBackgroundMusic();
}

bool SimpleAudioEngine::willPlayBackgroundMusic()
{
    return platformEngine()->willPlayBackgroundMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying()
{
    return platformEngine()->isBackgroundMusicPlaying();
}

float SimpleAudioEngine::getBackgroundMusicVolume()
{
    return platformEngine()->backgroundMusicVolume();
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    platformEngine()->setBackgroundMusicVolume(clampVolume(volume));
}

float SimpleAudioEngine::getEffectsVolume()
{
    return platformEngine()->effectsVolume();
}

void SimpleAudioEngine::setEffectsVolume(float volume)
{
    platformEngine()->setEffectsVolume(clampVolume(volume));
}

unsigned int SimpleAudioEngine::playEffect(const char* pszFilePath, bool bLoop)
{
    return platformEngine()->playEffect(fullPathForAudioFile(pszFilePath), bLoop);
}

void SimpleAudioEngine::pauseEffect(unsigned int nSoundId)
{
    platformEngine()->pauseEffect(nSoundId);
}

void SimpleAudioEngine::resumeEffect(unsigned int nSoundId)
{
    platformEngine()->resumeEffect(nSoundId);
}

void SimpleAudioEngine::stopEffect(unsigned int nSoundId)
{
    platformEngine()->stopEffect(nSoundId);
}

void SimpleAudioEngine::pauseAllEffects()
{
    platformEngine()->pauseAllEffects();
}

void SimpleAudioEngine::resumeAllEffects()
{
    platformEngine()->resumeAllEffects();
}

void SimpleAudioEngine::stopAllEffects()
{
    platformEngine()->stopAllEffects();
}

void SimpleAudioEngine::preloadEffect(const char* pszFilePath)
{
    platformEngine()->preloadEffect(fullPathForAudioFile(pszFilePath));
}

void SimpleAudioEngine::unloadEffect(const char* pszFilePath)
{
    platformEngine()->unloadEffect(fullPathForAudioFile(pszFilePath));
}

uint32_t SimpleAudioEngine::getClassTypeInfo()
{
    static const uint32_t id = engine::getHashCodeByString("N13audio17SimpleAudioEngineE");
    return id;
}

} // namespace audio
