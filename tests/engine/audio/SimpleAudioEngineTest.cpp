// The audio facade, both layers: music and effects by file name, volume limits, mute
// forwarding, start-over after end, and the class id.

#include "engine/audio/CDAudioManager.h"
#include "engine/audio/CDLongAudioSource.h"
#include "engine/audio/CDSoundEngine.h"
#include "engine/audio/CDSoundSource.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/audio/platform/SimpleAudioEngine.h"
#include "platform/audio/AudioSession.h"
#include "platform/audio/MainThreadQueue.h"
#include "platform/audio/ResourceBundle.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::kCDNoSource;
using engine::kCDPlayRefused;

class AudioFacadeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::AudioSession::sharedInstance().reset();
        engine::CDAudioManager::end();
        engine::CDAudioManager::configure(engine::kAMModeEffectsAndMusic);
        audiotest::writeSound(dir.file("se/hit.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 4000);
        audiotest::writeSound(dir.file("bgm/field.ogg"), SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 8000, 16000);
        platform::ResourceBundle::setResourceRoot(dir.path());
        facade = audio::SimpleAudioEngine::sharedEngine();
    }
    void TearDown() override
    {
        audio::SimpleAudioEngine::end();
        platform::ResourceBundle::setResourceRoot(".");
        platform::MainThreadQueue::clear();
    }
    engine::CDAudioManager* manager() { return engine::CDAudioManager::sharedManagerIfCreated(); }

    audiotest::TempDir dir;
    audio::SimpleAudioEngine* facade = nullptr;
};

TEST_F(AudioFacadeTest, VolumesAreLimitedOnTheEngineSideOnly)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float given, stored;
    } cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {nan, 1.0f}, {0.3f, 0.3f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        facade->setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(manager()->soundEngine()->masterGain(), c.stored);
        EXPECT_FLOAT_EQ(facade->getEffectsVolume(), c.stored);
        facade->setBackgroundMusicVolume(c.given);
        EXPECT_FLOAT_EQ(manager()->backgroundMusic()->volume(), c.stored);
        EXPECT_FLOAT_EQ(facade->getBackgroundMusicVolume(), c.stored);
    }
    engine::SimpleAudioEngine* platformSide = engine::SimpleAudioEngine::sharedEngine();
    platformSide->setEffectsVolume(1.5f);
    EXPECT_FLOAT_EQ(platformSide->effectsVolume(), 1.5f);
    platformSide->setBackgroundMusicVolume(-2.0f);
    EXPECT_FLOAT_EQ(platformSide->backgroundMusicVolume(), -2.0f);
}

TEST_F(AudioFacadeTest, EffectsPlayByNameOnGroupZero)
{
    EXPECT_EQ(facade->playEffect("se/missing.wav", false), kCDPlayRefused);
    EXPECT_EQ(facade->playEffect(nullptr, false), kCDPlayRefused);

    unsigned int handle = facade->playEffect("se/hit.wav", true);
    ASSERT_NE(handle, kCDPlayRefused);
    ASSERT_NE(handle, kCDNoSource);
    ALint state = 0;
    alGetSourcei(handle, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PLAYING);
    facade->pauseEffect(handle);
    alGetSourcei(handle, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PAUSED);
    facade->resumeEffect(handle);
    alGetSourcei(handle, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PLAYING);
    facade->pauseAllEffects();
    facade->resumeAllEffects();
    facade->stopEffect(handle);
    alGetSourcei(handle, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_STOPPED);

    // Preloaded and absolute names work too; unloading frees the sound until it is asked again.
    facade->preloadEffect(dir.file("se/hit.wav").c_str());
    EXPECT_NE(facade->playEffect(dir.file("se/hit.wav").c_str(), false), kCDPlayRefused);
    facade->stopAllEffects();
    facade->unloadEffect("se/hit.wav");
    EXPECT_NE(facade->playEffect("se/hit.wav", false), kCDPlayRefused);

    engine::SimpleAudioEngine* platformSide = engine::SimpleAudioEngine::sharedEngine();
    EXPECT_EQ(platformSide->soundSourceForFile("se/missing.wav"), nullptr);
    std::shared_ptr<engine::CDSoundSource> source = platformSide->soundSourceForFile("se/hit.wav");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->play());
    unsigned int other = platformSide->playEffect("se/hit.wav", false, 1.5f, 0.2f, 0.5f);
    EXPECT_NE(other, source->sourceId());
    source.reset();
}

