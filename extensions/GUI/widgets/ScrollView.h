#pragma once
// A clipping container whose content lives in an inner container that the finger drags
// vertically, horizontally or both; after a release the content goes on with decelerating
// speed, springs back when pulled past an edge, and programs can jump or glide it to an
// edge, a corner or a percentage. A child widget keeps a touch until the finger has moved
// more than a few points, then the view takes the drag over.

#include "extensions/GUI/widgets/Layout.h"

namespace engine::ui {

// What a widget that scrolls its children offers the children's touches.
class UIScrollInterface {
public:
    virtual ~UIScrollInterface() = default;
    virtual void handlePressLogic(const CCPoint& touchPoint) = 0;
    virtual void handleMoveLogic(const CCPoint& touchPoint) = 0;
    virtual void handleReleaseLogic(const CCPoint& touchPoint) = 0;
    virtual void interceptTouchEvent(int event, Widget* sender, const CCPoint& touchPoint) = 0;
};

// The scrolled content. Its size seen by its children is the visible one (the scroll view's);
// its own placement and the scroll arithmetic use its real size.
class ScrollInnerContainer : public Layout {
public:
    static ScrollInnerContainer* create();
    const CCSize& getSize() const override;
    std::string getDescription() const override { return "ScrollInnerContainer"; }
};

enum SCROLLVIEW_DIR {
    ScrollDirectionNone = 0,
    ScrollDirectionVertical = 1,
    ScrollDirectionHorizontal = 2,
    ScrollDirectionBoth = 3,
};

enum ScrollviewEventType {
    ScrollEventScrollToTop = 0,
    ScrollEventScrollToBottom = 1,
    ScrollEventScrollToLeft = 2,
    ScrollEventScrollToRight = 3,
    ScrollEventScrolling = 4,
    ScrollEventBounceTop = 5,
    ScrollEventBounceBottom = 6,
    ScrollEventBounceLeft = 7,
    ScrollEventBounceRight = 8,
};

typedef void (CCObject::*SEL_ScrollViewEvent)(CCObject* sender, ScrollviewEventType type);
#define scrollvieweventselector(_SELECTOR) static_cast<engine::ui::SEL_ScrollViewEvent>(&_SELECTOR)

class ScrollView : public Layout, public UIScrollInterface {
public:
    ScrollView();
    ~ScrollView() override;

    static ScrollView* create();

    bool init() override;
    void update(float dt) override;
    void onEnter() override;

    // The content operations act on the inner container.
    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    CCNode* getChildByTag(int tag) override;
    CCArray* getChildren() const override;
    unsigned int getChildrenCount() const override;
    void removeChild(CCNode* child) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Widget* getChildByName(const char* name) override;
    void addNode(CCNode* node) override;
    void addNode(CCNode* node, int zOrder) override;
    void addNode(CCNode* node, int zOrder, int tag) override;
    CCNode* getNodeByTag(int tag) override;
    CCArray* getNodes() override;
    void removeNode(CCNode* node) override;
    void removeNodeByTag(int tag) override;
    void removeAllNodes() override;
    bool onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch) override;
    void onTouchEnded(CCTouch* touch) override;
    void onTouchCancelled(CCTouch* touch) override;
    std::string getDescription() const override;
    void onSizeChanged() override;
    void initRenderer() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    // The layout type is the inner container's.
    void setLayoutType(int type) override;
    int getLayoutType() const override;
    void doLayout() override;

    // Scroll view operations, in slot order.
    virtual void setDirection(int direction);
    // Moves the content by the offset within the limits; false when a limit cut it.
    virtual bool scrollChildren(float touchOffsetX, float touchOffsetY);
    virtual void endRecordSlidAction();
    void handlePressLogic(const CCPoint& touchPoint) override;
    void handleMoveLogic(const CCPoint& touchPoint) override;
    void handleReleaseLogic(const CCPoint& touchPoint) override;
    void interceptTouchEvent(int event, Widget* sender, const CCPoint& touchPoint) override;

