#include "extensions/GUI/widgets/ScrollView.h"

#include "engine/CCArray.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

constexpr float kScrollViewBounceTime = 0.2f;
constexpr float kScrollViewMinSlidTime = 0.016f;
constexpr float kScrollViewMaxInertiaSpeed = 1000.0f;

float scrollViewLength(const CCPoint& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

CCPoint scrollViewUnit(const CCPoint& v)
{
    const float length = scrollViewLength(v);
    return length == 0.0f ? CCPoint(1.0f, 0.0f) : CCPoint(v.x / length, v.y / length);
}

} // namespace

// ---- inner container ---------------------------------------------------------------------

ScrollInnerContainer* ScrollInnerContainer::create()
{
    auto* container = new ScrollInnerContainer();
    if (container->init()) {
        container->autorelease();
        return container;
    }
    delete container;
    return nullptr;
}

const CCSize& ScrollInnerContainer::getSize() const
{
    if (Widget* parent = getWidgetParent())
        return parent->getSize();
    return m_size;
}

// ---- life -----------------------------------------------------------------------------------

ScrollView::ScrollView() = default;
ScrollView::~ScrollView() { m_scrollViewEventListener = nullptr; }

ScrollView* ScrollView::create()
{
    auto* view = new ScrollView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init()
{
    if (!Layout::init())
        return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    m_innerContainer->setTouchEnabled(false);
    return true;
}

void ScrollView::initRenderer()
{
    Layout::initRenderer();
    m_innerContainer = ScrollInnerContainer::create();
    Layout::addChild(m_innerContainer, 1, 1);
}

void ScrollView::onEnter()
{
    Layout::onEnter();
    scheduleUpdate();
}

std::string ScrollView::getDescription() const { return "ScrollView"; }

Widget* ScrollView::createCloneInstance() { return ScrollView::create(); }

void ScrollView::copySpecialProperties(Widget* model)
{
    auto* view = dynamic_cast<ScrollView*>(model);
    if (!view)
        return;
    Layout::copySpecialProperties(model);
    setInnerContainerSize(view->getInnerContainerSize());
    setDirection(view->m_direction);
    setBounceEnabled(view->m_bounceEnabled);
    setInertiaScrollEnabled(view->m_inertiaScrollEnabled);
}

void ScrollView::addEventListenerScrollView(CCObject* target, SEL_ScrollViewEvent selector)
{
    m_scrollViewEventListener = target;
    m_scrollViewEventSelector = selector;
}

void ScrollView::scrollEvent(int type)
{
    if (m_scrollViewEventListener && m_scrollViewEventSelector)
        (m_scrollViewEventListener->*m_scrollViewEventSelector)(this, static_cast<ScrollviewEventType>(type));
}

// ---- content forwarding ---------------------------------------------------------------------

void ScrollView::addChild(CCNode* child) { addChild(child, child->getZOrder(), child->getTag()); }
void ScrollView::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child->getTag()); }
void ScrollView::addChild(CCNode* child, int zOrder, int tag) { m_innerContainer->addChild(child, zOrder, tag); }
CCNode* ScrollView::getChildByTag(int tag) { return m_innerContainer->getChildByTag(tag); }
CCArray* ScrollView::getChildren() const { return m_innerContainer->getChildren(); }
unsigned int ScrollView::getChildrenCount() const { return m_innerContainer->getChildrenCount(); }
void ScrollView::removeChild(CCNode* child) { removeChild(child, true); }
void ScrollView::removeChild(CCNode* child, bool cleanup) { m_innerContainer->removeChild(child, cleanup); }
void ScrollView::removeAllChildren() { removeAllChildrenWithCleanup(true); }
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { m_innerContainer->removeAllChildrenWithCleanup(cleanup); }
Widget* ScrollView::getChildByName(const char* name) { return m_innerContainer->getChildByName(name); }
void ScrollView::addNode(CCNode* node) { addNode(node, node->getZOrder(), node->getTag()); }
void ScrollView::addNode(CCNode* node, int zOrder) { addNode(node, zOrder, node->getTag()); }
void ScrollView::addNode(CCNode* node, int zOrder, int tag) { m_innerContainer->addNode(node, zOrder, tag); }
CCNode* ScrollView::getNodeByTag(int tag) { return m_innerContainer->getNodeByTag(tag); }
CCArray* ScrollView::getNodes() { return m_innerContainer->getNodes(); }
void ScrollView::removeNode(CCNode* node) { m_innerContainer->removeNode(node); }
void ScrollView::removeNodeByTag(int tag) { m_innerContainer->removeNodeByTag(tag); }
void ScrollView::removeAllNodes() { m_innerContainer->removeAllNodes(); }
void ScrollView::setLayoutType(int type) { m_innerContainer->setLayoutType(type); }
int ScrollView::getLayoutType() const { return m_innerContainer->getLayoutType(); }

