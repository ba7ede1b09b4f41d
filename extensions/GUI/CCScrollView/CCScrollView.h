#pragma once
// A layer that shows a fixed window (the view size) onto a larger node, the container. One
// finger drags the container, which coasts after release and springs back from elastic
// edges; two fingers zoom it; everything inside is clipped to the view's rectangle on screen
// with the scissor test. A delegate hears every change of offset and zoom.
//
// "Offset" is the container's position inside the view: (0, 0) shows the container's
// lower-left corner at the view's lower-left corner; scrolling towards the far end makes the
// offset negative.

#include "engine/layers_scenes/CCLayer.h"

#include <map>

namespace engine {
class CCArray;
}

namespace engine::extension {

enum CCScrollViewDirection {
    kCCScrollViewDirectionHorizontal = 0,
    kCCScrollViewDirectionVertical = 1,
    kCCScrollViewDirectionBoth = 2,
};

class CCScrollView;

class CCScrollViewDelegate {
public:
    virtual ~CCScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(CCScrollView* view) = 0;
    virtual void scrollViewDidZoom(CCScrollView* view) = 0;
};

class CCScrollView : public CCLayer {
public:
    // A drag must travel this far before the content follows the finger.
    static constexpr float kDragThresholdInches = 0.04375f;
    // Coasting multiplies the per-frame speed by this.
    static constexpr float kDecelerationRate = 0.95f;
    // A bounceable view may overshoot either end by this share of the view size.
    static constexpr float kBounceShare = 0.2f;
    static constexpr float kBounceDuration = 0.15f;

    CCScrollView();
    ~CCScrollView() override;

    static CCScrollView* create(const CCSize& viewSize, CCNode* container = nullptr);
    static CCScrollView* create();

    bool init() override;
    virtual bool initWithViewSize(const CCSize& size, CCNode* container = nullptr);

    // The layer's operations first, then the one this class adds.
    void setContentSize(const CCSize& size) override;
    const CCSize& getContentSize() const override;
    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void visit() override;
    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void touchEnded(CCTouch* touch, CCEvent* event) override;
    void touchCancelled(CCTouch* touch, CCEvent* event) override;
    void registerWithTouchDispatcher() override;
    void setTouchEnabled(bool enabled) override;
    virtual void setDirection(CCScrollViewDirection direction);

    CCScrollViewDirection getDirection() const { return m_direction; }
    void setViewSize(const CCSize& size);
    const CCSize& getViewSize() const { return m_viewSize; }
    void setContainer(CCNode* container);
    CCNode* getContainer() const { return m_container; }
    void setDelegate(CCScrollViewDelegate* delegate) { m_delegate = delegate; }
    CCScrollViewDelegate* getDelegate() const { return m_delegate; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMovedFlag; }
    void setMinScale(float scale) { m_minScale = scale; }
    float getMinScale() const { return m_minScale; }
    void setMaxScale(float scale) { m_maxScale = scale; }
    float getMaxScale() const { return m_maxScale; }
    float getZoomScale() const;
    const CCPoint& getMinInset() const { return m_minInset; }
    const CCPoint& getMaxInset() const { return m_maxInset; }
    const CCPoint& getScrollDistance() const { return m_scrollDistance; }

    CCPoint getContentOffset() const;
    void setContentOffset(const CCPoint& offset, bool animated = false);
    // Moves the container there over the duration, unclamped, telling the delegate each frame.
    void setContentOffsetInDuration(const CCPoint& offset, float duration);
    CCPoint maxContainerOffset() const;
    CCPoint minContainerOffset() const;
    // Puts the container back within [minContainerOffset, (0, 0)].
    void relocateContainer(bool animated);
    // Recomputes how far a bounceable view may overshoot, from the container's size now.
    void refreshInsets();
    void setZoomScale(float scale);
    // The view's rectangle in world space, of positive size even under mirrored ancestors.
    CCRect getViewRect();
    // Whether the node's bounding box meets the visible part of the container.
    bool isNodeInView(CCNode* node);

    // The node's own script hook stays beside the view's per-event ones.
    using CCLayer::registerScriptHandler;
    using CCLayer::unregisterScriptHandler;
    void registerScriptHandler(int handler, int eventKind);
    void unregisterScriptHandler(int eventKind);
    int getScriptHandler(int eventKind) const;

    // Inertia after a moving drag; scheduled every frame.
    void decelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(CCNode* node);

protected:
    // A distance in points measured in inches on the device's screen.
    static float distanceInInches(float points);
    void beforeDraw();
    void afterDraw();

    CCScrollViewDelegate* m_delegate = nullptr;  // not retained
    CCScrollViewDirection m_direction = kCCScrollViewDirectionBoth;
    bool m_dragging = false;
    CCNode* m_container = nullptr;  // held through the child list
    bool m_touchMovedFlag = false;
    CCPoint m_maxInset;
    CCPoint m_minInset;
    bool m_bounceable = false;
    bool m_clippingToBounds = false;
    CCPoint m_scrollDistance;
    CCPoint m_touchPoint;
    float m_touchLength = 0.0f;
    CCArray* m_touches = nullptr;  // owned
    CCSize m_viewSize;
    float m_minScale = 0.0f;
    float m_maxScale = 0.0f;
    CCRect m_parentScissorRect;
    bool m_scissorRestored = false;
    std::map<int, int> m_scriptHandlers;
};

} // namespace engine::extension
