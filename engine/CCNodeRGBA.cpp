#include "engine/CCNodeRGBA.h"

#include "engine/ccRGBACascade.h"

namespace engine {

CCNodeRGBA::CCNodeRGBA() = default;
CCNodeRGBA::~CCNodeRGBA() = default;

CCNodeRGBA* CCNodeRGBA::create()
{
    CCNodeRGBA* node = new CCNodeRGBA();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool CCNodeRGBA::init()
{
    m_displayedOpacity = m_realOpacity = 255;
    m_displayedColor = m_realColor = ccColor3B{255, 255, 255};
    m_cascadeOpacityEnabled = m_cascadeColorEnabled = false;
    return true;
}

uint8_t CCNodeRGBA::getOpacity() { return m_realOpacity; }
uint8_t CCNodeRGBA::getDisplayedOpacity() { return m_displayedOpacity; }

void CCNodeRGBA::setOpacity(uint8_t opacity)
{
    m_displayedOpacity = m_realOpacity = opacity;
    if (m_cascadeOpacityEnabled)
        updateDisplayedOpacity(ccCascadedParentOpacity(m_parent));
}

void CCNodeRGBA::updateDisplayedOpacity(uint8_t parentOpacity)
{
    m_displayedOpacity = ccModulateChannel(m_realOpacity, parentOpacity);
    if (m_cascadeOpacityEnabled)
        ccPassOpacityToChildren(m_children, m_displayedOpacity);
}

bool CCNodeRGBA::isCascadeOpacityEnabled() { return m_cascadeOpacityEnabled; }
void CCNodeRGBA::setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacityEnabled = enabled; }
const ccColor3B& CCNodeRGBA::getColor() { return m_realColor; }
const ccColor3B& CCNodeRGBA::getDisplayedColor() { return m_displayedColor; }

void CCNodeRGBA::setColor(const ccColor3B& color)
{
    m_displayedColor = m_realColor = color;
    if (m_cascadeColorEnabled)
        updateDisplayedColor(ccCascadedParentColor(m_parent));
}

void CCNodeRGBA::updateDisplayedColor(const ccColor3B& parentColor)
{
    m_displayedColor = ccModulateColor(m_realColor, parentColor);
    if (m_cascadeColorEnabled)
        ccPassColorToChildren(m_children, m_displayedColor);
}

bool CCNodeRGBA::isCascadeColorEnabled() { return m_cascadeColorEnabled; }
void CCNodeRGBA::setCascadeColorEnabled(bool enabled) { m_cascadeColorEnabled = enabled; }
void CCNodeRGBA::setOpacityModifyRGB(bool) {}
bool CCNodeRGBA::isOpacityModifyRGB() { return false; }

} // namespace engine
