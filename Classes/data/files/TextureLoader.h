#pragma once
// Puts images into the engine's texture cache, at once or spread over frames: queued image
// paths are loaded one texture per tick (every 0.05 s), so that preloading many images does not
// stall a frame. The archive loaders hand it images decoded from archive files. The tick runs
// on the director's scheduler, whether or not the loader is in a scene. Main thread only.

#include "engine/CCNode.h"

#include <string>

namespace engine {
class CCArray;
class CCImage;
class CCTexture2D;
}  // namespace engine

class TextureLoader : public engine::CCNode {
public:
    // The one loader, made on first use.
    static TextureLoader* shared();
    // Drops the shared loader (tests, shutdown).
    static void purgeShared();
    // Whether the loader exists now (without making it).
    static bool hasShared();

    ~TextureLoader() override;

    // The cached texture of the key, or the image added to the texture cache under the key.
    engine::CCTexture2D* addImage(engine::CCImage* image, const std::string& key);
    // Nothing when the texture cache holds the path already; deferred: appended to the queue;
    // otherwise the image file is loaded into the texture cache at once.
    void queueTexture(const std::string& path, bool deferred);
    // queueTexture of the resource's full path, or of the writable file's path.
    void queueResourceTexture(const std::string& name, bool deferred);
    void queueWritableTexture(const std::string& name, bool deferred);

    // One tick: the first queued path whose texture is not cached is loaded. The queue is then
    // emptied when it holds exactly that one path and emptying is allowed.
    void tick(float dt);

    // Whether the texture cache holds every queued path (true for an empty queue). The queue
    // keeps the paths until clearPending.
    bool isAllLoaded() const;
    void clearPending();

    engine::CCArray* getQueue() const { return m_queue; }
    void setClearAllowed(bool allowed) { m_clearAllowed = allowed; }

private:
    TextureLoader();
    bool init() override;

    engine::CCArray* m_queue = nullptr;
    bool m_clearAllowed = true;
};
