#include "Classes/ui/LayoutCacheList.h"

#include "Classes/data/files/CriFileLoader.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/net/UserState.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutControl.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/util/LogSink.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"

#include <cmath>

namespace {
LayoutCacheList* g_layoutCacheList = nullptr;

// The sprite of the frame at the entry's point plus the offsets, anchor (0, 1).
GameSprite* layoutCacheListPlace(const LayoutCache* entry, engine::CCNode* parent, const std::string& frameName,
                                 float dx, float dy, int zOrder)
{
    const float x = static_cast<float>(static_cast<int>(entry->getX() + dx));
    const float y = static_cast<float>(static_cast<int>(entry->getY() + dy));
    return addSprite(parent, frameName, zOrder, engine::CCPoint(0.0f, 1.0f), x, y);
}
} // namespace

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
    // The registry's hold is the only one: the entry never passes the autorelease pool.
    LayoutCache* entry = LayoutCache::newFromRow(row);
    m_entries->setObjectForKey(entry, row.getName());
    entry->release();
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

LayoutCacheList* LayoutCacheList::create()
{
    auto* list = new LayoutCacheList();
    list->autorelease();
    return list;
}

void LayoutCacheList::addRows(engine::CCArray* lines, float dx, float dy,
                              const std::function<void(LayoutControl*)>& hook)
{
    if (!lines)
        return;
    // One row object serves every line that nobody kept.
    LayoutControl* row = nullptr;
    for (unsigned int i = 0; i < lines->count(); ++i) {
        auto* line = dynamic_cast<engine::CCString*>(lines->objectAtIndex(i));
        if (!line)
            continue;
        if (!row)
            row = new LayoutControl();
        row->parse(line->m_sString);
        if (!row->hasName())
            continue;
        if (hook)
            hook(row);
        row->setX(std::trunc(dx + row->getX()));
        row->setY(std::trunc(dy + row->getY()));
        addEntry(*row);
        if (row->retainCount() > 1) {
            row->release();
            row = nullptr;
        }
    }
    if (row)
        row->release();
}

void LayoutCacheList::addTable(const std::string& tablePath, float dx, float dy)
{
    addRows(FileManager::shared()->loadCsvTable(tablePath), dx, dy);
}

GameSprite* LayoutCacheList::createSpriteAtLayoutPoint(const LayoutCacheList* list, engine::CCNode* parent,
                                                       const std::string& entryName, const std::string& frameName,
                                                       float dx, float dy, int zOrder, float scale)
{
    const LayoutCache* entry = list ? list->getObject(entryName) : nullptr;
    if (!entry)
        return nullptr;
    GameSprite* sprite = layoutCacheListPlace(entry, parent, frameName, dx, dy, zOrder);
    if (sprite && scale != 1.0f)
        sprite->setScale(scale);
    return sprite;
}

GameSprite* LayoutCacheList::addGaugeSprite(const LayoutCacheList* list, engine::CCNode* parent, const std::string& key,
                                            const std::string& frameName, float xOffset, float yOffset, int zOrder,
                                            float percent)
{
    const LayoutCache* entry = list ? list->getObject(key) : nullptr;
    if (!entry)
        return nullptr;
    GameSprite* sprite = layoutCacheListPlace(entry, parent, frameName, xOffset, yOffset, zOrder);
    if (sprite)
        sprite->setScaleX(percent / 100.0f);
    return sprite;
}
