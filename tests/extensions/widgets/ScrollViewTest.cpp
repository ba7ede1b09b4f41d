// The scroll view driven by fingers and by the scheduler: a child's press up to 5 points,
// inertia after a flick, bounce, timed glides and jumps, and the growth of the content.

#include "tests/extensions/widgets/WidgetTestSupport.h"

#include "engine/CCArray.h"
#include "extensions/GUI/widgets/LayoutParameter.h"

#include <cmath>

using namespace engine;
using namespace engine::ui;
using namespace widgettest;

namespace {

class ScrollViewTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        useScreen(480, 480);
        touchGroup = group();
    }
    // A 200 x 300 view at (100, 100) over content 200 x `contentHeight`, shown from the top.
    ScrollView* view(float contentHeight = 600)
    {
        ScrollView* v = ScrollView::create();
        v->setSize(CCSize(200, 300));
        v->setPosition(CCPoint(100, 100));
        v->setInnerContainerSize(CCSize(200, contentHeight));
        v->addEventListenerScrollView(recorder, scrollvieweventselector(Recorder::onScroll));
        touchGroup->addWidget(v);
        return v;
    }
    static float innerY(ScrollView* v) { return v->getInnerContainer()->getPositionY(); }

    TouchGroup* touchGroup = nullptr;
};

TEST_F(ScrollViewTest, ContentStartsAtTheTopAndSmallContentTakesTheViewSize)
{
    ScrollView* v = view(600);
    EXPECT_FLOAT_EQ(innerY(v), 300.0f - 600.0f);
    ScrollView* small = view(100);
    EXPECT_FLOAT_EQ(small->getInnerContainerSize().height, 300.0f);
    EXPECT_FLOAT_EQ(innerY(small), 0.0f);
    // Scrolling content no taller than the view is stopped at once.
    EXPECT_FALSE(small->scrollChildren(0, 20));
    EXPECT_FLOAT_EQ(innerY(small), 0.0f);
}

TEST_F(ScrollViewTest, ChildKeepsItsPressForFivePointsThenTheViewScrolls)
{
    ScrollView* v = view();
    Widget* button = touchWidget(100, 50);
    button->setPosition(CCPoint(100, 500));  // in the content; on screen at (200, 300)
    v->addChild(button);
    const float start = innerY(v);

    began(200, 300);
    EXPECT_TRUE(button->isFocused());
    moved(200, 304);
    moved(203, 296);  // within 5 points of the press
    EXPECT_TRUE(button->isFocused());
    EXPECT_FLOAT_EQ(innerY(v), start);

    moved(200, 320);  // 20 points up: the view takes the drag
    EXPECT_FALSE(button->isFocused());
    EXPECT_FLOAT_EQ(innerY(v), start + 20.0f);
    ended(200, 320);
    const std::vector<int> events = recorder->touchTypes(button);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), TouchEventBegan);
    EXPECT_EQ(events.back(), TouchEventCanceled);
}

TEST_F(ScrollViewTest, ShortContactStartsNoInertiaAndFlicksAreCappedAt1000PointsPerSecond)
{
    ScrollView* v = view(4000);
    began(200, 200);
    frame(0.01f);
    moved(200, 260);
    ended(200, 260);
    EXPECT_FALSE(v->isAutoScrolling());
    const float rest = innerY(v);
    frame();
    EXPECT_FLOAT_EQ(innerY(v), rest);

    // 200 points in 0.05 s would be 4000 points per second.
    began(200, 200);
    advance(0.05f, 0.025f);
    moved(200, 400);
    ended(200, 400);
    ASSERT_TRUE(v->isAutoScrolling());
    const float before = innerY(v);
    const float dt = 0.01f;
    frame(dt);
    // The first step of a glide from 1000 points per second slowing by 1000 per second².
    EXPECT_NEAR(innerY(v) - before, (1000.0f - 1000.0f * dt / 2.0f) * dt, 0.01f);
    advance(1.1f);
    EXPECT_FALSE(v->isAutoScrolling());
    // A glide from v0 with deceleration a covers v0² / 2a = 500 points.
    EXPECT_NEAR(innerY(v) - before, 500.0f, 1.0f);
}

TEST_F(ScrollViewTest, TimedGlideToTheBottomTakesExactlyItsTime)
{
    ScrollView* v = view(600);
    const float top = innerY(v);  // -300
    v->scrollToBottom(1.0f, true);
    advance(0.5f);
    // Slowing uniformly to rest: three quarters of the way after half the time.
    EXPECT_NEAR(innerY(v), top + 0.75f * 300.0f, 0.5f);
    EXPECT_TRUE(v->isAutoScrolling());
    advance(0.5f);
    frame();
    EXPECT_FALSE(v->isAutoScrolling());
    EXPECT_NEAR(innerY(v), 0.0f, 0.01f);

    // At constant speed, stopped on the destination.
    v->scrollToPercentVertical(0, 0.5f, false);
    advance(0.6f);
    EXPECT_FALSE(v->isAutoScrolling());
    EXPECT_FLOAT_EQ(innerY(v), top);
}

TEST_F(ScrollViewTest, AGlideOfNoTimeArrivesAtOnce)
{
    ScrollView* v = view(600);
    const float top = innerY(v);  // -300
    const struct {
        float time;
        bool attenuated;
    } cases[] = {{0.0f, true}, {0.0f, false}, {-1.0f, true}, {NAN, false}};
    for (const auto& c : cases) {
        v->jumpToTop();
        v->scrollToBottom(c.time, c.attenuated);
        advance(0.1f);
        EXPECT_FALSE(v->isAutoScrolling()) << c.time << " " << c.attenuated;
        EXPECT_FLOAT_EQ(innerY(v), 0.0f) << c.time << " " << c.attenuated;
    }
    // Already there, in no time: nothing moves.
    v->scrollToBottom(0.0f, true);
    advance(0.1f);
    EXPECT_FLOAT_EQ(innerY(v), 0.0f);
    v->scrollToPercentVertical(0, 0.0f, false);
    advance(0.1f);
    EXPECT_FLOAT_EQ(innerY(v), top);
}

