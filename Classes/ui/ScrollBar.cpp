#include "Classes/ui/ScrollBar.h"

#include "Classes/ui/BlinkActions.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteFunctions.h"

#include "engine/touch_dispatcher/CCTouch.h"

#include <algorithm>

using engine::CCPoint;
using engine::CCRect;
using engine::CCTouch;

namespace {

int scrollBarHeight(GameSprite* sprite)
{
    return sprite ? getScaledHeight(sprite) : 0;
}

int scrollBarWidth(GameSprite* sprite)
{
    return sprite ? getScaledWidth(sprite) : 0;
}

} // namespace

ScrollBar* ScrollBar::create(int layerIndex)
{
    ScrollBar* bar = new ScrollBar(layerIndex);
    bar->autorelease();
    return bar;
}

ScrollBar::ScrollBar(int layerIndex) : m_layerIndex(layerIndex)
{
    init();
    GameLayer::shared()->addChildToLayer(layerIndex, 0, this);
    m_trackMiddle = addPart("image/ui/window/scroll_bg_center.png", 1.0f, true);
    m_trackTop = addPart("image/ui/window/scroll_bg_top.png", 1.0f, true);
    m_trackBottom = addPart("image/ui/window/scroll_bg_bottom.png", 1.0f, true);
    m_knobMiddle = addPart("image/ui/window/scroll_bar_center.png", 1.0f, true);
    m_knobTop = addPart("image/ui/window/scroll_bar_top.png", 1.0f, true);
    m_knobBottom = addPart("image/ui/window/scroll_bar_bottom.png", 1.0f, true);
    m_handle = addPart("image/ui/window/scroll_handle.png", 0.5f, true);
    m_topArrow = addPart("image/ui/window/scroll_arrow_t.png", 0.5f, false);
    m_bottomArrow = addPart("image/ui/window/scroll_arrow_b.png", 0.5f, false);
}

ScrollBar::~ScrollBar()
{
    removeParts();
}

GameSprite* ScrollBar::addPart(const char* image, float anchorY, bool visible)
{
    GameSprite* sprite = GameSprite::createWithTexture(loadUiTexture(image));
    if (!sprite)
        return nullptr;
    sprite->setAnchorPoint(CCPoint(0.5f, anchorY));
    sprite->setVisible(visible);
    sprite->setLayerIndex(m_layerIndex);
    GameLayer::shared()->addChildToLayer(m_layerIndex, 0, sprite);
    sprite->retain();
    return sprite;
}

void ScrollBar::removeParts()
{
    setArrowsBlinking(false);
    for (GameSprite** part : {&m_trackMiddle, &m_trackTop, &m_trackBottom, &m_knobMiddle, &m_knobTop, &m_knobBottom,
                              &m_handle, &m_topArrow, &m_bottomArrow}) {
        if (!*part)
            continue;
        if ((*part)->getParent())
            (*part)->getParent()->removeChild(*part, true);
        (*part)->release();
        *part = nullptr;
    }
}

void ScrollBar::setPosition(float x, float y)
{
    m_x = x;
    m_y = y;
    layoutTrack(x, y);
    layoutKnob(x, y + 2.0f);
}

void ScrollBar::setMax(float length)
{
    m_maxValue = std::max(length - 4.0f, 1.0f);
}

void ScrollBar::setValue(float value)
{
    m_value = m_reversed ? -value : value;
}

float ScrollBar::getClampedValue() const
{
    if (m_value < m_minValue)
        return m_minValue;
    return std::min(m_value, m_maxValue);
}

void ScrollBar::setBarLength(float length)
{
    m_barLength = length;
    if (m_trackMiddle)
        setNodeHeight(m_trackMiddle, length - static_cast<float>(scrollBarHeight(m_trackTop) +
                                                                 scrollBarHeight(m_trackBottom)));
}

void ScrollBar::layoutTrack(float x, float y)
{
    if (!m_trackMiddle || !m_trackTop || !m_trackBottom)
        return;
    float c = x + static_cast<float>(scrollBarWidth(m_trackTop)) * 0.5f;
    float topHeight = static_cast<float>(scrollBarHeight(m_trackTop));
    m_trackTop->setPosition(c, y);
    m_trackMiddle->setPosition(c, y + topHeight);
    m_trackBottom->setPosition(c, y + topHeight + static_cast<float>(scrollBarHeight(m_trackMiddle)));
}

