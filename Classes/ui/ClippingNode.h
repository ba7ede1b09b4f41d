#pragma once
// A node that clips itself and its children to a rectangle of the screen with the GL
// scissor test. The rectangle is given in layout coordinates (top-left corner and size).

#include "engine/CCGeometry.h"
#include "engine/CCNode.h"

class ClippingNode : public engine::CCNode {
public:
    // Autoreleased; null when init fails.
    static ClippingNode* create();
    ~ClippingNode() override;

    virtual engine::CCPoint getClipOrigin() const { return m_clipOrigin; }
    virtual void setClipOrigin(const engine::CCPoint& origin) { m_clipOrigin = origin; }
    virtual engine::CCSize getClipSize() const { return m_clipSize; }
    virtual void setClipSize(const engine::CCSize& size) { m_clipSize = size; }

    void visit() override;
    float getPositionX() const override { return m_clipOrigin.x; }
    float getPositionY() const override { return m_clipOrigin.y; }

private:
    engine::CCPoint m_clipOrigin;
    engine::CCSize m_clipSize;
};

ClippingNode* clipping_node_new();
