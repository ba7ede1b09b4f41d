#pragma once
// The movie kit: players that read a movie file (MovieFormat.h) from the bound archives of a
// file-system binder (or from a plain path with binder 0), decode its header and hand over its
// frames as Y, U, V and, for movies with alpha, A planes. Time moves only in `executeMain`,
// which the main loop calls with the frame's milliseconds: a frame is due when the player's
// clock has passed its time. Faults are set through `testControl`.
//
// Statuses: 0 stopped, 1 decoding the header, 2 header decoded (waiting for start),
// 5 playing, 6 playback ended, 7 error.

#include "platform/cri_fs/CriFs.h"
#include "platform/cri_mana/MovieFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace crimana {

using PlayerHn = std::uint32_t;  // 0: none

constexpr std::size_t kMaxMoviePath = 255;

enum Status { kStop = 0, kDecHdr = 1, kWaitPrep = 2, kPlaying = 5, kPlayEnd = 6, kError = 7 };

struct Plane {
    const std::uint8_t* data = nullptr;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t pitch = 0;
};

struct FrameInfo {
    std::int32_t frameNo = -1;
    Plane y;
    Plane u;
    Plane v;
    Plane a;
};

bool initializeLibrary(int maxDecoders);
void finalizeLibrary();
bool isInitialized();

// 0 when the kit is not initialised or every decoder is in use.
PlayerHn createPlayer();
void destroyPlayer(PlayerHn player);
void setFramePoolCount(PlayerHn player, int count);
void setLoop(PlayerHn player, bool loop);
// False for an unknown player, an empty path or one longer than kMaxMoviePath bytes.
bool setFile(PlayerHn player, crifs::BinderHn binder, const std::string& path);
// Reads and checks the file at the next step: status 2, or 7 for a missing or bad file.
void decodeHeader(PlayerHn player);
// From status 2: plays. From 0, 6 or 7: decodes the header again and then plays.
void start(PlayerHn player);
void stop(PlayerHn player);
// The frame the next start begins with.
void setSeekPosition(PlayerHn player, int frame);
// The two hold calls: the player's clock stops while held.
void pause(PlayerHn player, bool held);
Status getStatus(PlayerHn player);
// False until the header is decoded.
bool getMovieInfo(PlayerHn player, MovieHeader* info);
// The next frame when it is due; its planes stay valid until releaseFrame.
bool getFrame(PlayerHn player, FrameInfo* frame);
void releaseFrame(PlayerHn player, FrameInfo* frame);
// The number of the last frame handed over, -1 before the first.
int getCurrentFrame(PlayerHn player);
// The player's clock as a count of units per second (count / unit seconds); false, and both
// 0, for an unknown player.
bool getTime(PlayerHn player, std::uint64_t* count, std::uint64_t* unit);
// The player's output volume, 0 to 1 (1 for a new player; clamped); 0 for an unknown player.
void setVolume(PlayerHn player, float volume);
float getVolume(PlayerHn player);

void executeMain(std::uint32_t elapsedMs);
// Steps one player only, leaving every other player where it is (decoding ahead).
void executePlayer(PlayerHn player, std::uint32_t elapsedMs);

class TestControl {
public:
    void reset() { *this = TestControl(); }
    // Players whose path contains `part` end in error when they decode (empty: none).
    void failPathsContaining(const std::string& part) { m_fail = part; }
    const std::string& failingPaths() const { return m_fail; }
    int starts() const { return m_starts; }
    int stops() const { return m_stops; }
    int holds() const { return m_holds; }
    void recordStart() { ++m_starts; }
    void recordStop() { ++m_stops; }
    void recordHold() { ++m_holds; }

private:
    std::string m_fail;
    int m_starts = 0;
    int m_stops = 0;
    int m_holds = 0;
};
TestControl& testControl();

}  // namespace crimana
