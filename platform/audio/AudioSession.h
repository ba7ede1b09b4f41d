#pragma once
// The application's audio session: its category, whether it is active, what else is playing
// on the device and where the sound goes. Nothing here touches real hardware; tests (and a
// future platform layer) set the device-side facts and inject interruptions.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

extern const char* const AVAudioSessionCategoryAmbient;
extern const char* const AVAudioSessionCategorySoloAmbient;
extern const char* const AVAudioSessionCategoryPlayback;
extern const char* const AVAudioSessionCategoryPlayAndRecord;

// Receives the start and end of interruptions (a call, an alarm).
class AudioSessionDelegate {
public:
    virtual void beginInterruption() = 0;
    virtual void endInterruption() = 0;

protected:
    ~AudioSessionDelegate() = default;
};

class AudioSession {
public:
    static AudioSession& sharedInstance();

    // The session's delegate (not owned); null for none.
    void setDelegate(AudioSessionDelegate* delegate);
    AudioSessionDelegate* delegate() const;

    // Always succeeds; the chosen category is recorded.
    bool setCategory(const std::string& category);
    std::string category() const;

    // Fails while failures are pending (see failNextSetActive), else records the value.
    bool setActive(bool active);
    bool isActive() const;
    int setActiveAttempts() const;

    // The 'othr' property: non-zero when other audio (the user's music) is playing.
    uint32_t otherAudioIsPlaying() const;
    // The 'rout' property: answers false when there is no route, else writes it to `route`.
    bool audioRoute(std::string& route) const;

    // Interruptions: tell the delegate and every registered listener.
    void beginInterruption();
    void endInterruption();
    void addInterruptionListener(AudioSessionDelegate* listener);
    void removeInterruptionListener(AudioSessionDelegate* listener);

    // Device-side facts, set by tests.
    void setOtherAudioPlaying(bool playing);
    void setAudioRoute(bool hasRoute, const std::string& route);
    void failNextSetActive(int count);

    // Back to the start-up state: no delegate, no category, inactive, speaker route, nothing
    // else playing, no pending failures, attempts counted from 0.
    void reset();

private:
    AudioSession();
    // Calls `event` on the delegate, then on every listener, outside the lock (a callee may
    // register or remove listeners).
    void notifyInterruption(void (AudioSessionDelegate::*event)());

    mutable std::mutex m_mutex;
    AudioSessionDelegate* m_delegate = nullptr;
    std::vector<AudioSessionDelegate*> m_listeners;
    std::string m_category;
    bool m_active = false;
    int m_setActiveAttempts = 0;
    int m_pendingActiveFailures = 0;
    bool m_otherAudio = false;
    bool m_hasRoute = true;
    std::string m_route;
};

} // namespace platform
