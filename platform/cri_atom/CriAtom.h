#pragma once
// The audio kit: cue sheets (CueSheetFormat.h) loaded beside a configuration file, players
// that start a cue and give a playback id, volumes, pause and resume, faders and volume tweens.
// Time moves only in `executeMain`, which the main loop calls with the frame's milliseconds,
// so fades and tweens are stepped exactly by tests. What is heard goes to a sink: a recording
// sink for tests or the OpenAL back-end; without a sink nothing is heard.
//
// Tween and fader times are 16-bit millisecond counts, as the game hands them over.

#include "platform/cri_atom/CueSheetFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace criatom {

struct Config {
    std::int32_t maxVirtualVoices = 64;
    std::int32_t serverFrequency = 60;
    std::int32_t outputSamplingRate = 44100;
    std::int32_t outputChannels = 2;
};

using PlayerHn = std::uint32_t;    // 0: none
using CueSheetHn = std::uint32_t;  // 0: none
using TweenHn = std::uint32_t;     // 0: none
using VoicePoolHn = std::uint32_t; // 0: none
using PlaybackId = std::uint32_t;
constexpr PlaybackId kInvalidPlaybackId = 0;

enum class PlaybackStatus { Removed, Playing, Paused };

// What is heard. Volumes are the effective gain 0..1 (player volume x tween x fader).
class Sink {
public:
    virtual ~Sink() = default;
    virtual void onStart(PlaybackId id, const std::string& pcmPath, float volume) = 0;
    virtual void onStop(PlaybackId id) = 0;
    virtual void onPause(PlaybackId id, bool paused) = 0;
    virtual void onVolume(PlaybackId id, float volume) = 0;
};

// The sink that hears everything from now on (not owned; null: nothing is heard).
void setSink(Sink* sink);

// The platform audio session: nothing to do here; counted for tests.
void activateAudioSession();
// False when the kit is initialised already or the test control makes it fail.
bool initializeLibrary(const Config& config);
// Releases every player, cue sheet, tween and voice pool.
void finalizeLibrary();
bool isInitialized();

// Voice pools are accepted and counted; they limit nothing.
VoicePoolHn createVoicePool(int voices, int maxChannels, int maxSamplingRate, bool streaming);
// The configuration file is accepted (when it exists) and otherwise ignored.
bool registerAcf(const std::string& acfPath);

// Loads a cue sheet from a manifest file; the configuration path is accepted and ignored.
// 0 when the kit is not initialised or the manifest is missing or refused.
CueSheetHn loadCueSheet(const std::string& acbPath, const std::string& acfPath);
void releaseCueSheet(CueSheetHn sheet);
// Null when the sheet does not hold the cue.
const CueEntry* findCue(CueSheetHn sheet, int cueId);

PlayerHn createPlayer();
// Stops the player's sounds and frees it.
void destroyPlayer(PlayerHn player);
// Chooses the cue the next start plays; false for an unknown sheet or cue.
bool setCueId(PlayerHn player, CueSheetHn sheet, int cueId);
// Starts the chosen cue; kInvalidPlaybackId when none is chosen.
PlaybackId start(PlayerHn player);
void stop(PlayerHn player);
void pause(PlayerHn player, bool paused);
// The volume of sounds started from now on; updateAll applies it to the sounds playing.
void setVolume(PlayerHn player, float volume);
float getVolume(PlayerHn player);
void updateAll(PlayerHn player);
// A timing value of the player (clamped to 0..2^32 - 1), kept for the next start.
void setStartTime(PlayerHn player, std::int64_t ms);
std::int64_t getStartTime(PlayerHn player);
// Milliseconds since the player's newest sound started, or -1 without a sound.
std::int64_t getPlaybackTime(PlayerHn player);

void stopPlayback(PlaybackId id);
PlaybackStatus getPlaybackStatus(PlaybackId id);
// The effective gain of a sound, 0 when it is gone.
float getPlaybackVolume(PlaybackId id);

// A fader makes the player's sounds fade in when they start (after an offset) and fade out
// when they are stopped.
bool attachFader(PlayerHn player);
void detachFader(PlayerHn player);
void setFadeOutTime(PlayerHn player, std::uint16_t ms);
void setFadeInTime(PlayerHn player, std::uint16_t ms);
void setFadeInStartOffset(PlayerHn player, std::uint16_t ms);

// A volume tween, multiplied into the volume of every player it is attached to.
TweenHn createTween(float value);
void destroyTween(TweenHn tween);
void attachTween(TweenHn tween, PlayerHn player);
// Moves the value to `target` over `ms` (0: at once).
void moveTween(TweenHn tween, std::uint16_t ms, float target);
// Stops a move where it is.
void stopTween(TweenHn tween);
float getTweenValue(TweenHn tween);

// Advances fades and tweens by the frame's milliseconds.
void executeMain(std::uint32_t elapsedMs);

// ---- Errors and the output's suspension ----
// The kit hands every error message it reports to the callback (from any of its threads);
// without one, to the default error output. Set before the library starts.
using ErrorCallback = void (*)(const char* message);
void setErrorCallback(ErrorCallback callback);
// Reports at or above the level reach the callback (0: every report).
void setErrorNotificationLevel(int level);
int getErrorNotificationLevel();
// The kit's own error output (kept by the test control).
void defaultErrorOutput(const char* message);

// Sound processing and the audio graph. While either is off nothing is heard (the sink hears
// the sounds playing paused) and time does not move for the kit's sounds, fades and tweens.
void pauseSoundProcessing(bool paused);
bool isSoundProcessingPaused();
void stopAudioGraph();
void startAudioGraph();
bool isAudioGraphRunning();

class TestControl {
public:
    void reset();
    void failInitialize(bool fail) { m_failInit = fail; }
    bool initializeFails() const { return m_failInit; }
    // A message the kit reports while its library starts (empty: none).
    void reportOnInitialize(const std::string& message) { m_initReport = message; }
    const std::string& initializeReport() const { return m_initReport; }
    // Messages written by the default error output, in order.
    const std::vector<std::string>& defaultErrors() const { return m_defaultErrors; }
    void recordDefaultError(const std::string& message) { m_defaultErrors.push_back(message); }

    int sessionActivations() const { return m_sessions; }
    int voicePools() const { return m_voicePools; }
    const std::vector<std::string>& acfRegistrations() const { return m_acfs; }
    // Paths of every cue sheet loaded, in order.
    const std::vector<std::string>& cueSheetLoads() const { return m_sheetLoads; }
    int livePlayers() const;

    void recordSession() { ++m_sessions; }
    void recordVoicePool() { ++m_voicePools; }
    void recordAcf(const std::string& path) { m_acfs.push_back(path); }
    void recordSheetLoad(const std::string& path) { m_sheetLoads.push_back(path); }

private:
    bool m_failInit = false;
    std::string m_initReport;
    std::vector<std::string> m_defaultErrors;
    int m_sessions = 0;
    int m_voicePools = 0;
    std::vector<std::string> m_acfs;
    std::vector<std::string> m_sheetLoads;
};
TestControl& testControl();

}  // namespace criatom
