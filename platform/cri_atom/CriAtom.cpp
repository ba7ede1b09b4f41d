#include "platform/cri_atom/CriAtom.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>

namespace criatom {

namespace {

struct AtomSheet {
    std::string directory;
    std::vector<CueEntry> cues;
};

struct AtomPlayer {
    float volume = 1.0f;
    CueSheetHn sheet = 0;
    int cueId = -1;
    bool fader = false;
    std::uint16_t fadeOut = 0;
    std::uint16_t fadeIn = 0;
    std::uint16_t fadeOffset = 0;
    std::int64_t startTime = 0;
    std::vector<TweenHn> tweens;
    PlaybackId newest = kInvalidPlaybackId;
};

struct AtomPlayback {
    PlayerHn player = 0;
    float volume = 1.0f;
    bool paused = false;
    std::uint64_t elapsed = 0;
    // The fader's gain: waits `delay` ms, then runs from `from` to `to` over `total` ms.
    float gain = 1.0f;
    float from = 1.0f;
    float to = 1.0f;
    std::uint32_t delay = 0;
    std::uint32_t total = 0;
    std::uint32_t done = 0;
    bool stopWhenFaded = false;
    float reported = -1.0f;
};

struct AtomTween {
    float value = 1.0f;
    float from = 1.0f;
    float target = 1.0f;
    std::uint32_t total = 0;
    std::uint32_t done = 0;
    bool moving = false;
};

struct AtomState {
    bool initialized = false;
    Sink* sink = nullptr;
    std::uint32_t nextHandle = 1;
    PlaybackId nextPlayback = 1;
    std::map<CueSheetHn, AtomSheet> sheets;
    std::map<PlayerHn, AtomPlayer> players;
    std::map<PlaybackId, AtomPlayback> playbacks;
    std::map<TweenHn, AtomTween> tweens;
    int voicePools = 0;
    bool processingPaused = false;
    bool graphStopped = false;
};

AtomState& atomState()
{
    static AtomState state;
    return state;
}

TestControl g_atomControl;

// Kept across the library's start and end: the game installs them before the start.
ErrorCallback g_atomErrorCallback = nullptr;
int g_atomErrorLevel = 0;

void atomReportError(const char* message)
{
    if (g_atomErrorCallback != nullptr)
        g_atomErrorCallback(message);
    else
        defaultErrorOutput(message);
}

bool atomOutputHeard()
{
    const AtomState& s = atomState();
    return !s.processingPaused && !s.graphStopped;
}

// Tells the sink when the output as a whole stops or starts being heard.
void atomOutputChanged(bool wasHeard)
{
    AtomState& s = atomState();
    const bool heard = atomOutputHeard();
    if (heard == wasHeard || s.sink == nullptr)
        return;
    for (const auto& [id, pb] : s.playbacks)
        if (!pb.paused)
            s.sink->onPause(id, !heard);
}

float atomEffectiveVolume(const AtomPlayback& pb)
{
    AtomState& s = atomState();
    float v = pb.volume * pb.gain;
    auto player = s.players.find(pb.player);
    if (player != s.players.end()) {
        for (TweenHn t : player->second.tweens) {
            auto tween = s.tweens.find(t);
            if (tween != s.tweens.end()) v *= tween->second.value;
        }
    }
    return std::clamp(v, 0.0f, 1.0f);
}

void atomReportVolumes()
{
    AtomState& s = atomState();
    for (auto& [id, pb] : s.playbacks) {
        const float v = atomEffectiveVolume(pb);
        if (v != pb.reported) {
            pb.reported = v;
            if (s.sink != nullptr) s.sink->onVolume(id, v);
        }
    }
}

void atomRemovePlayback(PlaybackId id)
{
    AtomState& s = atomState();
    if (s.playbacks.erase(id) != 0 && s.sink != nullptr) s.sink->onStop(id);
}

void atomStopOne(PlaybackId id, AtomPlayback& pb)
{
    AtomState& s = atomState();
    auto player = s.players.find(pb.player);
    if (player != s.players.end() && player->second.fader && player->second.fadeOut > 0) {
        pb.from = pb.gain;
        pb.to = 0.0f;
        pb.delay = 0;
        pb.total = player->second.fadeOut;
        pb.done = 0;
        pb.stopWhenFaded = true;
        return;
    }
    atomRemovePlayback(id);
}

bool atomFileExists(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

void TestControl::reset()
{
    *this = TestControl();
}

int TestControl::livePlayers() const
{
    return static_cast<int>(atomState().players.size());
}

TestControl& testControl()
{
    return g_atomControl;
}

void setSink(Sink* sink)
{
    atomState().sink = sink;
}

void activateAudioSession()
{
    g_atomControl.recordSession();
}

bool initializeLibrary(const Config&)
{
    AtomState& s = atomState();
    if (s.initialized || g_atomControl.initializeFails()) return false;
    if (!g_atomControl.initializeReport().empty())
        atomReportError(g_atomControl.initializeReport().c_str());
    s.initialized = true;
    return true;
}

void finalizeLibrary()
{
    AtomState& s = atomState();
    std::vector<PlaybackId> ids;
    for (const auto& entry : s.playbacks) ids.push_back(entry.first);
    for (PlaybackId id : ids) atomRemovePlayback(id);
    Sink* sink = s.sink;
    s = AtomState();
    s.sink = sink;
}

bool isInitialized()
{
    return atomState().initialized;
}

VoicePoolHn createVoicePool(int voices, int maxChannels, int maxSamplingRate, bool)
{
    AtomState& s = atomState();
    if (!s.initialized || voices <= 0 || maxChannels <= 0 || maxSamplingRate <= 0) return 0;
    g_atomControl.recordVoicePool();
    ++s.voicePools;
    return s.nextHandle++;
}

bool registerAcf(const std::string& acfPath)
{
    if (!atomState().initialized) return false;
    g_atomControl.recordAcf(acfPath);
    return atomFileExists(acfPath);
}

CueSheetHn loadCueSheet(const std::string& acbPath, const std::string&)
{
    AtomState& s = atomState();
    if (!s.initialized) return 0;
    g_atomControl.recordSheetLoad(acbPath);
    std::ifstream in(acbPath, std::ios::binary);
    if (!in) return 0;
    std::string text;
    text.resize(kMaxCueSheetBytes + 1);
    in.read(&text[0], static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    AtomSheet sheet;
    std::string error;
    if (!parseCueSheet(text.data(), text.size(), sheet.cues, error)) return 0;
    const std::size_t slash = acbPath.rfind('/');
    sheet.directory = slash == std::string::npos ? std::string() : acbPath.substr(0, slash + 1);
    const CueSheetHn handle = s.nextHandle++;
    s.sheets[handle] = std::move(sheet);
    return handle;
}

void releaseCueSheet(CueSheetHn sheet)
{
    AtomState& s = atomState();
    // Sounds of the sheet stop with it.
    std::vector<PlaybackId> ids;
    for (auto& [id, pb] : s.playbacks) {
        auto player = s.players.find(pb.player);
        if (player != s.players.end() && player->second.sheet == sheet) ids.push_back(id);
    }
    for (PlaybackId id : ids) atomRemovePlayback(id);
    for (auto& entry : s.players)
        if (entry.second.sheet == sheet) entry.second.sheet = 0;
    s.sheets.erase(sheet);
}

const CueEntry* findCue(CueSheetHn sheet, int cueId)
{
    AtomState& s = atomState();
    auto it = s.sheets.find(sheet);
    if (it == s.sheets.end()) return nullptr;
    for (const CueEntry& cue : it->second.cues)
        if (cue.id == cueId) return &cue;
    return nullptr;
}

PlayerHn createPlayer()
{
    AtomState& s = atomState();
    if (!s.initialized) return 0;
    const PlayerHn handle = s.nextHandle++;
    s.players[handle] = AtomPlayer();
    return handle;
}

void destroyPlayer(PlayerHn player)
{
    AtomState& s = atomState();
    std::vector<PlaybackId> ids;
    for (const auto& [id, pb] : s.playbacks)
        if (pb.player == player) ids.push_back(id);
    for (PlaybackId id : ids) atomRemovePlayback(id);
    s.players.erase(player);
}

bool setCueId(PlayerHn player, CueSheetHn sheet, int cueId)
{
    AtomState& s = atomState();
    auto it = s.players.find(player);
    if (it == s.players.end() || findCue(sheet, cueId) == nullptr) return false;
    it->second.sheet = sheet;
    it->second.cueId = cueId;
    return true;
}

PlaybackId start(PlayerHn player)
{
    AtomState& s = atomState();
    auto it = s.players.find(player);
    if (it == s.players.end()) return kInvalidPlaybackId;
    const CueEntry* cue = findCue(it->second.sheet, it->second.cueId);
    if (cue == nullptr) return kInvalidPlaybackId;
    AtomPlayback pb;
    pb.player = player;
    pb.volume = it->second.volume;
    if (it->second.fader && it->second.fadeIn > 0) {
        pb.gain = 0.0f;
        pb.from = 0.0f;
        pb.to = 1.0f;
        pb.delay = it->second.fadeOffset;
        pb.total = it->second.fadeIn;
    }
    const PlaybackId id = s.nextPlayback++;
    pb.reported = atomEffectiveVolume(pb);
    s.playbacks[id] = pb;
    it->second.newest = id;
    if (s.sink != nullptr) {
        s.sink->onStart(id, s.sheets[it->second.sheet].directory + cue->pcmFile, pb.reported);
        // Started while the output is off: held paused until it comes back.
        if (!atomOutputHeard()) s.sink->onPause(id, true);
    }
    return id;
}

void stop(PlayerHn player)
{
    AtomState& s = atomState();
    std::vector<PlaybackId> ids;
    for (const auto& [id, pb] : s.playbacks)
        if (pb.player == player) ids.push_back(id);
    for (PlaybackId id : ids) atomStopOne(id, s.playbacks[id]);
}

void pause(PlayerHn player, bool paused)
{
    AtomState& s = atomState();
    for (auto& [id, pb] : s.playbacks) {
        if (pb.player != player || pb.paused == paused) continue;
        pb.paused = paused;
        // While the output is off every playback is already held paused at the sink; coming
        // back, the output tells the sink of those not paused here.
        if (s.sink != nullptr && atomOutputHeard()) s.sink->onPause(id, paused);
    }
}

void setVolume(PlayerHn player, float volume)
{
    auto it = atomState().players.find(player);
    if (it != atomState().players.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

float getVolume(PlayerHn player)
{
    auto it = atomState().players.find(player);
    return it == atomState().players.end() ? 0.0f : it->second.volume;
}

void updateAll(PlayerHn player)
{
    AtomState& s = atomState();
    auto it = s.players.find(player);
    if (it == s.players.end()) return;
    for (auto& entry : s.playbacks)
        if (entry.second.player == player) entry.second.volume = it->second.volume;
    atomReportVolumes();
}

void setStartTime(PlayerHn player, std::int64_t ms)
{
    auto it = atomState().players.find(player);
    if (it == atomState().players.end() || ms < 0) return;
    it->second.startTime = std::min<std::int64_t>(ms, 0xFFFFFFFFLL);
}

std::int64_t getStartTime(PlayerHn player)
{
    auto it = atomState().players.find(player);
    return it == atomState().players.end() ? 0 : it->second.startTime;
}

std::int64_t getPlaybackTime(PlayerHn player)
{
    AtomState& s = atomState();
    auto it = s.players.find(player);
    if (it == s.players.end()) return -1;
    auto pb = s.playbacks.find(it->second.newest);
    return pb == s.playbacks.end() ? -1 : static_cast<std::int64_t>(pb->second.elapsed);
}

void stopPlayback(PlaybackId id)
{
    AtomState& s = atomState();
    auto it = s.playbacks.find(id);
    if (it != s.playbacks.end()) atomStopOne(id, it->second);
}

PlaybackStatus getPlaybackStatus(PlaybackId id)
{
    auto it = atomState().playbacks.find(id);
    if (it == atomState().playbacks.end()) return PlaybackStatus::Removed;
    return it->second.paused ? PlaybackStatus::Paused : PlaybackStatus::Playing;
}

float getPlaybackVolume(PlaybackId id)
{
    auto it = atomState().playbacks.find(id);
    return it == atomState().playbacks.end() ? 0.0f : atomEffectiveVolume(it->second);
}

bool attachFader(PlayerHn player)
{
    auto it = atomState().players.find(player);
    if (it == atomState().players.end()) return false;
    it->second.fader = true;
    return true;
}

void detachFader(PlayerHn player)
{
    auto it = atomState().players.find(player);
    if (it != atomState().players.end()) it->second.fader = false;
}

void setFadeOutTime(PlayerHn player, std::uint16_t ms)
{
    auto it = atomState().players.find(player);
    if (it != atomState().players.end()) it->second.fadeOut = ms;
}

void setFadeInTime(PlayerHn player, std::uint16_t ms)
{
    auto it = atomState().players.find(player);
    if (it != atomState().players.end()) it->second.fadeIn = ms;
}

void setFadeInStartOffset(PlayerHn player, std::uint16_t ms)
{
    auto it = atomState().players.find(player);
    if (it != atomState().players.end()) it->second.fadeOffset = ms;
}

TweenHn createTween(float value)
{
    AtomState& s = atomState();
    if (!s.initialized) return 0;
    const TweenHn handle = s.nextHandle++;
    AtomTween tween;
    tween.value = tween.from = tween.target = value;
    s.tweens[handle] = tween;
    return handle;
}

void destroyTween(TweenHn tween)
{
    AtomState& s = atomState();
    s.tweens.erase(tween);
    for (auto& entry : s.players) {
        auto& list = entry.second.tweens;
        list.erase(std::remove(list.begin(), list.end(), tween), list.end());
    }
    atomReportVolumes();
}

void attachTween(TweenHn tween, PlayerHn player)
{
    AtomState& s = atomState();
    auto it = s.players.find(player);
    if (it == s.players.end() || s.tweens.count(tween) == 0) return;
    if (std::find(it->second.tweens.begin(), it->second.tweens.end(), tween) == it->second.tweens.end())
        it->second.tweens.push_back(tween);
    atomReportVolumes();
}

void moveTween(TweenHn tween, std::uint16_t ms, float target)
{
    auto it = atomState().tweens.find(tween);
    if (it == atomState().tweens.end()) return;
    AtomTween& t = it->second;
    t.target = target;
    if (ms == 0) {
        t.value = t.from = target;
        t.moving = false;
    } else {
        t.from = t.value;
        t.total = ms;
        t.done = 0;
        t.moving = true;
    }
    atomReportVolumes();
}

void stopTween(TweenHn tween)
{
    auto it = atomState().tweens.find(tween);
    if (it != atomState().tweens.end()) it->second.moving = false;
}

float getTweenValue(TweenHn tween)
{
    auto it = atomState().tweens.find(tween);
    return it == atomState().tweens.end() ? 0.0f : it->second.value;
}

void executeMain(std::uint32_t elapsedMs)
{
    AtomState& s = atomState();
    if (!atomOutputHeard())
        return;
    for (auto& entry : s.tweens) {
        AtomTween& t = entry.second;
        if (!t.moving) continue;
        t.done = std::min(t.total, t.done + elapsedMs);
        t.value = t.from + (t.target - t.from) * (static_cast<float>(t.done) / static_cast<float>(t.total));
        if (t.done >= t.total) {
            t.value = t.target;
            t.moving = false;
        }
    }
    std::vector<PlaybackId> faded;
    for (auto& [id, pb] : s.playbacks) {
        if (pb.paused) continue;
        pb.elapsed += elapsedMs;
        if (pb.total == 0) continue;
        std::uint32_t step = elapsedMs;
        const std::uint32_t waited = std::min(pb.delay, step);
        pb.delay -= waited;
        step -= waited;
        pb.done = std::min(pb.total, pb.done + step);
        pb.gain = pb.from + (pb.to - pb.from) * (static_cast<float>(pb.done) / static_cast<float>(pb.total));
        if (pb.done >= pb.total) {
            pb.gain = pb.to;
            pb.total = 0;
            if (pb.stopWhenFaded) faded.push_back(id);
        }
    }
    for (PlaybackId id : faded) atomRemovePlayback(id);
    atomReportVolumes();
}

void setErrorCallback(ErrorCallback callback)
{
    g_atomErrorCallback = callback;
}

void setErrorNotificationLevel(int level)
{
    g_atomErrorLevel = level;
}

int getErrorNotificationLevel()
{
    return g_atomErrorLevel;
}

void defaultErrorOutput(const char* message)
{
    g_atomControl.recordDefaultError(message != nullptr ? message : "");
}

void pauseSoundProcessing(bool paused)
{
    const bool wasHeard = atomOutputHeard();
    atomState().processingPaused = paused;
    atomOutputChanged(wasHeard);
}

bool isSoundProcessingPaused()
{
    return atomState().processingPaused;
}

void stopAudioGraph()
{
    const bool wasHeard = atomOutputHeard();
    atomState().graphStopped = true;
    atomOutputChanged(wasHeard);
}

void startAudioGraph()
{
    const bool wasHeard = atomOutputHeard();
    atomState().graphStopped = false;
    atomOutputChanged(wasHeard);
}

bool isAudioGraphRunning()
{
    return atomState().initialized && !atomState().graphStopped;
}

}  // namespace criatom
