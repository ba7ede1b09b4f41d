#pragma once
// One of the shared scene layers: a plain layer whose content can be scrolled by a finger on
// one or both axes (with inertia and programmatic auto-scrolls), that clips its whole subtree
// to a rectangle, that may own one scroll bar, and that keeps the buttons registered on it in
// touch-priority order. Touches reach it through the registry's dispatch by layer index.
// Main thread only.

#include "engine/CCGeometry.h"
#include "engine/layers_scenes/CCLayer.h"

namespace engine {
class CCArray;
class CCObject;
class CCTouch;
} // namespace engine

class ScrollBar;

class ScrlLayer : public engine::CCLayer {
public:
    // Reads a registered button's touch priority (the buttons' class registers it).
    using ButtonPriorityReader = unsigned short (*)(engine::CCObject* button);

    ScrlLayer();
    ~ScrlLayer() override;

    bool init() override;
    void visit() override;

    virtual bool isTouchActive() const { return m_touchActive; }
    virtual engine::CCRect getClipRect() const { return m_clipRect; }
    virtual engine::CCArray* getButtons() const { return m_buttons; }

    // Offsets added to every node position of the layer.
    void setOffset(float x, float y);
    float getOffsetX() const { return m_offsetX; }
    float getOffsetY() const { return m_offsetY; }
    engine::CCPoint toScreenPoint(const engine::CCPoint& point) const;

    void startScrollUpdate();
    void stepScroll(float dt);

    void setVerticalEnabled(bool on) { m_verticalEnabled = on; }
    bool isVerticalEnabled() const { return m_verticalEnabled; }
    bool isHorizontalEnabled() const { return m_horizontalEnabled; }
    void setReversed(bool on) { m_reversed = on; }
    bool isReversed() const { return m_reversed; }
    void setVerticalLength(float length);
    void setVerticalRange(float min, float max);
    void setHorizontalLength(float length);
    void setHorizontalRange(float max, float leftLength);
    const engine::CCPoint& getMinimum() const { return m_min; }
    const engine::CCPoint& getMaximum() const { return m_max; }

    void setScrollPosition(const engine::CCPoint& point);
    void setNodePosition(const engine::CCPoint& point);
    const engine::CCPoint& getScrollPosition() const { return m_scroll; }
    float getScrollX() const { return m_scroll.x; }
    float getScrollY() const { return m_scroll.y; }
    engine::CCPoint getOffsetPosition() const;
    const engine::CCPoint& getVelocity() const { return m_velocity; }
    bool isInertia() const { return m_inertia; }
    bool isAutoScrolling() const { return m_autoScroll; }

    void scrollBy(const engine::CCPoint& delta);
    void startAutoScroll(const engine::CCPoint& velocity, const engine::CCPoint& target);
    void stopScroll();
    void resetScroll();

    bool onTouchBegan(engine::CCTouch* touch);
    void onTouchBeganAnywhere(engine::CCTouch* touch);
    bool onTouchMoved(engine::CCTouch* touch);
    bool onTouchEnded(engine::CCTouch* touch);
    void onTouchCancelled(engine::CCTouch* touch);
    bool isInClipRect(engine::CCTouch* touch) const;
    void pushTouchHistory(const engine::CCPoint& point);

    // Rectangles in layout coordinates (origin top left, y downward).
    void setClipRect(float x, float y, float width, float height);
    void setViewRect(float x, float y, float width, float height);
    void resetClipRect();
    void resetViewRect();
    const engine::CCRect& getViewRect() const { return m_viewRect; }

    void setScrollBar(ScrollBar* bar);
    void removeScrollBar();
    ScrollBar* getScrollBar() const { return m_scrollBar; }

    void setScrollEnabled(bool on) { m_scrollEnabled = on; }
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setSlideEnabled(bool on) { m_slideEnabled = on; }
    bool isSlideEnabled() const { return m_slideEnabled; }

    void updateSettle();
    bool isRecentlyScrolled() const { return m_recentlyScrolledFlag; }

    void addButton(engine::CCObject* button);
    void removeButton(engine::CCObject* button);
    void removeAllButtons();
    static void setButtonPriorityReader(ButtonPriorityReader reader);

private:
    void markMoved();
    void applyScrollPosition(const engine::CCPoint& p);
    void applyBarValue(const engine::CCPoint& p);
    bool touchRefused() const;

    int m_recentlyScrolled = 0;
    bool m_recentlyScrolledFlag = false;
    bool m_touchHeld = false;
    int m_settleCountdown = -1;
    engine::CCPoint m_scroll;
    engine::CCPoint m_velocity;
    engine::CCPoint m_min;
    engine::CCPoint m_max;
    engine::CCPoint m_scrollAtTouchStart;
    engine::CCPoint m_autoTarget;
    bool m_autoScroll = false;
    engine::CCPoint m_history[10];
    bool m_verticalEnabled = false;
    bool m_horizontalEnabled = false;
    bool m_reversed = false;
    engine::CCPoint m_lastTouch;
    bool m_inertia = false;
    bool m_moved = false;
    ScrollBar* m_scrollBar = nullptr;  // retained
    engine::CCRect m_viewRect;
    bool m_touchInside = false;
    bool m_scrollEnabled = true;
    float m_offsetX = 0.0f;
    float m_offsetY = 0.0f;
    bool m_slideEnabled = false;
    bool m_barDrag = false;
    bool m_touchActive = false;
    engine::CCRect m_clipRect;
    engine::CCArray* m_buttons = nullptr;  // retained, retains its buttons
};
