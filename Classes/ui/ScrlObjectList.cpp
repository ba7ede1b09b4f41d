#include "Classes/ui/ScrlObjectList.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/ScrlObject.h"

#include "engine/CCNode.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <cmath>

using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;

namespace {

// Below this speed (points per step) the list comes to rest.
constexpr float kScrlListRestSpeed = 0.05f;

ScrlObject* scrlListCellAt(engine::CCArray* cells, unsigned int index)
{
    return static_cast<ScrlObject*>(cells->objectAtIndex(index));
}

} // namespace

ScrlObjectList::ScrlObjectList()
{
    m_objects = engine::CCArray::create();
    m_objects->retain();
}

ScrlObjectList::~ScrlObjectList()
{
    m_objects->removeAllObjects();
    m_objects->release();
}

ScrlObjectList* ScrlObjectList::create()
{
    auto* list = new ScrlObjectList();
    list->autorelease();
    return list;
}

void ScrlObjectList::addObject(ScrlObject* cell)
{
    if (cell == nullptr) return;
    cell->setOwner(this);
    m_objects->addObject(cell);
}

ScrlObject* ScrlObjectList::getObjectAt(unsigned int index) const
{
    if (index >= m_objects->count()) return nullptr;
    return scrlListCellAt(m_objects, index);
}

void ScrlObjectList::removeAllCells()
{
    m_tapped = nullptr;
    m_objects->removeAllObjects();
    m_scrollX = 0.0f;
    m_scrollY = 0.0f;
}

void ScrlObjectList::setPosition(float x, float y)
{
    m_offsetX = x;
    m_offsetY = y;
}

CCSize ScrlObjectList::getContentSize() const
{
    const float count = static_cast<float>(m_objects->count());
    if (m_vertical) return CCSize(m_itemWidth, m_itemHeight * count);
    return CCSize(m_itemWidth * count, m_itemHeight);
}

bool ScrlObjectList::isScrollable() const
{
    const CCSize content = getContentSize();
    return m_vertical ? m_viewHeight < content.height : m_viewWidth < content.width;
}

int ScrlObjectList::getLimit() const
{
    const CCSize content = getContentSize();
    return m_vertical ? static_cast<int>(content.height - m_viewHeight)
                      : static_cast<int>(content.width - m_viewWidth);
}

bool ScrlObjectList::canScrollBack() const
{
    return !m_vertical && isScrollable() && m_scrollX > 0.0f;
}

bool ScrlObjectList::canScrollForward() const
{
    return !m_vertical && isScrollable() && m_scrollX < static_cast<float>(getLimit());
}

void ScrlObjectList::updatePageArrows(engine::CCNode* leftArrow, engine::CCNode* rightArrow) const
{
    if (leftArrow != nullptr) leftArrow->setVisible(false);
    if (rightArrow != nullptr) rightArrow->setVisible(false);
    if (m_objects->count() <= 5) return;
    if (leftArrow != nullptr) leftArrow->setVisible(canScrollBack());
    if (rightArrow != nullptr) rightArrow->setVisible(canScrollForward());
}

ScrlObject* ScrlObjectList::findFrontObject() const
{
    ScrlObject* front = nullptr;
    for (unsigned int i = 0; i < m_objects->count(); ++i) {
        ScrlObject* cell = scrlListCellAt(m_objects, i);
        const float at = m_vertical ? cell->getY() : cell->getX();
        if (front == nullptr || at < (m_vertical ? front->getY() : front->getX())) front = cell;
    }
    return front;
}

int ScrlObjectList::getCurrentIndex() const
{
    const float item = m_vertical ? m_itemHeight : m_itemWidth;
    if (item == 0.0f) return 0;
    int index = static_cast<int>(getScroll() / item);
    const int count = static_cast<int>(m_objects->count());
    if (count == 0) return index;
    index %= count;
    if (index < 0) index += count;
    return index % count;
}

float ScrlObjectList::getLargestCellValue() const
{
    ScrlObject* largest = findMaxCell();
    return largest ? largest->getSetting() : 0.0f;
}

