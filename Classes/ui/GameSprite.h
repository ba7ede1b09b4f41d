#pragma once
// The game's sprite. Positions are layout coordinates (origin top left of the layout, y
// downward) and convert to engine coordinates on the way in. Created from a sprite frame or
// a texture, it follows the HD rule: in HD mode the "_HD" variant of a frame is preferred at
// scale multiplier 1, and a plain image stands in at 1.9999875 so that it covers the same
// points. It also records the shared layer it was placed in, the highest opacity a fade may
// give it and the nodes attached to it.

#include "engine/sprite_nodes/CCSprite.h"

#include <string>

namespace engine {
class CCArray;
class CCTexture2D;
} // namespace engine

class GameSprite : public engine::CCSprite {
public:
    GameSprite();
    ~GameSprite() override;

    // Anchor (0, 1); the HD multiplier when the texture's file name is empty or lacks "_HD".
    static GameSprite* createWithTexture(engine::CCTexture2D* texture);
    static GameSprite* createWithTextureRect(engine::CCTexture2D* texture, const engine::CCRect& rect);
    // Anchor (0, 1); null when neither the frame nor (in HD mode) its "_HD" variant is cached.
    static GameSprite* createWithSpriteFrameName(const std::string& frameName);

    // The frame name with "_HD" inserted before its first "." (appended when it has none).
    static std::string hdFrameName(const std::string& frameName);
    // In HD mode, whether the texture is a plain one that needs the HD multiplier.
    static bool needsHdMultiplier(engine::CCTexture2D* texture);

    using engine::CCSprite::setPosition;
    void setPosition(float x, float y) override;
    void setPositionX(float x) override;
    float getPositionX() const override;
    void setPositionY(float y) override;
    float getPositionY() const override;
    bool initWithSpriteFrameName(const char* frameName) override;

    float getLayoutX() const { return m_layoutX; }
    float getLayoutY() const { return m_layoutY; }
    int getLayerIndex() const { return m_layerIndex; }
    void setLayerIndex(int index) { m_layerIndex = index; }
    int getMaxOpacity() const { return m_maxOpacity; }
    void setMaxOpacity(int opacity) { m_maxOpacity = opacity; }

    // Nodes that move or blink with the sprite; retained. Null until the first is attached.
    void attachNode(engine::CCNode* node);
    engine::CCArray* getAttachedNodes() const { return m_attachedNodes; }
    void stopAttachedNodeActions();

private:
    float m_layoutX = 0.0f;
    float m_layoutY = 0.0f;
    engine::CCArray* m_attachedNodes = nullptr;  // owned; made by the first attachNode
    int m_layerIndex = -1;
    int m_maxOpacity = 255;
};

// A new GameSprite, not yet initialised, already autoreleased.
GameSprite* game_sprite_new();
