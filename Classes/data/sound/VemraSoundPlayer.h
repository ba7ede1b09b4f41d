#pragma once
// The game's one sound service: background music (one cue sheet per track, cue 0) on the BGM
// channel, effect cues on the effect channel and on a second effect channel with its own fade,
// over the audio kit. Banks are taken from the downloads first and from the application's
// resources otherwise. Main thread only.
//
// Library state: 0 none, 1 initialising, 2 kit ready, 3 kit failed, 4 channels set up.

#include "Classes/data/sound/AdxPlayer.h"

#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCArray;
}
class ResourceMstBase;

class VemraSoundPlayer : public engine::CCObject {
public:
    enum LibraryState { kStateNone = 0, kStateInitialising = 1, kStateReady = 2, kStateFailed = 3, kStateSetUp = 4 };

    // The one player, made on first use.
    static VemraSoundPlayer* shared();
    // Deletes the player (tests, shutdown); the kit is left as it is.
    static void purgeShared();

    ~VemraSoundPlayer() override;

    virtual int getLibraryState() const { return m_libraryState; }
    virtual void setLibraryState(int state) { m_libraryState = state; }
    virtual int getMapSoundFlag() const { return m_mapSoundFlag; }
    virtual void setMapSoundFlag(int flag) { m_mapSoundFlag = flag; }
    virtual const std::string& getLastBgmName() const { return m_lastBgmName; }

    // Starts the kit once (state 1, then 2, or 3 when the kit fails).
    void initializeAudio();
    bool isReady() const { return m_libraryState == kStateReady || m_libraryState == kStateSetUp; }
    // The start-up step: the kit, two voice pools, the configuration file, the three channels
    // with the saved volumes and their tweens (state 4). Nothing when set up already; without
    // a running kit no channel is made and nothing plays.
    void initialize();
    // Advances the kit's fades and tweens by the frame's time, every frame from the director's
    // scheduler once `scheduleAudioStep` has run.
    void stepAudio(float dt);
    void scheduleAudioStep();

    // BGM. A track is looked for among the downloads ("common_lang/sound/bgm/ios/" in its
    // versioned name) and then among the application's resources ("sound/bgm/").
    criatom::PlaybackId playBgm(const std::string& name);
    criatom::PlaybackId resolveAndPlayBgm(const std::string& name, bool flag = false);
    criatom::PlaybackId playBundledBgm(const std::string& name);
    // Plays cue 0 of the cue sheet at `path`; 0 when that path is playing already (a track never
    // restarts itself).
    criatom::PlaybackId playBgmFile(const std::string& path);
    criatom::PlaybackId resumePreviousBgm();
    void stopBgm(bool clearStart);
    // The music channel's start timing back to 0, so that the next track starts from its
    // beginning rather than from a position saved for another one (the map state's reset).
    // Nothing before the channels are set up.
    void resetPlaybackParameter();
    void fadeInBgm(long long ms);
    void fadeOutBgm(long long ms);

    // The second effect channel's fade.
    void fadeOutSecondChannel(long long ms);
    void restoreSecondChannel(long long ms);
    void stopSecondChannelFade();
    // Every sound of the second effect channel.
    void stopSecondChannel();

    // Effects. Every effect first brings a faded-out second channel back at once.
    criatom::PlaybackId playCue(criatom::CueSheetHn sheet, int cueId);
    criatom::PlaybackId playSecondCue(criatom::CueSheetHn sheet, int cueId);
    // Cue 0 (confirm) and 1 (cancel) of the System sheet when the flag is set, else of the
    // built-in sheet, which needs no download.
    criatom::PlaybackId playDecideSe(bool fromSystem);
    criatom::PlaybackId playCancelSe(bool fromSystem);
    // A cue of the System sheet.
    criatom::PlaybackId playSe(int cueId);
    criatom::PlaybackId playDeniedSe();
    // Cues 2, 37 and 38 of the System sheet.
    criatom::PlaybackId playCue2() { return playSe(2); }
    criatom::PlaybackId playCue37() { return playSe(37); }
    criatom::PlaybackId playCue38() { return playSe(38); }
    // A cue of the built-in sheet.
    criatom::PlaybackId playBuiltinCue(int cueId);
    // One effect sound by its playback id; every sound of the effect channel.
    void stopSePlayback(criatom::PlaybackId id);
    void stopSeA();
    // A cue of the SE sheet.
    criatom::PlaybackId playSeCueById(int cueId);
    // Cues of the second channel's System and SE sheets.
    criatom::PlaybackId playSystemCueB(int cueId);
    criatom::PlaybackId playSeCueBById(int cueId);
    bool hasSystemCue(int cueId);