ScrlObject* ScrlObjectList::findMaxCell() const
{
    ScrlObject* largest = nullptr;
    for (unsigned int i = 0; i < m_objects->count(); ++i) {
        ScrlObject* cell = scrlListCellAt(m_objects, i);
        if (largest == nullptr || cell->getSetting() > largest->getSetting()) largest = cell;
    }
    return largest;
}

float ScrlObjectList::getMaxCellX() const
{
    if (m_objects->count() == 0) return 0.0f;
    float largest = scrlListCellAt(m_objects, 0)->getX();
    for (unsigned int i = 1; i < m_objects->count(); ++i)
        largest = std::max(largest, scrlListCellAt(m_objects, i)->getX());
    return largest;
}

void ScrlObjectList::placeObjects(int layer)
{
    m_layer = layer;
    for (unsigned int i = 0; i < m_objects->count(); ++i) {
        ScrlObject* cell = scrlListCellAt(m_objects, i);
        if (cell->getIndex() >= 0) continue;
        const float slot = static_cast<float>(i);
        if (m_vertical) cell->setPosition(0.0f, slot * m_itemHeight);
        else cell->setPosition(slot * m_itemWidth, 0.0f);
        cell->setCellSize(m_itemWidth, m_itemHeight);
        cell->setIndex(static_cast<int>(i));
        cell->onAttach(layer, cell->getX() + m_itemWidth / 2.0f, cell->getY() + m_itemHeight / 2.0f,
                       m_itemHeight / 2.0f, m_itemHeight);
    }
    applyScroll();
    updateVisibility();
}

void ScrlObjectList::placeObject(ScrlObject* cell)
{
    const float x = m_offsetX + (cell->getX() - m_scrollX) + m_itemWidth * 0.5f;
    const float y = m_offsetY + (cell->getY() - m_scrollY) + m_itemHeight * 0.5f;
    cell->setScreenPosition(x, y);
    cell->onScreenPosition(x, y);
}

void ScrlObjectList::wrapCells()
{
    const unsigned int count = m_objects->count();
    if (count == 0) return;
    const float item = m_vertical ? m_itemHeight : m_itemWidth;
    const float view = m_vertical ? m_viewHeight : m_viewWidth;
    const float scroll = getScroll();
    for (unsigned int i = 0; i < count; ++i) {
        ScrlObject* cell = scrlListCellAt(m_objects, i);
        const float at = (m_vertical ? cell->getY() : cell->getX()) - scroll;
        float moveTo = 0.0f;
        if (at + item < -item / 2.0f) {
            // Behind the start by more than half a cell: after the last cell.
            float last = 0.0f;
            for (unsigned int j = 0; j < count; ++j) {
                ScrlObject* other = scrlListCellAt(m_objects, j);
                last = std::max(last, m_vertical ? other->getY() : other->getX());
            }
            moveTo = last + item;
        } else if (at > view + item / 2.0f) {
            float first = m_vertical ? cell->getY() : cell->getX();
            for (unsigned int j = 0; j < count; ++j) {
                ScrlObject* other = scrlListCellAt(m_objects, j);
                first = std::min(first, m_vertical ? other->getY() : other->getX());
            }
            moveTo = first - item;
        } else {
            continue;
        }
        if (m_vertical) cell->setPosition(cell->getX(), moveTo);
        else cell->setPosition(moveTo, cell->getY());
    }
}

void ScrlObjectList::applyScroll()
{
    if (m_looping) wrapCells();
    for (unsigned int i = 0; i < m_objects->count(); ++i) placeObject(scrlListCellAt(m_objects, i));
}

void ScrlObjectList::setAxisScroll(float value)
{
    if (m_vertical) m_scrollY = value;
    else m_scrollX = value;
}

void ScrlObjectList::scrollBy(float amount)
{
    if (!isScrollable()) return;
    setAxisScroll(getScroll() + amount);
    applyScroll();
}

