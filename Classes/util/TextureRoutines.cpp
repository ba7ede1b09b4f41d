#include "Classes/util/TextureRoutines.h"

#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/util/LayerUtils.h"
#include "engine/textures/CCTextureCache.h"

#include <cstring>

void removeTextureForKey(const std::string& key)
{
    engine::CCTextureCache::sharedTextureCache()->removeTextureForKey(key.c_str());
}

bool isTextureCached(const std::string& fileName)
{
    return cachedTextureForFile(fileName) != nullptr;
}

engine::CCTexture2D* cachedTextureForFile(const std::string& fileName)
{
    return engine::CCTextureCache::sharedTextureCache()->textureForKey(getFullPath(fileName).c_str());
}

bool copyFullPath(char* buffer, std::size_t capacity, const std::string& fileName)
{
    if (buffer == nullptr || capacity == 0) return false;
    const std::string path = getFullPath(fileName);
    if (path.size() + 1 > capacity) {
        buffer[0] = '\0';
        return false;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return true;
}

GameSprite* spriteFromPackedTexture(const std::string& fileName)
{
    engine::CCTexture2D* texture = CriUtilFileLoader::shared()->loadTexture(fileName);
    return texture != nullptr ? GameSprite::createWithTexture(texture) : nullptr;
}
