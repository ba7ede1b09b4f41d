#pragma once
// The queue of delayed sound requests. The scene base runs it once a frame; requests survive
// scene changes until they have run or the queue is cleared. Main thread only.

#include "Classes/data/sound/SoundRequest.h"

#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCArray;
}

class SoundRequestList : public engine::CCObject {
public:
    static SoundRequestList* shared();
    // Deletes the queue (tests, shutdown).
    static void purgeShared();

    ~SoundRequestList() override;

    // Queues a request unless its name is the track last started by the sound player, or a
    // queued request has the same name and the same delay. The queued request, or null.
    SoundRequest* addRequest(const std::string& name, int bgmMode, int target, int kind, int delay, bool storedFlag,
                             int fadeOutDelay = 0, int fadeTime = 0, int startParameter = 0);
    // Effect cues on the effect channel (kind 2) and on the second channel (kind 3).
    SoundRequest* addEffectRequest(int target, int cueId, int delay, bool storedFlag);
    SoundRequest* addSecondChannelRequest(int target, int cueId, int delay, bool storedFlag);
    SoundRequest* addSeCueRequest(int cueId, int delay) { return addEffectRequest(SoundRequest::kSeSheet, cueId, delay, false); }
    SoundRequest* addSeCueANow(int cueId) { return addSeCueRequest(cueId, 0); }
    SoundRequest* addSystemCueA(int cueId, int delay) { return addEffectRequest(SoundRequest::kSystemSheet, cueId, delay, false); }
    SoundRequest* addSeCueB(int cueId, int delay) { return addSecondChannelRequest(SoundRequest::kSeSheet, cueId, delay, false); }
    SoundRequest* addSystemCueB(int cueId, int delay)
    {
        return addSecondChannelRequest(SoundRequest::kSystemSheet, cueId, delay, false);
    }
    // A track change: the first form keeps the current track until the new one replaces it,
    // the second stops it first. Fade-out delay and fade time are frames.
    SoundRequest* addBgmKeepingCurrent(const std::string& name, int fadeOutDelay, int fadeTime, int delay, int startParameter);
    SoundRequest* addBgm(const std::string& name, int fadeOutDelay, int fadeTime, int delay, int startParameter);

    // One frame: every request that is not held runs; those that have run are dropped.
    void process();
    void clear();
    engine::CCArray* getRequests() const { return m_requests; }

private:
    SoundRequestList();

    engine::CCArray* m_requests = nullptr;
};
