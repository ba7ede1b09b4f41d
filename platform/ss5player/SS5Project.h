#pragma once
// The sprite-animation projects of the player kit's stand-in, in a small binary fixture format
// of our own (little-endian):
//
//   "SSFX"  u16 version (1)
//   u8 length + texture name
//   u16 animation count (1 to 64), then per animation:
//     u8 length (1 to 64) + name
//     u16 frame count (1 to 10000)   u8 frames per second (1 to 120)
//     u16 user-data count (at most 256 and at most the frame count), then per entry:
//       u16 frame (below the frame count)   u8 length (at most 64) + text
//
// Every count and size is bounded, and the data must end exactly after the last entry.

#include <cstddef>
#include <string>
#include <vector>

namespace ss {

struct UserDataEntry {
    int frame = 0;
    std::string text;
};

struct ProjectAnimation {
    std::string name;
    int frameCount = 0;
    int fps = 0;
    std::vector<UserDataEntry> userData;
};

struct Project {
    static constexpr int kVersion = 1;
    static constexpr int kMaxAnimations = 64;
    static constexpr int kMaxNameLength = 64;
    static constexpr int kMaxFrames = 10000;
    static constexpr int kMaxFps = 120;
    static constexpr int kMaxUserData = 256;

    std::string textureName;
    std::vector<ProjectAnimation> animations;

    // The animation of the name, or null.
    const ProjectAnimation* find(const std::string& name) const;
};

// Reads a project; false, with the reason in `error`, for anything out of the format.
bool readProject(const unsigned char* data, std::size_t size, Project& out, std::string* error);

}  // namespace ss
