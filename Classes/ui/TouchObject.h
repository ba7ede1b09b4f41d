#pragma once
// An invisible tagged rectangle on a shared layer that buttons and input fields are hit-tested
// against. Its tag is its id; its origin is the rectangle's bottom-left corner.

#include "engine/CCNode.h"

#include <string>

class TouchObject : public engine::CCNode {
public:
    static TouchObject* create();

    // (x, y) is the rectangle's top-left corner in layout coordinates.
    void setup(int layerIndex, int id, float x, float y, float width, float height);

    virtual int getLayerIndex() const { return m_layerIndex; }
    virtual float getWidth() const { return m_width; }
    virtual float getHeight() const { return m_height; }
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }

private:
    int m_layerIndex = 0;
    float m_width = 0.0f;
    float m_height = 0.0f;
    std::string m_name;
};

// A touch area on the layer at z-order 0; an older node of any layer with the same tag is
// removed first. Owned by the layer; null for a refused layer index.
TouchObject* createTouchObject(int layerIndex, int id, float x, float y, float width, float height);

// Whether the view point (x + dx, y + dy) lies in the object's rectangle, the object placed by
// its layer's position (layerX, layerY); the rectangle is scaled by the object's scale and
// resolution scale around its anchor. Left and top edges included.
bool isPointInTouchObject(engine::CCNode* object, float x, float y, float layerX, float layerY, float dx, float dy);