void ScrollBar::layoutKnob(float x, float y)
{
    if (!m_knobMiddle)
        return;
    float c = x + static_cast<float>(scrollBarWidth(m_trackTop)) * 0.5f;
    int topHeight = scrollBarHeight(m_knobTop);
    int middleHeight = scrollBarHeight(m_knobMiddle);
    float bottomY = y + static_cast<float>(topHeight + middleHeight);
    for (GameSprite* part : {m_knobTop, m_topArrow})
        if (part)
            part->setPosition(c, y);
    m_knobMiddle->setPosition(c, y + static_cast<float>(topHeight));
    if (m_handle)
        m_handle->setPosition(c, y + static_cast<float>(topHeight + middleHeight / 2));
    if (m_knobBottom)
        m_knobBottom->setPosition(c, bottomY);
    if (m_bottomArrow)
        m_bottomArrow->setPosition(c, bottomY + static_cast<float>(scrollBarHeight(m_knobBottom)));
}

float ScrollBar::computeKnobLength() const
{
    if (!m_trackMiddle)
        return 0.0f;
    float inner = m_barLength - static_cast<float>(scrollBarHeight(m_trackTop) + scrollBarHeight(m_trackBottom)) - 4.0f;
    // Pulling the content past either end shrinks the knob.
    float f = 5.0f;
    if (m_value > m_maxValue)
        f = (m_value / m_maxValue - 1.0f) * 50.0f + 5.0f;
    if (m_value < m_minValue)
        f += (m_value / m_maxValue) * -50.0f;
    float knob = inner / std::min(f, 10.0f);
    // While the range is shorter than the free track, the knob travels it point for point.
    float range = m_maxValue - m_minValue;
    if (inner - knob > range)
        knob = inner - range;
    return knob;
}

void ScrollBar::setKnobLength(float length)
{
    m_knobLength = length;
    if (m_knobMiddle)
        setNodeHeight(m_knobMiddle, length - static_cast<float>(scrollBarHeight(m_knobTop) +
                                                                scrollBarHeight(m_knobBottom)) - 4.0f);
    m_knobPlaced = false;
}

void ScrollBar::updateKnob()
{
    if (!m_trackMiddle)
        return;
    setKnobLength(computeKnobLength());
    float range = m_maxValue - m_minValue;
    // An empty range (min = max) has no position along it: the knob stays at the top.
    float p = range > 0.0f ? getClampedValue() / (range / 100.0f) : 0.0f;
    if (m_reversed)
        p = 100.0f - p;
    layoutKnob(m_x, m_y + (m_barLength - m_knobLength) / 100.0f * p + 2.0f);
    m_knobPlaced = true;
}

void ScrollBar::setAllVisible(bool visible)
{
    if (!m_trackMiddle)
        return;
    setVisible(visible);
    for (GameSprite* part : {m_trackMiddle, m_trackTop, m_trackBottom, m_knobMiddle, m_knobTop, m_knobBottom, m_handle})
        if (part)
            part->setVisible(visible);
    if (!visible)
        setArrowsBlinking(false);
}

void ScrollBar::setArrowsBlinking(bool on)
{
    for (GameSprite* arrow : {m_topArrow, m_bottomArrow}) {
        if (!arrow)
            continue;
        arrow->setVisible(on);
        if (on)
            arrow->runAction(createBlinkAction(1, 0.1f, 0.8f, 0.8f));
        else
            arrow->stopAllActions();
    }
}

bool ScrollBar::hitTest(CCTouch* touch) const
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(m_layerIndex);
    float lx = layer ? layer->getPositionX() : 0.0f;
    float ly = layer ? layer->getPositionY() : 0.0f;
    // The bar's column, 6 points wider than the track on each side.
    CCRect column(lx + m_x - 6.0f, m_y - ly, static_cast<float>(scrollBarWidth(m_trackMiddle)) + 12.0f, m_barLength);
    return column.containsPoint(touch->getLocationInView());
}

float ScrollBar::valueForTouchY(float y) const
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(m_layerIndex);
    float scroll = layer ? layer->getScrollY() : 0.0f;
    float span = m_barLength - m_knobLength;
    if (span <= 0.0f)
        return m_minValue;
    float v = m_minValue + (m_maxValue - m_minValue) / span * (y - (m_y - scroll) - m_knobLength / 2.0f);
    return std::clamp(v, m_minValue, m_maxValue);
}

void ScrollBar::onTouchPhase(int phase)
{
    m_lastPhase = phase;
    if (phase == 1) {
        setArrowsBlinking(true);
    } else if (phase == 2) {
        for (GameSprite* arrow : {m_topArrow, m_bottomArrow})
            if (arrow)
                arrow->setVisible(true);
    } else if (phase == 3) {
        setArrowsBlinking(false);
    }
}
