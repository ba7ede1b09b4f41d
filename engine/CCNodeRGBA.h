#pragma once
// A node with colour and opacity; the base of the nodes that draw with a colour.

#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"

namespace engine {

class CCNodeRGBA : public CCNode, public CCRGBAProtocol {
public:
    CCNodeRGBA();
    ~CCNodeRGBA() override;

    static CCNodeRGBA* create();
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
    bool m_cascadeColorEnabled = false;
    bool m_cascadeOpacityEnabled = false;
};

} // namespace engine
