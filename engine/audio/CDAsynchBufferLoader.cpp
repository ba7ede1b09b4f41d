#include "engine/audio/CDAsynchBufferLoader.h"

#include "engine/audio/CDBufferLoadRequest.h"
#include "engine/audio/CDSoundEngine.h"
#include "platform/audio/NotificationCenter.h"

namespace engine {

CDAsynchBufferLoader::CDAsynchBufferLoader(const std::vector<std::shared_ptr<CDBufferLoadRequest>>& loadRequests,
                                           CDSoundEngine* soundEngine)
    : _loadRequests(loadRequests), _soundEngine(soundEngine)
{
}

void CDAsynchBufferLoader::main()
{
    _soundEngine->setAsynchLoadProgress(0.0f);
    if (!_loadRequests.empty()) {
        float increment = 1.0f / static_cast<float>(_loadRequests.size());
        for (const auto& request : _loadRequests) {
            if (request)
                _soundEngine->loadBuffer(request->soundId(), request->filePath());
            _soundEngine->setAsynchLoadProgress(_soundEngine->asynchLoadProgress() + increment);
        }
    }
    _soundEngine->setAsynchLoadProgress(1.0f);
    platform::NotificationCenter::defaultCenter().postNotification(kCDN_AsynchLoadComplete);
}

} // namespace engine
