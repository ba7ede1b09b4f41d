#include "engine/layers_scenes/CCLayerRGBA.h"

#include "engine/ccRGBACascade.h"

namespace engine {

CCLayerRGBA* CCLayerRGBA::create()
{
    CCLayerRGBA* layer = new CCLayerRGBA();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CCLayerRGBA::init()
{
    if (!CCLayer::init())
        return false;
    m_displayedOpacity = m_realOpacity = 255;
    m_displayedColor = m_realColor = ccColor3B{255, 255, 255};
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
    return true;
}

uint8_t CCLayerRGBA::getOpacity() { return m_realOpacity; }
uint8_t CCLayerRGBA::getDisplayedOpacity() { return m_displayedOpacity; }

void CCLayerRGBA::setOpacity(uint8_t opacity)
{
    m_displayedOpacity = m_realOpacity = opacity;
    if (m_cascadeOpacityEnabled)
        updateDisplayedOpacity(ccCascadedParentOpacity(m_parent));
}

void CCLayerRGBA::updateDisplayedOpacity(uint8_t parentOpacity)
{
    m_displayedOpacity = ccModulateChannel(m_realOpacity, parentOpacity);
    if (m_cascadeOpacityEnabled)
        ccPassOpacityToChildren(m_children, m_displayedOpacity);
}

bool CCLayerRGBA::isCascadeOpacityEnabled() { return m_cascadeOpacityEnabled; }
void CCLayerRGBA::setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacityEnabled = enabled; }
const ccColor3B& CCLayerRGBA::getColor() { return m_realColor; }
const ccColor3B& CCLayerRGBA::getDisplayedColor() { return m_displayedColor; }

void CCLayerRGBA::setColor(const ccColor3B& color)
{
    m_displayedColor = m_realColor = color;
    if (m_cascadeColorEnabled)
        updateDisplayedColor(ccCascadedParentColor(m_parent));
}

void CCLayerRGBA::updateDisplayedColor(const ccColor3B& parentColor)
{
    m_displayedColor = ccModulateColor(m_realColor, parentColor);
    if (m_cascadeColorEnabled)
        ccPassColorToChildren(m_children, m_displayedColor);
}

bool CCLayerRGBA::isCascadeColorEnabled() { return m_cascadeColorEnabled; }
void CCLayerRGBA::setCascadeColorEnabled(bool enabled) { m_cascadeColorEnabled = enabled; }
void CCLayerRGBA::setOpacityModifyRGB(bool) {}
bool CCLayerRGBA::isOpacityModifyRGB() { return false; }

} // namespace engine
