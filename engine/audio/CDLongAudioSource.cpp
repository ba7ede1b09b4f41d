#include "engine/audio/CDLongAudioSource.h"

#include "engine/audio/CDAudioManager.h"
#include "engine/audio/CDLongAudioSourceDelegate.h"
#include "engine/audio/CDUtilities.h"
#include "engine/platform/CCCommon.h"

namespace engine {

CDLongAudioSource::CDLongAudioSource()
{
    state_ = kLongSourceUnloaded;
    volume_ = 1.0f;
    mute_ = false;
    enabled_ = true;
    paused_ = false;
}

CDLongAudioSource::~CDLongAudioSource()
{
    if (audioSourcePlayer_)
        audioSourcePlayer_->setDelegate(nullptr);
}

bool CDLongAudioSource::load(const std::string& filePath)
{
    if (state_ == kLongSourceLoaded && filePath == audioSourceFilePath_) {
        pause();
        rewind();
    } else {
        if (state_ == kLongSourceLoaded) {
            audioSourceFilePath_.clear();
            audioSourcePlayer_.reset();
        }
        audioSourceFilePath_ = filePath;
        std::string fullPath = CDUtilities::fullPathFromRelativePath(filePath);
        std::string error;
        audioSourcePlayer_ = platform::LongSoundPlayer::createWithContentsOfFile(fullPath, &error);
        if (!audioSourcePlayer_) {
            // A file that cannot be opened leaves nothing loaded, so a retry opens it again.
            logMessage("cannot load music: %s", error.c_str());
            audioSourceFilePath_.clear();
            state_ = kLongSourceUnloaded;
            return false;
        }
        audioSourcePlayer_->prepareToPlay();
        audioSourcePlayer_->setDelegate(this);
        if (delegate_)
            delegate_->cdAudioSourceFileDidChange(this);
    }
    // A muted source stays silent with its new file.
    audioSourcePlayer_->setVolume(mute_ ? 0.0f : volume_);
    audioSourcePlayer_->setNumberOfLoops(numberOfLoops_);
    state_ = kLongSourceLoaded;
    return true;
}

void CDLongAudioSource::play()
{
    if (!enabled_)
        return;
    systemPaused_ = false;
    paused_ = false;
    if (audioSourcePlayer_)
        audioSourcePlayer_->play();
}

void CDLongAudioSource::pause()
{
    paused_ = true;
    if (audioSourcePlayer_)
        audioSourcePlayer_->pause();
}

void CDLongAudioSource::resume()
{
    paused_ = false;
    if (audioSourcePlayer_)
        audioSourcePlayer_->play();
}

void CDLongAudioSource::stop()
{
    paused_ = false;
    if (audioSourcePlayer_)
        audioSourcePlayer_->stop();
}

void CDLongAudioSource::rewind()
{
    paused_ = false;
    if (audioSourcePlayer_)
        audioSourcePlayer_->setCurrentTime(0.0);
}

bool CDLongAudioSource::isPlaying()
{
    if (state_ == kLongSourceUnloaded || !audioSourcePlayer_)
        return false;
    return audioSourcePlayer_->isPlaying();
}

void CDLongAudioSource::setVolume(float newVolume)
{
    volume_ = newVolume;
    if (state_ == kLongSourceLoaded && !mute_ && audioSourcePlayer_)
        audioSourcePlayer_->setVolume(volume_);
}

void CDLongAudioSource::setNumberOfLoops(int64_t loopCount)
{
    if (audioSourcePlayer_)
        audioSourcePlayer_->setNumberOfLoops(loopCount);
    numberOfLoops_ = loopCount;
}

void CDLongAudioSource::setMute(bool muteValue)
{
    if (mute_ == muteValue)
        return;
    if (audioSourcePlayer_)
        audioSourcePlayer_->setVolume(muteValue ? 0.0f : volume_);
    mute_ = muteValue;
}

void CDLongAudioSource::setEnabled(bool enabledValue)
{
    if (enabled_ == enabledValue)
        return;
    enabled_ = enabledValue;
    if (!enabled_) {
        pause();
        rewind();
    }
}

void CDLongAudioSource::audioPlayerDidFinishPlaying(platform::LongSoundPlayer*, bool)
{
    if (delegate_)
        delegate_->cdAudioSourceDidFinishPlaying(this);
}

void CDLongAudioSource::audioPlayerBeginInterruption(platform::LongSoundPlayer*)
{
}

void CDLongAudioSource::audioPlayerEndInterruption(platform::LongSoundPlayer* player)
{
    if (backgroundMusic_) {
        CDAudioManager* manager = CDAudioManager::sharedManagerIfCreated();
        if (!manager || !manager->willPlayBackgroundMusic())
            return;
    }
    if (player)
        player->play();
}

} // namespace engine
