#include "extensions/GUI/CCScrollView/CCScrollView.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/effects/CCGridBase.h"
#include "engine/math/GL/matrix.h"
#include "engine/platform/CCDevice.h"
#include "engine/platform/CCEGLView.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine::extension {

CCScrollView::CCScrollView() = default;

CCScrollView::~CCScrollView()
{
    CC_SAFE_RELEASE(m_touches);
    m_scriptHandlers.erase(0);
    m_scriptHandlers.erase(1);
}

CCScrollView* CCScrollView::create(const CCSize& viewSize, CCNode* container)
{
    CCScrollView* view = new CCScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

CCScrollView* CCScrollView::create()
{
    CCScrollView* view = new CCScrollView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool CCScrollView::init() { return initWithViewSize(CCSize(200.0f, 200.0f), nullptr); }

bool CCScrollView::initWithViewSize(const CCSize& size, CCNode* container)
{
    if (!CCLayer::init())
        return false;
    m_container = container;
    if (!m_container) {
        m_container = CCLayer::create();
        m_container->setIgnoreAnchorPointForPosition(false);
        m_container->setAnchorPoint(CCPoint(0.0f, 0.0f));
    }
    setViewSize(size);
    setTouchEnabled(true);
    CC_SAFE_RELEASE(m_touches);
    m_touches = new CCArray();
    m_delegate = nullptr;
    m_bounceable = true;
    m_clippingToBounds = true;
    m_direction = kCCScrollViewDirectionBoth;
    m_container->setPosition(CCPoint(0.0f, 0.0f));
    m_touchLength = 0.0f;
    addChild(m_container);
    m_minScale = m_maxScale = 1.0f;
    m_scriptHandlers.clear();
    return true;
}

void CCScrollView::setViewSize(const CCSize& size)
{
    m_viewSize = size;
    CCNode::setContentSize(size);
}

void CCScrollView::setContainer(CCNode* container)
{
    if (!container)
        return;
    removeAllChildrenWithCleanup(true);
    m_container = container;
    m_container->setIgnoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(CCPoint(0.0f, 0.0f));
    addChild(m_container);
    setViewSize(m_viewSize);
}

void CCScrollView::setContentSize(const CCSize& size)
{
    if (!m_container)
        return;
    m_container->setContentSize(size);
    refreshInsets();
}

const CCSize& CCScrollView::getContentSize() const
{
    return m_container ? m_container->getContentSize() : CCNode::getContentSize();
}

void CCScrollView::addChild(CCNode* child) { addChild(child, child->getZOrder(), child->getTag()); }

void CCScrollView::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child->getTag()); }

void CCScrollView::addChild(CCNode* child, int zOrder, int tag)
{
    child->setIgnoreAnchorPointForPosition(false);
    child->setAnchorPoint(CCPoint(0.0f, 0.0f));
    if (child == m_container)
        CCLayer::addChild(child, zOrder, tag);
    else
        m_container->addChild(child, zOrder, tag);
}

void CCScrollView::setDirection(CCScrollViewDirection direction) { m_direction = direction; }

float CCScrollView::getZoomScale() const { return m_container ? m_container->getScaleX() : 1.0f; }

void CCScrollView::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

void CCScrollView::setTouchEnabled(bool enabled)
{
    CCLayer::setTouchEnabled(enabled);
    if (!enabled) {
        m_dragging = false;
        m_touchMovedFlag = false;
        if (m_touches)
            m_touches->removeAllObjects();
    }
}

// ---- Offsets ------------------------------------------------------------------------------

CCPoint CCScrollView::getContentOffset() const { return m_container->getPosition(); }

CCPoint CCScrollView::maxContainerOffset() const { return CCPoint(0.0f, 0.0f); }

CCPoint CCScrollView::minContainerOffset() const
{
    const CCSize& size = m_container->getContentSize();
    return CCPoint(m_viewSize.width - size.width * m_container->getScaleX(),
                   m_viewSize.height - size.height * m_container->getScaleY());
}

