#pragma once
// Small texture routines of the screens: a texture of a platform image, texture-cache look-ups
// by file name, a bounded copy of a full path, a bar gauge of a texture, and a sprite of a
// texture read from the packed archives.

#include <cstddef>
#include <string>

class GameSprite;
struct PlatformImage;

namespace engine {
class CCProgressTimer;
class CCTexture2D;
}

// A texture of the image's premultiplied RGBA pixels (format RGBA8888, content size its pixel
// size), owned by the caller; null for an image without pixels or with fewer bytes than its
// size needs.
engine::CCTexture2D* textureFromPlatformImage(const PlatformImage& image);
// A bar gauge (progress type 1) over a sprite of the texture, stored in `owner` without a
// reference of its own: whoever adds it to the tree keeps it. Null stored without a texture.
void setProgressBarTexture(engine::CCProgressTimer*& owner, engine::CCTexture2D* texture);

// Drops the texture cache's entry under the key.
void removeTextureForKey(const std::string& key);
// Whether the texture cache holds the texture of the name's full path.
bool isTextureCached(const std::string& fileName);
// The cached texture of the name's full path, or null.
engine::CCTexture2D* cachedTextureForFile(const std::string& fileName);
// Copies the name's full path with its terminating zero into the buffer of `capacity` bytes;
// a path that does not fit is refused (false, the buffer left an empty text when it has room
// for one).
bool copyFullPath(char* buffer, std::size_t capacity, const std::string& fileName);
// A sprite of the name's texture from the packed archives; null when it cannot be loaded.
GameSprite* spriteFromPackedTexture(const std::string& fileName);