void ScrollView::doLayout()
{
    // The inner container places the content; the view itself places nothing.
    m_doLayoutDirty = false;
}

// ---- size -------------------------------------------------------------------------------------

void ScrollView::onSizeChanged()
{
    Layout::onSizeChanged();
    m_topBoundary = m_size.height;
    m_rightBoundary = m_size.width;
    const float thirdHeight = m_size.height / 3.0f;
    const float thirdWidth = m_size.width / 3.0f;
    m_bounceTopBoundary = m_size.height - thirdHeight;
    m_bounceBottomBoundary = thirdHeight;
    m_bounceLeftBoundary = thirdWidth;
    m_bounceRightBoundary = m_size.width - thirdWidth;
    const CCSize inner = m_innerContainer->Layout::getSize();
    const CCSize grown(std::max(inner.width, m_size.width), std::max(inner.height, m_size.height));
    m_innerContainer->setSize(grown);
    m_innerContainer->setPosition(CCPoint(0.0f, m_size.height - grown.height));
}

const CCSize& ScrollView::getInnerContainerSize() const { return m_innerContainer->Layout::getSize(); }

void ScrollView::setInnerContainerSize(const CCSize& size)
{
    const float W = m_size.width;
    const float H = m_size.height;
    const CCSize old = getInnerContainerSize();
    const CCSize grown(std::max(size.width, W), std::max(size.height, H));
    m_innerContainer->setSize(grown);
    const bool rightInside = m_innerContainer->getRightInParent() <= W;
    switch (m_direction) {
    case ScrollDirectionVertical:
        scrollChildren(0.0f, old.height - grown.height);
        break;
    case ScrollDirectionHorizontal:
        if (rightInside)
            scrollChildren(old.width - grown.width, 0.0f);
        break;
    case ScrollDirectionBoth:
        scrollChildren(rightInside ? old.width - grown.width : 0.0f, old.height - grown.height);
        break;
    default:
        break;
    }
    // Pull the container back inside the view.
    const CCPoint anchor = m_innerContainer->getAnchorPoint();
    if (m_innerContainer->getLeftInParent() > 0.0f)
        m_innerContainer->setPosition(CCPoint(anchor.x * grown.width, m_innerContainer->getPositionY()));
    if (m_innerContainer->getRightInParent() < W)
        m_innerContainer->setPosition(CCPoint(W - (1.0f - anchor.x) * grown.width, m_innerContainer->getPositionY()));
    if (m_innerContainer->getPositionY() > 0.0f)
        m_innerContainer->setPosition(CCPoint(m_innerContainer->getPositionX(), anchor.y * grown.height));
    if (m_innerContainer->getTopInParent() < H)
        m_innerContainer->setPosition(CCPoint(m_innerContainer->getPositionX(), H - (1.0f - anchor.y) * grown.height));
}

void ScrollView::setDirection(int direction) { m_direction = direction; }

