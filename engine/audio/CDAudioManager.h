#pragma once
// Owns the application's audio session and the effect engine, and plays background music on
// long audio sources. The mode chosen at creation decides the session category and whether
// music may play over the user's own music; the resign behaviour decides what happens when
// the application leaves the foreground.

#include "engine/audio/CDAudioInterruptProtocol.h"
#include "engine/audio/CDLongAudioSourceDelegate.h"
#include "platform/audio/AudioSession.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class CDLongAudioSource;
class CDSoundEngine;

enum tAudioManagerMode {
    kAMModeEffectsOnly = 0,
    kAMModeEffectsAndMusic = 1,
    kAMModeEffectsAndMusicIfNoOtherAudio = 2,
    kAMModeMediaPlayback = 3,
    kAMModePlayAndRecord = 4,
};

enum tAudioManagerState {
    kAMStateUninitialised = 0,
    kAMStateInitialising = 1,
    kAMStateInitialised = 2,
};

enum tAudioManagerResignBehavior {
    kAMResignDoNothing = 0,
    kAMResignStopAndResume = 1,
    kAMResignStopAll = 2,
};

enum tAudioSourceChannel {
    kASC_Left = 0,
    kASC_Right = 1,
};

// Posted (no object) once the shared manager exists.
extern const char* const kCDN_AudioManagerInitialised;

class CDAudioManager : public CDLongAudioSourceDelegate,
                       public CDAudioInterruptProtocol,
                       public ::platform::AudioSessionDelegate {
public:
    // Affects only a manager created afterwards.
    static void configure(int mode);
    // The shared manager, created on first use with the configured mode (mode 2 when none).
    static CDAudioManager* sharedManager();
    // Creates the shared manager on a background thread; does nothing unless uninitialised.
    static void initAsynchronously(int mode);
    static int sharedManagerState();
    // Drops the shared manager; the state stays initialised.
    static void end();
    // The shared manager if one exists, without creating it.
    static CDAudioManager* sharedManagerIfCreated();

    explicit CDAudioManager(int mode);
    virtual ~CDAudioManager();

    CDAudioManager(const CDAudioManager&) = delete;
    CDAudioManager& operator=(const CDAudioManager&) = delete;

    void setMode(int mode);
    bool audioSessionSetCategory(const std::string& category);
    bool audioSessionSetActive(bool active);
    bool isOtherAudioPlaying();
    bool isDeviceMuted();

    std::shared_ptr<CDLongAudioSource> audioSourceForChannel(int channel);
    std::shared_ptr<CDLongAudioSource> audioSourceLoad(const std::string& filePath, int channel);

    void preloadBackgroundMusic(const std::string& filePath);
    void playBackgroundMusic(const std::string& filePath, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying();
    // Called (no argument) whenever background music finishes; empty for none.
    void setBackgroundMusicCompletionListener(std::function<void()> listener);

    // CDLongAudioSourceDelegate
    void cdAudioSourceDidFinishPlaying(CDLongAudioSource* audioSource) override;

    // CDAudioInterruptProtocol
    bool mute() override { return _mute; }
    void setMute(bool muteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;

    const std::shared_ptr<CDSoundEngine>& soundEngine() const { return soundEngine_; }
    CDLongAudioSource* backgroundMusic() const { return backgroundMusic_; }
    bool willPlayBackgroundMusic() const { return willPlayBackgroundMusic_; }
    int mode() const { return _mode; }
    int resignBehavior() const { return _resignBehavior; }

    void setResignBehavior(int resignBehavior, bool autoHandle);
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void applicationWillTerminate();

    // platform::AudioSessionDelegate
    void beginInterruption() override;
    void endInterruption() override;

    void audioSessionInterrupted();
    void audioSessionResumed();
    void badAlContextHandler();

private:
    std::shared_ptr<CDSoundEngine> soundEngine_;
    CDLongAudioSource* backgroundMusic_ = nullptr;
    std::vector<std::shared_ptr<CDLongAudioSource>> audioSourceChannels;
    std::string _audioSessionCategory;
    int _mode = kAMModeEffectsAndMusicIfNoOtherAudio;
    std::function<void()> backgroundMusicCompletionListener;
    bool willPlayBackgroundMusic_ = false;
    bool _mute = false;
    bool _resigned = false;
    bool _interrupted = false;
    bool _audioSessionActive = false;
    bool enabled_ = true;
    bool _isObservingAppEvents = false;
    int _resignBehavior = kAMResignDoNothing;
};

} // namespace engine
