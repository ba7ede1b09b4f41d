#include "Classes/data/files/TextureLoader.h"

#include "Classes/data/WritableFiles.h"
#include "Classes/util/FileAccess.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"
#include "engine/CCString.h"
#include "engine/textures/CCTextureCache.h"

namespace {

TextureLoader*& textureLoaderInstance()
{
    static TextureLoader* loader = nullptr;
    return loader;
}

}  // namespace

TextureLoader* TextureLoader::shared()
{
    TextureLoader*& loader = textureLoaderInstance();
    if (loader == nullptr) {
        loader = new TextureLoader();
        if (!loader->init()) {
            loader->release();
            loader = nullptr;
        }
    }
    return loader;
}

bool TextureLoader::hasShared()
{
    return textureLoaderInstance() != nullptr;
}

void TextureLoader::purgeShared()
{
    TextureLoader*& loader = textureLoaderInstance();
    if (loader == nullptr) return;
    engine::CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(TextureLoader::tick),
                                                                            loader);
    loader->release();
    loader = nullptr;
}

TextureLoader::TextureLoader() = default;

TextureLoader::~TextureLoader()
{
    if (m_queue != nullptr) m_queue->release();
}

bool TextureLoader::init()
{
    if (!engine::CCNode::init()) return false;
    m_queue = engine::CCArray::create();
    m_queue->retain();
    m_clearAllowed = true;
    engine::CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(TextureLoader::tick),
                                                                          this, 0.05f, false);
    return true;
}

engine::CCTexture2D* TextureLoader::addImage(engine::CCImage* image, const std::string& key)
{
    engine::CCTextureCache* cache = engine::CCTextureCache::sharedTextureCache();
    if (engine::CCTexture2D* cached = cache->textureForKey(key.c_str())) return cached;
    if (image == nullptr) return nullptr;
    return cache->addUIImage(image, key.c_str());
}

void TextureLoader::queueTexture(const std::string& path, bool deferred)
{
    engine::CCTextureCache* cache = engine::CCTextureCache::sharedTextureCache();
    if (cache->textureForKey(path.c_str()) != nullptr) return;
    if (deferred)
        m_queue->addObject(engine::CCString::create(path));
    else
        cache->addImage(path.c_str());
}

void TextureLoader::queueResourceTexture(const std::string& name, bool deferred)
{
    queueTexture(getFullPath(name), deferred);
}

void TextureLoader::queueWritableTexture(const std::string& name, bool deferred)
{
    queueTexture(getWritableFilePath(name), deferred);
}

void TextureLoader::tick(float)
{
    if (m_queue->count() == 0) return;
    engine::CCTextureCache* cache = engine::CCTextureCache::sharedTextureCache();
    bool loaded = false;
    for (unsigned int i = 0; i < m_queue->count(); ++i) {
        auto* path = static_cast<engine::CCString*>(m_queue->objectAtIndex(i));
        if (cache->textureForKey(path->getCString()) != nullptr) continue;
        cache->addImage(path->getCString());
        loaded = true;
        break;
    }
    if (loaded && m_queue->count() == 1 && m_clearAllowed) m_queue->removeAllObjects();
}

bool TextureLoader::isAllLoaded() const
{
    engine::CCTextureCache* cache = engine::CCTextureCache::sharedTextureCache();
    for (unsigned int i = 0; i < m_queue->count(); ++i) {
        auto* path = static_cast<engine::CCString*>(m_queue->objectAtIndex(i));
        if (cache->textureForKey(path->getCString()) == nullptr) return false;
    }
    return true;
}

void TextureLoader::clearPending()
{
    m_queue->removeAllObjects();
}
