#include "Classes/ui/LayoutCacheList.h"

#include "Classes/data/files/FileManager.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/SpriteFunctions.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"

namespace {
// The sprite of the frame at the entry's point plus the offsets, anchor (0, 1).
GameSprite* layoutCacheListPlace(const LayoutCache* entry, engine::CCNode* parent, const std::string& frameName,
                                 float dx, float dy, int zOrder)
{
    const float x = static_cast<float>(static_cast<int>(entry->getX() + dx));
    const float y = static_cast<float>(static_cast<int>(entry->getY() + dy));
    return addSprite(parent, frameName, zOrder, engine::CCPoint(0.0f, 1.0f), x, y);
}
}  // namespace

LayoutCacheList::LayoutCacheList() : m_entries(new engine::CCDictionary()) {}

LayoutCacheList::~LayoutCacheList()
{
    m_entries->release();
}

LayoutCacheList* LayoutCacheList::create()
{
    LayoutCacheList* list = new LayoutCacheList();
    list->autorelease();
    return list;
}

LayoutCache* LayoutCacheList::getObject(const std::string& name) const
{
    return dynamic_cast<LayoutCache*>(m_entries->objectForKey(name));
}

void LayoutCacheList::setObject(const std::string& name, LayoutCache* entry)
{
    if (entry)
        m_entries->setObjectForKey(entry, name);
}

void LayoutCacheList::addEntries(engine::CCDictionary* entries)
{
    if (!entries)
        return;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(entries, element)
    {
        setObject(element->getStrKey(), dynamic_cast<LayoutCache*>(element->getObject()));
    }
}

GameSprite* LayoutCacheList::createSpriteAtLayoutPoint(const LayoutCacheList* list, engine::CCNode* parent,
                                                       const std::string& entryName, const std::string& frameName,
                                                       float dx, float dy, int zOrder, float scale)
{
    const LayoutCache* entry = list && !entryName.empty() ? list->getObject(entryName) : nullptr;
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

engine::CCDictionary* loadLayoutControls(const std::string& tablePath)
{
    engine::CCDictionary* controls = new engine::CCDictionary();
    controls->autorelease();
    engine::CCArray* lines = FileManager::shared()->loadCsvTable(tablePath);
    for (unsigned int i = 0; lines && i < lines->count(); ++i) {
        auto* line = dynamic_cast<engine::CCString*>(lines->objectAtIndex(i));
        if (!line || line->m_sString.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        LayoutControl* control = LayoutControl::createFromRow(line->m_sString);
        controls->setObjectForKey(control, control->getName());
    }
    return controls;
}
