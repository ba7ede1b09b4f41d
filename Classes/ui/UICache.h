#pragma once
// One group of the UI node cache: twelve keyed dictionaries, one per kind of cached object,
// and one point of the group's own. Every dictionary retains what it holds.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCDictionary;
class CCNode;
} // namespace engine

class UICache : public engine::CCObject {
public:
    // The dictionaries, in order; the comment says whether group visibility reaches them.
    enum Kind {
        kLabels = 0,      // text labels: yes
        kNodes,           // nodes: yes
        kCachedNodes,     // nodes of getNode and setNode: yes
        kListLabels,      // multi-line labels (the table's getLabel and setObject): yes
        kEdgeAnimes,      // unit sprite animations: yes, through their own switch
        kGauges,          // no
        kSprites,         // yes
        kSpriteButtons,   // yes, with their images
        kBatchNodes,      // no
        kObjects,         // further objects (setObject): no
        kPlayers,         // sprite-animation players: no
        kPoints,          // boxed points: no
        kKindCount
    };

    // How a kind whose objects have their own visibility switch shows and hides them (edge
    // animations, sprite buttons); their classes register it. Unset, nodes get setVisible.
    using VisibilitySetter = void (*)(engine::CCObject* object, bool visible);
    static void setVisibilitySetter(Kind kind, VisibilitySetter setter);

    // Empty and autoreleased.
    static UICache* create();
    ~UICache() override;

    virtual engine::CCPoint getOrigin() const { return m_origin; }
    virtual void setOrigin(const engine::CCPoint& origin) { m_origin = origin; }

    engine::CCDictionary* dictionary(Kind kind) const { return m_dictionaries[kind]; }
    // The object of the key, or null.
    engine::CCObject* getEntry(Kind kind, const std::string& key) const;
    // Removes the key, then stores the object under it (a null object only removes).
    void setEntry(Kind kind, const std::string& key, engine::CCObject* object);
    void removeEntry(Kind kind, const std::string& key);

    engine::CCNode* getNode(const std::string& key) const;
    // The nodes of getNode: a node already under the key is dropped first.
    void setNode(const std::string& key, engine::CCNode* node);
    void removeNode(const std::string& key) { removeEntry(kCachedNodes, key); }
    // The object under the key of the animation, sprite-button and second node dictionaries,
    // or null.
    engine::CCObject* getAnimation(const std::string& key) const { return getEntry(kEdgeAnimes, key); }
    engine::CCObject* getButton(const std::string& key) const { return getEntry(kSpriteButtons, key); }
    engine::CCNode* getNodeB(const std::string& key) const;
    // The object dictionary: an object already under the key is dropped first.
    void setObject(const std::string& key, engine::CCObject* object) { setEntry(kObjects, key, object); }
    engine::CCObject* getObject(const std::string& key) const { return getEntry(kObjects, key); }
    // The string label under the key, or null.
    engine::CCObject* getStringLabel(const std::string& key) const { return getEntry(kLabels, key); }
    // The same store under the name the cache-table callers use.
    void replaceObject(const std::string& key, engine::CCObject* object) { setObject(key, object); }
    void removeLabel(const std::string& key) { removeEntry(kListLabels, key); }
    // The stored point, or (0, 0) when the key is missing.
    engine::CCPoint getPoint(const std::string& key) const;
    void setPoint(const std::string& key, const engine::CCPoint& point);

    // Shows or hides every object of the kinds that take part in group visibility.
    void setVisible(bool visible);

private:
    UICache();
    engine::CCDictionary* m_dictionaries[kKindCount] = {};
    engine::CCPoint m_origin;
};

// Removes the key from the dictionary, then stores the object under it.
void replaceInDictionary(engine::CCDictionary* dictionary, const std::string& key, engine::CCObject* object);
