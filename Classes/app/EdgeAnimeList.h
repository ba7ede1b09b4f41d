#pragma once
// The running edge animations (sprite animations drawn over the screen edges and the loading
// runner): advanced each frame by the scene base and dropped when a screen is replaced. This is
// the least the scene base needs; the animations themselves come with the effect runtime.
// Main thread only.

#include "engine/CCObject.h"

#include <cstdint>
#include <map>

namespace engine {
class CCAction;
class CCArray;
class CCNode;
} // namespace engine

class EdgeAnimeCgs;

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
    // Takes every part off its parent, with cleanup, and forgets it: the next frame's parts
    // replace them.
    void clearPartSprites();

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

    // Stores the sequence under the id (retained; a sequence stored earlier under it is
    // released) with the end mode; the first sequence stored becomes the current one. False
    // for a null sequence.
    bool setCgs(int id, EdgeAnimeCgs* cgs, int endMode);
    EdgeAnimeCgs* getCgs(int id) const;
    bool hasAnimation(int id) const { return getCgs(id) != nullptr; }
    EdgeAnimeCgs* getCurrentCgs() const { return m_currentCgs; }
    int getCurrentAnimationId() const { return m_currentId; }
    int getFrameIndex() const { return m_frameIndex; }

    // Makes the stored sequence current from `startFrame` (0 when negative). Without `restart`
    // the sequence already current goes on where it is; an unknown id changes nothing.
    void playAnimation(int id, bool restart, int startFrame);
    // playAnimation without restart and start frame.
    void setAnimation(int id) { playAnimation(id, false, -1); }
    // Puts the animation at the frame (kept as a float, so that a caller can start units that
    // stand together at different frames).
    void setCurrentFrame(int frame);
    float getCurrentFrame() const { return m_currentFrame; }
    // Runs the action on the animation's sprite, else on its parent node; the action, or null
    // (not run) without either or without an action.
    engine::CCAction* runAction(engine::CCAction* action);

    // Reads the unit's motion file from the bound archives into a sequence, gives it the loop
    // count when positive and stores it under the motion with the play mode as its end mode.
    // False, and the animation unchanged, when the file is missing or unreadable.
    static bool loadUnitMotion(int unitImageId, EdgeAnime* anime, int motion, int playMode, int loopCount);

    // Kept for the animation's drawing.
    void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool isFlipX() const { return m_flipX; }

private:
    engine::CCNode* m_parentNode = nullptr;
    engine::CCArray* m_partSprites;
    std::map<int, EdgeAnimeCgs*> m_sequences;  // retained
    EdgeAnimeCgs* m_currentCgs = nullptr;      // one of m_sequences
    int m_currentId = 0;
    int m_frameIndex = 0;
    float m_currentFrame = 0.0f;
    std::uint8_t m_opacity = 255;
    bool m_flipX = false;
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
