#include "Classes/ui/FontInfoCache.h"

#include "Classes/data/files/FileManager.h"
#include "Classes/ui/FontInfoList.h"
#include "Classes/util/LogSink.h"

#include "engine/CCDictionary.h"

namespace {
FontInfoCache* fontInfoCacheInstance = nullptr;
}

FontInfoCache* FontInfoCache::shared()
{
    if (!fontInfoCacheInstance)
        fontInfoCacheInstance = new FontInfoCache();
    return fontInfoCacheInstance;
}

void FontInfoCache::purgeShared()
{
    if (fontInfoCacheInstance)
        fontInfoCacheInstance->release();
    fontInfoCacheInstance = nullptr;
}

FontInfoCache::FontInfoCache() : m_lists(new engine::CCDictionary()) {}

FontInfoCache::~FontInfoCache()
{
    m_lists->release();
}

FontInfoList* FontInfoCache::getFontInfoList(const std::string& fontFile)
{
    if (auto* list = static_cast<FontInfoList*>(m_lists->objectForKey(fontFile)))
        return list;
    FontInfoList* list = FontInfoList::create(fontFile);
    if (char* text = FileManager::shared()->loadText(fontFile)) {
        list->parse(text);
        FileManager::freeFileData(text);
    } else {
        LogSink::write("bitmap font " + fontFile + " cannot be read");
    }
    m_lists->setObjectForKey(list, fontFile);
    return list;
}
