// Playing effects: source rotation within groups, locking by sound sources, group switches,
// master gain and mute, and the engine without an audio device.

#include "engine/audio/CDSoundEngine.h"
#include "engine/audio/CDSoundSource.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

using namespace engine;

namespace {

bool playing(ALuint source)
{
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool played(ALuint result)
{
    return result != kCDPlayRefused && result != kCDNoSource;
}

class SoundEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine.functioning());
        ASSERT_EQ(engine.sourceTotal(), 32);
        // One second of sound, so nothing ends by itself during a test.
        std::vector<int16_t> samples(8000, 1000);
        ASSERT_TRUE(engine.loadBufferFromData(0, samples.data(), AL_FORMAT_MONO16,
                                              static_cast<ALsizei>(samples.size() * 2), 8000));
    }
    ALuint play(int group = 0, bool loop = true) { return engine.playSound(0, group, 1.0f, 0.0f, 1.0f, loop); }

    CDSoundEngine engine;
};

TEST_F(SoundEngineTest, StartsWithOneGroupOfEverySourceAndWorkingGainReadBack)
{
    EXPECT_TRUE(engine.enabled());
    EXPECT_FALSE(engine.mute());
    EXPECT_EQ(engine.sourceGroupTotal(), 1u);
    EXPECT_TRUE(engine.getGainWorks());
    EXPECT_NE(engine.openALContext(), nullptr);
}

TEST_F(SoundEngineTest, PlaysRotateThroughTheGroupAndCutOffTheOldestSound)
{
    std::vector<ALuint> sources;
    for (int i = 0; i < 33; ++i) {
        ALuint s = engine.playSound(0, 0, 1.2f, -0.5f, 0.8f, true);
        ASSERT_TRUE(played(s)) << i;
        sources.push_back(s);
    }
    std::set<ALuint> distinct(sources.begin(), sources.begin() + 32);
    EXPECT_EQ(distinct.size(), 32u);
    EXPECT_EQ(sources[32], sources[0]);
    EXPECT_EQ(play(), sources[1]);

    float pitch = 0, gain = 0, pos[3] = {9, 9, 9};
    ALint looping = 0;
    alGetSourcef(sources[5], AL_PITCH, &pitch);
    alGetSourcef(sources[5], AL_GAIN, &gain);
    alGetSourcefv(sources[5], AL_POSITION, pos);
    alGetSourcei(sources[5], AL_LOOPING, &looping);
    EXPECT_FLOAT_EQ(pitch, 1.2f);
    EXPECT_FLOAT_EQ(gain, 0.8f);
    EXPECT_FLOAT_EQ(pos[0], -0.5f);
    EXPECT_EQ(pos[1], 0.0f);
    EXPECT_EQ(looping, AL_TRUE);
}

