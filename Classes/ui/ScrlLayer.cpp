#include "Classes/ui/ScrlLayer.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrollBar.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/platform/CCEGLView.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::CCArray;
using engine::CCDirector;
using engine::CCEGLView;
using engine::CCLayer;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::CCTouch;

namespace {

unsigned short scrlLayerDefaultPriority(CCObject*)
{
    return 0;
}

ScrlLayer::ButtonPriorityReader g_scrlLayerPriorityReader = &scrlLayerDefaultPriority;

float scrlLayerLength(const CCPoint& p)
{
    return std::sqrt(p.x * p.x + p.y * p.y);
}

CCRect scrlLayerWholeWindow()
{
    const CCSize& win = CCDirector::sharedDirector()->getWinSize();
    return CCRect(0, 0, std::trunc(win.width), std::trunc(win.height));
}

} // namespace

ScrlLayer::ScrlLayer()
{
    m_buttons = CCArray::create();
    m_buttons->retain();
    m_clipRect = scrlLayerWholeWindow();
    m_viewRect = m_clipRect;
    setScrollPosition(CCPoint(0, 0));
    setTouchEnabled(true);
}

ScrlLayer::~ScrlLayer()
{
    if (m_scrollBar)
        m_scrollBar->release();
    m_buttons->release();
}

bool ScrlLayer::init()
{
    if (!CCLayer::init())
        return false;
    m_verticalEnabled = false;
    m_horizontalEnabled = false;
    m_autoScroll = false;
    m_scrollEnabled = true;
    resetClipRect();
    resetViewRect();
    removeScrollBar();
    m_velocity = CCPoint(0, 0);
    m_min = CCPoint(0, 0);
    m_max = CCPoint(0, 0);
    setScrollPosition(CCPoint(0, 0));
    m_slideEnabled = true;
    m_touchActive = false;
    return true;
}

void ScrlLayer::visit()
{
    CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
    glEnable(GL_SCISSOR_TEST);
    if (view)
        view->setScissorInPoints(m_clipRect.origin.x, m_clipRect.origin.y, m_clipRect.size.width,
                                 m_clipRect.size.height);
    else
        glScissor(static_cast<GLint>(m_clipRect.origin.x), static_cast<GLint>(m_clipRect.origin.y),
                  static_cast<GLsizei>(m_clipRect.size.width), static_cast<GLsizei>(m_clipRect.size.height));
    CCNode::visit();
    glDisable(GL_SCISSOR_TEST);
}

void ScrlLayer::setOffset(float x, float y)
{
    m_offsetX = x;
    m_offsetY = y;
}

CCPoint ScrlLayer::toScreenPoint(const CCPoint& point) const
{
    return CCPoint(point.x + m_offsetX, point.y + m_offsetY);
}

void ScrlLayer::startScrollUpdate()
{
    unscheduleAllSelectors();
    schedule(schedule_selector(ScrlLayer::stepScroll), 0.0f);
}

void ScrlLayer::setVerticalLength(float length)
{
    setVerticalRange(0.0f, length);
}

void ScrlLayer::setVerticalRange(float min, float max)
{
    m_verticalEnabled = true;
    m_min.y = min;
    m_max.y = max;
}

void ScrlLayer::setHorizontalLength(float length)
{
    setHorizontalRange(0.0f, length);
}

void ScrlLayer::setHorizontalRange(float max, float leftLength)
{
    m_horizontalEnabled = true;
    m_min.x = -leftLength;
    m_max.x = max;
}

void ScrlLayer::setScrollPosition(const CCPoint& point)
{
    CCPoint p = point;
    // Only the maximum applies here: a position below the minimum stays until the next scroll.
    if (p.y > m_max.y)
        p.y = m_max.y;
    if (p.x > m_max.x)
        p.x = m_max.x;
    applyScrollPosition(p);
}

void ScrlLayer::applyScrollPosition(const CCPoint& p)
{
    m_scroll = p;
    setNodePosition(p);
    if (m_scrollBar) {
        m_scrollBar->setValue(getOffsetPosition().y);
        m_scrollBar->updateKnob();
    }
}

void ScrlLayer::setNodePosition(const CCPoint& point)
{
    setPosition(CCPoint(std::trunc(point.x + m_offsetX), std::trunc(point.y + m_offsetY)));
}

CCPoint ScrlLayer::getOffsetPosition() const
{
    const CCPoint& p = getPosition();
    return CCPoint(p.x - m_offsetX, p.y - m_offsetY);
}

void ScrlLayer::markMoved()
{
    m_recentlyScrolled = 1;
    m_recentlyScrolledFlag = true;
    m_settleCountdown = 5;
}

