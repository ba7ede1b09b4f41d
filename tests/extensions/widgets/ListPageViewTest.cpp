// List views (stacking, margins, gravity, directions, selection, removal, cloning) and page
// views (turning past half the width, snapping back, springing at the ends, adding pages,
// cancelled child touches).

#include "tests/extensions/widgets/WidgetTestSupport.h"

#include "engine/CCArray.h"
#include "extensions/GUI/widgets/LayoutParameter.h"

using namespace engine;
using namespace engine::ui;
using namespace widgettest;

namespace {

class ListViewTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        useScreen(480, 480);
    }
    static Widget* item(float w, float h)
    {
        Widget* widget = Widget::create();
        widget->setIgnoreSize(false);
        widget->setSize(CCSize(w, h));
        return widget;
    }
    static ListView* list(float w, float h)
    {
        ListView* l = ListView::create();
        l->setSize(CCSize(w, h));
        return l;
    }
    // What the next draw does first: the list's refresh, then the content's placement.
    static void layOut(ListView* l)
    {
        l->sortAllChildren();
        l->getInnerContainer()->sortAllChildren();
    }
    static LinearLayoutParameter* linear(Widget* w)
    {
        return static_cast<LinearLayoutParameter*>(w->getLayoutParameter(LayoutParameterLinear));
    }
};

TEST_F(ListViewTest, ItemsStackWithTheMarginBetweenThemButNotBeforeTheFirst)
{
    ListView* l = list(100, 100);
    l->setItemsMargin(10);
    Widget* items[] = {item(80, 50), item(80, 60), item(80, 70)};
    for (Widget* w : items)
        l->pushBackCustomItem(w);
    layOut(l);
    EXPECT_FLOAT_EQ(l->getInnerContainerSize().height, 200.0f);
    EXPECT_FLOAT_EQ(linear(items[0])->getMargin().top, 0.0f);
    EXPECT_FLOAT_EQ(linear(items[1])->getMargin().top, 10.0f);
    EXPECT_FLOAT_EQ(items[0]->getTopInParent(), 200.0f);
    EXPECT_FLOAT_EQ(items[1]->getTopInParent(), items[0]->getBottomInParent() - 10.0f);
    EXPECT_FLOAT_EQ(items[2]->getBottomInParent(), 0.0f);
    EXPECT_FLOAT_EQ(items[0]->getPositionX(), 50.0f);  // centred by the default gravity

    // A taller view keeps its own height; an empty list is exactly the view.
    ListView* tall = list(100, 300);
    tall->setItemsMargin(10);
    tall->pushBackCustomItem(item(80, 50));
    layOut(tall);
    EXPECT_FLOAT_EQ(tall->getInnerContainerSize().height, 300.0f);
    ListView* empty = list(100, 120);
    empty->setItemsMargin(10);
    layOut(empty);
    EXPECT_FLOAT_EQ(empty->getInnerContainerSize().width, 100.0f);
    EXPECT_FLOAT_EQ(empty->getInnerContainerSize().height, 120.0f);
}

TEST_F(ListViewTest, OnlyVerticalAndHorizontalDirectionsAreTaken)
{
    ListView* l = list(100, 100);
    for (int direction : {int(ScrollDirectionBoth), int(ScrollDirectionNone), 7}) {
        l->setDirection(direction);
        EXPECT_EQ(l->getDirection(), ScrollDirectionVertical) << direction;
        EXPECT_EQ(l->getLayoutType(), LayoutTypeLinearVertical) << direction;
    }
    l->setDirection(ScrollDirectionHorizontal);
    EXPECT_EQ(l->getDirection(), ScrollDirectionHorizontal);
    EXPECT_EQ(l->getInnerContainer()->getLayoutType(), LayoutTypeLinearHorizontal);

    // Horizontal: widths add up, the margin goes on the left.
    l->setItemsMargin(5);
    Widget* a = item(30, 20);
    Widget* b = item(40, 20);
    l->pushBackCustomItem(a);
    l->pushBackCustomItem(b);
    layOut(l);
    EXPECT_FLOAT_EQ(l->getInnerContainerSize().width, 100.0f);  // 75, raised to the view
    EXPECT_FLOAT_EQ(linear(b)->getMargin().left, 5.0f);
    EXPECT_FLOAT_EQ(b->getLeftInParent(), a->getRightInParent() + 5.0f);
}

