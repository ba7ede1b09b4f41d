#include "Classes/ui/TextureRoutines.h"

#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/util/platform/PlatformObjects.h"
#include "engine/misc_nodes/CCProgressTimer.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

#include <cstring>

engine::CCTexture2D* textureFromPlatformImage(const PlatformImage& image)
{
    if (image.width <= 0 || image.height <= 0) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.rgba.size() < bytes) return nullptr;
    engine::CCTexture2D* texture = new engine::CCTexture2D();
    texture->initWithData(image.rgba.data(), engine::RGBA8888,
                          static_cast<unsigned int>(image.width), static_cast<unsigned int>(image.height),
                          engine::CCSize(static_cast<float>(image.width), static_cast<float>(image.height)));
    return texture;
}

void setProgressBarTexture(engine::CCProgressTimer*& owner, engine::CCTexture2D* texture)
{
    GameSprite* sprite = texture != nullptr ? GameSprite::createWithTexture(texture) : nullptr;
    owner = sprite != nullptr ? engine::CCProgressTimer::create(sprite) : nullptr;
    if (owner != nullptr) owner->setType(engine::kCCProgressTimerTypeBar);
}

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
