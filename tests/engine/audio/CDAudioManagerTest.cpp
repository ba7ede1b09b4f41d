// The audio manager against the audio-session stand-in: modes, resign behaviours,
// interruptions; long audio sources and their streaming player; interrupt target groups.

#include "engine/audio/CDAudioInterruptTargetGroup.h"
#include "engine/audio/CDAudioManager.h"
#include "engine/audio/CDLongAudioSource.h"
#include "engine/audio/CDLongAudioSourceDelegate.h"
#include "engine/audio/CDSoundEngine.h"
#include "platform/audio/AudioSession.h"
#include "platform/audio/MainThreadQueue.h"
#include "platform/audio/NotificationCenter.h"
#include "platform/audio/Sleep.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <AL/alc.h>

#include <condition_variable>
#include <mutex>

using namespace engine;
using platform::AudioSession;

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AudioSession::sharedInstance().reset();
        platform::MainThreadQueue::clear();
        platform::setSleepFunction([this](double s) { sleeps.push_back(s); });
        music = audiotest::writeSound(dir.file("music.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 24000);
        other = audiotest::writeSound(dir.file("other.ogg"), SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 8000, 8000);
        ASSERT_FALSE(music.empty());
        ASSERT_FALSE(other.empty());
    }
    void TearDown() override
    {
        platform::setSleepFunction(nullptr);
        platform::MainThreadQueue::clear();
    }
    platform::LongSoundPlayer* player(CDAudioManager& m) { return m.backgroundMusic()->audioSourcePlayer(); }

    audiotest::TempDir dir;
    std::string music, other;
    std::vector<double> sleeps;
};

TEST_F(AudioManagerTest, ModesChooseTheCategoryAndWhetherMusicMayPlay)
{
    struct Case {
        int mode;
        bool otherAudio;
        const char* category;
        bool music;
    } cases[] = {
        {kAMModeEffectsOnly, false, platform::AVAudioSessionCategoryAmbient, false},
        {kAMModeEffectsAndMusic, true, platform::AVAudioSessionCategorySoloAmbient, true},
        {kAMModeEffectsAndMusicIfNoOtherAudio, false, platform::AVAudioSessionCategorySoloAmbient, true},
        {kAMModeEffectsAndMusicIfNoOtherAudio, true, platform::AVAudioSessionCategoryAmbient, false},
        {kAMModeMediaPlayback, true, platform::AVAudioSessionCategoryPlayback, true},
        {kAMModePlayAndRecord, false, platform::AVAudioSessionCategoryPlayAndRecord, true},
        {-1, true, platform::AVAudioSessionCategoryAmbient, false},
        {7, false, platform::AVAudioSessionCategorySoloAmbient, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        AudioSession::sharedInstance().setOtherAudioPlaying(c.otherAudio);
        CDAudioManager manager(c.mode);
        EXPECT_EQ(manager.mode(), c.mode);
        EXPECT_EQ(AudioSession::sharedInstance().category(), c.category);
        EXPECT_EQ(manager.willPlayBackgroundMusic(), c.music);
        EXPECT_TRUE(manager.soundEngine()->functioning());
    }
}

TEST_F(AudioManagerTest, MusicIsLoadedButNotStartedWhenItMayNotPlay)
{
    AudioSession::sharedInstance().setOtherAudioPlaying(true);
    CDAudioManager manager(kAMModeEffectsAndMusicIfNoOtherAudio);
    manager.playBackgroundMusic(music, true);
    ASSERT_NE(player(manager), nullptr);
    EXPECT_EQ(player(manager)->numberOfLoops(), -1);
    EXPECT_FALSE(manager.isBackgroundMusicPlaying());
    manager.pauseBackgroundMusic();
    manager.resumeBackgroundMusic();
    EXPECT_FALSE(manager.isBackgroundMusicPlaying());

    CDAudioManager solo(kAMModeEffectsAndMusic);
    solo.playBackgroundMusic(music, false);
    EXPECT_TRUE(solo.isBackgroundMusicPlaying());
    EXPECT_EQ(player(solo)->numberOfLoops(), 0);
    solo.pauseBackgroundMusic();
    EXPECT_FALSE(solo.isBackgroundMusicPlaying());
    solo.resumeBackgroundMusic();
    EXPECT_TRUE(solo.isBackgroundMusicPlaying());
    solo.stopBackgroundMusic();
    EXPECT_FALSE(solo.isBackgroundMusicPlaying());

    // Muted: nothing starts.
    solo.setMute(true);
    solo.playBackgroundMusic(music, true);
    EXPECT_FALSE(solo.isBackgroundMusicPlaying());
}

TEST_F(AudioManagerTest, AnUnopenableMusicFileIsAnErrorNotAPlayingState)
{
    CDAudioManager manager(kAMModeEffectsAndMusic);
    ASSERT_TRUE(audiotest::writeBytes(dir.file("broken.wav"), std::vector<uint8_t>(100, 0x41)));
    for (const std::string& bad : {dir.file("missing.mp3"), dir.file("broken.wav")}) {
        SCOPED_TRACE(bad);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(manager.backgroundMusic()->load(bad));
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("Engine: cannot load music: "), std::string::npos) << log;
        EXPECT_EQ(manager.backgroundMusic()->state(), kLongSourceUnloaded);
        manager.playBackgroundMusic(bad, true);
        EXPECT_EQ(player(manager), nullptr);
        EXPECT_FALSE(manager.isBackgroundMusicPlaying());
        manager.stopBackgroundMusic();
        manager.rewindBackgroundMusic();
        manager.backgroundMusic()->setVolume(0.5f);
    }
    // A good file afterwards plays.
    manager.playBackgroundMusic(music, true);
    EXPECT_TRUE(manager.isBackgroundMusicPlaying());
}