void ScrlObjectList::resetScroll()
{
    setAxisScroll(0.0f);
    m_released = false;
    m_velocity = 0.0f;
    applyScroll();
}

void ScrlObjectList::updateVisibility()
{
    if (m_objects->count() == 0) return;
    if (GameLayer::hasShared()) {
        GameLayer* layers = GameLayer::shared();
        ScrlLayer* layer = layers->getLayer(m_layer);
        // Sliding layers and hidden ones keep their cells as they are.
        if (layer == nullptr || !layer->isVisible() || layers->hasRunningActions(m_layer)) return;
    }
    const float width = static_cast<float>(getWindowWidth());
    const float height = static_cast<float>(getUsableWinHeight());
    for (unsigned int i = 0; i < m_objects->count(); ++i) {
        ScrlObject* cell = scrlListCellAt(m_objects, i);
        const float left = m_offsetX + cell->getX() - m_scrollX;
        const float top = m_offsetY + cell->getY() - m_scrollY;
        const bool inside = left + m_itemWidth > 0.0f && left < width && top + m_itemHeight > 0.0f && top < height;
        cell->setVisible(inside);
    }
}

float ScrlObjectList::snapSpeed(float from, float to)
{
    const float speed = (to - from) * 0.05f;
    const float cap = std::fabs(speed) / 10.0f + 10.0f;
    m_friction = kReturnFriction;
    if (std::fabs(speed) > cap) return std::copysign(cap, speed);
    return speed;
}

void ScrlObjectList::updateScroll()
{
    updateVisibility();

    m_velocity *= m_friction;
    if (std::fabs(m_velocity) < kScrlListRestSpeed) m_velocity = 0.0f;
    m_stoppedThisStep = false;
    const bool scrollable = isScrollable();
    if (m_velocity != 0.0f) {
        m_moving = 1;
        if (scrollable) {
            setAxisScroll(getScroll() + m_velocity);
            applyScroll();
        }
    } else if (m_moving == 1) {
        m_moving = 0;
        m_stoppedThisStep = true;
    }

    if (!m_looping && scrollable) {
        if (stepEnds(static_cast<int>(getScroll()))) return;
    }
    if (m_paging) stepPaging();
}

// The ends of a scrollable list that does not loop; true when the step is over.
bool ScrlObjectList::stepEnds(int pos)
{
    const int limit = getLimit();
    if (!m_elasticEnds) {
        if (pos > 0 && pos < limit) return false;
        setAxisScroll(pos <= 0 ? 0.0f : static_cast<float>(limit));
        m_velocity = 0.0f;
        // A settle that ran into the end is over there: left on, it would hold the list.
        if (m_settling) {
            m_settling = false;
            m_released = false;
        }
        applyScroll();
        return true;
    }
    if (!m_bouncing) {
        if (!m_released || (pos >= 0 && pos <= limit)) return false;
        m_bouncing = true;
        if (m_velocity != 0.0f) m_velocity *= 0.7f;
        else m_velocity = snapSpeed(static_cast<float>(pos), pos < 0 ? 0.0f : static_cast<float>(limit));
        m_bounceStart = m_velocity;
        return true;
    }
    const float start = m_bounceStart;
    if (start == 0.0f) return true;
    const bool outward = (m_velocity > 0.0f) == (start > 0.0f) && m_velocity != 0.0f;
    if (outward) {
        if (std::fabs(m_velocity) > 0.9f * std::fabs(start)) return true;
        // The overshoot has slowed enough: turn round towards the end.
        m_target = start < 0.0f ? 0.0f : static_cast<float>(limit);
        m_velocity = snapSpeed(static_cast<float>(pos), m_target);
        return true;
    }
    const bool passed = start < 0.0f ? static_cast<float>(pos) > m_target : static_cast<float>(pos) < m_target;
    if (passed || m_velocity == 0.0f) {
        setAxisScroll(m_target);
        m_bouncing = false;
        m_velocity = 0.0f;
        m_friction = kDefaultFriction;
        applyScroll();
    }
    return true;
}

