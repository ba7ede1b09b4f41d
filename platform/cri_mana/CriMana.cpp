#include "platform/cri_mana/CriMana.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace crimana {

namespace {

struct ManaPlayer {
    crifs::BinderHn binder = 0;
    std::string path;
    Status status = kStop;
    bool startAfterHeader = false;
    bool loop = false;
    bool held = false;
    bool headerRead = false;
    MovieHeader header;
    std::vector<std::uint8_t> bytes;
    std::uint64_t clockMs = 0;
    int nextFrame = 0;
    int seekFrame = 0;
    int currentFrame = -1;
    bool frameOut = false;
    float volume = 1.0f;
};

struct ManaState {
    bool initialized = false;
    int maxDecoders = 0;
    PlayerHn nextHandle = 1;
    std::map<PlayerHn, ManaPlayer> players;
};

ManaState& manaState()
{
    static ManaState state;
    return state;
}

TestControl g_manaControl;

ManaPlayer* manaFind(PlayerHn player)
{
    auto it = manaState().players.find(player);
    return it == manaState().players.end() ? nullptr : &it->second;
}

bool manaReadFile(const ManaPlayer& p, std::vector<std::uint8_t>& out)
{
    if (p.binder == 0) {
        std::ifstream in(p.path, std::ios::binary | std::ios::ate);
        if (!in) return false;
        const std::streamoff size = in.tellg();
        if (size < 0 || static_cast<std::uint64_t>(size) > (1ULL << 31)) return false;
        out.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
    }
    crifs::ContentsInfo info;
    if (!crifs::findFile(p.binder, p.path, &info) || info.size > (1ULL << 31)) return false;
    const crifs::LoaderHn loader = crifs::createLoader(p.binder);
    if (loader == 0) return false;
    out.resize(static_cast<std::size_t>(info.size));
    bool ok = crifs::load(loader, p.path, 0, info.size, out.data());
    while (ok && crifs::getLoaderStatus(loader) == crifs::LoaderStatus::Loading) crifs::executeMain();
    ok = ok && crifs::getLoaderStatus(loader) == crifs::LoaderStatus::Complete;
    crifs::destroyLoader(loader);
    return ok;
}

// The time of frame n since the start of playback, in milliseconds.
std::uint64_t manaFrameTime(const ManaPlayer& p, int n)
{
    return static_cast<std::uint64_t>(n) * 1000 / p.header.frameRate;
}

void manaDecode(ManaPlayer& p)
{
    std::string error;
    if (!g_manaControl.failingPaths().empty() && p.path.find(g_manaControl.failingPaths()) != std::string::npos) {
        p.status = kError;
        return;
    }
    if (!p.headerRead) {
        if (!manaReadFile(p, p.bytes) || !readMovieHeader(p.bytes.data(), p.bytes.size(), p.bytes.size(), p.header, error)) {
            p.bytes.clear();
            p.status = kError;
            return;
        }
        p.headerRead = true;
    }
    p.nextFrame = p.seekFrame < static_cast<int>(p.header.frameCount) ? std::max(p.seekFrame, 0) : 0;
    // A seek starts the clock at the frame's own time.
    p.clockMs = manaFrameTime(p, p.nextFrame);
    p.seekFrame = 0;
    p.frameOut = false;
    p.status = p.startAfterHeader ? kPlaying : kWaitPrep;
    p.startAfterHeader = false;
}

}  // namespace

TestControl& testControl()
{
    return g_manaControl;
}

bool initializeLibrary(int maxDecoders)
{
    ManaState& s = manaState();
    if (s.initialized || maxDecoders <= 0) return false;
    s.initialized = true;
    s.maxDecoders = maxDecoders;
    return true;
}

void finalizeLibrary()
{
    manaState() = ManaState();
}

bool isInitialized()
{
    return manaState().initialized;
}

PlayerHn createPlayer()
{
    ManaState& s = manaState();
    if (!s.initialized || static_cast<int>(s.players.size()) >= s.maxDecoders) return 0;
    const PlayerHn handle = s.nextHandle++;
    s.players[handle] = ManaPlayer();
    return handle;
}

void destroyPlayer(PlayerHn player)
{
    manaState().players.erase(player);
}

void setFramePoolCount(PlayerHn, int) {}

void setLoop(PlayerHn player, bool loop)
{
    if (ManaPlayer* p = manaFind(player)) p->loop = loop;
}

bool setFile(PlayerHn player, crifs::BinderHn binder, const std::string& path)
{
    ManaPlayer* p = manaFind(player);
    if (p == nullptr || path.empty() || path.size() > kMaxMoviePath) return false;
    p->binder = binder;
    p->path = path;
    p->headerRead = false;
    p->bytes.clear();
    return true;
}

void decodeHeader(PlayerHn player)
{
    ManaPlayer* p = manaFind(player);
    if (p == nullptr || p->path.empty()) return;
    p->status = kDecHdr;
    p->startAfterHeader = false;
}

