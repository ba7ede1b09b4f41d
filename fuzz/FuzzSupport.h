#pragma once
// What the fuzz targets share: a scratch folder that serves as the resource root and the
// writable data root (readers take file names, and names inside the files must resolve
// inside the roots), a headless GL context for the targets that draw, and the per-input
// scope that empties the engine's caches so that one input never sees another's state.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {
class CCNode;
}

namespace fuzzsupport {

// The folder, made on first use and set as both roots; removed when the process ends.
const std::string& scratchFolder();

// Writes the bytes as `name` inside the scratch folder (parents made) and answers its full path.
std::string writeScratchFile(const std::string& name, const std::string& bytes);
std::string writeScratchFile(const std::string& name, const uint8_t* data, size_t size);

// Writes a width x height PNG of four coloured quarters as `name` inside the scratch folder.
std::string writeScratchPNG(const std::string& name, int width, int height);

// A current 64 x 64 headless context with the director and a pixel projection, made once.
void ensureGL();

// Visits the node once as the director would, then finishes the GL work.
void drawOnce(engine::CCNode* node);

// One input's lifetime: an autorelease pool, and at the end every cache of textures, sprite
// frames, animations and fonts emptied.
class InputScope {
public:
    InputScope();
    ~InputScope();
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;
};

// The first byte of an input, for targets that choose a variant with it; 0 for an empty input.
inline unsigned selector(const uint8_t* data, size_t size) { return size > 0 ? data[0] : 0; }

} // namespace fuzzsupport

// libFuzzer's entry point, defined by every target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
