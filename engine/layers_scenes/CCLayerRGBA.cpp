#include "engine/layers_scenes/CCLayerRGBA.h"

#include "engine/CCArray.h"

namespace engine {

namespace {

// (real · parent) / 255, truncated toward zero.
inline uint8_t modulate(uint8_t real, uint8_t parent)
{
    return static_cast<uint8_t>(static_cast<int>(real) * static_cast<int>(parent) / 255.0);
}

inline CCRGBAProtocol* rgbaOf(CCNode* node)
{
    return dynamic_cast<CCRGBAProtocol*>(node);
}

} // namespace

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
    if (m_cascadeOpacityEnabled) {
        uint8_t parentOpacity = 255;
        CCRGBAProtocol* parent = rgbaOf(m_parent);
        if (parent && parent->isCascadeOpacityEnabled())
            parentOpacity = parent->getDisplayedOpacity();
        updateDisplayedOpacity(parentOpacity);
    }
}

void CCLayerRGBA::updateDisplayedOpacity(uint8_t parentOpacity)
{
    m_displayedOpacity = modulate(m_realOpacity, parentOpacity);
    if (!m_cascadeOpacityEnabled || !m_children)
        return;
    for (unsigned int i = 0; i < m_children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(m_children->objectAtIndex(i));
        if (!child)
            break;
        if (CCRGBAProtocol* item = rgbaOf(child))
            item->updateDisplayedOpacity(m_displayedOpacity);
    }
}

bool CCLayerRGBA::isCascadeOpacityEnabled() { return m_cascadeOpacityEnabled; }
void CCLayerRGBA::setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacityEnabled = enabled; }
const ccColor3B& CCLayerRGBA::getColor() { return m_realColor; }
const ccColor3B& CCLayerRGBA::getDisplayedColor() { return m_displayedColor; }

void CCLayerRGBA::setColor(const ccColor3B& color)
{
    m_displayedColor = m_realColor = color;
    if (m_cascadeColorEnabled) {
        ccColor3B parentColor{255, 255, 255};
        CCRGBAProtocol* parent = rgbaOf(m_parent);
        if (parent && parent->isCascadeColorEnabled())
            parentColor = parent->getDisplayedColor();
        updateDisplayedColor(parentColor);
    }
}

void CCLayerRGBA::updateDisplayedColor(const ccColor3B& parentColor)
{
    m_displayedColor.r = modulate(m_realColor.r, parentColor.r);
    m_displayedColor.g = modulate(m_realColor.g, parentColor.g);
    m_displayedColor.b = modulate(m_realColor.b, parentColor.b);
    if (!m_cascadeColorEnabled || !m_children)
        return;
    for (unsigned int i = 0; i < m_children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(m_children->objectAtIndex(i));
        if (!child)
            break;
        if (CCRGBAProtocol* item = rgbaOf(child))
            item->updateDisplayedColor(m_displayedColor);
    }
}

bool CCLayerRGBA::isCascadeColorEnabled() { return m_cascadeColorEnabled; }
void CCLayerRGBA::setCascadeColorEnabled(bool enabled) { m_cascadeColorEnabled = enabled; }
void CCLayerRGBA::setOpacityModifyRGB(bool) {}
bool CCLayerRGBA::isOpacityModifyRGB() { return false; }

} // namespace engine