void ScrlLayer::scrollBy(const CCPoint& delta)
{
    if ((!m_verticalEnabled && !m_horizontalEnabled) || !m_touchInside)
        return;
    float x = m_scroll.x;
    float y = m_scroll.y;
    if (m_verticalEnabled)
        y -= delta.y;
    if (m_horizontalEnabled)
        x += delta.x;
    bool stopped = false;
    // Maximum first, then minimum: when the limits cross, the minimum wins.
    if (x > m_max.x) { x = m_max.x; stopped = true; }
    if (x < m_min.x) { x = m_min.x; stopped = true; }
    if (y > m_max.y) { y = m_max.y; stopped = true; }
    if (y < m_min.y) { y = m_min.y; stopped = true; }
    if (stopped || x != 0.0f || y != 0.0f)
        markMoved();
    if (m_autoScroll) {
        if ((delta.x > 0 && x > m_autoTarget.x) || (delta.x < 0 && x < m_autoTarget.x)) {
            x = m_autoTarget.x;
            stopped = true;
        }
        if ((delta.y > 0 && y < m_autoTarget.y) || (delta.y < 0 && y > m_autoTarget.y)) {
            y = m_autoTarget.y;
            stopped = true;
        }
    }
    m_lastTouch = CCPoint(m_lastTouch.x + delta.x, m_lastTouch.y + delta.y);
    // Already clamped: applying the maximum again would undo a minimum above it.
    applyScrollPosition(CCPoint(x, y));
    if (stopped) {
        m_inertia = false;
        m_velocity = CCPoint(0, 0);
    }
}

void ScrlLayer::startAutoScroll(const CCPoint& velocity, const CCPoint& target)
{
    m_autoTarget = target;
    m_velocity = velocity;
    m_inertia = true;
    m_autoScroll = true;
    m_touchInside = true;
}

void ScrlLayer::stopScroll()
{
    m_velocity = CCPoint(0, 0);
    m_inertia = false;
    m_moved = false;
    m_barDrag = false;
    m_touchActive = false;
    m_touchHeld = false;
}

void ScrlLayer::resetScroll()
{
    m_autoScroll = false;
    m_moved = false;
    m_velocity = CCPoint(0, 0);
}

void ScrlLayer::stepScroll(float)
{
    if (!m_verticalEnabled && !m_horizontalEnabled)
        return;
    if (m_autoScroll && m_scroll.x == m_autoTarget.x && m_scroll.y == m_autoTarget.y)
        m_autoScroll = false;
    if (!m_inertia) {
        m_autoScroll = false;
        return;
    }
    if (m_velocity.x != 0.0f || m_velocity.y != 0.0f)
        markMoved();
    CCPoint v(m_velocity.x * 0.9f, m_velocity.y * 0.9f);
    // An auto-scroll slows to just above half a point a frame and keeps that speed.
    if (!(m_autoScroll && scrlLayerLength(v) < 0.5f))
        m_velocity = v;
    if (scrlLayerLength(m_velocity) > 0.5f)
        scrollBy(m_velocity);
    else
        m_velocity = CCPoint(0, 0);
}

bool ScrlLayer::touchRefused() const
{
    return !m_scrollEnabled || m_autoScroll || (!m_verticalEnabled && !m_horizontalEnabled);
}

void ScrlLayer::applyBarValue(const CCPoint& p)
{
    float value = m_scrollBar->valueForTouchY(p.y);
    m_scrollBar->setValue(value);
    m_scrollBar->updateKnob();
    m_scroll.y = value;
    setNodePosition(m_scroll);
}

bool ScrlLayer::onTouchBegan(CCTouch* touch)
{
    if (touchRefused())
        return false;
    m_touchInside = false;
    m_barDrag = false;
    m_touchActive = false;
    CCPoint p = touch->getLocationInView();
    pushTouchHistory(p);
    if (m_scrollBar && m_scrollBar->hitTest(touch)) {
        m_barDrag = true;
        m_touchInside = true;
        m_scrollBar->onTouchPhase(1);
        applyBarValue(p);
    } else {
        m_touchInside = isInClipRect(touch);
    }
    m_lastTouch = p;
    m_scrollAtTouchStart = m_scroll;
    m_touchActive = m_touchInside;
    m_touchHeld = true;
    return m_touchInside;
}

void ScrlLayer::onTouchBeganAnywhere(CCTouch* touch)
{
    if (touchRefused())
        return;
    m_touchInside = false;
    m_barDrag = false;
    m_touchActive = false;
    CCPoint p = touch->getLocationInView();
    pushTouchHistory(p);
    if (m_scrollBar && m_scrollBar->hitTest(touch)) {
        m_barDrag = true;
        m_scrollBar->onTouchPhase(1);
        applyBarValue(p);
    }
    m_touchInside = true;
    m_lastTouch = p;
    m_scrollAtTouchStart = m_scroll;
    m_touchActive = m_touchInside;
}