    int getDirection() const { return m_direction; }
    Layout* getInnerContainer() const { return m_innerContainer; }
    void setInnerContainerSize(const CCSize& size);
    const CCSize& getInnerContainerSize() const;
    void setBounceEnabled(bool enabled) { m_bounceEnabled = enabled; }
    bool isBounceEnabled() const { return m_bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { m_inertiaScrollEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertiaScrollEnabled; }
    void addEventListenerScrollView(CCObject* target, SEL_ScrollViewEvent selector);

    bool isAutoScrolling() const { return m_autoScroll; }
    bool isBouncing() const { return m_bouncing; }

    // Animated movements; `time` in seconds, greater than 0.
    void scrollToBottom(float time, bool attenuated);
    void scrollToTop(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToTopLeft(float time, bool attenuated);
    void scrollToTopRight(float time, bool attenuated);
    void scrollToBottomLeft(float time, bool attenuated);
    void scrollToBottomRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(const CCPoint& percent, float time, bool attenuated);

    // Instant movements.
    void jumpToBottom();
    void jumpToTop();
    void jumpToLeft();
    void jumpToRight();
    void jumpToTopLeft();
    void jumpToTopRight();
    void jumpToBottomLeft();
    void jumpToBottomRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const CCPoint& percent);

    void startAutoScrollChildrenWithDestination(const CCPoint& destination, float time, bool attenuated);
    // Sets the edge flags and sends the edge events; bounce enabled or not.
    void checkNeedBounce();
    // Starts a spring-back when bounce is enabled and an edge is past its place.
    bool startBounceChildren();

protected:
    void moveChildren(float offsetX, float offsetY);
    void autoScrollChildren(float dt);
    void stopAutoScrollChildren();
    bool checkCustomScrollDestination(float* touchOffsetX, float* touchOffsetY);
    void jumpToDestination(const CCPoint& destination);
    void bounceChildren(float dt);
    void stopBounceChildren();
    bool bounceScrollChildren(float touchOffsetX, float touchOffsetY);
    void scrollEvent(int type);

    ScrollInnerContainer* m_innerContainer = nullptr;  // widget child
    int m_direction = ScrollDirectionVertical;
    CCPoint m_touchBeganPoint;
    CCPoint m_touchMovedPoint;
    CCPoint m_touchEndedPoint;
    CCPoint m_touchMovingPoint;
    CCPoint m_autoScrollDir;
    float m_topBoundary = 0.0f;
    float m_bottomBoundary = 0.0f;
    float m_leftBoundary = 0.0f;
    float m_rightBoundary = 0.0f;
    float m_bounceTopBoundary = 0.0f;
    float m_bounceBottomBoundary = 0.0f;
    float m_bounceLeftBoundary = 0.0f;
    float m_bounceRightBoundary = 0.0f;
    bool m_autoScroll = false;
    float m_autoScrollAddUpTime = 0.0f;
    float m_autoScrollOriginalSpeed = 0.0f;
    float m_autoScrollAcceleration = -1000.0f;
    bool m_isAutoScrollSpeedAttenuated = false;
    bool m_needCheckAutoScrollDestination = false;
    CCPoint m_autoScrollDestination;
    bool m_bePressed = false;
    float m_slidTime = 0.0f;
    CCPoint m_moveChildPoint;
    float m_childFocusCancelOffset = 5.0f;
    bool m_leftBounceNeeded = false;
    bool m_topBounceNeeded = false;
    bool m_rightBounceNeeded = false;
    bool m_bottomBounceNeeded = false;
    bool m_bounceEnabled = false;
    bool m_bouncing = false;
    CCPoint m_bounceDir;
    float m_bounceOriginalSpeed = 0.0f;
    bool m_inertiaScrollEnabled = true;
    CCObject* m_scrollViewEventListener = nullptr;  // not retained
    SEL_ScrollViewEvent m_scrollViewEventSelector = nullptr;
};

} // namespace engine::ui