TEST_F(ListViewTest, GravityMapsPerDirectionAndAnUnmappedOneKeepsTheItems)
{
    struct Case {
        int direction, listGravity, itemGravityBefore, expected;
    } cases[] = {
        {ScrollDirectionVertical, ListViewGravityLeft, LinearGravityNone, LinearGravityLeft},
        {ScrollDirectionVertical, ListViewGravityRight, LinearGravityNone, LinearGravityRight},
        {ScrollDirectionVertical, ListViewGravityTop, LinearGravityRight, LinearGravityRight},
        {ScrollDirectionHorizontal, ListViewGravityBottom, LinearGravityNone, LinearGravityBottom},
        {ScrollDirectionHorizontal, ListViewGravityCenterVertical, LinearGravityNone, LinearGravityCenterVertical},
        {ScrollDirectionHorizontal, ListViewGravityLeft, LinearGravityTop, LinearGravityTop},
    };
    for (const Case& c : cases) {
        ListView* l = list(100, 100);
        l->setDirection(c.direction);
        Widget* w = item(10, 10);
        LinearLayoutParameter* p = LinearLayoutParameter::create();
        p->setGravity(c.itemGravityBefore);
        w->setLayoutParameter(p);
        l->setGravity(c.listGravity);
        l->pushBackCustomItem(w);
        layOut(l);
        EXPECT_EQ(linear(w)->getGravity(), c.expected) << c.direction << "/" << c.listGravity;
    }
}

TEST_F(ListViewTest, DefaultItemsAreClonesOfTheModelInsertedWhereAsked)
{
    ListView* l = list(100, 100);
    l->pushBackDefaultItem();  // no model: nothing
    EXPECT_EQ(l->getItems()->count(), 0u);
    Widget* model = item(50, 20);
    model->setName("row");
    l->setItemModel(model);
    l->pushBackDefaultItem();
    l->pushBackDefaultItem();
    Widget* first = item(50, 30);
    l->insertCustomItem(first, 0);
    l->insertDefaultItem(1);
    ASSERT_EQ(l->getItems()->count(), 4u);
    EXPECT_EQ(l->getItem(0), first);
    EXPECT_STREQ(l->getItem(1)->getName(), "row");
    EXPECT_NE(l->getItem(1), model);
    EXPECT_EQ(l->getChildrenCount(), 4u);
    layOut(l);
    EXPECT_FLOAT_EQ(l->getInnerContainerSize().height, 100.0f);  // 100 of items, the view's 100
    EXPECT_EQ(l->getItem(3)->getZOrder(), 3);
}

TEST_F(ListViewTest, RemovingAnItemDropsItFromTheList)
{
    ListView* l = list(100, 100);
    Widget* items[] = {item(50, 80), item(50, 80), item(50, 80)};
    for (Widget* w : items)
        l->pushBackCustomItem(w);
    layOut(l);
    EXPECT_FLOAT_EQ(l->getInnerContainerSize().height, 240.0f);

    l->removeChild(items[0]);
    EXPECT_EQ(l->getItems()->count(), 2u);
    EXPECT_EQ(l->getIndex(items[0]), -1);
    layOut(l);
    EXPECT_FLOAT_EQ(l->getInnerContainerSize().height, 160.0f);
    EXPECT_FLOAT_EQ(linear(items[1])->getMargin().top, 0.0f);  // now first

    l->removeLastItem();
    EXPECT_EQ(l->getItems()->count(), 1u);
    l->removeAllChildren();
    EXPECT_EQ(l->getItems()->count(), 0u);
    EXPECT_EQ(l->getChildrenCount(), 0u);
}

