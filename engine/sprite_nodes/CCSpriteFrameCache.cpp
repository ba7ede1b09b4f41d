#include "engine/sprite_nodes/CCSpriteFrameCache.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCGeometry.h"
#include "engine/CCString.h"
#include "engine/platform/CCCommon.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

#include <cmath>
#include <new>
#include <vector>

#include "engine/support/CCDictionaryValues.h"

namespace engine {

namespace {

CCSpriteFrameCache* s_sharedSpriteFrameCache = nullptr;

using dictvalues::floatFor;
using dictvalues::intFor;
using dictvalues::stringFor;
using dictvalues::textFor;

bool boolFor(CCDictionary* dict, const char* key)
{
    const CCString* s = stringFor(dict, key);
    return s ? s->boolValue() : false;
}

} // namespace

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache()
{
    if (!s_sharedSpriteFrameCache) {
        s_sharedSpriteFrameCache = new CCSpriteFrameCache();
        s_sharedSpriteFrameCache->init();
    }
    return s_sharedSpriteFrameCache;
}

void CCSpriteFrameCache::purgeSharedSpriteFrameCache()
{
    if (s_sharedSpriteFrameCache) {
        s_sharedSpriteFrameCache->release();
        s_sharedSpriteFrameCache = nullptr;
    }
}

CCSpriteFrameCache::CCSpriteFrameCache() = default;

CCSpriteFrameCache::~CCSpriteFrameCache()
{
    if (m_pSpriteFrames)
        m_pSpriteFrames->release();
    if (m_pSpriteFramesAliases)
        m_pSpriteFramesAliases->release();
}

bool CCSpriteFrameCache::init()
{
    m_pSpriteFrames = new CCDictionary();
    m_pSpriteFramesAliases = new CCDictionary();
    m_loadedFileNames.clear();
    return true;
}

void CCSpriteFrameCache::addSpriteFramesWithDictionary(CCDictionary* dictionary, CCTexture2D* texture)
{
    if (!dictionary)
        return;
    auto* metadata = dynamic_cast<CCDictionary*>(dictionary->objectForKey("metadata"));
    auto* frames = dynamic_cast<CCDictionary*>(dictionary->objectForKey("frames"));
    if (!frames)
        return;
    const int format = metadata ? intFor(metadata, "format") : 0;
    if (format < 0 || format > 3) {
        logMessage("sprite sheet of format %d is not supported; no frame added", format);
        return;
    }

    CCDictElement* element = nullptr;
    CCDICT_FOREACH(frames, element)
    {
        auto* fd = dynamic_cast<CCDictionary*>(element->getObject());
        const char* name = element->getStrKey();
        if (!fd || m_pSpriteFrames->objectForKey(name))
            continue;

        CCRect rect;
        bool rotated = false;
        CCPoint offset;
        CCSize sourceSize;
        switch (format) {
        case 0:
            rect = CCRect(floatFor(fd, "x"), floatFor(fd, "y"), floatFor(fd, "width"), floatFor(fd, "height"));
            offset = CCPoint(floatFor(fd, "offsetX"), floatFor(fd, "offsetY"));
            // In float: the absolute value of the most negative integer does not fit one.
            sourceSize = CCSize(std::fabs(static_cast<float>(intFor(fd, "originalWidth"))),
                                std::fabs(static_cast<float>(intFor(fd, "originalHeight"))));
            break;
        case 1:
        case 2:
            rect = CCRectFromString(textFor(fd, "frame"));
            rotated = format == 2 && boolFor(fd, "rotated");
            offset = CCPointFromString(textFor(fd, "offset"));
            sourceSize = CCSizeFromString(textFor(fd, "sourceSize"));
            break;
        default: {
            const CCSize spriteSize = CCSizeFromString(textFor(fd, "spriteSize"));
            const CCRect textureRect = CCRectFromString(textFor(fd, "textureRect"));
            rect = CCRect(textureRect.origin.x, textureRect.origin.y, spriteSize.width, spriteSize.height);
            rotated = boolFor(fd, "textureRotated");
            offset = CCPointFromString(textFor(fd, "spriteOffset"));
            sourceSize = CCSizeFromString(textFor(fd, "spriteSourceSize"));
            if (auto* aliases = dynamic_cast<CCArray*>(fd->objectForKey("aliases"))) {
                for (CCObject* item : *aliases) {
                    auto* alias = dynamic_cast<CCString*>(item);
                    if (alias)
                        m_pSpriteFramesAliases->setObjectForKey(CCString::create(name), alias->getCString());
                }
            }
            break;
        }
        }

        auto* frame = new CCSpriteFrame();
        frame->initWithTexture(texture, rect, rotated, offset, sourceSize);
        m_pSpriteFrames->setObjectForKey(frame, name);
        frame->release();
    }
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, CCTexture2D* texture)
{
    if (!plist || isLoaded(plist))
        return;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    CCDictionary* dict = files->createCCDictionaryWithContentsOfFile(files->fullPathForFilename(plist));
    if (!dict)
        return;
    addSpriteFramesWithDictionary(dict, texture);
    m_loadedFileNames.insert(plist);
    dict->release();
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, const char* textureFileName)
{
    if (!textureFileName)
        return;
    if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(textureFileName))
        addSpriteFramesWithFile(plist, texture);
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist)
{
    if (!plist || isLoaded(plist))
        return;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    const std::string fullPath = files->fullPathForFilename(plist);
    CCDictionary* dict = files->createCCDictionaryWithContentsOfFile(fullPath);
    if (!dict)
        return;

    std::string texturePath;
    auto* metadata = dynamic_cast<CCDictionary*>(dict->objectForKey("metadata"));
    const char* named = metadata ? textFor(metadata, "textureFileName") : "";
    if (named[0] != '\0') {
        // A name read from the sheet: it must stay inside the resource and data roots.
        texturePath = files->fullPathFromRelativeFileConfined(named, fullPath.c_str());
        if (texturePath.empty())
            logMessage("sprite sheet %s names a texture outside the resources: %s", plist, named);
    } else {
        texturePath = plist;
        const size_t dot = texturePath.rfind('.');
        if (dot != std::string::npos)
            texturePath.erase(dot);
        texturePath += ".png";
    }

    CCTexture2D* texture =
        texturePath.empty() ? nullptr : CCTextureCache::sharedTextureCache()->addImage(texturePath.c_str());
    if (texture) {
        addSpriteFramesWithDictionary(dict, texture);
        m_loadedFileNames.insert(plist);
    }
    dict->release();
}

