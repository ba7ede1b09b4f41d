#pragma once
// One sound channel over the audio kit: a kit player that starts cues of cue sheets, with a
// volume, pause and resume, an optional fader, and stops of all its sounds or of one.

#include "platform/cri_atom/CriAtom.h"

#include "engine/CCObject.h"

#include <cstdint>
#include <string>

// The kit's time settings are 16-bit milliseconds; longer times are held at the longest one
// rather than wrapped round to a short fade.
std::uint16_t clampSoundMilliseconds(long long ms);

class AdxPlayer : public engine::CCObject {
public:
    // A channel with its kit player (not autoreleased: the creator owns the reference).
    AdxPlayer();
    ~AdxPlayer() override;

    virtual criatom::PlayerHn getPlayerHandle() const { return m_player; }
    virtual bool isFaderAttached() const { return m_faderAttached; }

    // Sets the cue and starts it; the playback id, or kInvalidPlaybackId when the sheet or the
    // cue is missing.
    criatom::PlaybackId play(criatom::CueSheetHn sheet, int cueId);
    void stop();
    // Loads the cue sheet at `path` and plays its cue 0; the sheet is kept until the next call
    // or the channel's end. kInvalidPlaybackId when the sheet does not load.
    criatom::PlaybackId playFileCue0(const std::string& path);
    // Attaches the fader once, then hands it the fade-out time, the fade-in time and the
    // fade-in start offset.
    void setFade(long long fadeOutMs, long long fadeInMs, long long fadeInOffsetMs);
    void detachFader();
    // The volume of new sounds and of the sounds playing.
    void setVolume(float volume);
    float getVolume() const;
    void pause();
    void resume();
    // Stops one sound, whichever channel started it.
    static void stopPlayback(criatom::PlaybackId id);
    // Null is ignored.
    static void releaseCueSheet(criatom::CueSheetHn sheet);
    static bool hasCue(criatom::CueSheetHn sheet, int cueId);
    // Milliseconds since the newest sound started, or -1 without one.
    long long getPlaybackPosition() const;
    // The kit's start timing back to 0.
    void clearStartParameter();
    void setStartParameter(long long value);

private:
    criatom::PlayerHn m_player = 0;
    bool m_faderAttached = false;
    criatom::CueSheetHn m_fileSheet = 0;
};

// Loads the cue sheet at `path` beside the configuration "adx/Vemra_sound.acf" of the resource
// folder; 0 when it does not load. The channel is not used.
criatom::CueSheetHn loadCueSheet(AdxPlayer* channel, const std::string& path);
// Debug log of a cue: its id, name and sound file.
void logCueInfo(criatom::CueSheetHn sheet, int cueId);