void ScrlObjectList::stepPaging()
{
    const float scroll = getScroll();
    if (m_settling) {
        if ((m_velocity > 0.0f && scroll > m_target) || (m_velocity <= 0.0f && scroll < m_target)) {
            setAxisScroll(m_target);
            m_velocity = 0.0f;
            m_released = false;
            m_settling = false;
            m_bouncing = false;
            applyScroll();
        }
        return;
    }
    const float item = m_vertical ? m_itemHeight : m_itemWidth;
    if (!m_released || item <= 0.0f || std::fabs(m_velocity) >= item / 8.0f) return;
    const int pos = static_cast<int>(scroll);
    const float remainder = std::fmod(static_cast<float>(pos), item);
    if (static_cast<int>(remainder) == 0) return;
    float target = item * static_cast<float>(static_cast<int>(static_cast<float>(pos) / item));
    if (std::fabs(m_velocity) <= 1.0f) {
        if (std::fabs(remainder) >= item / 2.0f) target += pos > 0 ? item : -item;
    } else if (pos >= 1 && m_velocity > 0.0f) {
        target += item;
    } else if (pos < 1 && m_velocity < 0.0f) {
        target -= item;
    }
    m_target = target;
    m_velocity = target < static_cast<float>(pos) ? -item / 8.0f : item / 8.0f;
    m_settling = true;
}

void ScrlObjectList::fling(float velocity)
{
    if (m_locked) return;
    m_velocity = m_flingFactor * velocity;
    const float item = m_vertical ? m_itemHeight : m_itemWidth;
    if (std::fabs(m_velocity) > item) m_velocity = std::copysign(item, m_velocity);
    const float scroll = getScroll();
    if (!m_released && (scroll < 0.0f || scroll >= static_cast<float>(getLimit()))) m_velocity *= 0.5f;
    m_released = false;
    m_settling = false;
}

void ScrlObjectList::release()
{
    m_released = true;
    m_settling = false;
}

namespace {

// The touch in layout coordinates (y downward from the window's top).
CCPoint scrlListTouchPoint(engine::CCTouch* touch)
{
    const CCPoint gl = touch->getLocation();
    return CCPoint(gl.x, static_cast<float>(getWinHeight()) - gl.y);
}

} // namespace

bool ScrlObjectList::onTouchBegan(engine::CCTouch* touch)
{
    if (touch == nullptr || m_locked) return false;
    const CCPoint at = scrlListTouchPoint(touch);
    const float width = m_vertical ? m_itemWidth : m_viewWidth;
    const float height = m_vertical ? m_viewHeight : m_itemHeight;
    if (at.x < m_offsetX || at.x > m_offsetX + width || at.y < m_offsetY || at.y > m_offsetY + height) return false;
    m_touchInProgress = true;
    m_touchMoved = false;
    m_velocity = 0.0f;
    m_lastTouch = at;
    m_tapped = nullptr;
    for (unsigned int i = 0; i < m_objects->count(); ++i) {
        ScrlObject* cell = scrlListCellAt(m_objects, i);
        if (cell->getScrollRect().containsPoint(touch->getLocation())) {
            m_tapped = cell;
            break;
        }
    }
    return true;
}

bool ScrlObjectList::onTouchMoved(engine::CCTouch* touch)
{
    if (touch == nullptr || !m_touchInProgress) return false;
    const CCPoint at = scrlListTouchPoint(touch);
    const float delta = m_vertical ? at.y - m_lastTouch.y : at.x - m_lastTouch.x;
    m_lastTouch = at;
    if (delta != 0.0f) {
        m_touchMoved = true;
        scrollBy(-delta);
    }
    return true;
}

bool ScrlObjectList::onTouchEnded(engine::CCTouch* touch)
{
    if (!m_touchInProgress) return false;
    release();
    m_touchInProgress = false;
    m_touchMoved = false;
    if (m_tapped != nullptr && (touch == nullptr || !m_tapped->getScrollRect().containsPoint(touch->getLocation())))
        m_tapped = nullptr;
    return true;
}