TEST_F(ScrollViewTest, EveryScrollStepSendsScrolling)
{
    ScrollView* v = view(600);
    EXPECT_TRUE(v->scrollChildren(0, 10));
    EXPECT_TRUE(v->scrollChildren(0, -5));
    EXPECT_EQ(recorder->scrollCount(ScrollEventScrolling), 2);
    recorder->scrolls.clear();

    v->scrollToBottom(0.1f, false);
    int steps = 0;
    while (v->isAutoScrolling() && steps < 100) {
        frame();
        ++steps;
    }
    EXPECT_EQ(recorder->scrollCount(ScrollEventScrolling), steps);
    EXPECT_EQ(recorder->scrolls.back(), ScrollEventScrollToBottom);
}

TEST_F(ScrollViewTest, JumpsToPercentagesAndCornersByDirection)
{
    ScrollView* v = view(600);
    v->jumpToPercentVertical(100);
    EXPECT_FLOAT_EQ(innerY(v), 0.0f);  // the bottom of the content shows
    v->jumpToPercentVertical(0);
    EXPECT_FLOAT_EQ(innerY(v), -300.0f);  // the top
    v->jumpToPercentVertical(50);
    EXPECT_FLOAT_EQ(innerY(v), -150.0f);

    // The corner and two-way forms are for views that scroll both ways.
    v->jumpToBottomLeft();
    v->jumpToPercentBothDirection(CCPoint(100, 100));
    v->scrollToTopRight(1, true);
    EXPECT_FLOAT_EQ(innerY(v), -150.0f);
    EXPECT_FALSE(v->isAutoScrolling());

    ScrollView* both = view(600);
    both->setDirection(ScrollDirectionBoth);
    both->setInnerContainerSize(CCSize(500, 600));
    both->jumpToBottomRight();
    EXPECT_FLOAT_EQ(both->getInnerContainer()->getPositionX(), -300.0f);
    EXPECT_FLOAT_EQ(innerY(both), 0.0f);
    both->jumpToPercentBothDirection(CCPoint(0, 0));
    EXPECT_FLOAT_EQ(both->getInnerContainer()->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(innerY(both), -300.0f);
    both->scrollToBottomRight(0.5f, false);
    advance(0.6f);
    EXPECT_FLOAT_EQ(both->getInnerContainer()->getPositionX(), -300.0f);
    EXPECT_FLOAT_EQ(innerY(both), 0.0f);
}

TEST_F(ScrollViewTest, GrowingTheContentKeepsTheTopItemInPlace)
{
    ScrollView* v = view(500);
    v->setLayoutType(LayoutTypeLinearVertical);
    EXPECT_EQ(v->getInnerContainer()->getLayoutType(), LayoutTypeLinearVertical);
    Widget* item = Widget::create();
    item->setIgnoreSize(false);
    item->setSize(CCSize(100, 40));
    v->addChild(item);
    v->getInnerContainer()->sortAllChildren();
    const float before = item->convertToWorldSpace(CCPointZero).y;

    v->setInnerContainerSize(CCSize(200, 800));
    v->getInnerContainer()->sortAllChildren();
    EXPECT_FLOAT_EQ(v->getInnerContainerSize().height, 800.0f);
    EXPECT_FLOAT_EQ(item->convertToWorldSpace(CCPointZero).y, before);
}

TEST_F(ScrollViewTest, DragPastTheTopStopsAtTheBounceLimitAndSpringsBack)
{
    ScrollView* v = view(600);
    v->setBounceEnabled(true);
    // Pull the content down from its top position: its top may sink to 2/3 of the height.
    began(200, 300);
    moved(200, 200);
    moved(200, 100);
    moved(200, 50);
    EXPECT_FLOAT_EQ(v->getInnerContainer()->getTopInParent(), 200.0f);
    ended(200, 50);
    EXPECT_TRUE(v->isBouncing());
    advance(0.2f);
    frame();
    EXPECT_FALSE(v->isBouncing());
    EXPECT_FLOAT_EQ(v->getInnerContainer()->getTopInParent(), 300.0f);
    EXPECT_GE(recorder->scrollCount(ScrollEventBounceTop), 1);

    // Without bounce the drag stops at the edge and no spring-back starts.
    v->setBounceEnabled(false);
    began(200, 300);
    moved(200, 200);
    EXPECT_FLOAT_EQ(v->getInnerContainer()->getTopInParent(), 300.0f);
    ended(200, 200);
    EXPECT_FALSE(v->isBouncing());
    EXPECT_FALSE(v->startBounceChildren());
}

TEST_F(ScrollViewTest, CloneCopiesContentDirectionAndFlags)
{
    ScrollView* v = view(700);
    v->setBounceEnabled(true);
    v->setInertiaScrollEnabled(false);
    Widget* item = Widget::create();
    item->setName("item");
    v->addChild(item);
    auto* copy = dynamic_cast<ScrollView*>(v->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getInnerContainerSize().height, 700.0f);
    EXPECT_TRUE(copy->isBounceEnabled());
    EXPECT_FALSE(copy->isInertiaScrollEnabled());
    ASSERT_EQ(copy->getChildrenCount(), 1u);
    EXPECT_NE(copy->getChildByName("item"), nullptr);
    EXPECT_EQ(copy->getChildByName("item")->getParent(), copy->getInnerContainer());
}

} // namespace
