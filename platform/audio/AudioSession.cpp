#include "platform/audio/AudioSession.h"

#include <algorithm>

namespace platform {

const char* const AVAudioSessionCategoryAmbient = "AVAudioSessionCategoryAmbient";
const char* const AVAudioSessionCategorySoloAmbient = "AVAudioSessionCategorySoloAmbient";
const char* const AVAudioSessionCategoryPlayback = "AVAudioSessionCategoryPlayback";
const char* const AVAudioSessionCategoryPlayAndRecord = "AVAudioSessionCategoryPlayAndRecord";

AudioSession::AudioSession()
{
    reset();
}

AudioSession& AudioSession::sharedInstance()
{
    static AudioSession session;
    return session;
}

void AudioSession::setDelegate(AudioSessionDelegate* delegate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delegate = delegate;
}

AudioSessionDelegate* AudioSession::delegate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_delegate;
}

bool AudioSession::setCategory(const std::string& category)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_category = category;
    return true;
}

std::string AudioSession::category() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_category;
}

bool AudioSession::setActive(bool active)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_setActiveAttempts;
    if (m_pendingActiveFailures > 0) {
        --m_pendingActiveFailures;
        return false;
    }
    m_active = active;
    return true;
}

bool AudioSession::isActive() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_active;
}

int AudioSession::setActiveAttempts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_setActiveAttempts;
}

uint32_t AudioSession::otherAudioIsPlaying() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_otherAudio ? 1u : 0u;
}

bool AudioSession::audioRoute(std::string& route) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_hasRoute)
        return false;
    route = m_route;
    return true;
}

void AudioSession::beginInterruption()
{
    notifyInterruption(&AudioSessionDelegate::beginInterruption);
}

void AudioSession::endInterruption()
{
    notifyInterruption(&AudioSessionDelegate::endInterruption);
}

void AudioSession::notifyInterruption(void (AudioSessionDelegate::*event)())
{
    AudioSessionDelegate* delegate;
    std::vector<AudioSessionDelegate*> listeners;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        delegate = m_delegate;
        listeners = m_listeners;
    }
    if (delegate)
        (delegate->*event)();
    for (AudioSessionDelegate* l : listeners)
        (l->*event)();
}

void AudioSession::addInterruptionListener(AudioSessionDelegate* listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listeners.push_back(listener);
}

void AudioSession::removeInterruptionListener(AudioSessionDelegate* listener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void AudioSession::setOtherAudioPlaying(bool playing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_otherAudio = playing;
}

void AudioSession::setAudioRoute(bool hasRoute, const std::string& route)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hasRoute = hasRoute;
    m_route = route;
}

void AudioSession::failNextSetActive(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pendingActiveFailures = count;
}

void AudioSession::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delegate = nullptr;
    m_category.clear();
    m_active = false;
    m_setActiveAttempts = 0;
    m_pendingActiveFailures = 0;
    m_otherAudio = false;
    m_hasRoute = true;
    m_route = "Speaker";
}

} // namespace platform