TEST_F(AudioManagerTest, ResignBehaviours)
{
    struct Case {
        int behaviour;
        bool playingWhileAway;
        bool playingAfterReturn;
    } cases[] = {
        {kAMResignDoNothing, true, true},
        {kAMResignStopAndResume, false, true},
        {kAMResignStopAll, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        CDAudioManager manager(kAMModeEffectsAndMusic);
        manager.setResignBehavior(c.behaviour, true);
        manager.playBackgroundMusic(music, true);
        player(manager)->setCurrentTime(1.5);

        platform::NotificationCenter::defaultCenter().postNotification("UIApplicationWillResignActiveNotification");
        EXPECT_EQ(AudioSession::sharedInstance().category(), platform::AVAudioSessionCategoryAmbient);
        EXPECT_EQ(manager.isBackgroundMusicPlaying(), c.playingWhileAway);
        double away = player(manager)->currentTime();
        EXPECT_GE(away, 1.5);

        platform::NotificationCenter::defaultCenter().postNotification("UIApplicationDidBecomeActiveNotification");
        EXPECT_EQ(AudioSession::sharedInstance().category(), platform::AVAudioSessionCategorySoloAmbient);
        EXPECT_EQ(manager.isBackgroundMusicPlaying(), c.playingAfterReturn);
        if (c.behaviour == kAMResignStopAndResume) {
            // Goes on from where it stopped, not from the start.
            EXPECT_GE(player(manager)->currentTime(), away);
            EXPECT_FALSE(manager.backgroundMusic()->systemPaused());
        }
        // A second return without a resign changes nothing.
        manager.stopBackgroundMusic();
        manager.applicationDidBecomeActive();
        EXPECT_FALSE(manager.isBackgroundMusicPlaying());
    }
}

TEST_F(AudioManagerTest, ReturningWhenMusicMayNoLongerPlayResumesNothing)
{
    CDAudioManager manager(kAMModeEffectsAndMusicIfNoOtherAudio);
    manager.setResignBehavior(kAMResignStopAndResume, true);
    manager.playBackgroundMusic(music, true);
    ASSERT_TRUE(manager.isBackgroundMusicPlaying());
    manager.applicationWillResignActive();
    AudioSession::sharedInstance().setOtherAudioPlaying(true); // the user started their music
    manager.applicationDidBecomeActive();
    EXPECT_FALSE(manager.willPlayBackgroundMusic());
    EXPECT_FALSE(manager.isBackgroundMusicPlaying());

    platform::NotificationCenter::defaultCenter().postNotification("UIApplicationWillTerminateNotification");
    EXPECT_FALSE(manager.isBackgroundMusicPlaying());
}

TEST_F(AudioManagerTest, InterruptionsSuspendAndRestoreTheContextRetryingActivation)
{
    CDAudioManager manager(kAMModeEffectsAndMusic);
    ASSERT_TRUE(manager.audioSessionSetActive(true));
    ALCcontext* context = manager.soundEngine()->openALContext();
    ASSERT_EQ(alcGetCurrentContext(), context);

    AudioSession& session = AudioSession::sharedInstance();
    session.beginInterruption();
    EXPECT_FALSE(session.isActive());
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    session.beginInterruption(); // already interrupted: nothing more

    int attemptsBefore = session.setActiveAttempts();
    session.failNextSetActive(3);
    session.endInterruption();
    EXPECT_EQ(session.setActiveAttempts() - attemptsBefore, 4);
    EXPECT_EQ(sleeps, (std::vector<double>{0.5, 0.5, 0.5}));
    EXPECT_TRUE(session.isActive());
    EXPECT_EQ(alcGetCurrentContext(), context);

    // Activation that never succeeds: 11 attempts, 10 waits of half a second, then carry on.
    sleeps.clear();
    session.beginInterruption();
    attemptsBefore = session.setActiveAttempts();
    session.failNextSetActive(1000);
    session.endInterruption();
    EXPECT_EQ(session.setActiveAttempts() - attemptsBefore, 11);
    EXPECT_EQ(sleeps.size(), 10u);
    double waited = 0;
    for (double s : sleeps)
        waited += s;
    EXPECT_DOUBLE_EQ(waited, 5.0);
    EXPECT_EQ(alcGetCurrentContext(), context);
    session.failNextSetActive(0);
}

TEST_F(AudioManagerTest, AnEffectPlayedWithoutAContextBringsTheContextBack)
{
    CDAudioManager manager(kAMModeEffectsAndMusic);
    std::shared_ptr<CDSoundEngine> engine = manager.soundEngine();
    static const int16_t samples[800] = {};
    ASSERT_TRUE(engine->loadBufferFromData(0, samples, AL_FORMAT_MONO16, sizeof samples, 8000));

    manager.audioSessionInterrupted();
    ASSERT_EQ(alcGetCurrentContext(), nullptr);
    // The play fails, reports the missing context, and the manager restores it.
    EXPECT_EQ(engine->playSound(0, 0, 1, 0, 1, false), kCDNoSource);
    EXPECT_EQ(alcGetCurrentContext(), engine->openALContext());
    ALuint s = engine->playSound(0, 0, 1, 0, 1, false);
    EXPECT_NE(s, kCDNoSource);
    EXPECT_NE(s, kCDPlayRefused);
}

TEST_F(AudioManagerTest, MuteAndEnabledReachTheEngineAndEveryChannel)
{
    CDAudioManager manager(kAMModeEffectsAndMusic);
    manager.setMute(true);
    EXPECT_TRUE(manager.soundEngine()->mute());
    EXPECT_TRUE(manager.audioSourceForChannel(0)->mute());
    EXPECT_TRUE(manager.audioSourceForChannel(1)->mute());
    manager.setEnabled(false);
    EXPECT_FALSE(manager.soundEngine()->enabled());
    EXPECT_FALSE(manager.audioSourceForChannel(1)->enabled());
    EXPECT_EQ(manager.audioSourceForChannel(2), nullptr);
    EXPECT_TRUE(manager.audioSourceForChannel(0)->backgroundMusic());
    EXPECT_FALSE(manager.audioSourceForChannel(1)->backgroundMusic());
    EXPECT_EQ(manager.audioSourceLoad(other, 1)->state(), kLongSourceLoaded);
}

TEST_F(AudioManagerTest, FinishedMusicCallsTheCompletionListenerOnTheMainThread)
{
    CDAudioManager manager(kAMModeEffectsAndMusic);
    int finished = 0;
    manager.setBackgroundMusicCompletionListener([&] { ++finished; });

    manager.playBackgroundMusic(music, false);
    player(manager)->reachEndForTesting();
    EXPECT_FALSE(manager.isBackgroundMusicPlaying());
    EXPECT_EQ(finished, 0); // delivered through the main-thread queue
    platform::MainThreadQueue::drain();
    EXPECT_EQ(finished, 1);

    // One extra pass, then the end.
    manager.backgroundMusic()->setNumberOfLoops(1);
    manager.backgroundMusic()->play();
    player(manager)->reachEndForTesting();
    EXPECT_TRUE(manager.isBackgroundMusicPlaying());
    player(manager)->reachEndForTesting();
    EXPECT_FALSE(manager.isBackgroundMusicPlaying());
    platform::MainThreadQueue::drain();
    EXPECT_EQ(finished, 2);

    // Looping music never finishes.
    manager.playBackgroundMusic(music, true);
    for (int i = 0; i < 5; ++i)
        player(manager)->reachEndForTesting();
    EXPECT_TRUE(manager.isBackgroundMusicPlaying());
    platform::MainThreadQueue::drain();
    EXPECT_EQ(finished, 2);
}

class RecordingDelegate : public CDLongAudioSourceDelegate {
public:
    void cdAudioSourceDidFinishPlaying(CDLongAudioSource*) override { ++finished; }
    void cdAudioSourceFileDidChange(CDLongAudioSource*) override { ++changed; }
    int finished = 0;
    int changed = 0;
};

TEST_F(AudioManagerTest, LongSourceLoadingReloadingAndSettings)
{
    CDLongAudioSource source;
    RecordingDelegate delegate;
    source.setDelegate(&delegate);
    EXPECT_FALSE(source.isPlaying());
    source.setNumberOfLoops(3); // remembered until something is loaded
    source.setVolume(0.4f);

    ASSERT_TRUE(source.load(music));
    EXPECT_EQ(delegate.changed, 1);
    platform::LongSoundPlayer* first = source.audioSourcePlayer();
    EXPECT_EQ(first->numberOfLoops(), 3);
    EXPECT_FLOAT_EQ(first->volume(), 0.4f);
    EXPECT_NEAR(first->duration(), 3.0, 1e-9);

    source.play();
    first->setCurrentTime(2.0);
    ASSERT_TRUE(source.load(music)); // same path: paused and rewound, same player, no change call
    EXPECT_EQ(source.audioSourcePlayer(), first);
    EXPECT_EQ(delegate.changed, 1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(first->currentTime(), 0.01);

    ASSERT_TRUE(source.load(other));
    EXPECT_EQ(delegate.changed, 2);
    EXPECT_EQ(source.audioSourceFilePath(), other);

    // Volume while muted is stored and applied on unmute; a new file loaded while muted stays silent.
    source.setMute(true);
    EXPECT_EQ(source.audioSourcePlayer()->volume(), 0.0f);
    source.setVolume(0.7f);
    EXPECT_EQ(source.audioSourcePlayer()->volume(), 0.0f);
    ASSERT_TRUE(source.load(music));
    EXPECT_EQ(source.audioSourcePlayer()->volume(), 0.0f);
    source.setMute(false);
    EXPECT_FLOAT_EQ(source.audioSourcePlayer()->volume(), 0.7f);

    source.play();
    source.audioSourcePlayer()->reachEndForTesting(); // three loops left: plays on
    EXPECT_TRUE(source.isPlaying());
    source.setNumberOfLoops(0);
    source.audioSourcePlayer()->reachEndForTesting();
    platform::MainThreadQueue::drain();
    EXPECT_EQ(delegate.finished, 1);
}

TEST_F(AudioManagerTest, DisablingALongSourceLeavesItPausedAtTheStart)
{
    CDLongAudioSource source;
    ASSERT_TRUE(source.load(music));
    source.play();
    source.audioSourcePlayer()->setCurrentTime(1.0);
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(source.audioSourcePlayer()->currentTime(), 0.01);
    source.play(); // refused while disabled
    EXPECT_FALSE(source.isPlaying());
    source.setEnabled(true);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    EXPECT_TRUE(source.isPlaying());
    source.pause();
    EXPECT_TRUE(source.paused());
    source.resume();
    EXPECT_FALSE(source.paused());
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioManagerTest, ThePlayerStreamsAcrossFramesWithoutEndingEarly)
{
    CDLongAudioSource source;
    ASSERT_TRUE(source.load(music));
    source.play();
    for (int frame = 0; frame < 20; ++frame)
        platform::MainThreadQueue::drain();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.audioSourcePlayer()->currentTime(), 3.0);
}

TEST_F(AudioManagerTest, BackgroundMusicResumesAfterAnInterruptionOnlyWhenItMayPlay)
{
    CDAudioManager::end();
    CDAudioManager::configure(kAMModeEffectsAndMusic);
    CDAudioManager* manager = CDAudioManager::sharedManager();
    manager->playBackgroundMusic(music, true);
    AudioSession::sharedInstance().beginInterruption();
    EXPECT_FALSE(manager->isBackgroundMusicPlaying()); // the system pauses the player
    AudioSession::sharedInstance().endInterruption();
    EXPECT_TRUE(manager->isBackgroundMusicPlaying());

    manager->setMode(kAMModeEffectsOnly);
    AudioSession::sharedInstance().beginInterruption();
    AudioSession::sharedInstance().endInterruption();
    EXPECT_FALSE(manager->isBackgroundMusicPlaying());

    // The second channel is not background music: it always resumes.
    std::shared_ptr<CDLongAudioSource> channel1 = manager->audioSourceLoad(other, 1);
    channel1->play();
    AudioSession::sharedInstance().beginInterruption();
    AudioSession::sharedInstance().endInterruption();
    EXPECT_TRUE(channel1->isPlaying());
    CDAudioManager::end();
}

TEST(CDAudioInterruptTargetGroupTest, PassesSettingsToMembersAndNewcomers)
{
    CDAudioInterruptTargetGroup group;
    auto a = std::make_shared<CDLongAudioSource>();
    group.addAudioInterruptTarget(a);
    group.setMute(true);
    EXPECT_TRUE(group.mute());
    EXPECT_TRUE(a->mute());
    auto b = std::make_shared<CDLongAudioSource>();
    group.addAudioInterruptTarget(b);
    EXPECT_TRUE(b->mute());
    group.setEnabled(false);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());

    group.addAudioInterruptTarget(a);
    group.removeAudioInterruptTarget(a.get());
    EXPECT_EQ(group.count(), 1u);
    group.setMute(false);
    EXPECT_TRUE(a->mute());
    EXPECT_FALSE(b->mute());
}

