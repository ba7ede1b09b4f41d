#pragma once
// A flip-book animation of sprite frames: a sprite batch node that knows the sprite-frame file
// it was made from, the sprite that plays the frames and the shared layer holding that sprite.
// Its finish call (the completion callback of effect sequences) lets the frames and the
// sprite go. Main thread only.

#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <string>

namespace engine {
class CCObject;
class CCSprite;
} // namespace engine

class FrameAnime : public engine::CCSpriteBatchNode {
public:
    // Autoreleased; an empty name, no sprite.
    static FrameAnime* create();
    ~FrameAnime() override;

    const std::string& getName() const { return m_name; }
    void setName(const std::string& sheetFile) { m_name = sheetFile; }
    engine::CCSprite* getSprite() const { return m_sprite; }
    // Retained; the sprite lives on the shared layer of the index.
    void setSprite(engine::CCSprite* sprite, int layerIndex);
    int getLayerIndex() const { return m_layerIndex; }
    void setLayerIndex(int layerIndex) { m_layerIndex = layerIndex; }
    // Retained until the node goes.
    void setAnimation(engine::CCObject* animation);
    engine::CCObject* getAnimation() const { return m_animation; }

    // Removes the sheet's frames from the sprite-frame cache and the sprite from its layer.
    void finish();

private:
    FrameAnime() = default;
    std::string m_name;
    engine::CCSprite* m_sprite = nullptr;     // retained
    engine::CCObject* m_animation = nullptr;  // retained
    int m_layerIndex = -1;
};