// ---- moving ---------------------------------------------------------------------------------

void ScrollView::moveChildren(float offsetX, float offsetY)
{
    const CCPoint position = m_innerContainer->getPosition();
    m_moveChildPoint = CCPoint(position.x + offsetX, position.y + offsetY);
    m_innerContainer->setPosition(m_moveChildPoint);
}

bool ScrollView::scrollChildren(float touchOffsetX, float touchOffsetY)
{
    scrollEvent(ScrollEventScrolling);
    const float topLimit = m_bounceEnabled ? m_bounceTopBoundary : m_topBoundary;
    const float bottomLimit = m_bounceEnabled ? m_bounceBottomBoundary : m_bottomBoundary;
    const float leftLimit = m_bounceEnabled ? m_bounceLeftBoundary : m_leftBoundary;
    const float rightLimit = m_bounceEnabled ? m_bounceRightBoundary : m_rightBoundary;
    float dx = touchOffsetX;
    float dy = touchOffsetY;
    bool free = true;
    auto bottomCheck = [&] {
        const float bottom = m_innerContainer->getBottomInParent();
        if (bottom + touchOffsetY >= bottomLimit) {
            dy = bottomLimit - bottom;
            scrollEvent(ScrollEventScrollToBottom);
            free = false;
        }
    };
    auto topCheck = [&] {
        const float top = m_innerContainer->getTopInParent();
        if (top + touchOffsetY <= topLimit) {
            dy = topLimit - top;
            scrollEvent(ScrollEventScrollToTop);
            free = false;
        }
    };
    auto rightCheck = [&] {
        const float right = m_innerContainer->getRightInParent();
        if (right + touchOffsetX <= rightLimit) {
            dx = rightLimit - right;
            scrollEvent(ScrollEventScrollToRight);
            free = false;
        }
    };
    auto leftCheck = [&] {
        const float left = m_innerContainer->getLeftInParent();
        if (left + touchOffsetX >= leftLimit) {
            dx = leftLimit - left;
            scrollEvent(ScrollEventScrollToLeft);
            free = false;
        }
    };
    switch (m_direction) {
    case ScrollDirectionVertical:
        bottomCheck();
        topCheck();
        moveChildren(0.0f, dy);
        break;
    case ScrollDirectionHorizontal:
        rightCheck();
        leftCheck();
        moveChildren(dx, 0.0f);
        break;
    case ScrollDirectionBoth:
        if (touchOffsetX == 0.0f && touchOffsetY == 0.0f)
            return true;
        if (touchOffsetX > 0.0f)
            leftCheck();
        else if (touchOffsetX < 0.0f)
            rightCheck();
        if (touchOffsetY > 0.0f)
            bottomCheck();
        else if (touchOffsetY < 0.0f)
            topCheck();
        moveChildren(dx, dy);
        break;
    default:
        break;
    }
    return free;
}

void ScrollView::startAutoScrollChildrenWithDestination(const CCPoint& destination, float time, bool attenuated)
{
    // A glide of no duration (or none that makes sense) has arrived already: the speeds below
    // would divide by it and send the content to NaN.
    if (!(time > 0.0f) || !std::isfinite(time)) {
        m_autoScroll = false;
        jumpToDestination(destination);
        return;
    }
    m_needCheckAutoScrollDestination = false;
    m_autoScrollDestination = destination;
    const CCPoint position = m_innerContainer->getPosition();
    const CCPoint distance(destination.x - position.x, destination.y - position.y);
    const float length = scrollViewLength(distance);
    m_autoScrollDir = scrollViewUnit(distance);
    if (attenuated) {
        m_autoScrollOriginalSpeed = 2.0f * length / time;
        m_autoScrollAcceleration = -2.0f * length / (time * time);
    } else {
        m_needCheckAutoScrollDestination = true;
        m_autoScrollOriginalSpeed = length / time;
        m_autoScrollAcceleration = -1000.0f;
    }
    m_autoScrollAddUpTime = 0.0f;
    m_isAutoScrollSpeedAttenuated = attenuated;
    m_autoScroll = true;
}

