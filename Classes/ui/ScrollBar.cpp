#include "Classes/ui/ScrollBar.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/touch_dispatcher/CCTouch.h"

#include <algorithm>

using engine::CCPoint;
using engine::CCRect;
using engine::CCTouch;

ScrollBar* ScrollBar::create(int layerIndex)
{
    ScrollBar* bar = new ScrollBar(layerIndex);
    bar->init();
    bar->autorelease();
    return bar;
}

void ScrollBar::setPosition(float x, float y)
{
    m_x = x;
    m_y = y;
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

bool ScrollBar::hitTest(CCTouch* touch) const
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(m_layerIndex);
    float lx = layer ? layer->getPositionX() : 0.0f;
    float ly = layer ? layer->getPositionY() : 0.0f;
    // The column of the bar, 6 points wider on each side than the (absent) track.
    CCRect column(lx + m_x - 6.0f, m_y - ly, 12.0f, m_barLength);
    const CCPoint& p = touch->getLocationInView();
    return p.x >= column.origin.x && p.x <= column.origin.x + column.size.width && p.y >= column.origin.y &&
           p.y <= column.origin.y + column.size.height;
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
