#pragma once

#include <memory>
#include <vector>

namespace engine {

class CDBufferLoadRequest;
class CDSoundEngine;

// Loads a list of files into their buffer slots, in order, on a background thread, keeping the
// engine's progress up to date and announcing the end with kCDN_AsynchLoadComplete.
class CDAsynchBufferLoader {
public:
    CDAsynchBufferLoader(const std::vector<std::shared_ptr<CDBufferLoadRequest>>& loadRequests,
                         CDSoundEngine* soundEngine);

    void main();

private:
    std::vector<std::shared_ptr<CDBufferLoadRequest>> _loadRequests;
    CDSoundEngine* _soundEngine;
};

} // namespace engine