void ScrollView::stopAutoScrollChildren()
{
    m_autoScroll = false;
    m_autoScrollAddUpTime = 0.0f;
    m_autoScrollOriginalSpeed = 0.0f;
    startBounceChildren();
}

void ScrollView::autoScrollChildren(float dt)
{
    const float lastTime = m_autoScrollAddUpTime;
    m_autoScrollAddUpTime += dt;
    if (m_isAutoScrollSpeedAttenuated) {
        const float v0 = m_autoScrollOriginalSpeed;
        const float a = m_autoScrollAcceleration;
        const float nowSpeed = v0 + m_autoScrollAddUpTime * a;
        if (nowSpeed <= 0.0f) {
            // The speed runs out inside this step: the content still covers the distance up
            // to the moment it stops, so a timed glide ends exactly on its destination.
            if (a < 0.0f) {
                const float stopTime = -v0 / a;
                if (stopTime > lastTime) {
                    const float offset = v0 * (stopTime - lastTime) + a * (stopTime * stopTime - lastTime * lastTime) * 0.5f;
                    scrollChildren(offset * m_autoScrollDir.x, offset * m_autoScrollDir.y);
                }
            }
            stopAutoScrollChildren();
            return;
        }
        const float offset = (v0 + a * (2.0f * lastTime + dt) * 0.5f) * dt;
        if (!scrollChildren(offset * m_autoScrollDir.x, offset * m_autoScrollDir.y))
            stopAutoScrollChildren();
        return;
    }
    float xOffset = m_autoScrollDir.x * dt * m_autoScrollOriginalSpeed;
    float yOffset = m_autoScrollDir.y * dt * m_autoScrollOriginalSpeed;
    if (m_needCheckAutoScrollDestination) {
        const bool notDone = checkCustomScrollDestination(&xOffset, &yOffset);
        const bool scrolled = scrollChildren(xOffset, yOffset);
        if (!notDone || !scrolled)
            stopAutoScrollChildren();
        return;
    }
    if (!scrollChildren(xOffset, yOffset))
        stopAutoScrollChildren();
}

bool ScrollView::checkCustomScrollDestination(float* touchOffsetX, float* touchOffsetY)
{
    // The destination is a position of the container, whose anchor is its bottom-left
    // corner: the left and bottom edges are what reach it.
    const float left = m_innerContainer->getLeftInParent();
    const float bottom = m_innerContainer->getBottomInParent();
    const CCPoint& d = m_autoScrollDestination;
    bool reached = false;
    auto cutY = [&](bool up) {
        if (up ? bottom + *touchOffsetY >= d.y : bottom + *touchOffsetY <= d.y) {
            *touchOffsetY = d.y - bottom;
            reached = true;
        }
    };
    auto cutX = [&](bool right) {
        if (right ? left + *touchOffsetX >= d.x : left + *touchOffsetX <= d.x) {
            *touchOffsetX = d.x - left;
            reached = true;
        }
    };
    switch (m_direction) {
    case ScrollDirectionVertical:
        cutY(m_autoScrollDir.y > 0.0f);
        break;
    case ScrollDirectionHorizontal:
        cutX(m_autoScrollDir.x > 0.0f);
        break;
    case ScrollDirectionBoth:
        // A glide with no speed left has arrived.
        if (*touchOffsetX == 0.0f && *touchOffsetY == 0.0f)
            return false;
        if (*touchOffsetX != 0.0f)
            cutX(*touchOffsetX > 0.0f);
        if (*touchOffsetY != 0.0f)
            cutY(*touchOffsetY > 0.0f);
        break;
    default:
        break;
    }
    return !reached;
}

// ---- destinations -----------------------------------------------------------------------------