void start(PlayerHn player)
{
    ManaPlayer* p = manaFind(player);
    if (p == nullptr || p->path.empty()) return;
    g_manaControl.recordStart();
    if (p->status == kWaitPrep) {
        p->status = kPlaying;
        return;
    }
    if (p->status == kPlaying || p->status == kDecHdr) {
        p->startAfterHeader = true;
        return;
    }
    p->status = kDecHdr;
    p->startAfterHeader = true;
}

void stop(PlayerHn player)
{
    ManaPlayer* p = manaFind(player);
    if (p == nullptr) return;
    g_manaControl.recordStop();
    p->status = kStop;
    p->startAfterHeader = false;
    p->frameOut = false;
}

void setSeekPosition(PlayerHn player, int frame)
{
    if (ManaPlayer* p = manaFind(player)) p->seekFrame = frame;
}

void pause(PlayerHn player, bool held)
{
    ManaPlayer* p = manaFind(player);
    if (p == nullptr) return;
    g_manaControl.recordHold();
    p->held = held;
}

Status getStatus(PlayerHn player)
{
    ManaPlayer* p = manaFind(player);
    return p == nullptr ? kStop : p->status;
}

bool getMovieInfo(PlayerHn player, MovieHeader* info)
{
    ManaPlayer* p = manaFind(player);
    if (p == nullptr || !p->headerRead) return false;
    *info = p->header;
    return true;
}

bool getFrame(PlayerHn player, FrameInfo* frame)
{
    ManaPlayer* p = manaFind(player);
    if (p == nullptr || p->status != kPlaying || p->frameOut) return false;
    if (p->nextFrame >= static_cast<int>(p->header.frameCount)) return false;
    if (p->clockMs < manaFrameTime(*p, p->nextFrame)) return false;
    const MovieHeader& h = p->header;
    const std::uint64_t luma = moviePlaneBytes(h.width, h.height);
    const std::uint32_t cw = (h.width + 1) / 2;
    const std::uint32_t ch = (h.height + 1) / 2;
    const std::uint64_t chroma = moviePlaneBytes(cw, ch);
    const std::uint8_t* base =
        p->bytes.data() + kMovieHeaderSize + movieFrameBytes(h) * static_cast<std::uint64_t>(p->nextFrame);
    frame->frameNo = p->nextFrame;
    frame->y = Plane{base, h.width, h.height, h.width};
    frame->u = Plane{base + luma, cw, ch, cw};
    frame->v = Plane{base + luma + chroma, cw, ch, cw};
    frame->a = h.hasAlpha ? Plane{base + luma + 2 * chroma, h.width, h.height, h.width} : Plane{};
    p->currentFrame = p->nextFrame;
    ++p->nextFrame;
    p->frameOut = true;
    return true;
}

void releaseFrame(PlayerHn player, FrameInfo* frame)
{
    if (ManaPlayer* p = manaFind(player)) p->frameOut = false;
    if (frame != nullptr) *frame = FrameInfo();
}

int getCurrentFrame(PlayerHn player)
{
    ManaPlayer* p = manaFind(player);
    return p == nullptr ? -1 : p->currentFrame;
}

bool getTime(PlayerHn player, std::uint64_t* count, std::uint64_t* unit)
{
    ManaPlayer* p = manaFind(player);
    if (count != nullptr) *count = p == nullptr ? 0 : p->clockMs;
    if (unit != nullptr) *unit = p == nullptr ? 0 : 1000;
    return p != nullptr;
}

void setVolume(PlayerHn player, float volume)
{
    if (ManaPlayer* p = manaFind(player)) p->volume = std::clamp(volume, 0.0f, 1.0f);
}

float getVolume(PlayerHn player)
{
    ManaPlayer* p = manaFind(player);
    return p == nullptr ? 0.0f : p->volume;
}

namespace {

// One player's share of a kit step.
void manaStepPlayer(ManaPlayer& p, std::uint32_t elapsedMs)
{
    if (p.status == kDecHdr) {
        manaDecode(p);
        return;
    }
    if (p.status != kPlaying || p.held) return;
    p.clockMs += elapsedMs;
    const std::uint64_t end = manaFrameTime(p, static_cast<int>(p.header.frameCount));
    if (p.nextFrame >= static_cast<int>(p.header.frameCount) && p.clockMs >= end && !p.frameOut) {
        if (p.loop) {
            p.clockMs = 0;
            p.nextFrame = 0;
        } else {
            p.status = kPlayEnd;
        }
    }
}

}  // namespace

void executeMain(std::uint32_t elapsedMs)
{
    for (auto& entry : manaState().players) manaStepPlayer(entry.second, elapsedMs);
}

void executePlayer(PlayerHn player, std::uint32_t elapsedMs)
{
    auto it = manaState().players.find(player);
    if (it != manaState().players.end()) manaStepPlayer(it->second, elapsedMs);
}

}  // namespace crimana