bool ScrlLayer::onTouchMoved(CCTouch* touch)
{
    if (touchRefused() || !m_touchActive)
        return false;
    CCPoint p = touch->getLocationInView();
    pushTouchHistory(p);
    if (m_barDrag) {
        if (m_scrollBar) {
            m_scrollBar->onTouchPhase(2);
            applyBarValue(p);
        }
    } else {
        scrollBy(CCPoint(p.x - m_lastTouch.x, p.y - m_lastTouch.y));
    }
    m_touchHeld = true;
    m_moved = true;
    return m_touchInside;
}

bool ScrlLayer::onTouchEnded(CCTouch* touch)
{
    if (touchRefused() || !m_touchActive)
        return false;
    pushTouchHistory(touch->getLocationInView());
    if (m_barDrag) {
        m_inertia = false;
        m_barDrag = false;
    } else {
        const CCPoint& newest = m_history[9];
        const CCPoint& older = m_history[7];
        CCPoint d(newest.x - older.x, newest.y - older.y);
        if (m_moved && scrlLayerLength(d) > 8.0f) {
            m_velocity = CCPoint(d.x * 0.5f, d.y * 0.5f);
            m_inertia = true;
        } else {
            m_inertia = false;
        }
    }
    m_touchHeld = false;
    if (m_scrollBar)
        m_scrollBar->onTouchPhase(3);
    bool result = m_inertia || m_moved;
    m_moved = false;
    m_touchActive = false;
    return result;
}

void ScrlLayer::onTouchCancelled(CCTouch*)
{
    if (m_scrollBar)
        m_scrollBar->onTouchPhase(3);
}

bool ScrlLayer::isInClipRect(CCTouch* touch) const
{
    CCPoint gl = CCDirector::sharedDirector()->convertToGL(touch->getLocationInView());
    return m_clipRect.containsPoint(gl);
}

void ScrlLayer::pushTouchHistory(const CCPoint& point)
{
    for (int i = 0; i < 9; ++i)
        m_history[i] = m_history[i + 1];
    m_history[9] = point;
}

void ScrlLayer::setClipRect(float x, float y, float width, float height)
{
    CCPoint c = convertTopLeftPoint(x, y);
    m_clipRect = CCRect(c.x + m_offsetX, c.y - height + m_offsetY, width, height);
}

void ScrlLayer::setViewRect(float x, float y, float width, float height)
{
    CCPoint c = convertTopLeftPoint(x, y);
    m_viewRect = CCRect(c.x, c.y - height, width, height);
}

void ScrlLayer::resetClipRect()
{
    m_clipRect = scrlLayerWholeWindow();
}

void ScrlLayer::resetViewRect()
{
    m_viewRect = scrlLayerWholeWindow();
}

void ScrlLayer::setScrollBar(ScrollBar* bar)
{
    removeScrollBar();
    m_scrollBar = bar;
    if (bar)
        bar->retain();
}

void ScrlLayer::removeScrollBar()
{
    if (!m_scrollBar)
        return;
    ScrollBar* bar = m_scrollBar;
    m_scrollBar = nullptr;
    GameLayer::shared()->removeChildFromLayer(bar->getLayerIndex(), bar);
    bar->release();
}

void ScrlLayer::updateSettle()
{
    if (m_recentlyScrolled == 1 && !m_touchHeld) {
        --m_settleCountdown;
        m_recentlyScrolledFlag = true;
        if (m_settleCountdown == 0) {
            m_settleCountdown = -1;
            m_recentlyScrolled = 0;
            m_recentlyScrolledFlag = false;
        }
    }
}

void ScrlLayer::addButton(CCObject* button)
{
    if (!button || m_buttons->containsObject(button))
        return;
    m_buttons->addObject(button);
    // Stable, so that of equal priorities the first registered stays first.
    std::vector<CCObject*> order;
    for (unsigned int i = 0; i < m_buttons->count(); ++i)
        order.push_back(m_buttons->objectAtIndex(i));
    std::stable_sort(order.begin(), order.end(), [](CCObject* a, CCObject* b) {
        return g_scrlLayerPriorityReader(a) > g_scrlLayerPriorityReader(b);
    });
    for (CCObject* o : order)
        o->retain();
    m_buttons->removeAllObjects();
    for (CCObject* o : order) {
        m_buttons->addObject(o);
        o->release();
    }
}

void ScrlLayer::removeButton(CCObject* button)
{
    if (button && m_buttons->containsObject(button))
        m_buttons->removeObject(button);
}

void ScrlLayer::removeAllButtons()
{
    m_buttons->removeAllObjects();
}

void ScrlLayer::setButtonPriorityReader(ButtonPriorityReader reader)
{
    g_scrlLayerPriorityReader = reader ? reader : &scrlLayerDefaultPriority;
}