// The shared manager's states are process-wide, so this runs in a fresh process.
void sharedManagerLifecycle()
{
    std::mutex m;
    std::condition_variable cv;
    int posted = 0;
    int token = 0;
    platform::NotificationCenter::defaultCenter().addObserver(&token, kCDN_AudioManagerInitialised, [&] {
        std::lock_guard<std::mutex> lock(m);
        ++posted;
        cv.notify_all();
    });
    bool ok = CDAudioManager::sharedManagerState() == kAMStateUninitialised;
    CDAudioManager::initAsynchronously(kAMModeMediaPlayback);
    {
        std::unique_lock<std::mutex> lock(m);
        ok = ok && cv.wait_for(lock, std::chrono::seconds(30), [&] { return posted == 1; });
    }
    ok = ok && CDAudioManager::sharedManagerState() == kAMStateInitialised;
    CDAudioManager* first = CDAudioManager::sharedManager();
    ok = ok && first->mode() == kAMModeMediaPlayback && posted == 1;
    CDAudioManager::end();
    ok = ok && CDAudioManager::sharedManagerState() == kAMStateInitialised;
    CDAudioManager::initAsynchronously(kAMModeEffectsOnly); // returns at once
    CDAudioManager* second = CDAudioManager::sharedManager();
    ok = ok && second->mode() == kAMModeMediaPlayback && posted == 2;
    CDAudioManager::end();
    platform::NotificationCenter::defaultCenter().removeObserver(&token);
    std::exit(ok ? 0 : 1);
}

TEST(CDAudioManagerSharedTest, AsynchronousStartUpEndAndRestart)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(sharedManagerLifecycle(), ::testing::ExitedWithCode(0), "");
}

} // namespace
