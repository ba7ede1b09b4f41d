#pragma once
// The process-wide store of textures keyed by the full path of their file, so that every
// holder naming one image shares one GL texture. The loader is chosen from the name: PVR
// containers (also .pvr.gz and .pvr.ccz), ETC files (never loaded here) and every other
// image, decoded and uploaded. Loads run on the calling (main) thread; nothing is locked.

#include "engine/CCObject.h"

namespace engine {

class CCDictionary;
class CCImage;
class CCTexture2D;

class CCTextureCache : public CCObject {
public:
    // The instance, made on first use.
    static CCTextureCache* sharedTextureCache();
    // Releases the instance; the next sharedTextureCache makes a new, empty one.
    static void purgeSharedTextureCache();

    CCTextureCache();
    ~CCTextureCache() override;

    // The texture of the file, loaded on the first request and cached under its full path.
    // Null, with a log line and nothing cached, when the file cannot be read, decoded or
    // uploaded (an image larger than GL takes included). The cache owns the texture;
    // holders retain it.
    CCTexture2D* addImage(const char* fileName);
    // A texture from an image already decoded. With a key it is cached under the key's
    // full path (and autoreleased); without one each call makes a new texture that the
    // caller owns. Null when the image cannot become a texture.
    CCTexture2D* addUIImage(CCImage* image, const char* key);
    // PVR and ETC files, cached under the full path of the name like addImage, so that a
    // direct call and addImage share one texture. ETC always answers null on this platform.
    CCTexture2D* addPVRImage(const char* path);
    CCTexture2D* addETCImage(const char* path);

    // The texture cached under the key as given (a key that named no file), else under its
    // full path, or null.
    CCTexture2D* textureForKey(const char* key);
    // Every entry holding the texture.
    void removeTexture(CCTexture2D* texture);
    void removeTextureForKey(const char* key);
    void removeAllTextures();
    // Drops every texture that only the cache still holds.
    void removeUnusedTextures();

    unsigned int textureCount() const;

private:
    CCDictionary* m_pTextures;
};

} // namespace engine
