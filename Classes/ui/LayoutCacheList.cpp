#include "Classes/ui/LayoutCacheList.h"

#include "Classes/data/files/CriFileLoader.h"
#include "Classes/net/UserState.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutControl.h"
#include "Classes/util/LogSink.h"

#include "engine/CCDictionary.h"

namespace {
LayoutCacheList* g_layoutCacheList = nullptr;
}

LayoutCacheList* LayoutCacheList::shared()
{
    if (!g_layoutCacheList)
        g_layoutCacheList = new LayoutCacheList();
    return g_layoutCacheList;
}

void LayoutCacheList::purgeShared()
{
    if (g_layoutCacheList)
        g_layoutCacheList->release();
    g_layoutCacheList = nullptr;
}

LayoutCacheList::LayoutCacheList() : m_entries(new engine::CCDictionary()) {}

LayoutCacheList::~LayoutCacheList()
{
    m_entries->release();
}

LayoutCache* LayoutCacheList::getObject(const std::string& key) const
{
    if (key.empty())
        return nullptr;
    auto* entry = static_cast<LayoutCache*>(m_entries->objectForKey(key));
    if (!entry)
        LogSink::crashReportLog("LayoutCacheList::getObject() -- Key not found: " + key);
    return entry;
}

LayoutCache* LayoutCacheList::addEntry(const LayoutControl& row)
{
    LayoutCache* entry = LayoutCache::createFromRow(row);
    m_entries->setObjectForKey(entry, row.getName());
    return entry;
}

void LayoutCacheList::removeEntry(const std::string& key)
{
    m_entries->removeObjectForKey(key);
}

void LayoutCacheList::removeAll()
{
    m_entries->removeAllObjects();
    CriFileLoader::clearCsvTables();
}

unsigned int LayoutCacheList::count() const
{
    return m_entries->count();
}

std::string getLayoutFileNameForKind(const std::string& layoutName, int screenKind)
{
    switch (screenKind) {
    case 3:
        return layoutName + "_640x1136.csv";
    case 9:
        return layoutName + "_640x1024.csv";
    default:
        return layoutName + "_640x960.csv";
    }
}

std::string getLayoutFileName(const std::string& layoutName)
{
    return getLayoutFileNameForKind(layoutName, UserState::shared()->getScreenKind());
}