CCSpriteFrame* CCSpriteFrameCache::getSpriteFrameByName(const char* name)
{
    if (!name)
        return nullptr;
    if (auto* frame = dynamic_cast<CCSpriteFrame*>(m_pSpriteFrames->objectForKey(name)))
        return frame;
    if (auto* key = dynamic_cast<CCString*>(m_pSpriteFramesAliases->objectForKey(name)))
        return dynamic_cast<CCSpriteFrame*>(m_pSpriteFrames->objectForKey(key->getCString()));
    return nullptr;
}

void CCSpriteFrameCache::removeAllSpriteFrames()
{
    m_pSpriteFrames->removeAllObjects();
    m_pSpriteFramesAliases->removeAllObjects();
    m_loadedFileNames.clear();
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(const char* plist)
{
    if (!plist)
        return;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    CCDictionary* dict = files->createCCDictionaryWithContentsOfFile(files->fullPathForFilename(plist));
    if (!dict)
        return;
    removeSpriteFramesFromDictionary(dict);
    m_loadedFileNames.erase(plist);
    dict->release();
}

void CCSpriteFrameCache::removeSpriteFramesFromDictionary(CCDictionary* dictionary)
{
    auto* frames = dynamic_cast<CCDictionary*>(dictionary->objectForKey("frames"));
    if (!frames)
        return;
    std::vector<std::string> present;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(frames, element)
    {
        if (m_pSpriteFrames->objectForKey(element->getStrKey()))
            present.emplace_back(element->getStrKey());
    }
    for (const std::string& key : present)
        m_pSpriteFrames->removeObjectForKey(key);
}

} // namespace engine