void ScrollView::jumpToDestination(const CCPoint& destination)
{
    CCPoint point = destination;
    const CCSize inner = getInnerContainerSize();
    const float lowestX = m_size.width - inner.width;
    const float lowestY = m_size.height - inner.height;
    if (m_direction == ScrollDirectionVertical || m_direction == ScrollDirectionBoth)
        if (point.y <= 0.0f && point.y < lowestY)
            point.y = lowestY;
    if (m_direction == ScrollDirectionHorizontal || m_direction == ScrollDirectionBoth)
        if (point.x <= 0.0f && point.x < lowestX)
            point.x = lowestX;
    m_innerContainer->setPosition(point);
}

namespace {
// Where the container goes to show an edge or a percentage; W, H the view, w, h the content.
struct ScrollViewPlaces {
    float W, H, w, h, x, y;
    float top() const { return H - h; }
    float right() const { return W - w; }
    float percentY(float p) const { return (H - h) - (H - h) * p / 100.0f; }
    float percentX(float p) const { return -(w - W) * p / 100.0f; }
};
} // namespace

#define SCROLLVIEW_PLACES                                                                               \
    const CCSize scrollViewInner = getInnerContainerSize();                                            \
    const ScrollViewPlaces at{m_size.width, m_size.height, scrollViewInner.width, scrollViewInner.height, \
                              m_innerContainer->getPositionX(), m_innerContainer->getPositionY()}

void ScrollView::scrollToBottom(float time, bool attenuated)
{
    SCROLLVIEW_PLACES;
    startAutoScrollChildrenWithDestination(CCPoint(at.x, 0.0f), time, attenuated);
}

void ScrollView::scrollToTop(float time, bool attenuated)
{
    SCROLLVIEW_PLACES;
    startAutoScrollChildrenWithDestination(CCPoint(at.x, at.top()), time, attenuated);
}

void ScrollView::scrollToLeft(float time, bool attenuated)
{
    SCROLLVIEW_PLACES;
    startAutoScrollChildrenWithDestination(CCPoint(0.0f, at.y), time, attenuated);
}

void ScrollView::scrollToRight(float time, bool attenuated)
{
    SCROLLVIEW_PLACES;
    startAutoScrollChildrenWithDestination(CCPoint(at.right(), at.y), time, attenuated);
}

void ScrollView::scrollToTopLeft(float time, bool attenuated)
{
    if (m_direction != ScrollDirectionBoth)
        return;
    SCROLLVIEW_PLACES;
    startAutoScrollChildrenWithDestination(CCPoint(0.0f, at.top()), time, attenuated);
}

void ScrollView::scrollToTopRight(float time, bool attenuated)
{
    if (m_direction != ScrollDirectionBoth)
        return;
    SCROLLVIEW_PLACES;
    startAutoScrollChildrenWithDestination(CCPoint(at.right(), at.top()), time, attenuated);
}

void ScrollView::scrollToBottomLeft(float time, bool attenuated)
{
    if (m_direction != ScrollDirectionBoth)
        return;
    startAutoScrollChildrenWithDestination(CCPointZero, time, attenuated);
}

