#pragma once
// Gives each effect file one sound id (a buffer slot of the sound engine), loading it on first
// use, and reuses the ids of released files, last released first. Paths are keys exactly as
// given: two spellings of one file are two sounds.

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class CDSoundEngine;

class CDBufferManager {
public:
    explicit CDBufferManager(CDSoundEngine* theSoundEngine);

    // The path's sound id; when it has none and `create` is set, the file is loaded into a
    // free slot. -1 when there is no id (not loaded, or loading failed).
    int bufferForFile(const std::string& filePath, bool create);
    void releaseBufferForFile(const std::string& filePath);

private:
    std::unordered_map<std::string, int> loadedBuffers;
    std::vector<int> freedBuffers;
    CDSoundEngine* soundEngine;
    int nextBufferId = 0;
};

} // namespace engine