TEST_F(AudioFacadeTest, BackgroundMusicByName)
{
    EXPECT_TRUE(facade->willPlayBackgroundMusic());
    facade->preloadBackgroundMusic("bgm/field.ogg");
    EXPECT_FALSE(facade->isBackgroundMusicPlaying());
    facade->playBackgroundMusic("bgm/field.ogg", false);
    EXPECT_TRUE(facade->isBackgroundMusicPlaying());
    EXPECT_EQ(manager()->backgroundMusic()->audioSourcePlayer()->numberOfLoops(), 0);
    facade->pauseBackgroundMusic();
    EXPECT_FALSE(facade->isBackgroundMusicPlaying());
    facade->resumeBackgroundMusic();
    EXPECT_TRUE(facade->isBackgroundMusicPlaying());
    facade->rewindBackgroundMusic();
    EXPECT_TRUE(facade->isBackgroundMusicPlaying());
    facade->stopBackgroundMusic();
    EXPECT_FALSE(facade->isBackgroundMusicPlaying());

    // The platform side's one-argument form loops for ever.
    engine::SimpleAudioEngine::sharedEngine()->playBackgroundMusic("bgm/field.ogg");
    EXPECT_EQ(manager()->backgroundMusic()->audioSourcePlayer()->numberOfLoops(), -1);

    facade->playBackgroundMusic("bgm/none.ogg", true);
    EXPECT_FALSE(facade->isBackgroundMusicPlaying());
}

TEST_F(AudioFacadeTest, MuteAndEnabledAreForwardedOnlyWhenTheyChange)
{
    engine::SimpleAudioEngine* platformSide = engine::SimpleAudioEngine::sharedEngine();
    manager()->setMute(true);
    platformSide->setMute(false); // unchanged for the facade: the manager is not told
    EXPECT_TRUE(manager()->mute());
    platformSide->setMute(true);
    platformSide->setMute(false);
    EXPECT_FALSE(manager()->mute());
    EXPECT_FALSE(platformSide->mute());

    platformSide->setEnabled(false);
    EXPECT_FALSE(manager()->enabled());
    EXPECT_EQ(facade->playEffect("se/hit.wav", false), kCDPlayRefused);
    platformSide->setEnabled(true);
    EXPECT_TRUE(manager()->soundEngine()->enabled());
}

TEST_F(AudioFacadeTest, EndStartsEverythingOver)
{
    facade->preloadEffect("se/hit.wav");
    ASSERT_NE(manager(), nullptr);
    audio::SimpleAudioEngine::end();
    EXPECT_EQ(manager(), nullptr);
    audio::SimpleAudioEngine::end(); // nothing left to end

    facade = audio::SimpleAudioEngine::sharedEngine();
    EXPECT_EQ(manager(), nullptr); // the platform side starts on first use
    EXPECT_NE(facade->playEffect("se/hit.wav", false), kCDPlayRefused);
    EXPECT_NE(manager(), nullptr);
}

TEST(AudioFacadeTypeInfoTest, TheClassIdIsTheHashOfTheTypeName)
{
    uint32_t expected = 0;
    for (const char* p = "N13audio17SimpleAudioEngineE"; *p; ++p) {
        char c = *p;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        expected = (expected * 16777619u) ^ static_cast<uint8_t>(c);
    }
    audio::SimpleAudioEngine* facade = audio::SimpleAudioEngine::sharedEngine();
    EXPECT_EQ(facade->getClassTypeInfo(), expected);
    EXPECT_EQ(facade->getClassTypeInfo(), expected);
    engine::TypeInfo* asTypeInfo = facade;
    EXPECT_EQ(asTypeInfo->getClassTypeInfo(), expected);
    audio::SimpleAudioEngine::end();
}

} // namespace
