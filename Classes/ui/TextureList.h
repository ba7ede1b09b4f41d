#pragma once
// The textures a screen loads ahead of use, with their paths; every texture loaded through a
// list is also kept once in a process-wide array of preloaded textures. Main thread only.

#include <string>
#include <utility>
#include <vector>

namespace engine {
class CCArray;
class CCTexture2D;
} // namespace engine

class TextureList {
public:
    TextureList() = default;
    ~TextureList();
    TextureList(const TextureList&) = delete;
    TextureList& operator=(const TextureList&) = delete;

    // The path is the name when the bound archives hold such a file, else the directory, a "/" unless it is
    // empty or ends with "/" or "\\", and the name. A texture that loads is appended (retained) with its path
    // and kept in the preloaded array; answers it, or null.
    engine::CCTexture2D* add(const std::string& name, const std::string& directory);

    std::size_t size() const { return m_entries.size(); }
    engine::CCTexture2D* textureAt(std::size_t index) const { return m_entries[index].first; }
    const std::string& pathAt(std::size_t index) const { return m_entries[index].second; }

    // The process-wide array of preloaded textures (each once).
    static engine::CCArray* preloadedTextures();
    // Lets every preloaded texture go (tests, shutdown).
    static void purgePreloadedTextures();

private:
    std::vector<std::pair<engine::CCTexture2D*, std::string>> m_entries;  // textures retained
};
