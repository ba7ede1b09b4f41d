#pragma once
// The game's sprite, in the least form the shared layers need: the layer it was placed in and
// the highest opacity it may take (a fade stops there). Layout positioning and creation from
// sprite frames come with the sprite functions.

#include "engine/sprite_nodes/CCSprite.h"

class GameSprite : public engine::CCSprite {
public:
    static GameSprite* createWithTexture(engine::CCTexture2D* texture);

    int getLayerIndex() const { return m_layerIndex; }
    void setLayerIndex(int index) { m_layerIndex = index; }
    int getMaxOpacity() const { return m_maxOpacity; }
    void setMaxOpacity(int opacity) { m_maxOpacity = opacity; }

private:
    int m_layerIndex = -1;
    int m_maxOpacity = 255;
};
