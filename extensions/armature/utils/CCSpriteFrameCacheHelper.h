#pragma once
// Loads the sprite sheets that armature files name into the engine's sprite-frame cache.

namespace engine::extension {

class CCSpriteFrameCacheHelper {
public:
    static CCSpriteFrameCacheHelper* sharedSpriteFrameCacheHelper();
    // Frees the shared object; harmless when there is none.
    static void purge();

    // The frames of the sheet on the image; nothing when the image cannot be loaded.
    void addSpriteFrameFromFile(const char* plistPath, const char* imagePath);

private:
    CCSpriteFrameCacheHelper() = default;
};

}  // namespace engine::extension
