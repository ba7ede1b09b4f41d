#pragma once
// The running edge animations (sprite animations drawn over the screen edges and the loading
// runner): advanced each frame by the scene base and dropped when a screen is replaced. This is
// the least the scene base needs; the animations themselves come with the effect runtime.
// Main thread only.

#include "engine/CCObject.h"

namespace engine {
class CCArray;
class CCNode;
} // namespace engine

// One running edge animation: advanced by the frame time; its sprite leaves its parent when the
// list is emptied. Its part sprites stand on one parent node at the animation's layer z-order.
class EdgeAnime : public engine::CCObject {
public:
    EdgeAnime();
    ~EdgeAnime() override;

    virtual void advance(float dt) = 0;
    virtual engine::CCNode* getSprite() const { return nullptr; }

    // The node the part sprites are added to (retained); null forgets it.
    void setParentNode(engine::CCNode* parent);
    engine::CCNode* getParentNode() const { return m_parentNode; }
    // Keeps the sprite as a part (retained) and adds it to the parent node at the z-order.
    void addPartSprite(engine::CCNode* sprite);
    unsigned int getPartSpriteCount() const;

    // A changed z-order takes effect when the parts are next re-added (`reattachSprites`).
    void setLayerZOrder(int z);
    int getLayerZOrder() const { return m_layerZOrder; }
    bool needsReattach() const { return m_needsReattach; }
    // Re-adds every part to the parent node at the current z-order when a change is pending.
    void reattachSprites();
    // Whether the animation draws its parts: every part is shown or hidden with the flag, and a
    // part added while it is off starts hidden (on at creation).
    void setDisplayed(bool displayed);
    bool isDisplayed() const { return m_displayed; }
    // With the parent node visible, takes every part that is still its child off it, with cleanup.
    void detachSprites();

private:
    engine::CCNode* m_parentNode = nullptr;
    engine::CCArray* m_partSprites;
    int m_layerZOrder = 0;
    bool m_needsReattach = false;
    bool m_displayed = true;
};

class EdgeAnimeList : public engine::CCObject {
public:
    static EdgeAnimeList* shared();
    static void purgeShared();
    ~EdgeAnimeList() override;

    // Keeps the animation (retained); null is ignored.
    void add(EdgeAnime* anime);
    // Drops it (released); null is ignored.
    void remove(EdgeAnime* anime);
    // Takes every animation's sprite off its parent and empties the list.
    void removeAll();
    void update(float dt) override;
    unsigned int count() const;

private:
    EdgeAnimeList();
    engine::CCArray* m_list;
};