    // The effect sheets, loaded on first use: the downloaded "System.acb" / "SE.acb" (group
    // "se") when present, else the in-app tutorial bank (setting the in-app flag), else 0.
    criatom::CueSheetHn getSystemCueSheet();
    criatom::CueSheetHn getSeCueSheet();
    criatom::CueSheetHn getSecondSystemCueSheet();
    criatom::CueSheetHn getSecondSeCueSheet();
    // "sound/se/Builtin.acb" of the application.
    criatom::CueSheetHn getBuiltinCueSheet();
    // After a sound download: drops the in-app System and SE sheets so that the next use loads
    // the downloaded ones.
    void releaseInAppSheets();

    // Volumes: levels 0 to 10 of the option settings, or 0.0 to 1.0 given directly.
    void applyBgmVolume();
    void applyEffectVolume();
    void setBgmVolume(float volume);
    void setSeVolume(float volume);
    AdxPlayer* createExtraChannel(int level);
    void removeExtraChannels();

    AdxPlayer* getBgmChannel() const { return m_bgmChannel; }
    AdxPlayer* getEffectChannel() const { return m_effectChannel; }
    AdxPlayer* getSecondChannel() const { return m_secondChannel; }
    const std::string& getCurrentBgmPath() const { return m_currentBgmPath; }
    const std::string& getPreviousBgmPath() const { return m_previousBgmPath; }
    bool isBgmFadedOut() const { return m_bgmFadedOut; }
    bool isSecondChannelFadedOut() const { return m_secondFadedOut; }
    bool usesInAppSheets() const { return m_inAppSheets; }
    criatom::TweenHn getBgmTween() const { return m_bgmTween; }
    criatom::TweenHn getSecondTween() const { return m_secondTween; }
    engine::CCArray* getExtraChannels() const { return m_extraChannels; }

private:
    VemraSoundPlayer();
    criatom::CueSheetHn loadEffectSheet(criatom::CueSheetHn& held, AdxPlayer* channel, const char* downloadedName,
                                        const char* inAppName);
    criatom::PlaybackId playOn(AdxPlayer* channel, criatom::CueSheetHn sheet, int cueId);

    AdxPlayer* m_bgmChannel = nullptr;
    AdxPlayer* m_effectChannel = nullptr;
    AdxPlayer* m_secondChannel = nullptr;
    criatom::CueSheetHn m_systemSheet = 0;
    criatom::CueSheetHn m_builtinSheet = 0;
    criatom::CueSheetHn m_seSheet = 0;
    criatom::CueSheetHn m_secondSystemSheet = 0;
    criatom::CueSheetHn m_secondSeSheet = 0;
    criatom::VoicePoolHn m_voicePools[2] = {0, 0};
    std::string m_currentBgmPath;
    std::string m_previousBgmPath;
    criatom::TweenHn m_bgmTween = 0;
    criatom::TweenHn m_secondTween = 0;
    criatom::TweenHn m_effectTween = 0;
    bool m_bgmFadedOut = false;
    bool m_secondFadedOut = false;
    bool m_inAppSheets = false;
    criatom::CueSheetHn m_bgmSheet = 0;
    engine::CCArray* m_extraChannels = nullptr;
    int m_libraryState = kStateNone;
    int m_mapSoundFlag = 0;
    std::string m_lastBgmName;
};

// The last path component; when it contains "Ver", the part after its first "_".
std::string bgmNameFromPath(const std::string& path);
// The resource record of a sound file: the resource table's record of the group, else the
// map-resource record of that file name; null when neither exists.
ResourceMstBase* findSoundResource(const std::string& fileName, const std::string& group);
// The versioned file name of the current "common_lang" / "sd" version of the sound resource;
// empty when the resource is unknown.
std::string resolveVersionedSoundName(const std::string& fileName, const std::string& group);
// Stops one sound through the holder's channel (the second effect channel); nothing without a
// holder or before its channels are set up.
void stopHolderPlayback(VemraSoundPlayer* holder, criatom::PlaybackId id);
// playSe on the shared player; the second form plays cue 50.
criatom::PlaybackId playSeById(int cueId);
criatom::PlaybackId playSeCue50();
