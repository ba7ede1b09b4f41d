#pragma once
// The part-based sprite animations (units, monsters, small effects, the loading runner) and the
// list that advances the running ones. An animation cuts its parts from its textures by a cell
// sheet and plays sequences of that sheet's layouts; each part is a sprite standing on a shared
// layer (or on a parent node the owner gives), placed from the animation's own position, scale,
// flips and rotation. Main thread only.

#include "engine/CCNode.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class CCAction;
class CCArray;
class CCDictionary;
class CCSprite;
class CCTexture2D;
} // namespace engine

class EdgeAnimeCgg;
class EdgeAnimeCggPart;
class EdgeAnimeCgs;
class EdgeAnimeCgsFrame;

class EdgeAnime : public engine::CCNode {
public:
    // An animation without textures, sheet or sequences (autoreleased).
    static EdgeAnime* create();
    EdgeAnime();
    // Takes the part sprites off their layer.
    ~EdgeAnime() override;

    // Plays one step: waits out the start delay, shows the current frame, advances the frame
    // timer (1 a call, or dt x 60 capped at 4 while the real-time switch is on) and acts on the
    // sequence's loop mode past its last frame.
    void update(float dt) override;

    // Loads the texture through the file manager and appends it to the texture list (a slot is
    // kept, empty, when the name is refused or the file is missing, so the indices of the
    // following textures hold). False when nothing was loaded.
    bool addTexture(const std::string& path);
    // Appends the texture (retained; null keeps an empty slot) under the file name.
    void addTexture(engine::CCTexture2D* texture, const std::string& name);
    unsigned int getTextureCount() const;
    // The cell sheet (retained); its parts keep their sprites, so an animation that changes a
    // sheet's blends or sprites should hold its own copy.
    void setCgg(EdgeAnimeCgg* cgg);
    EdgeAnimeCgg* getCgg() const { return m_cgg; }

    // The node the part sprites are added to (retained); null puts them on the shared layer.
    void setParentNode(engine::CCNode* parent);
    engine::CCNode* getParentNode() const { return m_parentNode; }
    // The shared layer of the part sprites while no parent node is given (-1: none).
    void setLayerIndex(int index) { m_layerIndex = index; }
    int getLayerIndex() const { return m_layerIndex; }
    // Keeps the sprite as a part (retained) and adds it to the parent node (or the layer) at
    // the z-order.
    void addPartSprite(engine::CCNode* sprite);
    unsigned int getPartSpriteCount() const;
    engine::CCNode* getPartSprite(unsigned int index) const;
    // Takes every part off its parent, with cleanup, and forgets it: the next frame adds the
    // parts of its layout again.
    void clearPartSprites();

    // A changed z-order takes effect when the parts are next re-added (`reattachSprites`).
    void setLayerZOrder(int z);
    int getLayerZOrder() const { return m_layerZOrder; }
    bool needsReattach() const { return m_needsReattach; }
    // Re-adds every part to its parent at the current z-order when a change is pending.
    void reattachSprites();
    // Whether the animation draws its parts: every part is shown or hidden with the flag, and a
    // part added while it is off starts hidden (on at creation).
    void setDisplayed(bool displayed);
    bool isDisplayed() const { return m_displayed; }
    // With the parent node visible, takes every part that is still its child off it, with cleanup.
    void detachSprites();

    // Stores the sequence under the id (retained; a sequence stored earlier under it is
    // released) with the loop mode; the first sequence stored becomes the current one. False
    // for a null sequence.
    bool setCgs(int id, EdgeAnimeCgs* cgs, int loopMode);
    EdgeAnimeCgs* getCgs(int id) const;
    bool hasAnimation(int id) const { return getCgs(id) != nullptr; }
    EdgeAnimeCgs* getCurrentCgs() const { return m_currentCgs; }
    int getCurrentAnimationId() const { return m_currentId; }
    int getFrameIndex() const { return m_frameIndex; }
    // Makes the stored sequence current from `startFrame` (0 when negative), with the frame
    // timer, loop count and completed flag reset. Without `restart` the sequence already current
    // goes on where it is; an unknown id changes nothing.
    void playAnimation(int id, bool restart, int startFrame);
    // playAnimation without restart and start frame.
    void setAnimation(int id) { playAnimation(id, false, -1); }
    // Jumps to the frame of the current sequence (its timer kept).
    void setFrameIndex(int index) { m_frameIndex = index; }
    // Runs the action on the parent node; the action, or null (not run) without a parent node
    // or an action.
    engine::CCAction* runAction(engine::CCAction* action);

    // Reads the unit's motion file from the bound archives into a sequence, gives it the loop
    // count when positive and stores it under the motion with the play mode as its loop mode.
    // False, and the animation unchanged, when the file is missing or unreadable.
    static bool loadUnitMotion(int unitImageId, EdgeAnime* anime, int motion, int playMode, int loopCount);

