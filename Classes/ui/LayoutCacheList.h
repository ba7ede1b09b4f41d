#pragma once
// The process-wide layout registry: every loaded table row becomes a LayoutCache under its
// name, so all screens share one name space and a later row of a name replaces the earlier.
// Main thread only.

#include "engine/CCObject.h"

#include <functional>
#include <string>

namespace engine {
class CCArray;
class CCDictionary;
class CCNode;
} // namespace engine

class GameSprite;
class LayoutCache;
class LayoutControl;

class LayoutCacheList : public engine::CCObject {
public:
    static LayoutCacheList* shared();
    // Frees the registry (tests, shutdown); the next shared() starts empty.
    static void purgeShared();
    // A list of a screen's own, outside the shared registry (the first-download screen keeps
    // its entries apart). Empty and autoreleased.
    static LayoutCacheList* create();
    ~LayoutCacheList() override;

    // The entry, or null. A missing non-empty key writes one crash-report line; an empty key
    // answers null silently.
    LayoutCache* getObject(const std::string& key) const;
    // The entry of the row under the row's name, replacing an older one; the entry is answered.
    LayoutCache* addEntry(const LayoutControl& row);
    void removeEntry(const std::string& key);
    // Empties the registry and the parsed-table cache of the file loaders.
    void removeAll();
    unsigned int count() const;
    // The row adder, the one reader of layout table lines: each line is parsed into a row; a
    // row without a name (fewer than six tokens, a blank line) is passed over; `hook`, when
    // set, sees the row as read (a screen may adjust it), then x and y become float(int(dx +
    // x)) and float(int(dy + y)) and the row is entered with addEntry.
    void addRows(engine::CCArray* lines, float dx, float dy,
                 const std::function<void(LayoutControl*)>& hook = nullptr);
    // addRows of the table at the path, read through the shared file manager.
    void addTable(const std::string& tablePath, float dx = 0.0f, float dy = 0.0f);
    engine::CCDictionary* getEntries() const { return m_entries; }

    // A sprite of the frame under the parent at the z-order, anchor (0, 1), at the entry's point
    // plus (dx, dy), each sum cut to a whole number; scaled when the scale is not 1. Null (nothing
    // added) for an empty or unknown entry name or a missing frame.
    static GameSprite* createSpriteAtLayoutPoint(const LayoutCacheList* list, engine::CCNode* parent,
                                                 const std::string& entryName, const std::string& frameName, float dx,
                                                 float dy, int zOrder, float scale);
    // As createSpriteAtLayoutPoint, scaled horizontally to percent / 100.
    static GameSprite* addGaugeSprite(const LayoutCacheList* list, engine::CCNode* parent, const std::string& key,
                                      const std::string& frameName, float xOffset, float yOffset, int zOrder,
                                      float percent);

private:
    LayoutCacheList();
    engine::CCDictionary* m_entries;  // owned
};

// The table file of the layout for the screen kind held by the user state:
// 3 "_640x1136.csv", 9 "_640x1024.csv", any other "_640x960.csv".
std::string getLayoutFileName(const std::string& layoutName);
std::string getLayoutFileNameForKind(const std::string& layoutName, int screenKind);

