#pragma once
// The named entries of a screen layout, and the placement of sprites at them: a sprite at an
// entry's point, and a gauge sprite whose width follows a percentage. Entries come from layout
// tables (text files of comma-separated rows, see LayoutControl). Main thread only.

#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCDictionary;
class CCNode;
}  // namespace engine

class GameSprite;
class LayoutCache;

class LayoutCacheList : public engine::CCObject {
public:
    // Empty. Autoreleased.
    static LayoutCacheList* create();
    ~LayoutCacheList() override;

    // The entry under the name, or null.
    LayoutCache* getObject(const std::string& name) const;
    // Stores the entry (retained) under the name, replacing an earlier one.
    void setObject(const std::string& name, LayoutCache* entry);
    // Adds every entry of the dictionary (as made by loadLayoutControls).
    void addEntries(engine::CCDictionary* entries);
    engine::CCDictionary* getEntries() const { return m_entries; }

    // A sprite of the frame under the parent at the z-order, anchor (0, 1), at the entry's point
    // plus (dx, dy) (each whole-numbered), scaled when the scale is not 1. Null (nothing added)
    // for an empty or unknown entry name or a missing frame.
    static GameSprite* createSpriteAtLayoutPoint(const LayoutCacheList* list, engine::CCNode* parent,
                                                 const std::string& entryName, const std::string& frameName, float dx,
                                                 float dy, int zOrder, float scale);
    // A sprite of the frame under the parent at the z-order, anchor (0, 1), at (x offset + entry
    // x, y offset + entry y), each sum whole-numbered, scaled horizontally to percent / 100.
    // Null (nothing added) for an unknown entry or a missing frame.
    static GameSprite* addGaugeSprite(const LayoutCacheList* list, engine::CCNode* parent, const std::string& key,
                                      const std::string& frameName, float xOffset, float yOffset, int zOrder,
                                      float percent);

private:
    LayoutCacheList();
    engine::CCDictionary* m_entries;  // owned
};

// The rows of the layout table at the path, each a LayoutControl stored under its entry name (a
// later row of the same name replaces the earlier; blank lines are skipped), in a new
// autoreleased dictionary; empty when the table cannot be read.
engine::CCDictionary* loadLayoutControls(const std::string& tablePath);
