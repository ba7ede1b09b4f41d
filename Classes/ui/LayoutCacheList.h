#pragma once
// The process-wide layout registry: every loaded table row becomes a LayoutCache under its
// name, so all screens share one name space and a later row of a name replaces the earlier.
// Main thread only.

#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCArray;
class CCDictionary;
} // namespace engine

class LayoutCache;
class LayoutControl;

class LayoutCacheList : public engine::CCObject {
public:
    static LayoutCacheList* shared();
    // Frees the registry (tests, shutdown); the next shared() starts empty.
    static void purgeShared();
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

private:
    LayoutCacheList();
    engine::CCDictionary* m_entries;  // owned
};

// The table file of the layout for the screen kind held by the user state:
// 3 "_640x1136.csv", 9 "_640x1024.csv", any other "_640x960.csv".
std::string getLayoutFileName(const std::string& layoutName);
std::string getLayoutFileNameForKind(const std::string& layoutName, int screenKind);
