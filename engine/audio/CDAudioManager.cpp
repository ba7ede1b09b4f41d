#include "engine/audio/CDAudioManager.h"

#include "engine/audio/CDAsynchInitialiser.h"
#include "engine/audio/CDLongAudioSource.h"
#include "engine/audio/CDSoundEngine.h"
#include "platform/audio/NotificationCenter.h"
#include "platform/audio/Sleep.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <mutex>
#include <thread>

namespace engine {

const char* const kCDN_AudioManagerInitialised = "kCDN_AudioManagerInitialised";

namespace {

const char* const kWillResign = "UIApplicationWillResignActiveNotification";
const char* const kDidBecomeActive = "UIApplicationDidBecomeActiveNotification";
const char* const kWillTerminate = "UIApplicationWillTerminateNotification";

std::mutex g_classLock;
CDAudioManager* g_sharedManager = nullptr;
int g_configuredMode = kAMModeEffectsAndMusicIfNoOtherAudio;
bool g_configured = false;
int g_sharedManagerState = kAMStateUninitialised;

// The thread of an asynchronous start-up; joined before the shared manager is dropped and
// when the process ends.
struct InitialiserThread {
    std::thread thread;
    ~InitialiserThread()
    {
        if (thread.joinable())
            thread.join();
    }
};
InitialiserThread g_initialiser;
std::mutex g_initialiserLock;

constexpr int kResumeRetries = 10;
constexpr double kResumeRetryWait = 0.5;

} // namespace

void CDAudioManager::configure(int mode)
{
    std::lock_guard<std::mutex> lock(g_classLock);
    g_configuredMode = mode;
    g_configured = true;
}

CDAudioManager* CDAudioManager::sharedManager()
{
    bool created = false;
    CDAudioManager* manager;
    {
        std::lock_guard<std::mutex> lock(g_classLock);
        if (!g_sharedManager) {
            int mode = g_configured ? g_configuredMode : kAMModeEffectsAndMusicIfNoOtherAudio;
            g_sharedManager = new CDAudioManager(mode);
            g_sharedManagerState = kAMStateInitialised;
            created = true;
        }
        manager = g_sharedManager;
    }
    if (created)
        platform::NotificationCenter::defaultCenter().postNotification(kCDN_AudioManagerInitialised);
    return manager;
}

CDAudioManager* CDAudioManager::sharedManagerIfCreated()
{
    std::lock_guard<std::mutex> lock(g_classLock);
    return g_sharedManager;
}

void CDAudioManager::initAsynchronously(int mode)
{
    {
        std::lock_guard<std::mutex> lock(g_classLock);
        if (g_sharedManagerState != kAMStateUninitialised)
            return;
        g_sharedManagerState = kAMStateInitialising;
        g_configuredMode = mode;
        g_configured = true;
    }
    std::lock_guard<std::mutex> lock(g_initialiserLock);
    if (g_initialiser.thread.joinable())
        g_initialiser.thread.join();
    g_initialiser.thread = std::thread([] {
        CDAsynchInitialiser initialiser;
        initialiser.main();
    });
}

int CDAudioManager::sharedManagerState()
{
    std::lock_guard<std::mutex> lock(g_classLock);
    return g_sharedManagerState;
}

void CDAudioManager::end()
{
    {
        std::lock_guard<std::mutex> lock(g_initialiserLock);
        if (g_initialiser.thread.joinable())
            g_initialiser.thread.join();
    }
    CDAudioManager* manager;
    {
        std::lock_guard<std::mutex> lock(g_classLock);
        manager = g_sharedManager;
        g_sharedManager = nullptr;
    }
    delete manager;
}

CDAudioManager::CDAudioManager(int mode)
{
    platform::AudioSession::sharedInstance().setDelegate(this);
    _mode = mode;
    backgroundMusicCompletionListener = nullptr;
    _isObservingAppEvents = false;
    _mute = false;
    _resigned = false;
    _interrupted = false;
    _audioSessionActive = false;
    enabled_ = true;
    setMode(mode);
    soundEngine_ = std::make_shared<CDSoundEngine>();

    auto left = std::make_shared<CDLongAudioSource>();
    left->setBackgroundMusic(true);
    auto right = std::make_shared<CDLongAudioSource>();
    right->setBackgroundMusic(false);
    audioSourceChannels.push_back(left);
    audioSourceChannels.push_back(right);
    backgroundMusic_ = left.get();
    backgroundMusic_->setDelegate(this);

    platform::NotificationCenter::defaultCenter().addObserver(this, kCDN_BadAlContext,
                                                              [this] { badAlContextHandler(); });
}

CDAudioManager::~CDAudioManager()
{
    stopBackgroundMusic();
    soundEngine_.reset();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    audioSessionSetActive(false);
    platform::AudioSession& session = platform::AudioSession::sharedInstance();
    if (session.delegate() == this)
        session.setDelegate(nullptr);
    for (auto& channel : audioSourceChannels)
        if (channel->delegate() == this)
            channel->setDelegate(nullptr);
    audioSourceChannels.clear();
}

void CDAudioManager::setMode(int mode)
{
    _mode = mode;
    switch (mode) {
    case kAMModeEffectsOnly:
        _audioSessionCategory = platform::AVAudioSessionCategoryAmbient;
        willPlayBackgroundMusic_ = false;
        break;
    case kAMModeEffectsAndMusic:
        _audioSessionCategory = platform::AVAudioSessionCategorySoloAmbient;
        willPlayBackgroundMusic_ = true;
        break;
    case kAMModeMediaPlayback:
        _audioSessionCategory = platform::AVAudioSessionCategoryPlayback;
        willPlayBackgroundMusic_ = true;
        break;
    case kAMModePlayAndRecord:
        _audioSessionCategory = platform::AVAudioSessionCategoryPlayAndRecord;
        willPlayBackgroundMusic_ = true;
        break;
    default: // kAMModeEffectsAndMusicIfNoOtherAudio and anything unknown
        if (isOtherAudioPlaying()) {
            _audioSessionCategory = platform::AVAudioSessionCategoryAmbient;
            willPlayBackgroundMusic_ = false;
        } else {
            _audioSessionCategory = platform::AVAudioSessionCategorySoloAmbient;
            willPlayBackgroundMusic_ = true;
        }
        break;
    }
    audioSessionSetCategory(_audioSessionCategory);
}

bool CDAudioManager::audioSessionSetCategory(const std::string& category)
{
    return platform::AudioSession::sharedInstance().setCategory(category);
}

bool CDAudioManager::audioSessionSetActive(bool active)
{
    if (platform::AudioSession::sharedInstance().setActive(active)) {
        _audioSessionActive = active;
        return true;
    }
    return false;
}

bool CDAudioManager::isOtherAudioPlaying()
{
    return platform::AudioSession::sharedInstance().otherAudioIsPlaying() != 0;
}

bool CDAudioManager::isDeviceMuted()
{
    std::string route;
    if (!platform::AudioSession::sharedInstance().audioRoute(route))
        return true;
    return route.empty();
}

std::shared_ptr<CDLongAudioSource> CDAudioManager::audioSourceForChannel(int channel)
{
    if (channel < 0 || static_cast<size_t>(channel) >= audioSourceChannels.size())
        return nullptr;
    return audioSourceChannels[static_cast<size_t>(channel)];
}

std::shared_ptr<CDLongAudioSource> CDAudioManager::audioSourceLoad(const std::string& filePath, int channel)
{
    std::shared_ptr<CDLongAudioSource> source = audioSourceForChannel(channel);
    if (source)
        source->load(filePath);
    return source;
}

void CDAudioManager::preloadBackgroundMusic(const std::string& filePath)
{
    backgroundMusic_->load(filePath);
}

void CDAudioManager::playBackgroundMusic(const std::string& filePath, bool loop)
{
    backgroundMusic_->load(filePath);
    backgroundMusic_->setNumberOfLoops(loop ? -1 : 0);
    if (willPlayBackgroundMusic_ && !_mute)
        backgroundMusic_->play();
}

void CDAudioManager::stopBackgroundMusic()
{
    backgroundMusic_->stop();
}

void CDAudioManager::pauseBackgroundMusic()
{
    backgroundMusic_->pause();
}

void CDAudioManager::resumeBackgroundMusic()
{
    if (!willPlayBackgroundMusic_ || _mute)
        return;
    if (backgroundMusic_->paused())
        backgroundMusic_->resume();
}

void CDAudioManager::rewindBackgroundMusic()
{
    backgroundMusic_->rewind();
}

bool CDAudioManager::isBackgroundMusicPlaying()
{
    return backgroundMusic_->isPlaying();
}

void CDAudioManager::setBackgroundMusicCompletionListener(std::function<void()> listener)
{
    backgroundMusicCompletionListener = std::move(listener);
}

void CDAudioManager::cdAudioSourceDidFinishPlaying(CDLongAudioSource*)
{
    if (backgroundMusicCompletionListener)
        backgroundMusicCompletionListener();
}

void CDAudioManager::setMute(bool muteValue)
{
    if (_mute == muteValue)
        return;
    _mute = muteValue;
    soundEngine_->setMute(muteValue);
    for (auto& channel : audioSourceChannels)
        channel->setMute(muteValue);
}

void CDAudioManager::setEnabled(bool enabledValue)
{
    if (enabled_ == enabledValue)
        return;
    enabled_ = enabledValue;
    soundEngine_->setEnabled(enabledValue);
    for (auto& channel : audioSourceChannels)
        channel->setEnabled(enabledValue);
}

void CDAudioManager::setResignBehavior(int resignBehavior, bool autoHandle)
{
    if (!_isObservingAppEvents && autoHandle) {
        platform::NotificationCenter& center = platform::NotificationCenter::defaultCenter();
        center.addObserver(this, kWillResign, [this] { applicationWillResignActive(); });
        center.addObserver(this, kDidBecomeActive, [this] { applicationDidBecomeActive(); });
        center.addObserver(this, kWillTerminate, [this] { applicationWillTerminate(); });
        _isObservingAppEvents = true;
    }
    _resignBehavior = resignBehavior;
}

void CDAudioManager::applicationWillResignActive()
{
    _resigned = true;
    audioSessionSetCategory(platform::AVAudioSessionCategoryAmbient);
    switch (_resignBehavior) {
    case kAMResignStopAll:
        for (auto& channel : audioSourceChannels)
            channel->stop();
        break;
    case kAMResignStopAndResume:
        for (auto& channel : audioSourceChannels) {
            channel->setSystemPaused(channel->isPlaying());
            channel->stop();
        }
        break;
    default:
        break;
    }
}

void CDAudioManager::applicationDidBecomeActive()
{
    if (!_resigned)
        return;
    _resigned = false;
    setMode(_mode);
    if (_resignBehavior == kAMResignStopAndResume && willPlayBackgroundMusic_) {
        for (auto& channel : audioSourceChannels) {
            if (channel->systemPaused()) {
                channel->resume();
                channel->setSystemPaused(false);
            }
        }
    }
}

void CDAudioManager::applicationWillTerminate()
{
    stopBackgroundMusic();
}

void CDAudioManager::beginInterruption()
{
    audioSessionInterrupted();
}

void CDAudioManager::endInterruption()
{
    audioSessionResumed();
}

void CDAudioManager::audioSessionInterrupted()
{
    if (_interrupted)
        return;
    _interrupted = true;
    audioSessionSetActive(false);
    if (alcGetCurrentContext() != nullptr) {
        alcMakeContextCurrent(nullptr);
        alGetError();
    }
}

void CDAudioManager::audioSessionResumed()
{
    if (!_interrupted)
        return;
    _interrupted = false;
    bool activated = audioSessionSetActive(true);
    for (int retry = 0; !activated && retry < kResumeRetries; ++retry) {
        platform::sleepForTimeInterval(kResumeRetryWait);
        activated = audioSessionSetActive(true);
    }
    if (alcGetCurrentContext() == nullptr && soundEngine_ && soundEngine_->openALContext()) {
        alcMakeContextCurrent(soundEngine_->openALContext());
        alGetError();
    }
}

void CDAudioManager::badAlContextHandler()
{
    if (_interrupted && alcGetCurrentContext() == nullptr)
        audioSessionResumed();
}

} // namespace engine
