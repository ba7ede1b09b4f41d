#pragma once
// A layer with colour and opacity that may cascade to its children; the base of colour
// layers and menus.

#include "engine/CCRGBAProtocol.h"
#include "engine/layers_scenes/CCLayer.h"

namespace engine {

class CCLayerRGBA : public CCLayer, public CCRGBAProtocol {
public:
    CCLayerRGBA() = default;
    ~CCLayerRGBA() override = default;

    static CCLayerRGBA* create();
    bool init() override;

    uint8_t getOpacity() override;
    uint8_t getDisplayedOpacity() override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    bool isCascadeOpacityEnabled() override;
    void setCascadeOpacityEnabled(bool enabled) override;
    const ccColor3B& getColor() override;
    const ccColor3B& getDisplayedColor() override;
    void setColor(const ccColor3B& color) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    bool isCascadeColorEnabled() override;
    void setCascadeColorEnabled(bool enabled) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;

protected:
    uint8_t m_displayedOpacity = 255;
    uint8_t m_realOpacity = 255;
    ccColor3B m_displayedColor{255, 255, 255};
    ccColor3B m_realColor{255, 255, 255};
    bool m_cascadeOpacityEnabled = false;
    bool m_cascadeColorEnabled = false;
};

} // namespace engine
