#pragma once
// The base of the item cells of list and grid screens: a frame sprite on a shared layer, an
// optional dimming sprite over it, and the build step of the concrete cell. Positions are
// layout points (top left, y down). Main thread only.

#include "engine/CCObject.h"

namespace engine {
class CCNode;
}

class ItemFrameBase : public engine::CCObject {
public:
    ~ItemFrameBase() override;

    // Stores the layer, builds the cell's nodes (index -1: no pressed-state button) and places
    // the cell at (x, y).
    void createOnLayer(int layerIndex, int kind, int index, float x, float y);

    int getLayerIndex() const { return m_layerIndex; }
    float getX() const { return m_x; }
    float getY() const { return m_y; }
    engine::CCNode* getFrameSprite() const { return m_frameSprite; }
    engine::CCNode* getDimSprite() const { return m_dimSprite; }
    // Shows or hides the dimming sprite.
    void setDimmed(bool dimmed);
    // Shows or hides the whole cell.
    virtual void setCellVisible(bool visible);
    // Moves the frame and the dimming sprite.
    virtual void placeAt(float x, float y);

protected:
    ItemFrameBase() = default;
    // The concrete cell's nodes; the base builds none.
    virtual void buildNodes(int kind, int index);
    // Retained.
    void setFrameSprite(engine::CCNode* node);
    void setDimSprite(engine::CCNode* node);

private:
    int m_layerIndex = -1;
    float m_x = 0.0f;
    float m_y = 0.0f;
    engine::CCNode* m_frameSprite = nullptr;  // retained
    engine::CCNode* m_dimSprite = nullptr;    // retained
};
