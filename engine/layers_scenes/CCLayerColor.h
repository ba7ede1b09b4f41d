#pragma once
// A layer that fills its content rectangle with its colour and opacity.

#include "engine/CCBlendProtocol.h"
#include "engine/layers_scenes/CCLayerRGBA.h"

namespace engine {

class CCLayerColor : public CCLayerRGBA, public CCBlendProtocol {
public:
    // One corner in node space.
    struct Vertex2F {
        float x;
        float y;
    };

    CCLayerColor();
    ~CCLayerColor() override = default;

    // A transparent black layer of window size.
    static CCLayerColor* create();
    static CCLayerColor* create(const ccColor4B& color, float width, float height);
    static CCLayerColor* create(const ccColor4B& color);

    bool init() override;
    void setContentSize(const CCSize& size) override;
    void draw() override;
    void setColor(const ccColor3B& color) override;
    void setOpacity(uint8_t opacity) override;

    virtual bool initWithColor(const ccColor4B& color, float width, float height);
    virtual bool initWithColor(const ccColor4B& color);
    ccBlendFunc getBlendFunc() override;
    void setBlendFunc(ccBlendFunc blendFunc) override;

    const Vertex2F* getSquareVertices() const { return m_squareVertices; }
    // Corner colours in the order (0, 0), (w, 0), (0, h), (w, h).
    const ccColor4F* getSquareColors() const { return m_squareColors; }

protected:
    // Every corner gets the displayed colour and opacity.
    virtual void updateColor();

    Vertex2F m_squareVertices[4] = {};
    ccColor4F m_squareColors[4] = {};
    ccBlendFunc m_blendFunc;
};

} // namespace engine