    // The node's position, scale and rotation place the parts; its opacity scales theirs.
    void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipY() const { return m_flipY; }

    // Frames to wait before the first is shown; nothing is shown meanwhile.
    void setDelay(float frames) { m_delay = frames; }
    // Multiplies every frame's duration.
    void setSpeedFactor(float factor) { m_speedFactor = factor; }
    float getSpeedFactor() const { return m_speedFactor; }
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }
    // Cleared by loop mode 3: the running list drops the animation after that update.
    bool isPlaying() const { return m_playing; }
    // Set when a sequence has run out (mode 0, 1, the last loop of mode 4) and while there is
    // none; starting a sequence clears it.
    bool isCompleted() const { return m_completed; }
    int getLoopCounter() const { return m_loopCounter; }
    // The effect that started the animation.
    int getEffectId() const { return m_effectId; }
    void setEffectId(int id) { m_effectId = id; }
    // Every part of the sheet gets the blend before each frame is shown.
    void setBlendOverride(int blend);
    void clearBlendOverride() { m_hasBlendOverride = false; }
    // Every part of the sheet gets the normal blend before each frame is shown.
    void setNormalBlend(bool normal) { m_normalBlend = normal; }
    bool isNormalBlend() const { return m_normalBlend; }
    // The part sprites draw through the grey-scale shader while set.
    void setGrayScale(bool gray) { m_grayScale = gray; }
    bool isGrayScale() const { return m_grayScale; }
    // The layout shown last (-1: none).
    int getShownGroup() const { return m_shownGroup; }

    // Frame timers advance by the frame time rather than by one step per update while on.
    static void setRealTime(bool on);

private:
    // Lays out the frame's layout; `force` re-adds its parts even when it is already shown.
    void showFrame(const EdgeAnimeCgsFrame& frame, bool force);
    // The part's sprite (made on first use) placed for the node; null when its texture is not
    // in the list.
    engine::CCSprite* placePart(EdgeAnimeCggPart* part);
    void applyGrayScale();
    // Acts on the loop mode after the last frame.
    void endSequence();

    engine::CCArray* m_textures;  // CCTexture2D or empty slots (CCObject)
    std::vector<std::string> m_textureNames;
    EdgeAnimeCgg* m_cgg = nullptr;
    engine::CCNode* m_parentNode = nullptr;
    engine::CCArray* m_partSprites;
    std::map<int, EdgeAnimeCgs*> m_sequences;  // retained
    EdgeAnimeCgs* m_currentCgs = nullptr;      // one of m_sequences
    int m_currentId = 0;
    int m_frameIndex = 0;
    float m_timer = 0.0f;
    int m_loopCounter = 0;
    bool m_completed = false;
    bool m_paused = false;
    bool m_playing = true;
    float m_delay = 0.0f;
    bool m_delayRunning = false;
    float m_speedFactor = 1.0f;
    int m_effectId = 0;
    std::uint8_t m_opacity = 255;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_hasBlendOverride = false;
    int m_blendOverride = 0;
    bool m_normalBlend = false;
    bool m_grayScale = false;
    bool m_grayApplied = false;
    int m_layerIndex = -1;
    int m_layerZOrder = 0;
    int m_shownGroup = -1;
    bool m_needsReattach = false;
    bool m_displayed = true;
};

// Loaded sheets by name.
class EdgeAnimeCache : public engine::CCObject {
public:
    EdgeAnimeCache();
    ~EdgeAnimeCache() override;
    // Keeps the sheet (retained) under the name; null drops the name.
    void setObject(const std::string& name, engine::CCObject* sheet);
    engine::CCObject* getObject(const std::string& name) const;
    unsigned int count() const;
    void clear();

private:
    engine::CCDictionary* m_sheets;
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
    // Sets every animation's paused flag.
    void pauseAll();
    // Takes every animation's part sprites off their parents and empties the list.
    void removeAll();
    // Advances every animation; one whose sequence ended (loop mode 3) is hidden and dropped.
    void update(float dt) override;
    unsigned int count() const;

private:
    EdgeAnimeList();
    engine::CCArray* m_list;
};

// The running creature of the loading screens (autoreleased): its texture, cell sheet and run
// sequence from "edge/plumet_01/", on the shared layer 82 at scale 0.7. Without its files it
// draws nothing.
EdgeAnime* createLoadingRunnerAnime();
// Adds the runner to the running animations at z-order 10, left of the middle of the window (a
// little higher on the short screen), and advances it by one update of 1/60 s.
void showLoadingRunner(EdgeAnime* runner);
// Takes the runner off the running animations and its parts off their layer.
void hideLoadingRunner(EdgeAnime* runner);
