#pragma once
// A clipping container that shows one of several full-size pages at a time: the finger drags
// the pages sideways, and on release a page dragged past half the view's width turns, with
// a snap of 0.2 s; the first and last pages spring back.

#include "extensions/GUI/widgets/ScrollView.h"

namespace engine::ui {

enum PageViewEventType {
    PageViewEventTurning = 0,
};

enum PVTouchDir {
    PageTouchDirLeft = 0,
    PageTouchDirRight = 1,
};

typedef void (CCObject::*SEL_PageViewEvent)(CCObject* sender, PageViewEventType type);
#define pagevieweventselector(_SELECTOR) static_cast<engine::ui::SEL_PageViewEvent>(&_SELECTOR)

class PageView : public Layout, public UIScrollInterface {
public:
    PageView();
    ~PageView() override;

    static PageView* create();

    void update(float dt) override;
    bool init() override;
    void removeChild(CCNode* child) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onEnter() override;
    bool onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch) override;
    void onTouchEnded(CCTouch* touch) override;
    void onTouchCancelled(CCTouch* touch) override;
    std::string getDescription() const override;
    void onSizeChanged() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void copyClonedWidgetChildren(Widget* model) override;
    // Pages are placed by the view itself.
    void setLayoutType(int) override {}
    int getLayoutType() const override { return LayoutTypeAbsolute; }
    void doLayout() override;

    // Page view operations, in slot order.
    void handlePressLogic(const CCPoint& touchPoint) override;
    void handleMoveLogic(const CCPoint& touchPoint) override;
    void handleReleaseLogic(const CCPoint& touchPoint) override;
    void interceptTouchEvent(int event, Widget* sender, const CCPoint& touchPoint) override;
    // Moves every page by the offset, stopped at the first or last page's edge; false when
    // it was stopped.
    virtual bool scrollPages(float touchOffset);

    // Adds the widget to a page; past the last page only with `forceCreate`, on a new page.
    void addWidgetToPage(Widget* widget, int pageIndex, bool forceCreate);
    // Adds a container widget as the last page, once.
    void addPage(Widget* page);
    // A new empty page of the view's size (not added).
    Layout* createPage();
    void removePage(Layout* page);
    void removePageAtIndex(int index);
    void scrollToPage(int index);
    int getCurPageIndex() const { return m_curPageIdx; }
    CCArray* getPages() const { return m_pages; }
    Layout* getPage(int index) const;
    bool isAutoScrolling() const { return m_isAutoScrolling; }
    void addEventListenerPageView(CCObject* target, SEL_PageViewEvent selector);

protected:
    float getPositionXByIndex(int index) const;
    void updateBoundaryPages();
    void updateChildrenSize();
    void updateChildrenPosition();
    void movePages(float offset);
    void pageTurningEvent();

    int m_curPageIdx = 0;
    CCArray* m_pages = nullptr;  // retained
    int m_touchMoveDir = PageTouchDirLeft;
    float m_touchStartLocation = 0.0f;
    float m_touchMoveStartLocation = 0.0f;
    CCPoint m_movePagePoint;
    Layout* m_leftChild = nullptr;
    Layout* m_rightChild = nullptr;
    float m_leftBoundary = 0.0f;
    float m_rightBoundary = 0.0f;
    bool m_isAutoScrolling = false;
    float m_autoScrollDistance = 0.0f;
    float m_autoScrollSpeed = 0.0f;
    int m_autoScrollDir = 0;
    float m_childFocusCancelOffset = 5.0f;
    CCObject* m_pageViewEventListener = nullptr;  // not retained
    SEL_PageViewEvent m_pageViewEventSelector = nullptr;
};

} // namespace engine::ui