TEST_F(ListViewTest, TouchOnAnItemReportsItsIndexAtStartAndEnd)
{
    TouchGroup* g = group();
    ListView* l = list(100, 300);
    l->setPosition(CCPoint(100, 100));
    l->addEventListenerListView(recorder, listvieweventselector(Recorder::onList));
    g->addWidget(l);
    for (int i = 0; i < 3; ++i) {
        Layout* row = Layout::create();
        row->setSize(CCSize(100, 100));
        row->setTouchEnabled(true);
        // The touch lands on a widget inside the row.
        Widget* inner = Widget::create();
        inner->setIgnoreSize(false);
        inner->setSize(CCSize(100, 100));
        inner->setPosition(CCPoint(50, 50));
        inner->setTouchEnabled(true);
        row->addChild(inner);
        l->pushBackCustomItem(row);
    }
    layOut(l);
    // Rows from the top: the second covers y 100..200 of the view, 200..300 on the screen.
    began(150, 250);
    ended(150, 250);
    EXPECT_EQ(l->getCurSelectedIndex(), 1);
    EXPECT_EQ(recorder->lists, (std::vector<int>{ListViewEventSelectionStart, ListViewEventSelectionEnd}));
}

TEST_F(ListViewTest, CloneCopiesItemsMarginGravityAndDirection)
{
    ListView* l = list(100, 100);
    l->setDirection(ScrollDirectionHorizontal);
    l->setItemsMargin(4);
    l->setGravity(ListViewGravityBottom);
    l->pushBackCustomItem(item(30, 30));
    l->pushBackCustomItem(item(30, 30));
    auto* copy = dynamic_cast<ListView*>(l->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getDescription(), "ListView");
    EXPECT_EQ(copy->getDirection(), ScrollDirectionHorizontal);
    EXPECT_EQ(copy->getInnerContainer()->getLayoutType(), LayoutTypeLinearHorizontal);
    EXPECT_FLOAT_EQ(copy->getItemsMargin(), 4.0f);
    EXPECT_EQ(copy->getGravity(), ListViewGravityBottom);
    ASSERT_EQ(copy->getItems()->count(), 2u);
    EXPECT_EQ(copy->getChildrenCount(), 2u);
    EXPECT_NE(copy->getItem(0), l->getItem(0));
}

class PageViewTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        useScreen(480, 480);
        touchGroup = group();
    }
    // A 320 x 200 view at (0, 100) with `count` pages.
    PageView* pages(int count)
    {
        PageView* v = PageView::create();
        v->setSize(CCSize(320, 200));
        v->setPosition(CCPoint(0, 100));
        v->addEventListenerPageView(recorder, pagevieweventselector(Recorder::onPage));
        for (int i = 0; i < count; ++i)
            v->addPage(Layout::create());
        touchGroup->addWidget(v);
        return v;
    }
    static float pageX(PageView* v, int i) { return v->getPage(i)->getPositionX(); }
    void drag(float fromX, float toX)
    {
        began(fromX, 200);
        moved((fromX + toX) / 2, 200);
        moved(toX, 200);
        ended(toX, 200);
    }

    TouchGroup* touchGroup = nullptr;
};