void CCScrollView::setContentOffset(const CCPoint& offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    CCPoint p = offset;
    if (!m_bounceable) {
        const CCPoint minOffset = minContainerOffset();
        p.x = std::max(minOffset.x, std::min(0.0f, p.x));
        p.y = std::max(minOffset.y, std::min(0.0f, p.y));
    }
    m_container->setPosition(p);
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

void CCScrollView::setContentOffsetInDuration(const CCPoint& offset, float duration)
{
    CCFiniteTimeAction* scroll = CCMoveTo::create(duration, offset);
    CCFiniteTimeAction* done = CCCallFuncN::create(this, callfuncN_selector(CCScrollView::stoppedAnimatedScroll));
    m_container->runAction(CCSequence::createWithTwoActions(scroll, done));
    schedule(schedule_selector(CCScrollView::performedAnimatedScroll));
}

void CCScrollView::performedAnimatedScroll(float)
{
    if (m_dragging) {
        unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
        return;
    }
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

void CCScrollView::stoppedAnimatedScroll(CCNode*)
{
    unschedule(schedule_selector(CCScrollView::performedAnimatedScroll));
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

void CCScrollView::decelerateScrolling(float)
{
    if (m_dragging) {
        unschedule(schedule_selector(CCScrollView::decelerateScrolling));
        return;
    }
    m_container->setPosition(m_container->getPosition() + m_scrollDistance);
    CCPoint maxOffset, minOffset;
    if (m_bounceable) {
        maxOffset = m_maxInset;
        minOffset = m_minInset;
    } else {
        maxOffset = maxContainerOffset();
        minOffset = minContainerOffset();
    }
    const float newX = m_container->getPositionX();
    const float newY = m_container->getPositionY();
    m_scrollDistance = m_scrollDistance * kDecelerationRate;
    setContentOffset(CCPoint(newX, newY), false);

    const bool slow = std::fabs(m_scrollDistance.x) <= 1.0f && std::fabs(m_scrollDistance.y) <= 1.0f;
    const bool atOrPastX = newX <= minOffset.x || newX >= maxOffset.x;
    const bool atOrPastY = newY <= minOffset.y || newY >= maxOffset.y;
    if (slow || atOrPastX || atOrPastY) {
        unschedule(schedule_selector(CCScrollView::decelerateScrolling));
        relocateContainer(true);
    }
}

void CCScrollView::relocateContainer(bool animated)
{
    const CCPoint minOffset = minContainerOffset();
    const CCPoint maxOffset = maxContainerOffset();
    const CCPoint old = m_container->getPosition();
    CCPoint p = old;
    if (m_direction == kCCScrollViewDirectionHorizontal || m_direction == kCCScrollViewDirectionBoth)
        p.x = std::min(std::max(p.x, minOffset.x), maxOffset.x);
    if (m_direction == kCCScrollViewDirectionVertical || m_direction == kCCScrollViewDirectionBoth)
        p.y = std::max(std::min(p.y, maxOffset.y), minOffset.y);
    if (p.x != old.x || p.y != old.y)
        setContentOffset(p, animated);
}

void CCScrollView::refreshInsets()
{
    if (!m_container)
        return;
    const CCPoint bounce(m_viewSize.width * kBounceShare, m_viewSize.height * kBounceShare);
    m_maxInset = maxContainerOffset() + bounce;
    m_minInset = minContainerOffset() - bounce;
}

void CCScrollView::setZoomScale(float scale)
{
    if (m_container->getScaleX() == scale)
        return;
    CCPoint centre;
    if (m_touchLength == 0.0f)
        centre = convertToWorldSpace(CCPoint(m_viewSize.width * 0.5f, m_viewSize.height * 0.5f));
    else
        centre = m_touchPoint;
    const CCPoint anchor = m_container->convertToNodeSpace(centre);
    m_container->setScale(std::max(m_minScale, std::min(m_maxScale, scale)));
    const CCPoint shift = centre - m_container->convertToWorldSpace(anchor);
    if (m_delegate)
        m_delegate->scrollViewDidZoom(this);
    setContentOffset(m_container->getPosition() + shift, false);
}

CCRect CCScrollView::getViewRect()
{
    CCPoint origin = convertToWorldSpace(CCPoint(0.0f, 0.0f));
    float sx = getScaleX();
    float sy = getScaleY();
    for (CCNode* p = getParent(); p; p = p->getParent()) {
        sx *= p->getScaleX();
        sy *= p->getScaleY();
    }
    if (sx < 0.0f) {
        origin.x += m_viewSize.width * sx;
        sx = -sx;
    }
    if (sy < 0.0f) {
        origin.y += m_viewSize.height * sy;
        sy = -sy;
    }
    return CCRect(origin.x, origin.y, m_viewSize.width * sx, m_viewSize.height * sy);
}

bool CCScrollView::isNodeInView(CCNode* node)
{
    const float sx = m_container->getScaleX();
    const float sy = m_container->getScaleY();
    const CCPoint offset = m_container->getPosition();
    const CCRect visible(-offset.x / sx, -offset.y / sy, m_viewSize.width / sx, m_viewSize.height / sy);
    return visible.intersectsRect(node->getBoundingBox());
}

// ---- Script hooks -------------------------------------------------------------------------

void CCScrollView::registerScriptHandler(int handler, int eventKind)
{
    m_scriptHandlers.erase(eventKind);
    m_scriptHandlers[eventKind] = handler;
}

void CCScrollView::unregisterScriptHandler(int eventKind) { m_scriptHandlers.erase(eventKind); }

int CCScrollView::getScriptHandler(int eventKind) const
{
    auto it = m_scriptHandlers.find(eventKind);
    return it == m_scriptHandlers.end() ? 0 : it->second;
}

// ---- Touches ------------------------------------------------------------------------------

float CCScrollView::distanceInInches(float points)
{
    float scale = 1.0f;
    if (CCEGLView* glView = CCDirector::sharedDirector()->getOpenGLView())
        scale = (glView->getScaleX() + glView->getScaleY()) / 2.0f;
    return points * scale / static_cast<float>(CCDevice::getDPI());
}

bool CCScrollView::touchBegan(CCTouch* touch, CCEvent*)
{
    if (!isVisible())
        return false;
    const CCRect frame = getViewRect();
    const CCPoint world = m_container->convertToWorldSpace(m_container->convertTouchToNodeSpace(touch));
    if (m_touches->count() > 2 || m_touchMovedFlag || !frame.containsPoint(world))
        return false;
    if (!m_touches->containsObject(touch))
        m_touches->addObject(touch);

    if (m_touches->count() == 1) {
        m_touchPoint = convertTouchToNodeSpace(touch);
        m_touchMovedFlag = false;
        m_dragging = true;
        m_scrollDistance = CCPoint(0.0f, 0.0f);
        m_touchLength = 0.0f;
    } else if (m_touches->count() == 2) {
        CCTouch* a = static_cast<CCTouch*>(m_touches->objectAtIndex(0));
        CCTouch* b = static_cast<CCTouch*>(m_touches->objectAtIndex(1));
        m_touchPoint = (convertTouchToNodeSpace(a) + convertTouchToNodeSpace(b)) * 0.5f;
        m_touchLength = CCPointDistance(m_container->convertTouchToNodeSpace(a), m_container->convertTouchToNodeSpace(b));
        m_dragging = false;
    }
    return true;
}

void CCScrollView::touchMoved(CCTouch* touch, CCEvent*)
{
    if (!isVisible() || !m_touches->containsObject(touch))
        return;
    if (m_touches->count() == 1 && m_dragging) {
        const CCPoint newPoint = convertTouchToNodeSpace(static_cast<CCTouch*>(m_touches->objectAtIndex(0)));
        CCPoint move = newPoint - m_touchPoint;
        float d = 0.0f;
        switch (m_direction) {
        case kCCScrollViewDirectionVertical: d = move.y; break;
        case kCCScrollViewDirectionHorizontal: d = move.x; break;
        default: d = CCPointLength(move); break;
        }
        if (!m_touchMovedFlag && distanceInInches(std::fabs(d)) < kDragThresholdInches)
            return;
        // The step that crosses the threshold only arms the drag.
        if (!m_touchMovedFlag)
            move = CCPoint(0.0f, 0.0f);
        m_touchPoint = newPoint;
        m_touchMovedFlag = true;
        if (!getViewRect().containsPoint(convertToWorldSpace(newPoint)))
            return;
        switch (m_direction) {
        case kCCScrollViewDirectionVertical: move = CCPoint(0.0f, move.y); break;
        case kCCScrollViewDirectionHorizontal: move = CCPoint(move.x, 0.0f); break;
        default: break;
        }
        m_scrollDistance = move;
        setContentOffset(m_container->getPosition() + move, false);
    } else if (m_touches->count() == 2 && !m_dragging) {
        CCTouch* a = static_cast<CCTouch*>(m_touches->objectAtIndex(0));
        CCTouch* b = static_cast<CCTouch*>(m_touches->objectAtIndex(1));
        const float len =
            CCPointDistance(m_container->convertTouchToNodeSpace(a), m_container->convertTouchToNodeSpace(b));
        setZoomScale(m_container->getScaleX() * len / m_touchLength);
    }
}

void CCScrollView::touchEnded(CCTouch* touch, CCEvent*)
{
    if (!isVisible())
        return;
    if (m_touches->containsObject(touch)) {
        if (m_touches->count() == 1 && m_touchMovedFlag)
            schedule(schedule_selector(CCScrollView::decelerateScrolling));
        m_touches->removeObject(touch);
    }
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMovedFlag = false;
    }
}

void CCScrollView::touchCancelled(CCTouch* touch, CCEvent*)
{
    if (!isVisible())
        return;
    m_touches->removeObject(touch);
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMovedFlag = false;
    }
}

// ---- Drawing ------------------------------------------------------------------------------

void CCScrollView::beforeDraw()
{
    if (!m_clippingToBounds)
        return;
    CCEGLView* glView = CCDirector::sharedDirector()->getOpenGLView();
    if (!glView)
        return;
    m_scissorRestored = false;
    const CCRect frame = getViewRect();
    if (glView->isScissorEnabled()) {
        m_scissorRestored = true;
        m_parentScissorRect = glView->getScissorRect();
        const CCRect& parent = m_parentScissorRect;
        if (frame.intersectsRect(parent)) {
            const float x = std::max(frame.getMinX(), parent.getMinX());
            const float y = std::max(frame.getMinY(), parent.getMinY());
            const float right = std::min(frame.getMaxX(), parent.getMaxX());
            const float top = std::min(frame.getMaxY(), parent.getMaxY());
            glView->setScissorInPoints(x, y, right - x, top - y);
        }
    } else {
        glEnable(GL_SCISSOR_TEST);
        glView->setScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
    }
}

void CCScrollView::afterDraw()
{
    if (!m_clippingToBounds)
        return;
    CCEGLView* glView = CCDirector::sharedDirector()->getOpenGLView();
    if (!glView)
        return;
    if (m_scissorRestored) {
        const CCRect& r = m_parentScissorRect;
        glView->setScissorInPoints(r.origin.x, r.origin.y, r.size.width, r.size.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void CCScrollView::visit()
{
    if (!isVisible())
        return;
    kmGLPushMatrix();
    const bool gridActive = m_grid && m_grid->isActive();
    if (gridActive) {
        m_grid->beforeDraw();
        transformAncestors();
    }
    transform();
    beforeDraw();
    // Children keep their list order here: the container is the only child that matters.
    unsigned int i = 0;
    const unsigned int n = m_children ? m_children->count() : 0;
    for (; i < n; ++i) {
        CCNode* child = static_cast<CCNode*>(m_children->objectAtIndex(i));
        if (child->getZOrder() >= 0)
            break;
        child->visit();
    }
    draw();
    for (; m_children && i < m_children->count(); ++i)
        static_cast<CCNode*>(m_children->objectAtIndex(i))->visit();
    afterDraw();
    if (gridActive)
        m_grid->afterDraw(this);
    kmGLPopMatrix();
}

} // namespace engine::extension