void ScrollView::scrollToBottomRight(float time, bool attenuated)
{
    if (m_direction != ScrollDirectionBoth)
        return;
    SCROLLVIEW_PLACES;
    startAutoScrollChildrenWithDestination(CCPoint(at.right(), 0.0f), time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated)
{
    SCROLLVIEW_PLACES;
    startAutoScrollChildrenWithDestination(CCPoint(at.x, at.percentY(percent)), time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated)
{
    SCROLLVIEW_PLACES;
    startAutoScrollChildrenWithDestination(CCPoint(at.percentX(percent), at.y), time, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const CCPoint& percent, float time, bool attenuated)
{
    if (m_direction != ScrollDirectionBoth)
        return;
    SCROLLVIEW_PLACES;
    startAutoScrollChildrenWithDestination(CCPoint(at.percentX(percent.x), at.percentY(percent.y)), time, attenuated);
}

void ScrollView::jumpToBottom()
{
    SCROLLVIEW_PLACES;
    jumpToDestination(CCPoint(at.x, 0.0f));
}

void ScrollView::jumpToTop()
{
    SCROLLVIEW_PLACES;
    jumpToDestination(CCPoint(at.x, at.top()));
}

void ScrollView::jumpToLeft()
{
    SCROLLVIEW_PLACES;
    jumpToDestination(CCPoint(0.0f, at.y));
}

void ScrollView::jumpToRight()
{
    SCROLLVIEW_PLACES;
    jumpToDestination(CCPoint(at.right(), at.y));
}

void ScrollView::jumpToTopLeft()
{
    if (m_direction != ScrollDirectionBoth)
        return;
    SCROLLVIEW_PLACES;
    jumpToDestination(CCPoint(0.0f, at.top()));
}

void ScrollView::jumpToTopRight()
{
    if (m_direction != ScrollDirectionBoth)
        return;
    SCROLLVIEW_PLACES;
    jumpToDestination(CCPoint(at.right(), at.top()));
}

void ScrollView::jumpToBottomLeft()
{
    if (m_direction != ScrollDirectionBoth)
        return;
    jumpToDestination(CCPointZero);
}

void ScrollView::jumpToBottomRight()
{
    if (m_direction != ScrollDirectionBoth)
        return;
    SCROLLVIEW_PLACES;
    jumpToDestination(CCPoint(at.right(), 0.0f));
}

void ScrollView::jumpToPercentVertical(float percent)
{
    SCROLLVIEW_PLACES;
    jumpToDestination(CCPoint(at.x, at.percentY(percent)));
}

void ScrollView::jumpToPercentHorizontal(float percent)
{
    SCROLLVIEW_PLACES;
    jumpToDestination(CCPoint(at.percentX(percent), at.y));
}

void ScrollView::jumpToPercentBothDirection(const CCPoint& percent)
{
    if (m_direction != ScrollDirectionBoth)
        return;
    SCROLLVIEW_PLACES;
    jumpToDestination(CCPoint(at.percentX(percent.x), at.percentY(percent.y)));
}

#undef SCROLLVIEW_PLACES

// ---- bounce -------------------------------------------------------------------------------------

void ScrollView::checkNeedBounce()
{
    const float left = m_innerContainer->getLeftInParent();
    const float right = m_innerContainer->getRightInParent();
    const float bottom = m_innerContainer->getBottomInParent();
    const float top = m_innerContainer->getTopInParent();
    m_bottomBounceNeeded = m_bottomBoundary < bottom;
    if (m_bottomBounceNeeded)
        scrollEvent(ScrollEventScrollToBottom);
    m_topBounceNeeded = m_topBoundary > top;
    if (m_topBounceNeeded)
        scrollEvent(ScrollEventScrollToTop);
    m_rightBounceNeeded = m_rightBoundary > right;
    if (m_rightBounceNeeded)
        scrollEvent(ScrollEventScrollToRight);
    m_leftBounceNeeded = m_leftBoundary < left;
    if (m_leftBounceNeeded)
        scrollEvent(ScrollEventScrollToLeft);
}

bool ScrollView::startBounceChildren()
{
    if (!m_bounceEnabled)
        return false;
    checkNeedBounce();
    const float W = m_size.width;
    const float H = m_size.height;
    const float left = m_innerContainer->getLeftInParent();
    const float right = m_innerContainer->getRightInParent();
    const float bottom = m_innerContainer->getBottomInParent();
    const float top = m_innerContainer->getTopInParent();
    CCPoint v;
    if (m_topBounceNeeded && m_leftBounceNeeded)
        v = CCPoint(0.0f - left, H - top);
    else if (m_topBounceNeeded && m_rightBounceNeeded)
        v = CCPoint(W - right, H - top);
    else if (m_bottomBounceNeeded && m_leftBounceNeeded)
        v = CCPoint(0.0f - left, 0.0f - bottom);
    else if (m_bottomBounceNeeded && m_rightBounceNeeded)
        v = CCPoint(W - right, 0.0f - bottom);
    else if (m_topBounceNeeded)
        v = CCPoint(0.0f, H - top);
    else if (m_bottomBounceNeeded)
        v = CCPoint(0.0f, 0.0f - bottom);
    else if (m_leftBounceNeeded)
        v = CCPoint(0.0f - left, 0.0f);
    else if (m_rightBounceNeeded)
        v = CCPoint(W - right, 0.0f);
    else
        return false;
    m_bounceDir = scrollViewUnit(v);
    m_bounceOriginalSpeed = scrollViewLength(v) / kScrollViewBounceTime;
    m_bouncing = true;
    return true;
}

void ScrollView::stopBounceChildren()
{
    m_bouncing = false;
    m_bounceOriginalSpeed = 0.0f;
    m_leftBounceNeeded = m_topBounceNeeded = m_rightBounceNeeded = m_bottomBounceNeeded = false;
}

void ScrollView::bounceChildren(float dt)
{
    if (m_bounceOriginalSpeed <= 0.0f) {
        stopBounceChildren();
        return;
    }
    const float step = dt * m_bounceOriginalSpeed;
    if (!bounceScrollChildren(m_bounceDir.x * step, m_bounceDir.y * step))
        stopBounceChildren();
}

bool ScrollView::bounceScrollChildren(float touchOffsetX, float touchOffsetY)
{
    if (touchOffsetX == 0.0f && touchOffsetY == 0.0f)
        return true;
    float dx = touchOffsetX;
    float dy = touchOffsetY;
    bool free = true;
    if (touchOffsetX > 0.0f) {
        const float right = m_innerContainer->getRightInParent();
        if (right + touchOffsetX >= m_rightBoundary) {
            dx = m_rightBoundary - right;
            scrollEvent(ScrollEventBounceRight);
            free = false;
        }
    } else if (touchOffsetX < 0.0f) {
        const float left = m_innerContainer->getLeftInParent();
        if (left + touchOffsetX <= m_leftBoundary) {
            dx = m_leftBoundary - left;
            scrollEvent(ScrollEventBounceLeft);
            free = false;
        }
    }
    if (touchOffsetY > 0.0f) {
        const float top = m_innerContainer->getTopInParent();
        if (top + touchOffsetY >= m_topBoundary) {
            dy = m_topBoundary - top;
            scrollEvent(ScrollEventBounceTop);
            free = false;
        }
    } else if (touchOffsetY < 0.0f) {
        const float bottom = m_innerContainer->getBottomInParent();
        if (bottom + touchOffsetY <= m_bottomBoundary) {
            dy = m_bottomBoundary - bottom;
            scrollEvent(ScrollEventBounceBottom);
            free = false;
        }
    }
    moveChildren(dx, dy);
    return free;
}

// ---- touches ------------------------------------------------------------------------------------

void ScrollView::update(float dt)
{
    if (m_autoScroll)
        autoScrollChildren(dt);
    if (m_bouncing)
        bounceChildren(dt);
    if (m_bePressed)
        m_slidTime += dt;
}

void ScrollView::handlePressLogic(const CCPoint& touchPoint)
{
    m_touchBeganPoint = convertToNodeSpace(touchPoint);
    m_touchMovingPoint = m_touchBeganPoint;
    m_autoScroll = false;
    m_autoScrollAddUpTime = 0.0f;
    m_autoScrollOriginalSpeed = 0.0f;
    stopBounceChildren();
    m_slidTime = 0.0f;
    m_bePressed = true;
}

void ScrollView::handleMoveLogic(const CCPoint& touchPoint)
{
    m_touchMovedPoint = convertToNodeSpace(touchPoint);
    const CCPoint delta(m_touchMovedPoint.x - m_touchMovingPoint.x, m_touchMovedPoint.y - m_touchMovingPoint.y);
    m_touchMovingPoint = m_touchMovedPoint;
    switch (m_direction) {
    case ScrollDirectionVertical:
        scrollChildren(0.0f, delta.y);
        break;
    case ScrollDirectionHorizontal:
        scrollChildren(delta.x, 0.0f);
        break;
    case ScrollDirectionBoth:
        scrollChildren(delta.x, delta.y);
        break;
    default:
        break;
    }
}

void ScrollView::handleReleaseLogic(const CCPoint& touchPoint)
{
    m_touchEndedPoint = convertToNodeSpace(touchPoint);
    endRecordSlidAction();
    m_bePressed = false;
}

void ScrollView::endRecordSlidAction()
{
    if (startBounceChildren() || !m_inertiaScrollEnabled || m_slidTime <= kScrollViewMinSlidTime)
        return;
    const CCPoint drag(m_touchEndedPoint.x - m_touchBeganPoint.x, m_touchEndedPoint.y - m_touchBeganPoint.y);
    double distance = 0.0;
    CCPoint dir;
    switch (m_direction) {
    case ScrollDirectionVertical:
        distance = drag.y;
        dir = drag.y < 0.0f ? CCPoint(0.0f, -1.0f) : CCPoint(0.0f, 1.0f);
        break;
    case ScrollDirectionHorizontal:
        distance = drag.x;
        dir = drag.x < 0.0f ? CCPoint(-1.0f, 0.0f) : CCPoint(1.0f, 0.0f);
        break;
    case ScrollDirectionBoth:
        distance = scrollViewLength(drag);
        dir = scrollViewUnit(drag);
        break;
    default:
        break;
    }
    const double speed = std::min(std::fabs(distance) / m_slidTime, double(kScrollViewMaxInertiaSpeed));
    m_autoScrollAddUpTime = 0.0f;
    m_autoScrollDir = dir;
    m_isAutoScrollSpeedAttenuated = true;
    m_needCheckAutoScrollDestination = false;
    m_autoScrollOriginalSpeed = static_cast<float>(speed);
    m_autoScrollAcceleration = -1000.0f;
    m_autoScroll = true;
    m_slidTime = 0.0f;
}

bool ScrollView::onTouchBegan(CCTouch* touch)
{
    const bool consumed = Widget::onTouchBegan(touch);
    if (m_hitted)
        handlePressLogic(m_touchStartPos);
    return consumed;
}

void ScrollView::onTouchMoved(CCTouch* touch)
{
    Widget::onTouchMoved(touch);
    handleMoveLogic(m_touchMovePos);
}

void ScrollView::onTouchEnded(CCTouch* touch)
{
    Widget::onTouchEnded(touch);
    handleReleaseLogic(m_touchEndPos);
}

void ScrollView::onTouchCancelled(CCTouch* touch)
{
    Widget::onTouchCancelled(touch);
    handleReleaseLogic(touch->getLocation());
}

void ScrollView::interceptTouchEvent(int event, Widget* sender, const CCPoint& touchPoint)
{
    switch (event) {
    case TouchEventBegan:
        handlePressLogic(touchPoint);
        break;
    case TouchEventMoved: {
        const CCPoint start = sender->getTouchStartPos();
        const float distance = scrollViewLength(CCPoint(start.x - touchPoint.x, start.y - touchPoint.y));
        if (distance > m_childFocusCancelOffset) {
            sender->setFocused(false);
            handleMoveLogic(touchPoint);
        }
        break;
    }
    case TouchEventEnded:
    case TouchEventCanceled:
        handleReleaseLogic(touchPoint);
        break;
    default:
        break;
    }
}

} // namespace engine::ui
