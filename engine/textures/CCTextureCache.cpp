#include "engine/textures/CCTextureCache.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/platform/CCCommon.h"
#include "engine/textures/CCTexture2D.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace engine {

namespace {

CCTextureCache* s_sharedTextureCache = nullptr;

std::string lowerCase(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool contains(const std::string& s, const char* part)
{
    return s.find(part) != std::string::npos;
}

// The image format a name suggests; the decoder still checks the bytes.
CCImage::EImageFormat formatForPath(const std::string& lower)
{
    if (contains(lower, ".png")) return CCImage::kFormatPNG;
    if (contains(lower, ".jpg") || contains(lower, ".jpeg")) return CCImage::kFormatJPEG;
    if (contains(lower, ".tif")) return CCImage::kFormatTIFF;
    if (contains(lower, ".webp")) return CCImage::kFormatWebP;
    return CCImage::kFormatUnknown;
}

std::string fullPathOf(const char* name)
{
    return CCFileUtils::sharedFileUtils()->fullPathForFilename(name);
}

// The texture of a compressed-texture file, made by `init` and cached under the file's full
// path (or the one already cached there); null, with a log line naming `kind`, when the file
// does not load.
CCTexture2D* addCompressedTexture(CCDictionary* textures, const char* path, bool (CCTexture2D::*init)(const char*),
                                  const char* kind)
{
    if (!path) return nullptr;
    const std::string key = fullPathOf(path);
    if (auto* cached = static_cast<CCTexture2D*>(textures->objectForKey(key))) return cached;
    CCTexture2D* texture = new CCTexture2D();
    if (!(texture->*init)(key.c_str())) {
        texture->release();
        logMessage("%s texture %s not loaded", kind, key.c_str());
        return nullptr;
    }
    textures->setObjectForKey(texture, key);
    texture->autorelease();
    return texture;
}

} // namespace

CCTextureCache* CCTextureCache::sharedTextureCache()
{
    if (!s_sharedTextureCache) s_sharedTextureCache = new CCTextureCache();
    return s_sharedTextureCache;
}

void CCTextureCache::purgeSharedTextureCache()
{
    CC_SAFE_RELEASE_NULL(s_sharedTextureCache);
}

CCTextureCache::CCTextureCache() : m_pTextures(new CCDictionary()) {}

CCTextureCache::~CCTextureCache()
{
    m_pTextures->release();
}

unsigned int CCTextureCache::textureCount() const
{
    return m_pTextures->count();
}

CCTexture2D* CCTextureCache::addImage(const char* fileName)
{
    if (!fileName) return nullptr;
    const std::string key = fullPathOf(fileName);
    if (key.empty()) {
        logMessage("texture for \"%s\" not loaded: no full path", fileName);
        return nullptr;
    }
    if (auto* cached = static_cast<CCTexture2D*>(m_pTextures->objectForKey(key))) return cached;

    const std::string lower = lowerCase(key);
    if (contains(lower, ".pvr")) return addPVRImage(key.c_str());
    if (contains(lower, ".pkm")) return addETCImage(key.c_str());

    CCImage* image = new CCImage();
    CCTexture2D* texture = nullptr;
    if (image->initWithImageFile(key.c_str(), formatForPath(lower))) {
        texture = new CCTexture2D();
        if (texture->initWithImage(image)) {
            m_pTextures->setObjectForKey(texture, key);
            texture->release(); // the cache holds the only reference
        } else {
            // Too large for GL: a texture without a GL name would draw nothing, so
            // neither answer nor cache one.
            texture->release();
            texture = nullptr;
        }
    }
    image->release();
    if (!texture) logMessage("texture %s not loaded", key.c_str());
    return texture;
}

CCTexture2D* CCTextureCache::addUIImage(CCImage* image, const char* key)
{
    std::string fullKey;
    if (key) {
        fullKey = fullPathOf(key);
        if (auto* cached = static_cast<CCTexture2D*>(m_pTextures->objectForKey(fullKey))) return cached;
    }
    CCTexture2D* texture = new CCTexture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    if (key) {
        m_pTextures->setObjectForKey(texture, fullKey);
        texture->autorelease();
    }
    return texture;
}

CCTexture2D* CCTextureCache::addPVRImage(const char* path)
{
    return addCompressedTexture(m_pTextures, path, &CCTexture2D::initWithPVRFile, "PVR");
}

CCTexture2D* CCTextureCache::addETCImage(const char* path)
{
    return addCompressedTexture(m_pTextures, path, &CCTexture2D::initWithETCFile, "ETC");
}

CCTexture2D* CCTextureCache::textureForKey(const char* key)
{
    if (!key) return nullptr;
    // An image added under a key that names no file is kept under the key as given: found here
    // without searching the disk (every sprite made without a texture asks for one such key).
    if (auto* texture = static_cast<CCTexture2D*>(m_pTextures->objectForKey(key))) return texture;
    return static_cast<CCTexture2D*>(m_pTextures->objectForKey(fullPathOf(key)));
}

void CCTextureCache::removeTexture(CCTexture2D* texture)
{
    if (!texture) return;
    if (CCArray* keys = m_pTextures->allKeysForObject(texture)) m_pTextures->removeObjectsForKeys(keys);
}

void CCTextureCache::removeTextureForKey(const char* key)
{
    if (!key) return;
    m_pTextures->removeObjectForKey(fullPathOf(key));
}

void CCTextureCache::removeAllTextures()
{
    m_pTextures->removeAllObjects();
}

void CCTextureCache::removeUnusedTextures()
{
    if (m_pTextures->count() == 0) return;
    // Collect first: removing while walking would free elements under the walk.
    std::vector<std::string> unused;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_pTextures, element)
    {
        if (element->getObject()->retainCount() == 1) unused.push_back(element->getStrKey());
    }
    for (const std::string& key : unused) m_pTextures->removeObjectForKey(key);
}

} // namespace engine
