// The scroll view: clipping read back from the framebuffer, the drag threshold, coasting,
// bouncing, offset limits, the view rectangle under mirrored parents, and zooming.

#include "tests/extensions/scroll_view/ScrollTestSupport.h"

#include "engine/layers_scenes/CCLayerColor.h"

#include "tests/support/GLTestSupport.h"

#include <cmath>

using namespace engine;
using namespace engine::extension;
using namespace scrolltest;
using testsupport::readPixel;
using testsupport::RGBA;

namespace {

class ScrollViewTest : public ScreenTest {
protected:
    // A view of 100 x 100 with its lower-left corner at (50, 50) and a container of the size.
    CCScrollView* view(const CCSize& containerSize, CCScrollViewDirection direction = kCCScrollViewDirectionVertical,
                       CCNode* parent = nullptr)
    {
        CCScrollView* v = CCScrollView::create(CCSize(100, 100));
        v->setPosition(CCPoint(50, 50));
        v->setDirection(direction);
        v->setContentSize(containerSize);
        v->setDelegate(&delegate);
        (parent ? parent : scene)->addChild(v);
        return v;
    }
    static CCLayerColor* solid(GLubyte r, GLubyte g, GLubyte b, float w, float h)
    {
        return CCLayerColor::create(ccc4(r, g, b, 255), w, h);
    }
    static void draw() { CCDirector::sharedDirector()->drawScene(); }