TEST_F(SoundEngineTest, ANonInterruptibleGroupOnlyTakesIdleSources)
{
    int groups[2] = {2, 30};
    engine.defineSourceGroups(groups, 2);
    engine.setSourceGroupNonInterruptible(0, true);
    ALuint a = play();
    ALuint b = play();
    ASSERT_TRUE(played(a));
    ASSERT_TRUE(played(b));
    EXPECT_EQ(play(), kCDNoSource);
    EXPECT_TRUE(playing(a));
    EXPECT_TRUE(playing(b));

    engine.stopSound(a);
    EXPECT_EQ(play(), a);
    EXPECT_EQ(play(), kCDNoSource);
    // Group 1 is unaffected and does not share sources with group 0.
    ALuint c = play(1);
    EXPECT_TRUE(played(c));
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(SoundEngineTest, ASoundSourceHoldsItsSourceUntilReleased)
{
    std::shared_ptr<CDSoundSource> held = engine.soundSourceForSound(0, 0);
    ASSERT_NE(held, nullptr);
    ALuint heldId = held->sourceId();
    for (int i = 0; i < 40; ++i)
        EXPECT_NE(play(), heldId);

    held.reset();
    bool reused = false;
    for (int i = 0; i < 40; ++i)
        reused = reused || play() == heldId;
    EXPECT_TRUE(reused);
}

TEST_F(SoundEngineTest, SoundSourcePropertiesMuteAndTransport)
{
    std::shared_ptr<CDSoundSource> src = engine.soundSourceForSound(0, 0);
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(src->soundId(), 0);
    EXPECT_FLOAT_EQ(src->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(src->gain(), 1.0f);
    EXPECT_FLOAT_EQ(src->pan(), 0.0f);
    EXPECT_FALSE(src->looping());
    EXPECT_FLOAT_EQ(src->durationInSeconds(), 1.0f);

    src->setPitch(0.5f);
    src->setPan(0.75f);
    src->setLooping(true);
    src->setGain(0.6f);
    EXPECT_FLOAT_EQ(src->pitch(), 0.5f);
    EXPECT_FLOAT_EQ(src->pan(), 0.75f);
    EXPECT_TRUE(src->looping());

    src->setMute(true);
    EXPECT_FLOAT_EQ(src->gain(), 0.6f); // reports the saved gain
    float audible = -1;
    alGetSourcef(src->sourceId(), AL_GAIN, &audible);
    EXPECT_EQ(audible, 0.0f);
    src->setGain(0.3f); // changes only what unmuting restores
    alGetSourcef(src->sourceId(), AL_GAIN, &audible);
    EXPECT_EQ(audible, 0.0f);
    src->setMute(false);
    EXPECT_FLOAT_EQ(src->gain(), 0.3f);

    EXPECT_TRUE(src->play());
    EXPECT_TRUE(src->isPlaying());
    EXPECT_TRUE(src->pause());
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->rewind());
    EXPECT_TRUE(src->play());
    src->setEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FALSE(src->play());
    EXPECT_EQ(src->lastError(), AL_NO_ERROR);

    // Bad sound ids are refused without reading past the table.
    EXPECT_EQ(engine.soundSourceForSound(5000, 0), nullptr);
    EXPECT_EQ(engine.soundSourceForSound(-1, 0), nullptr);
    EXPECT_EQ(engine.soundSourceForSound(0, 7), nullptr);
}

TEST_F(SoundEngineTest, SwitchingAGroupOffStopsItAndRefusesPlays)
{
    ALuint s = play();
    ASSERT_TRUE(playing(s));
    engine.setSourceGroupEnabled(0, true);
    EXPECT_TRUE(engine.sourceGroupEnabled(0));
    EXPECT_FALSE(playing(s));
    EXPECT_EQ(play(), kCDPlayRefused);
    EXPECT_EQ(engine.soundSourceForSound(0, 0) == nullptr, false); // handles are not refused
    engine.setSourceGroupEnabled(0, false);
    EXPECT_TRUE(played(play()));
}

TEST_F(SoundEngineTest, DisablingTheEngineStopsEverythingAndRefusesPlays)
{
    ALuint s = play();
    engine.setEnabled(false);
    EXPECT_FALSE(playing(s));
    EXPECT_EQ(play(), kCDPlayRefused);
    engine.setEnabled(true);
    EXPECT_TRUE(played(play()));
}

TEST_F(SoundEngineTest, PauseResumeAndStopAll)
{
    ALuint a = play();
    ALuint b = play();
    engine.pauseAllSounds();
    ALint state = 0;
    alGetSourcei(a, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PAUSED);
    engine.resumeSound(b);
    EXPECT_TRUE(playing(b));
    engine.resumeAllSounds();
    EXPECT_TRUE(playing(a));
    engine.stopAllSounds();
    EXPECT_FALSE(playing(a));
    EXPECT_FALSE(playing(b));
    engine.resumeSound(a); // stopped, not paused: stays stopped
    EXPECT_FALSE(playing(a));

    // A name that is no source only trips OpenAL's error state, which is cleared again.
    ALenum before = engine.lastErrorCode();
    engine.stopSound(0xDEAD);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    EXPECT_EQ(engine.lastErrorCode(), before);
}

TEST_F(SoundEngineTest, MasterGainSurvivesMuteAndUnmute)
{
    engine.setMasterGain(0.5f);
    EXPECT_FLOAT_EQ(engine.masterGain(), 0.5f);
    engine.setMute(true);
    EXPECT_TRUE(engine.mute());
    float listener = -1;
    alGetListenerf(AL_GAIN, &listener);
    EXPECT_EQ(listener, 0.0f);
    EXPECT_FLOAT_EQ(engine.masterGain(), 0.5f);
    engine.setMasterGain(0.25f);
    alGetListenerf(AL_GAIN, &listener);
    EXPECT_EQ(listener, 0.0f);
    engine.setMute(false);
    alGetListenerf(AL_GAIN, &listener);
    EXPECT_FLOAT_EQ(listener, 0.25f);
}

TEST_F(SoundEngineTest, GroupDefinitionsFromAnArray)
{
    // The text element gives a group of no sources, which plays nothing.
    engine.defineSourceGroups(std::vector<std::any>{4, std::string("x"), 2.0});
    EXPECT_EQ(engine.sourceGroupTotal(), 3u);
    EXPECT_EQ(play(1), kCDNoSource);
    EXPECT_EQ(engine.soundSourceForSound(0, 1), nullptr);

    std::set<ALuint> group0, group2;
    for (int i = 0; i < 8; ++i) {
        group0.insert(play(0));
        group2.insert(play(2));
    }
    EXPECT_EQ(group0.size(), 4u);
    EXPECT_EQ(group2.size(), 2u);
    for (ALuint s : group2)
        EXPECT_EQ(group0.count(s), 0u);
}

TEST_F(SoundEngineTest, IdsOutsideTheTablesAreRefused)
{
    EXPECT_EQ(engine.playSound(64, 0, 1, 0, 1, false), kCDPlayRefused);
    EXPECT_EQ(engine.playSound(-3, 0, 1, 0, 1, false), kCDPlayRefused);
    EXPECT_EQ(engine.playSound(1, 0, 1, 0, 1, false), kCDPlayRefused); // a slot with nothing loaded
    EXPECT_EQ(engine.playSound(0, 1, 1, 0, 1, false), kCDPlayRefused);
    EXPECT_EQ(engine.playSound(0, -1, 1, 0, 1, false), kCDPlayRefused);
    EXPECT_FALSE(engine.sourceGroupEnabled(1));
    EXPECT_FALSE(engine.sourceGroupEnabled(-1));
    engine.setSourceGroupEnabled(9, true);
    engine.stopSourceGroup(9);

    // Groups that promise more sources than exist: the surplus slots are never used.
    int groups[2] = {31, 8};
    engine.defineSourceGroups(groups, 2);
    ALuint only = play(1);
    ASSERT_TRUE(played(only));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(play(1), only);
    engine.setSourceGroupNonInterruptible(1, true);
    EXPECT_EQ(play(1), kCDNoSource);
}

// Runs in a fresh process whose OpenAL has no usable driver.
void startWithoutDevice()
{
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    CDSoundEngine engine;
    static const int16_t samples[2] = {0, 0};
    bool ok = !engine.functioning() && !engine.enabled() && engine.sourceTotal() == 0 &&
              engine.playSound(0, 0, 1, 0, 1, false) == kCDPlayRefused &&
              engine.soundSourceForSound(0, 0) == nullptr &&
              !engine.loadBufferFromData(0, samples, AL_FORMAT_MONO16, 4, 8000);
    engine.stopSound(1);
    engine.stopAllSounds();
    std::exit(ok ? 0 : 1);
}

TEST(SoundEngineWithoutDeviceTest, StartUpAnswersFalseAndEveryPlayIsRefused)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(startWithoutDevice(), ::testing::ExitedWithCode(0), "");
}

} // namespace
