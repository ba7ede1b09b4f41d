#pragma once
// The process-wide cache of UI nodes: groups by name, each a UICache of keyed dictionaries.
// Screens find their nodes again by (group, key), hide a whole group at once, and share the
// nodes that must exist once (the sprite batch of a texture on a layer, the glyph batch of a
// bitmap font) through the group "common". Getters never create a group; setters do.
// Main thread only.

#include "Classes/ui/UICache.h"

#include <string>

namespace engine {
class CCDictionary;
class CCNode;
class CCObject;
class CCSprite;
class CCSpriteBatchNode;
} // namespace engine

class UICacheTable {
public:
    static constexpr const char* kCommonGroup = "common";

    static UICacheTable* shared();
    // Frees the instance and every group (the next shared() starts empty).
    static void purgeShared();
    UICacheTable();
    ~UICacheTable();
    UICacheTable(const UICacheTable&) = delete;
    UICacheTable& operator=(const UICacheTable&) = delete;

    // The group; when missing and `create` is set, a new empty one is stored; else null.
    UICache* getGroup(const std::string& name, bool create);
    bool hasGroup(const std::string& name) const;
    void removeGroup(const std::string& name);
    // Removes and releases every group.
    void clear();
    void hideGroup(const std::string& name) { setGroupVisible(name, false); }
    // Nothing for a group that does not exist.
    void setGroupVisible(const std::string& name, bool visible);

    engine::CCObject* getEntry(const std::string& group, UICache::Kind kind, const std::string& key) const;
    void setEntry(const std::string& group, UICache::Kind kind, const std::string& key, engine::CCObject* object);

    engine::CCNode* getNode(const std::string& group, const std::string& key) const;
    void setNode(const std::string& group, const std::string& key, engine::CCNode* node);
    engine::CCSprite* getSprite(const std::string& group, const std::string& key) const;
    void setSprite(const std::string& group, const std::string& key, engine::CCSprite* sprite);
    engine::CCObject* getLabel(const std::string& group, const std::string& key) const;
    void setObject(const std::string& group, const std::string& key, engine::CCObject* object);
    // Look-ups that never create the group (null without it): the second dictionary (nodes),
    // the string labels and the further objects.
    engine::CCObject* getGroupObject(const std::string& group, const std::string& key) const
    {
        return getEntry(group, UICache::kNodes, key);
    }
    engine::CCObject* getCachedLabel(const std::string& group, const std::string& key) const
    {
        return getEntry(group, UICache::kLabels, key);
    }
    engine::CCObject* getStringLabel(const std::string& group, const std::string& key) const
    {
        return getEntry(group, UICache::kLabels, key);
    }
    engine::CCObject* getCachedObject(const std::string& group, const std::string& key) const
    {
        return getEntry(group, UICache::kObjects, key);
    }
    engine::CCObject* getPlainObject(const std::string& group, const std::string& key) const;
    void setPlainObject(const std::string& group, const std::string& key, engine::CCObject* object);
    engine::CCObject* getPlayer(const std::string& group, const std::string& key) const;
    void setPlayer(const std::string& group, const std::string& key, engine::CCObject* player);
    // The batch node stored under the key in the group "common", or null.
    engine::CCSpriteBatchNode* getBatchNode(const std::string& key) const;
    void setBatchNode(const std::string& key, engine::CCSpriteBatchNode* node);

    // Removes the key from the group's node dictionary (getNode/setNode); the group is made
    // when missing.
    void removeEntry(const std::string& group, const std::string& key);

private:
    engine::CCDictionary* m_groups = nullptr;  // owned; group name -> UICache
};

// The key of a unit level-label image: "lvIcon" + layer + ":" + key1 + ":" + key2.
std::string getLvIconItemKey(int layerIndex, const std::string& key1, const std::string& key2);
// The key of a unit level-number label: "lvNun" + layer + ":" + key1 + ":" + key2.
std::string getLvNumItemKey(int layerIndex, const std::string& key1, const std::string& key2);

// The node under (group, key) of the table, or null.
engine::CCNode* getCachedNode(UICacheTable* table, const std::string& group, const std::string& key);
// Shows or hides the three overlay nodes of a panel: the groups "panel_nothing", "panel_mask"
// and "panel_off_frame" under the decimal index.
void setPanelOverlayVisible(UICacheTable* table, int index, bool visible);
// Whether the group "panel_nothing" holds a node under the decimal id.
bool hasNothingPanel(UICacheTable* table, int id);
// Shows or hides the two nodes of the group "item_arrow_right" ("flush" and "base").
void setItemArrowVisible(UICacheTable* table, bool visible);
