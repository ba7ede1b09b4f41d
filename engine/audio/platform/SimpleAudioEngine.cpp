#include "engine/audio/platform/SimpleAudioEngine.h"

#include "engine/audio/CDAudioManager.h"
#include "engine/audio/CDBufferManager.h"
#include "engine/audio/CDLongAudioSource.h"
#include "engine/audio/CDSoundEngine.h"
#include "engine/audio/CDSoundSource.h"

#include <mutex>

namespace engine {

namespace {

std::mutex g_classLock;
SimpleAudioEngine* g_sharedEngine = nullptr;
CDAudioManager* am = nullptr;
CDSoundEngine* soundEngine = nullptr;
CDBufferManager* bufferManager = nullptr;

} // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine()
{
    std::lock_guard<std::mutex> lock(g_classLock);
    if (!g_sharedEngine)
        g_sharedEngine = new SimpleAudioEngine();
    return g_sharedEngine;
}

void SimpleAudioEngine::end()
{
    am = nullptr;
    CDAudioManager::end();
    delete bufferManager;
    bufferManager = nullptr;
    SimpleAudioEngine* instance;
    {
        std::lock_guard<std::mutex> lock(g_classLock);
        instance = g_sharedEngine;
        g_sharedEngine = nullptr;
    }
    delete instance;
}

SimpleAudioEngine::SimpleAudioEngine()
{
    am = CDAudioManager::sharedManager();
    soundEngine = am->soundEngine().get();
    bufferManager = new CDBufferManager(soundEngine);
    mute_ = false;
    enabled_ = true;
}

SimpleAudioEngine::~SimpleAudioEngine()
{
    am = nullptr;
    soundEngine = nullptr;
    delete bufferManager;
    bufferManager = nullptr;
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& filePath)
{
    am->preloadBackgroundMusic(filePath);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath)
{
    am->playBackgroundMusic(filePath, true);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath, bool loop)
{
    am->playBackgroundMusic(filePath, loop);
}

void SimpleAudioEngine::stopBackgroundMusic()
{
    am->stopBackgroundMusic();
}

void SimpleAudioEngine::pauseBackgroundMusic()
{
    am->pauseBackgroundMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic()
{
    am->resumeBackgroundMusic();
}

void SimpleAudioEngine::rewindBackgroundMusic()
{
    am->rewindBackgroundMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying()
{
    return am->isBackgroundMusicPlaying();
}

bool SimpleAudioEngine::willPlayBackgroundMusic()
{
    return am->willPlayBackgroundMusic();
}

float SimpleAudioEngine::backgroundMusicVolume()
{
    return am->backgroundMusic()->volume();
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    am->backgroundMusic()->setVolume(volume);
}

float SimpleAudioEngine::effectsVolume()
{
    return soundEngine->masterGain();
}

void SimpleAudioEngine::setEffectsVolume(float volume)
{
    soundEngine->setMasterGain(volume);
}

ALuint SimpleAudioEngine::playEffect(const std::string& filePath, bool loop)
{
    return playEffect(filePath, loop, 1.0f, 0.0f, 1.0f);
}

ALuint SimpleAudioEngine::playEffect(const std::string& filePath, bool loop, float pitch, float pan, float gain)
{
    int soundId = bufferManager->bufferForFile(filePath, true);
    if (soundId == -1)
        return kCDPlayRefused;
    return soundEngine->playSound(soundId, 0, pitch, pan, gain, loop);
}

void SimpleAudioEngine::stopEffect(ALuint soundId)
{
    soundEngine->stopSound(soundId);
}

void SimpleAudioEngine::pauseEffect(ALuint soundId)
{
    soundEngine->pauseSound(soundId);
}

void SimpleAudioEngine::resumeEffect(ALuint soundId)
{
    soundEngine->resumeSound(soundId);
}

void SimpleAudioEngine::stopAllEffects()
{
    soundEngine->stopAllSounds();
}

void SimpleAudioEngine::pauseAllEffects()
{
    soundEngine->pauseAllSounds();
}

void SimpleAudioEngine::resumeAllEffects()
{
    soundEngine->resumeAllSounds();
}

void SimpleAudioEngine::preloadEffect(const std::string& filePath)
{
    bufferManager->bufferForFile(filePath, true);
}

void SimpleAudioEngine::unloadEffect(const std::string& filePath)
{
    bufferManager->releaseBufferForFile(filePath);
}

std::shared_ptr<CDSoundSource> SimpleAudioEngine::soundSourceForFile(const std::string& filePath)
{
    int soundId = bufferManager->bufferForFile(filePath, true);
    if (soundId == -1)
        return nullptr;
    return soundEngine->soundSourceForSound(soundId, 0);
}

void SimpleAudioEngine::setMute(bool muteValue)
{
    if (mute_ == muteValue)
        return;
    mute_ = muteValue;
    am->setMute(muteValue);
}

void SimpleAudioEngine::setEnabled(bool enabledValue)
{
    if (enabled_ == enabledValue)
        return;
    enabled_ = enabledValue;
    am->setEnabled(enabledValue);
}

} // namespace engine
