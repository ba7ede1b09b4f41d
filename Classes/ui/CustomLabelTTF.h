#pragma once
// A TrueType label placed inside a design rectangle of a GameLayer layer: its alignment picks
// the anchor, the text alignment inside the label and the point of the rectangle it sits on.

#include "engine/CCGeometry.h"
#include "engine/label_nodes/CCLabelTTF.h"

#include <string>

// Design coordinates (y down) to those of a GameLayer layer: (x, layer height - y), with the
// window height for a layer of height 0.
engine::CCPoint designToLayerPoint(int layerIndex, float x, float y);
// The same for the base layer (index 0).
engine::CCPoint designToBaseLayerPoint(const engine::CCPoint& point);

class CustomLabelTTF : public engine::CCLabelTTF {
public:
    // Dimensions from the rectangle's size; placed at its origin.
    static CustomLabelTTF* create(int layerIndex, const std::string& text, const std::string& fontName,
                                  const engine::CCRect& rect, int alignment, float fontSize);

    using engine::CCLabelTTF::setPosition;
    void setPosition(float x, float y) override;
    virtual const engine::CCRect& getRect() const { return m_rect; }

    int getAlignment() const { return m_alignment; }
    int getLayerIndex() const { return m_layerIndex; }

private:
    int m_alignment = 0;
    int m_layerIndex = 0;
    engine::CCRect m_rect;
};
