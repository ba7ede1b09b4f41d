#pragma once
// A colour layer that blends from a start colour to an end colour along a direction.
// The start colour is the layer's own colour; it lies at the side the vector points away
// from, so the default vector (0, -1) puts it at the top.

#include "engine/layers_scenes/CCLayerColor.h"

namespace engine {

class CCLayerGradient : public CCLayerColor {
public:
    CCLayerGradient() = default;
    ~CCLayerGradient() override = default;

    static CCLayerGradient* create();
    static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end);
    static CCLayerGradient* create(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector);

    bool init() override;

    using CCLayerColor::initWithColor;
    virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end);
    virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector);
    virtual const ccColor3B& getStartColor();
    virtual void setStartColor(const ccColor3B& color);
    virtual const ccColor3B& getEndColor();
    virtual void setEndColor(const ccColor3B& color);
    virtual uint8_t getStartOpacity();
    virtual void setStartOpacity(uint8_t opacity);
    virtual uint8_t getEndOpacity();
    virtual void setEndOpacity(uint8_t opacity);
    virtual const CCPoint& getVector();
    virtual void setVector(const CCPoint& vector);
    // On, a diagonal vector is stretched so the full colour range reaches the corners.
    virtual void setCompressedInterpolation(bool compressed);
    virtual bool isCompressedInterpolation();

protected:
    void updateColor() override;

    ccColor3B m_endColor{0, 0, 0};
    uint8_t m_startOpacity = 255;
    uint8_t m_endOpacity = 255;
    CCPoint m_alongVector;
    bool m_compressedInterpolation = false;
};

} // namespace engine
