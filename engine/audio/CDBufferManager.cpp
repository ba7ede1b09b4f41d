#include "engine/audio/CDBufferManager.h"

#include "engine/audio/CDSoundEngine.h"

namespace engine {

CDBufferManager::CDBufferManager(CDSoundEngine* theSoundEngine) : soundEngine(theSoundEngine)
{
    loadedBuffers.reserve(64);
}

int CDBufferManager::bufferForFile(const std::string& filePath, bool create)
{
    auto it = loadedBuffers.find(filePath);
    if (it != loadedBuffers.end())
        return it->second;
    if (!create)
        return -1;
    int soundId;
    if (!freedBuffers.empty()) {
        soundId = freedBuffers.back();
        freedBuffers.pop_back();
    } else {
        soundId = nextBufferId++;
    }
    if (soundEngine && soundEngine->loadBuffer(soundId, filePath)) {
        loadedBuffers[filePath] = soundId;
        return soundId;
    }
    freedBuffers.push_back(soundId);
    return -1;
}

void CDBufferManager::releaseBufferForFile(const std::string& filePath)
{
    int soundId = bufferForFile(filePath, false);
    if (soundId == -1)
        return;
    if (soundEngine)
        soundEngine->unloadBuffer(soundId);
    loadedBuffers.erase(filePath);
    freedBuffers.push_back(soundId);
}

} // namespace engine
