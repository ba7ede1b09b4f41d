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
// list is emptied.
class EdgeAnime : public engine::CCObject {
public:
    virtual void advance(float dt) = 0;
    virtual engine::CCNode* getSprite() const { return nullptr; }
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
