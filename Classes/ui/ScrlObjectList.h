#pragma once
// A strip of equal cells (ScrlObject) along x, or y for a vertical list, that the list moves
// itself: drag, fling with inertia, stop or bounce at the ends, snap to whole cells when
// paging, wrap around when looping, and hide the cells outside the window. The list is not a
// node; its cells draw on a GameLayer layer. Positions are layout points (y downward).

#include "engine/CCArray.h"
#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

class ScrlObject;

namespace engine {
class CCNode;
class CCTouch;
} // namespace engine

class ScrlObjectList : public engine::CCObject {
public:
    static constexpr float kDefaultFriction = 0.92f;
    static constexpr float kReturnFriction = 0.98f;

    ScrlObjectList();
    ~ScrlObjectList() override;
    static ScrlObjectList* create();

    virtual void updateVisibility();
    virtual float getFlingFactor() const { return m_flingFactor; }
    virtual void setFlingFactor(float factor) { m_flingFactor = factor; }

    // Retains the cell, makes the list its owner and appends it (unplaced until placeObjects).
    void addObject(ScrlObject* cell);
    unsigned int getCount() const { return m_objects->count(); }
    // The cell at the index; null past the end.
    ScrlObject* getObjectAt(unsigned int index) const;
    // Releases every cell and scrolls back to (0, 0).
    void removeAllCells();

    void setItemWidth(float width) { m_itemWidth = width; }
    void setItemHeight(float height) { m_itemHeight = height; }
    float getItemWidth() const { return m_itemWidth; }
    float getItemHeight() const { return m_itemHeight; }
    // The list area's top-left corner on the screen.
    void setPosition(float x, float y);
    void setViewWidth(float width) { m_viewWidth = width; }
    void setViewHeight(float height) { m_viewHeight = height; }
    void setPaging(bool paging) { m_paging = paging; }
    void setVertical(bool vertical) { m_vertical = vertical; }
    void setLooping(bool looping) { m_looping = looping; }
    void setElasticEnds(bool elastic) { m_elasticEnds = elastic; }
    void setLocked(bool locked) { m_locked = locked; }
    // A locked list takes no touches and ignores flings.
    bool isLocked() const { return m_locked; }
    void setFriction(float friction) { m_friction = friction; }

    float getScrollX() const { return m_scrollX; }
    float getScrollY() const { return m_scrollY; }
    // The scroll position along the list's axis.
    float getScroll() const { return m_vertical ? m_scrollY : m_scrollX; }
    float getVelocity() const { return m_velocity; }
    void setVelocity(float velocity) { m_velocity = velocity; }
    float getFriction() const { return m_friction; }
    float getTarget() const { return m_target; }
    bool isReleased() const { return m_released; }
    bool isSettling() const { return m_settling; }
    bool isBouncing() const { return m_bouncing; }
    bool isMoving() const { return m_moving != 0; }
    // Raised only in the step in which the list came to rest.
    bool hasStoppedThisStep() const { return m_stoppedThisStep; }
    int getLayer() const { return m_layer; }

    // (item width, item height x count) for a vertical list, else (item width x count, height).
    engine::CCSize getContentSize() const;
    // The content is longer than the view along the axis.
    bool isScrollable() const;
    // Content length - view length along the axis, truncated.
    int getLimit() const;
    bool canScrollBack() const;
    bool canScrollForward() const;
    // Hides both arrows; from six cells on, shows each while the list can scroll that way.
    void updatePageArrows(engine::CCNode* leftArrow, engine::CCNode* rightArrow) const;
    // The cell nearest the start of the list (the first of equals); null when empty.
    ScrlObject* findFrontObject() const;
    ScrlObject* getFirstCell() const { return findFrontObject(); }
    // The index of the cell at the scroll position, wrapped into 0..count-1.
    int getCurrentIndex() const;
    // The largest setting of the cells; 0 when empty.
    float getLargestCellValue() const;
    // The cell of the largest setting (the first of equals); null when empty.
    ScrlObject* findMaxCell() const;
    // The largest stored x among the cells; 0 when empty.
    float getMaxCellX() const;

    // Gives every unplaced cell its slot, size and index and lets it attach to the layer.
    void placeObjects(int layer);
    // Tells the cell its screen centre for the current scroll.
    void placeObject(ScrlObject* cell);
    // Re-applies the scroll to every cell (wrapping cells round in a looping list).
    void applyScroll();
    // When scrollable, moves the scroll along the axis by the amount.
    void scrollBy(float amount);
    // Back to the start: no velocity, not released, cells re-applied.
    void resetScroll();

    // One frame: inertia, ends (clamp or bounce) and page snapping.
    void updateScroll();
    // Speed towards a position 5 % of the way per step, capped at |s| / 10 + 10; sets the
    // friction for the return.
    float snapSpeed(float from, float to);

    // The release speed of a flick (ignored while locked).
    void fling(float velocity);
    // The touch ended: inertia and bounce-back run.
    void release();

    // A touch on the list area starts a drag; false elsewhere or while locked.
    bool onTouchBegan(engine::CCTouch* touch);
    // Drags the list by the touch's movement along the axis.
    bool onTouchMoved(engine::CCTouch* touch);
    // False with no touch in progress; else releases the list, keeps the tapped cell only
    // when the touch still lies on it, and answers true.
    bool onTouchEnded(engine::CCTouch* touch);
    // The cell that the current or last touch began on and ended on; null when none.
    ScrlObject* getTappedCell() const { return m_tapped; }
    // Drops the cell the touch began on, so that the touch's end selects nothing.
    void forgetTappedCell() { m_tapped = nullptr; }
    bool hasMoved() const { return m_touchMoved; }

private:
    void setAxisScroll(float value);
    void wrapCells();
    bool stepEnds(int pos);
    void stepPaging();

    engine::CCArray* m_objects = nullptr;
    float m_itemWidth = 0.0f;
    float m_itemHeight = 0.0f;
    float m_offsetX = 0.0f;
    float m_offsetY = 0.0f;
    float m_viewWidth = 0.0f;
    float m_viewHeight = 0.0f;
    float m_scrollX = 0.0f;
    float m_scrollY = 0.0f;
    float m_velocity = 0.0f;
    float m_friction = kDefaultFriction;
    bool m_released = false;
    bool m_settling = false;
    bool m_paging = false;
    bool m_vertical = false;
    bool m_looping = true;
    float m_target = 0.0f;
    bool m_bouncing = false;
    bool m_elasticEnds = false;
    float m_bounceStart = 0.0f;
    int m_layer = 0;
    float m_flingFactor = 0.8f;
    int m_moving = 0;
    bool m_stoppedThisStep = false;
    bool m_locked = false;
    bool m_touchInProgress = false;
    bool m_touchMoved = false;
    engine::CCPoint m_lastTouch;
    ScrlObject* m_tapped = nullptr;
};