    CountingScrollDelegate delegate;
};

// Touches pass through float conversions of view points: equal to a thousandth.
::testing::AssertionResult near(const CCPoint& actual, const CCPoint& expected)
{
    if (std::fabs(actual.x - expected.x) < 1e-3f && std::fabs(actual.y - expected.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

bool isColour(const RGBA& p, GLubyte r, GLubyte g, GLubyte b)
{
    return p.r == r && p.g == g && p.b == b;
}

} // namespace

TEST_F(ScrollViewTest, ChildrenDrawOnlyInsideTheViewAndNestedViewsOnlyInTheOverlap)
{
    CCScrollView* outer = CCScrollView::create(CCSize(100, 100), solid(0, 0, 255, 300, 300));
    outer->setPosition(CCPoint(50, 50));
    scene->addChild(outer);
    // The inner view sits in the outer container at (50, 50): world (100, 100) to (200, 200).
    CCScrollView* inner = CCScrollView::create(CCSize(100, 100), solid(0, 255, 0, 300, 300));
    inner->setPosition(CCPoint(50, 50));
    outer->addChild(inner);
    // Drawn after both views: the scissor test must be off again by then.
    CCLayerColor* after = solid(255, 255, 0, 20, 20);
    after->setPosition(CCPoint(250, 250));
    scene->addChild(after, 1);
    draw();

    EXPECT_TRUE(isColour(readPixel(60, 60), 0, 0, 255)) << readPixel(60, 60);
    EXPECT_TRUE(isColour(readPixel(149, 149), 0, 255, 0)) << readPixel(149, 149);
    EXPECT_TRUE(isColour(readPixel(110, 140), 0, 255, 0)) << readPixel(110, 140);
    // Outside the outer view nothing of either container shows.
    for (const CCPoint& p : {CCPoint(45, 45), CCPoint(155, 60), CCPoint(60, 155), CCPoint(160, 160), CCPoint(199, 199)})
        EXPECT_TRUE(isColour(readPixel(static_cast<int>(p.x), static_cast<int>(p.y)), 0, 0, 0))
            << p.x << "," << p.y << " " << readPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_TRUE(isColour(readPixel(260, 260), 255, 255, 0)) << readPixel(260, 260);

    // Without clipping the container shows beyond the view.
    outer->setClippingToBounds(false);
    inner->setClippingToBounds(false);
    draw();
    EXPECT_TRUE(isColour(readPixel(160, 60), 0, 0, 255)) << readPixel(160, 60);
    EXPECT_TRUE(isColour(readPixel(250, 120), 0, 255, 0)) << readPixel(250, 120);
}

TEST_F(ScrollViewTest, ADragMovesNothingUntilItPassesTheThresholdAndOnlyAlongItsAxis)
{
    struct Step {
        float x, y;          // finger, GL points
        CCPoint offset;      // afterwards
        bool moved;
    };
    struct Case {
        const char* what;
        CCScrollViewDirection direction;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"vertical",
         kCCScrollViewDirectionVertical,
         {{100, 106, CCPoint(0, 0), false},     // 6 points: below 7
          {100, 108, CCPoint(0, 0), true},      // crosses: arms only
          {100, 113, CCPoint(0, 5), true},
          {130, 120, CCPoint(0, 12), true}}},   // sideways motion ignored
        {"horizontal",
         kCCScrollViewDirectionHorizontal,
         {{100, 150, CCPoint(0, 0), false},     // vertical motion does not count
          {110, 150, CCPoint(0, 0), true},
          {115, 140, CCPoint(5, 0), true}}},
        {"both ways: the length of the move",
         kCCScrollViewDirectionBoth,
         {{104, 104, CCPoint(0, 0), false},     // 5.7 points
          {105, 105, CCPoint(0, 0), true},      // 7.07 points
          {108, 103, CCPoint(3, -2), true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCScrollView* v = view(CCSize(300, 300), c.direction);
        v->setContentOffset(CCPoint(0, 0));
        down(100, 100);
        for (const Step& s : c.steps) {
            move(s.x, s.y);
            EXPECT_TRUE(near(v->getContentOffset(), s.offset));
            EXPECT_EQ(v->isTouchMoved(), s.moved);
        }
        up(c.steps.back().x, c.steps.back().y);
        v->unscheduleAllSelectors();
        v->removeFromParent();
    }
}

TEST_F(ScrollViewTest, CoastingSlowsByFivePercentAFrameAndStopsAtOnePoint)
{
    CCScrollView* v = view(CCSize(300, 3000), kCCScrollViewDirectionBoth);
    down(100, 100);
    move(100, 92);
    move(100, 82);
    ASSERT_TRUE(near(v->getContentOffset(), CCPoint(0, -10)));
    up(100, 82);
    frames(1);  // the tick after scheduling starts the timer's clock
    ASSERT_TRUE(near(v->getContentOffset(), CCPoint(0, -10)));

    float y = -10.0f;
    float speed = -10.0f;
    int frame = 0;
    while (std::fabs(speed) > 1.0f) {
        frames(1);
        ++frame;
        y += speed;
        speed *= 0.95f;
        ASSERT_NEAR(v->getContentOffset().y, y, 1e-3f) << "frame " << frame;
        ASSERT_FLOAT_EQ(v->getContentOffset().x, 0.0f);
    }
    EXPECT_EQ(frame, 45);
    frames(5);
    EXPECT_NEAR(v->getContentOffset().y, y, 1e-3f);  // stopped, and inside the limits: no relocation
}

TEST_F(ScrollViewTest, ABounceableViewCoastsPastItsEdgeByAFifthAndSpringsBack)
{
    CCScrollView* v = view(CCSize(100, 300));
    EXPECT_TRUE(v->getMaxInset().equals(CCPoint(20, 20)));
    EXPECT_TRUE(v->getMinInset().equals(CCPoint(-20, -220)));
    v->setContentOffset(CCPoint(0, -15));
    down(100, 100);
    move(100, 108);
    move(100, 118);
    ASSERT_TRUE(near(v->getContentOffset(), CCPoint(0, -5)));
    up(100, 118);

    frames(3);  // the first tick starts the timer's clock
    EXPECT_NEAR(v->getContentOffset().y, 14.5f, 1e-4f);
    // The third frame passes the inset of 20: coasting stops and the spring-back starts.
    frames(1);
    EXPECT_NEAR(v->getContentOffset().y, 23.525f, 1e-3f);
    frames(1);
    EXPECT_GT(v->getContentOffset().y, 0.0f);
    frames(10);  // 0.15 s, after the tick that starts the spring
    EXPECT_TRUE(v->getContentOffset().equals(CCPoint(0, 0)));
}

TEST_F(ScrollViewTest, CancellingOrDisablingEndsADragWithoutCoasting)
{
    CCScrollView* v = view(CCSize(100, 300));
    down(100, 100);
    move(100, 108);
    move(100, 118);
    ASSERT_TRUE(near(v->getContentOffset(), CCPoint(0, 10)));
    // Once the drag has moved, a second finger is refused.
    down(120, 120, 1);
    move(140, 140, 1);
    EXPECT_TRUE(near(v->getContentOffset(), CCPoint(0, 10)));
    cancel(100, 118);
    EXPECT_FALSE(v->isDragging());
    frames(10);
    EXPECT_TRUE(near(v->getContentOffset(), CCPoint(0, 10)));  // no coasting, no spring-back

    down(100, 100);
    move(100, 108);
    ASSERT_TRUE(v->isTouchMoved());
    v->setTouchEnabled(false);
    EXPECT_FALSE(v->isDragging());
    EXPECT_FALSE(v->isTouchMoved());
    move(100, 130);
    EXPECT_TRUE(near(v->getContentOffset(), CCPoint(0, 10)));
    up(100, 130);
}

TEST_F(ScrollViewTest, OffsetLimitsOfRigidViewsAndOfSmallContainers)
{
    CCScrollView* rigid = view(CCSize(100, 300));
    rigid->setBounceable(false);
    const struct {
        CCPoint asked, got;
    } rigidCases[] = {
        {CCPoint(0, 50), CCPoint(0, 0)},
        {CCPoint(0, -500), CCPoint(0, -200)},
        {CCPoint(30, -120), CCPoint(0, -120)},
    };
    for (const auto& c : rigidCases) {
        rigid->setContentOffset(c.asked);
        EXPECT_TRUE(rigid->getContentOffset().equals(c.got)) << c.asked.x << "," << c.asked.y;
    }

    // A container smaller than the view: relocation puts it at the left and top edges, a
    // clamped offset at the right and top edges.
    CCScrollView* small = view(CCSize(50, 50), kCCScrollViewDirectionBoth);
    EXPECT_TRUE(small->minContainerOffset().equals(CCPoint(50, 50)));
    small->setContentOffset(CCPoint(10, 10));
    small->relocateContainer(false);
    EXPECT_TRUE(small->getContentOffset().equals(CCPoint(0, 50)));
    small->setBounceable(false);
    small->setContentOffset(CCPoint(0, 0));
    EXPECT_TRUE(small->getContentOffset().equals(CCPoint(50, 50)));
}

TEST_F(ScrollViewTest, TheViewRectangleStaysPositiveUnderAMirroredParent)
{
    CCNode* mirror = CCNode::create();
    mirror->setPosition(CCPoint(200, 200));
    mirror->setScale(-1.0f, 2.0f);
    scene->addChild(mirror);
    CCScrollView* v = view(CCSize(100, 100), kCCScrollViewDirectionBoth, mirror);
    const CCRect r = v->getViewRect();
    // The view's origin lands at (200 − 50, 200 + 100); mirrored in x it spans to the left.
    EXPECT_FLOAT_EQ(r.origin.x, 50.0f);
    EXPECT_FLOAT_EQ(r.origin.y, 300.0f);
    EXPECT_FLOAT_EQ(r.size.width, 100.0f);
    EXPECT_FLOAT_EQ(r.size.height, 200.0f);
}

TEST_F(ScrollViewTest, APinchWithinFixedLimitsStillReportsAZoom)
{
    CCScrollView* v = view(CCSize(300, 300), kCCScrollViewDirectionBoth);
    down(80, 100, 0);
    down(120, 100, 1);
    EXPECT_FALSE(v->isDragging());
    move(140, 100, 1);
    EXPECT_EQ(delegate.zooms, 1);
    EXPECT_FLOAT_EQ(v->getZoomScale(), 1.0f);

    // With room to zoom the pinch scales the container about the fingers' midpoint.
    v->setMaxScale(3.0f);
    move(160, 100, 1);
    EXPECT_EQ(delegate.zooms, 2);
    EXPECT_FLOAT_EQ(v->getZoomScale(), 2.0f);
    up(80, 100, 0);
    up(160, 100, 1);
    EXPECT_FALSE(v->isDragging());
}

TEST_F(ScrollViewTest, IsNodeInViewTestsTheVisiblePartOfTheContainer)
{
    CCScrollView* v = view(CCSize(300, 300), kCCScrollViewDirectionBoth);
    v->getContainer()->setScale(2.0f);
    v->setContentOffset(CCPoint(-100, -100));  // container points 50..100 show
    const struct {
        CCRect box;
        bool inView;
    } cases[] = {
        {CCRect(40, 40, 5, 5), false},
        {CCRect(95, 95, 10, 10), true},
        {CCRect(60, 120, 10, 10), false},
        {CCRect(0, 0, 300, 300), true},
    };
    for (const auto& c : cases) {
        CCNode* n = CCNode::create();
        n->setPosition(c.box.origin);
        n->setContentSize(c.box.size);
        EXPECT_EQ(v->isNodeInView(n), c.inView) << c.box.origin.x << "," << c.box.origin.y;
    }
}
