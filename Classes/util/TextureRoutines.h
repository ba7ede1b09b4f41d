#pragma once
// Small texture routines of the screens: texture-cache look-ups by file name, a bounded copy
// of a full path, and a sprite of a texture read from the packed archives.

#include <cstddef>
#include <string>

class GameSprite;

namespace engine {
class CCTexture2D;
}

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
