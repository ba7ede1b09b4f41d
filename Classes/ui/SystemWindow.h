#pragma once
// The framed window background of popups and screens: nine image sprites on a shared layer,
// the corners at the rectangle's corners, the four lines between them and the base stretched
// over the inside. Not a scene; the window only keeps its part nodes. Main thread only.

#include "engine/CCObject.h"

namespace engine {
class CCArray;
}

class SystemWindow : public engine::CCObject {
public:
    // Autoreleased; the frame is not built yet.
    static SystemWindow* create(int layerIndex, float x, float y, float width, float height);
    ~SystemWindow() override;

    // Adds the nine parts to the window's layer (z-order 0, anchor top left). A missing image
    // leaves its part out; without the top-right corner the border size is 0.
    void buildFrame();

    float getX() const { return m_x; }
    float getY() const { return m_y; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    int getLayerIndex() const { return m_layerIndex; }
    engine::CCArray* getParts() const { return m_parts; }

private:
    SystemWindow(int layerIndex, float x, float y, float width, float height);

    float m_x;
    float m_y;
    float m_width;
    float m_height;
    int m_layerIndex;
    engine::CCArray* m_parts;  // owned
};

// A window for the layer and rectangle with its frame built; autoreleased.
SystemWindow* addSystemWindow(int layerIndex, float x, float y, float width, float height);
