#include "extensions/GUI/widgets/PageView.h"

#include "engine/CCArray.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <cmath>

namespace engine::ui {

namespace {
constexpr float kPageViewTurnTime = 0.2f;
}

PageView::PageView() = default;

PageView::~PageView()
{
    m_pageViewEventListener = nullptr;
    if (m_pages) {
        m_pages->removeAllObjects();
        m_pages->release();
    }
}

PageView* PageView::create()
{
    auto* view = new PageView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool PageView::init()
{
    if (!Layout::init())
        return false;
    m_pages = new CCArray();
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void PageView::onEnter()
{
    Layout::onEnter();
    scheduleUpdate();
}

std::string PageView::getDescription() const { return "PageView"; }

Widget* PageView::createCloneInstance() { return PageView::create(); }

void PageView::copySpecialProperties(Widget* model)
{
    if (dynamic_cast<PageView*>(model))
        Layout::copySpecialProperties(model);
}

void PageView::copyClonedWidgetChildren(Widget* model)
{
    auto* view = dynamic_cast<PageView*>(model);
    if (!view)
        return;
    for (unsigned int i = 0; i < view->m_pages->count(); ++i) {
        auto* page = static_cast<Layout*>(view->m_pages->objectAtIndex(i));
        addPage(page->clone());
    }
}

void PageView::doLayout() { m_doLayoutDirty = false; }

void PageView::addEventListenerPageView(CCObject* target, SEL_PageViewEvent selector)
{
    m_pageViewEventListener = target;
    m_pageViewEventSelector = selector;
}

void PageView::pageTurningEvent()
{
    if (m_pageViewEventListener && m_pageViewEventSelector)
        (m_pageViewEventListener->*m_pageViewEventSelector)(this, PageViewEventTurning);
}

// ---- pages ------------------------------------------------------------------------------------

Layout* PageView::getPage(int index) const
{
    if (!m_pages || index < 0 || index >= static_cast<int>(m_pages->count()))
        return nullptr;
    return static_cast<Layout*>(m_pages->objectAtIndex(static_cast<unsigned int>(index)));
}

void PageView::addPage(Widget* widget)
{
    if (!widget || widget->getWidgetType() != WidgetTypeContainer)
        return;
    auto* page = dynamic_cast<Layout*>(widget);
    if (!page || m_pages->containsObject(page))
        return;
    const CCSize& size = page->getSize();
    if (size.width != m_size.width || size.height != m_size.height)
        page->setSize(m_size);
    page->setPosition(CCPoint(getPositionXByIndex(static_cast<int>(m_pages->count())), 0.0f));
    m_pages->addObject(page);
    addChild(page);
    updateBoundaryPages();
}

Layout* PageView::createPage()
{
    Layout* page = Layout::create();
    page->setSize(m_size);
    return page;
}

void PageView::addWidgetToPage(Widget* widget, int pageIndex, bool forceCreate)
{
    if (!widget || pageIndex < 0)
        return;
    if (Layout* page = getPage(pageIndex)) {
        page->addChild(widget);
        return;
    }
    if (forceCreate) {
        Layout* page = createPage();
        page->addChild(widget);
        addPage(page);
    }
}

void PageView::removePage(Layout* page)
{
    if (!page)
        return;
    removeChild(page);
    updateChildrenPosition();
    updateBoundaryPages();
}

void PageView::removePageAtIndex(int index)
{
    if (Layout* page = getPage(index))
        removePage(page);
}

void PageView::removeChild(CCNode* child) { removeChild(child, true); }

void PageView::removeChild(CCNode* child, bool cleanup)
{
    if (child && m_pages->containsObject(child)) {
        child->retain();
        m_pages->removeObject(child);
        Layout::removeChild(child, cleanup);
        child->release();
        // The first and last page pointers must not outlive the page.
        updateBoundaryPages();
        return;
    }
    Layout::removeChild(child, cleanup);
}

void PageView::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void PageView::removeAllChildrenWithCleanup(bool cleanup)
{
    m_pages->removeAllObjects();
    Layout::removeAllChildrenWithCleanup(cleanup);
    updateBoundaryPages();
}

float PageView::getPositionXByIndex(int index) const { return m_size.width * static_cast<float>(index - m_curPageIdx); }

void PageView::updateBoundaryPages()
{
    if (!m_pages || m_pages->count() == 0) {
        m_leftChild = m_rightChild = nullptr;
        return;
    }
    m_leftChild = static_cast<Layout*>(m_pages->objectAtIndex(0));
    m_rightChild = static_cast<Layout*>(m_pages->lastObject());
}

void PageView::updateChildrenSize()
{
    if (!m_pages)
        return;
    for (unsigned int i = 0; i < m_pages->count(); ++i)
        static_cast<Layout*>(m_pages->objectAtIndex(i))->setSize(m_size);
}

void PageView::updateChildrenPosition()
{
    if (!m_pages)
        return;
    const int count = static_cast<int>(m_pages->count());
    if (count == 0) {
        m_curPageIdx = 0;
        return;
    }
    if (m_curPageIdx >= count)
        m_curPageIdx = count - 1;
    for (int i = 0; i < count; ++i)
        getPage(i)->setPosition(CCPoint(getPositionXByIndex(i), 0.0f));
}

void PageView::onSizeChanged()
{
    Layout::onSizeChanged();
    m_rightBoundary = m_size.width;
    updateChildrenSize();
    updateChildrenPosition();
}

// ---- moving -------------------------------------------------------------------------------------

void PageView::movePages(float offset)
{
    for (unsigned int i = 0; i < m_pages->count(); ++i) {
        auto* page = static_cast<Layout*>(m_pages->objectAtIndex(i));
        m_movePagePoint = CCPoint(page->getPositionX() + offset, page->getPositionY());
        page->setPosition(m_movePagePoint);
    }
}

bool PageView::scrollPages(float touchOffset)
{
    if (!m_pages || m_pages->count() == 0 || !m_leftChild || !m_rightChild)
        return false;
    if (m_touchMoveDir == PageTouchDirLeft) {
        const float right = m_rightChild->getRightInParent();
        if (right + touchOffset <= m_rightBoundary) {
            movePages(m_rightBoundary - right);
            return false;
        }
    } else if (m_touchMoveDir == PageTouchDirRight) {
        const float left = m_leftChild->getLeftInParent();
        if (left + touchOffset >= m_leftBoundary) {
            movePages(m_leftBoundary - left);
            return false;
        }
    }
    movePages(touchOffset);
    return true;
}

void PageView::scrollToPage(int index)
{
    Layout* page = getPage(index);
    if (!page)
        return;
    m_curPageIdx = index;
    const float x = page->getPositionX();
    m_autoScrollDistance = -x;
    m_autoScrollSpeed = std::fabs(x) / kPageViewTurnTime;
    m_autoScrollDir = x < 0.0f ? 1 : 0;
    m_isAutoScrolling = true;
}

void PageView::update(float dt)
{
    if (!m_isAutoScrolling)
        return;
    float step = m_autoScrollSpeed * dt;
    if (m_autoScrollDir == 0) {
        if (m_autoScrollDistance + step >= 0.0f) {
            step = -m_autoScrollDistance;
            m_autoScrollDistance = 0.0f;
            m_isAutoScrolling = false;
        } else {
            m_autoScrollDistance += step;
        }
        scrollPages(-step);
    } else {
        if (m_autoScrollDistance - step <= 0.0f) {
            step = m_autoScrollDistance;
            m_autoScrollDistance = 0.0f;
            m_isAutoScrolling = false;
        } else {
            m_autoScrollDistance -= step;
        }
        scrollPages(step);
    }
    if (!m_isAutoScrolling)
        pageTurningEvent();
}

// ---- touches ------------------------------------------------------------------------------------

bool PageView::onTouchBegan(CCTouch* touch)
{
    const bool consumed = Widget::onTouchBegan(touch);
    if (m_hitted)
        handlePressLogic(touch->getLocation());
    return consumed;
}

void PageView::onTouchMoved(CCTouch* touch)
{
    // Focus stays as it is: pages under the finger are no press to cancel.
    m_touchMovePos = touch->getLocation();
    handleMoveLogic(m_touchMovePos);
    if (Widget* parent = getWidgetParent())
        parent->interceptTouchEvent(TouchEventMoved, this, m_touchMovePos);
    moveEvent();
}

void PageView::onTouchEnded(CCTouch* touch)
{
    Widget::onTouchEnded(touch);
    handleReleaseLogic(m_touchEndPos);
}

void PageView::onTouchCancelled(CCTouch* touch)
{
    Widget::onTouchCancelled(touch);
    handleReleaseLogic(touch->getLocation());
}

void PageView::handlePressLogic(const CCPoint& touchPoint)
{
    const CCPoint local = convertToNodeSpace(touchPoint);
    m_touchStartLocation = local.x;
    m_touchMoveStartLocation = local.x;
}

void PageView::handleMoveLogic(const CCPoint& touchPoint)
{
    const float x = convertToNodeSpace(touchPoint).x;
    const float offset = x - m_touchMoveStartLocation;
    m_touchMoveStartLocation = x;
    if (offset < 0.0f)
        m_touchMoveDir = PageTouchDirLeft;
    else if (offset > 0.0f)
        m_touchMoveDir = PageTouchDirRight;
    scrollPages(offset);
}

void PageView::handleReleaseLogic(const CCPoint&)
{
    Layout* page = getPage(m_curPageIdx);
    if (!page)
        return;
    const float x = page->getPositionX();
    const float boundary = m_size.width / 2.0f;
    const int last = static_cast<int>(m_pages->count()) - 1;
    if (x <= -boundary) {
        if (m_curPageIdx >= last)
            scrollPages(-x);
        else
            scrollToPage(m_curPageIdx + 1);
    } else if (x >= boundary) {
        if (m_curPageIdx <= 0)
            scrollPages(-x);
        else
            scrollToPage(m_curPageIdx - 1);
    } else {
        scrollToPage(m_curPageIdx);
    }
}

void PageView::interceptTouchEvent(int event, Widget* sender, const CCPoint& touchPoint)
{
    switch (event) {
    case TouchEventBegan:
        handlePressLogic(touchPoint);
        break;
    case TouchEventMoved:
        if (std::fabs(sender->getTouchStartPos().x - touchPoint.x) > m_childFocusCancelOffset) {
            sender->setFocused(false);
            handleMoveLogic(touchPoint);
        }
        break;
    case TouchEventEnded:
        handleReleaseLogic(touchPoint);
        break;
    default:
        break;
    }
}

} // namespace engine::ui