TEST_F(PageViewTest, PagesTurnPastHalfTheWidthAndSnapBackShortOfIt)
{
    PageView* v = pages(3);
    EXPECT_FLOAT_EQ(pageX(v, 1), 320.0f);
    EXPECT_FLOAT_EQ(v->getPage(0)->getSize().width, 320.0f);

    drag(250, 80);  // released at -170
    EXPECT_EQ(v->getCurPageIndex(), 1);
    advance(0.1f);
    EXPECT_TRUE(v->isAutoScrolling());
    advance(0.1f);
    frame();
    EXPECT_FALSE(v->isAutoScrolling());
    EXPECT_NEAR(pageX(v, 1), 0.0f, 1e-3f);
    EXPECT_NEAR(pageX(v, 0), -320.0f, 1e-3f);
    EXPECT_EQ(recorder->pages, std::vector<int>{PageViewEventTurning});

    drag(250, 100);  // released at -150: back to the second page
    EXPECT_EQ(v->getCurPageIndex(), 1);
    advance(0.3f);
    EXPECT_NEAR(pageX(v, 1), 0.0f, 1e-3f);
    EXPECT_EQ(recorder->pages.size(), 2u);  // a snap back ends with the event too

    v->scrollToPage(2);
    advance(0.3f);
    v->scrollToPage(7);  // out of range: nothing
    EXPECT_EQ(v->getCurPageIndex(), 2);
    EXPECT_NEAR(pageX(v, 2), 0.0f, 1e-3f);
    drag(250, 50);  // the last page cannot be dragged further left
    EXPECT_NEAR(pageX(v, 2), 0.0f, 1e-3f);
    advance(0.3f);
    EXPECT_EQ(v->getCurPageIndex(), 2);
    EXPECT_NEAR(pageX(v, 2), 0.0f, 1e-3f);
}

TEST_F(PageViewTest, AddPageTakesContainersOnceAndPagesCanBeRemoved)
{
    PageView* v = pages(0);
    Widget* plain = Widget::create();
    v->addPage(plain);
    v->addPage(nullptr);
    EXPECT_EQ(v->getPages()->count(), 0u);
    Layout* page = Layout::create();
    v->addPage(page);
    v->addPage(page);
    EXPECT_EQ(v->getPages()->count(), 1u);
    EXPECT_EQ(v->getChildrenCount(), 1u);

    v->addWidgetToPage(Widget::create(), 3, false);
    EXPECT_EQ(v->getPages()->count(), 1u);
    v->addWidgetToPage(Widget::create(), 3, true);
    EXPECT_EQ(v->getPages()->count(), 2u);
    v->addWidgetToPage(Widget::create(), 0, false);
    EXPECT_EQ(page->getChildrenCount(), 1u);

    v->scrollToPage(1);
    advance(0.3f);
    v->removePageAtIndex(1);
    EXPECT_EQ(v->getPages()->count(), 1u);
    EXPECT_EQ(v->getCurPageIndex(), 0);
    EXPECT_FLOAT_EQ(pageX(v, 0), 0.0f);
    v->removeAllChildren();
    EXPECT_EQ(v->getPages()->count(), 0u);
    drag(200, 20);  // no pages: nothing moves, nothing breaks
    EXPECT_FALSE(v->isAutoScrolling());
}

TEST_F(PageViewTest, ChildKeepsItsTouchForSmallSidewaysMovesAndACancelStartsNoSnap)
{
    PageView* v = pages(2);
    Widget* button = touchWidget(100, 100);
    button->setPosition(CCPoint(160, 100));  // screen (160, 200)
    v->getPage(0)->addChild(button);

    began(160, 200);
    moved(164, 245);  // 4 points sideways, 45 up
    EXPECT_TRUE(button->isFocused());
    EXPECT_FLOAT_EQ(pageX(v, 0), 0.0f);
    moved(110, 200);
    EXPECT_FALSE(button->isFocused());
    EXPECT_FLOAT_EQ(pageX(v, 0), -50.0f);
    cancelled(110, 200);
    EXPECT_EQ(recorder->touchTypes(button).back(), TouchEventCanceled);
    EXPECT_FALSE(v->isAutoScrolling());
    advance(0.3f);
    EXPECT_FLOAT_EQ(pageX(v, 0), -50.0f);
}

TEST_F(PageViewTest, CloneCopiesEveryPage)
{
    PageView* v = pages(3);
    v->getPage(1)->setName("middle");
    auto* copy = dynamic_cast<PageView*>(v->clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->getPages()->count(), 3u);
    EXPECT_STREQ(copy->getPage(1)->getName(), "middle");
    EXPECT_NE(copy->getPage(1), v->getPage(1));
    EXPECT_EQ(copy->getLayoutType(), LayoutTypeAbsolute);
}

} // namespace
