#include "Classes/ui/UICacheTable.h"

#include "engine/CCDictionary.h"
#include "engine/CCNode.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

using engine::CCDictionary;
using engine::CCNode;
using engine::CCObject;
using engine::CCSprite;
using engine::CCSpriteBatchNode;

namespace {
UICacheTable* uiCacheTableInstance = nullptr;
}

UICacheTable* UICacheTable::shared()
{
    if (!uiCacheTableInstance)
        uiCacheTableInstance = new UICacheTable();
    return uiCacheTableInstance;
}

void UICacheTable::purgeShared()
{
    delete uiCacheTableInstance;
    uiCacheTableInstance = nullptr;
}

UICacheTable::UICacheTable() : m_groups(new CCDictionary()) {}

UICacheTable::~UICacheTable()
{
    m_groups->release();
}

UICache* UICacheTable::getGroup(const std::string& name, bool create)
{
    auto* group = static_cast<UICache*>(m_groups->objectForKey(name));
    if (!group && create) {
        group = UICache::create();
        m_groups->setObjectForKey(group, name);
    }
    return group;
}

bool UICacheTable::hasGroup(const std::string& name) const
{
    return m_groups->objectForKey(name) != nullptr;
}

void UICacheTable::removeGroup(const std::string& name)
{
    m_groups->removeObjectForKey(name);
}

void UICacheTable::clear()
{
    m_groups->removeAllObjects();
}

void UICacheTable::setGroupVisible(const std::string& name, bool visible)
{
    if (auto* group = static_cast<UICache*>(m_groups->objectForKey(name)))
        group->setVisible(visible);
}

CCObject* UICacheTable::getEntry(const std::string& group, UICache::Kind kind, const std::string& key) const
{
    auto* cache = static_cast<UICache*>(m_groups->objectForKey(group));
    return cache ? cache->getEntry(kind, key) : nullptr;
}

void UICacheTable::setEntry(const std::string& group, UICache::Kind kind, const std::string& key, CCObject* object)
{
    getGroup(group, true)->setEntry(kind, key, object);
}

CCNode* UICacheTable::getNode(const std::string& group, const std::string& key) const
{
    return dynamic_cast<CCNode*>(getEntry(group, UICache::kCachedNodes, key));
}

void UICacheTable::setNode(const std::string& group, const std::string& key, CCNode* node)
{
    setEntry(group, UICache::kCachedNodes, key, node);
}

CCSprite* UICacheTable::getSprite(const std::string& group, const std::string& key) const
{
    return dynamic_cast<CCSprite*>(getEntry(group, UICache::kSprites, key));
}

void UICacheTable::setSprite(const std::string& group, const std::string& key, CCSprite* sprite)
{
    setEntry(group, UICache::kSprites, key, sprite);
}

CCObject* UICacheTable::getLabel(const std::string& group, const std::string& key) const
{
    return getEntry(group, UICache::kListLabels, key);
}

void UICacheTable::setObject(const std::string& group, const std::string& key, CCObject* object)
{
    setEntry(group, UICache::kListLabels, key, object);
}

CCObject* UICacheTable::getPlainObject(const std::string& group, const std::string& key) const
{
    return getEntry(group, UICache::kObjects, key);
}

void UICacheTable::setPlainObject(const std::string& group, const std::string& key, CCObject* object)
{
    setEntry(group, UICache::kObjects, key, object);
}

CCObject* UICacheTable::getPlayer(const std::string& group, const std::string& key) const
{
    return getEntry(group, UICache::kPlayers, key);
}

void UICacheTable::setPlayer(const std::string& group, const std::string& key, CCObject* player)
{
    setEntry(group, UICache::kPlayers, key, player);
}

CCSpriteBatchNode* UICacheTable::getBatchNode(const std::string& key) const
{
    return dynamic_cast<CCSpriteBatchNode*>(getEntry(kCommonGroup, UICache::kBatchNodes, key));
}

void UICacheTable::setBatchNode(const std::string& key, CCSpriteBatchNode* node)
{
    setEntry(kCommonGroup, UICache::kBatchNodes, key, node);
}

std::string getLvIconItemKey(int layerIndex, const std::string& key1, const std::string& key2)
{
    return "lvIcon" + std::to_string(layerIndex) + ":" + key1 + ":" + key2;
}

std::string getLvNumItemKey(int layerIndex, const std::string& key1, const std::string& key2)
{
    return "lvNun" + std::to_string(layerIndex) + ":" + key1 + ":" + key2;
}

CCNode* getCachedNode(UICacheTable* table, const std::string& group, const std::string& key)
{
    return table ? table->getNode(group, key) : nullptr;
}

void setPanelOverlayVisible(UICacheTable* table, int index, bool visible)
{
    for (const char* group : {"panel_nothing", "panel_mask", "panel_off_frame"})
        if (CCNode* node = getCachedNode(table, group, std::to_string(index)))
            node->setVisible(visible);
}

bool hasNothingPanel(UICacheTable* table, int id)
{
    return getCachedNode(table, "panel_nothing", std::to_string(id)) != nullptr;
}

void setItemArrowVisible(UICacheTable* table, bool visible)
{
    for (const char* key : {"flush", "base"})
        if (CCNode* node = getCachedNode(table, "item_arrow_right", key))
            node->setVisible(visible);
}

void UICacheTable::removeEntry(const std::string& group, const std::string& key)
{
    getGroup(group, true)->removeEntry(UICache::kCachedNodes, key);
}
