#include "Classes/ui/FontInfoCache.h"

#include "Classes/ui/FontInfoList.h"
#include "Classes/util/LogSink.h"

#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/platform/FileBytes.h"

#include <vector>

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
    std::vector<unsigned char> bytes;
    if (engine::CCFileUtils::sharedFileUtils()->readFileData(fontFile.c_str(), bytes) == engine::platform::ReadStatus::Ok)
        list->parse(std::string(bytes.begin(), bytes.end()));
    else
        LogSink::write("bitmap font " + fontFile + " cannot be read");
    m_lists->setObjectForKey(list, fontFile);
    return list;
}
