// Scrolling layers: finger scrolls with inertia into the limits, crossed limits, the stop
// speed, slow releases, auto-scrolls, whole-point positions, the scroll bar and the button list.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/ScrollBar.h"

#include "engine/CCArray.h"

#include <map>

using engine::CCPoint;
using layertest::LayerScreenTest;
using layertest::LooseTouch;

namespace {

class ScrlLayerTest : public LayerScreenTest {
protected:
    void SetUp() override
    {
        LayerScreenTest::SetUp();
        layer = GameLayer::shared()->getLayer(10);
    }
    // A finger drag on the layer: down at (x, y0), then one move per step of dy.
    void drag(float x, float y0, float dy, int moves)
    {
        ASSERT_TRUE(layer->onTouchBegan(touch.at(x, y0)));
        for (int i = 1; i <= moves; ++i)
            layer->onTouchMoved(touch.at(x, y0 + dy * i));
    }
    void step(int count)
    {
        for (int i = 0; i < count; ++i)
            layer->stepScroll(1.0f / 60.0f);
    }

    ScrlLayer* layer = nullptr;
    LooseTouch touch;
};

std::map<engine::CCObject*, unsigned short>& priorities()
{
    static std::map<engine::CCObject*, unsigned short> map;
    return map;
}

unsigned short priorityOf(engine::CCObject* button)
{
    return priorities()[button];
}

} // namespace

TEST_F(ScrlLayerTest, InertiaIntoALimitStopsThereAtOnce)
{
    layer->setVerticalLength(100);
    drag(100, 300, -20, 3);  // the finger goes up: the content follows it
    EXPECT_EQ(layer->getScrollY(), 60.0f);
    EXPECT_TRUE(layer->onTouchEnded(touch.at(100, 240)));
    EXPECT_TRUE(layer->isInertia());
    step(30);
    EXPECT_EQ(layer->getScrollY(), 100.0f);
    EXPECT_FALSE(layer->isInertia());
    EXPECT_EQ(layer->getVelocity().y, 0.0f);
}

TEST_F(ScrlLayerTest, SlowReleaseAndTapKeepNoInertia)
{
    layer->setVerticalLength(500);
    struct Case {
        float stepPerMove;
        bool inertia;
    };
    // The release repeats the last point, so the flick speed spans the last move alone:
    // 8 points is slow, 9 is a flick.
    for (const Case& c : {Case{-8, false}, Case{-9, true}}) {
        SCOPED_TRACE(c.stepPerMove);
        layer->stopScroll();
        drag(100, 300, c.stepPerMove, 3);
        EXPECT_TRUE(layer->onTouchEnded(touch.at(100, 300 + 3 * c.stepPerMove)));
        EXPECT_EQ(layer->isInertia(), c.inertia);
    }
    layer->stopScroll();
    ASSERT_TRUE(layer->onTouchBegan(touch.at(50, 50)));
    EXPECT_FALSE(layer->onTouchEnded(touch.at(50, 50)));
    EXPECT_FALSE(layer->isInertia());
}

TEST_F(ScrlLayerTest, CrossedLimitsLandOnTheMinimum)
{
    layer->setVerticalRange(50, 10);
    layer->onTouchBeganAnywhere(touch.at(0, 0));
    for (float dy : {-30.0f, 80.0f, 1.0f}) {
        layer->scrollBy(CCPoint(0, dy));
        EXPECT_EQ(layer->getScrollY(), 50.0f) << dy;
    }
    // Setting a position applies only the maximum; the next scroll brings the minimum back.
    layer->setVerticalRange(0, 100);
    layer->setScrollPosition(CCPoint(0, -20));
    EXPECT_EQ(layer->getScrollY(), -20.0f);
    layer->scrollBy(CCPoint(0, 0));
    EXPECT_EQ(layer->getScrollY(), 0.0f);
}

TEST_F(ScrlLayerTest, AutoScrollSpeedOfExactlyHalfAPointStops)
{
    layer->setVerticalLength(200);
    struct Case {
        float speed;
        bool moves;
    };
    for (const Case& c : {Case{0.5f, false}, Case{0.6f, true}}) {
        SCOPED_TRACE(c.speed);
        layer->setScrollPosition(CCPoint(0, 0));
        layer->startAutoScroll(CCPoint(0, -c.speed), CCPoint(0, 50));
        step(1);
        EXPECT_EQ(layer->getScrollY() > 0.0f, c.moves);
        EXPECT_EQ(layer->getVelocity().y != 0.0f, c.moves);
        layer->stopScroll();
        layer->resetScroll();
    }
}

TEST_F(ScrlLayerTest, TouchesAreRefusedWhileAnAutoScrollRuns)
{
    layer->setVerticalLength(200);
    GameLayer::shared()->scrollLayerBy(10, CCPoint(0, 40), 4.0f);
    ASSERT_TRUE(layer->isAutoScrolling());
    CCPoint before = layer->getScrollPosition();
    EXPECT_FALSE(GameLayer::shared()->touchBeganOnLayer(touch.at(10, 10), nullptr, 10));
    EXPECT_FALSE(GameLayer::shared()->touchMovedOnLayer(touch.at(10, 90), nullptr, 10));
    EXPECT_FALSE(GameLayer::shared()->touchEndedOnLayer(touch.at(10, 90), nullptr, 10));
    EXPECT_EQ(layer->getScrollPosition().y, before.y);
}

TEST_F(ScrlLayerTest, ScrollLayerByReachesItsTargetOnEitherAxis)
{
    GameLayer* layers = GameLayer::shared();
    layer->setVerticalRange(-300, 300);
    layer->setHorizontalRange(300, 300);
    for (CCPoint delta : {CCPoint(120, 0), CCPoint(-250, 0), CCPoint(0, 90), CCPoint(0, -200)}) {
        SCOPED_TRACE(std::to_string(delta.x) + "," + std::to_string(delta.y));
        CCPoint target(layer->getScrollX() + delta.x, layer->getScrollY() + delta.y);
        layers->scrollLayerBy(10, delta, 6.0f);
        step(800);
        EXPECT_EQ(layer->getScrollX(), target.x);
        EXPECT_EQ(layer->getScrollY(), target.y);
        EXPECT_FALSE(layer->isAutoScrolling());
    }
}

TEST_F(ScrlLayerTest, NodePositionsAreWholePointsAfterTheOffset)
{
    GameLayer::purgeShared();
    UserState::shared()->setScreenKind(3);
    layer = GameLayer::shared()->getLayer(10);
    layer->setVerticalRange(-100, 100);
    layer->setHorizontalRange(100, 100);
    layer->setScrollPosition(CCPoint(10.7f, 20.9f));
    EXPECT_EQ(layer->getPositionX(), 10.0f);
    EXPECT_EQ(layer->getPositionY(), -15.0f);  // 20.9 - 36 toward zero
    layer->setScrollPosition(CCPoint(-3.5f, 40.2f));
    EXPECT_EQ(layer->getPositionX(), -3.0f);
    EXPECT_EQ(layer->getPositionY(), 4.0f);
    EXPECT_EQ(layer->getOffsetPosition().y, 40.0f);
}

TEST_F(ScrlLayerTest, TouchOnTheBarMovesTheContentAtOnce)
{
    layer->setVerticalLength(400);
    ScrollBar* bar = ScrollBar::create(10);
    bar->setMax(404);
    bar->setBarLength(200);
    bar->setPosition(300, 100);
    layer->setScrollBar(bar);
    ASSERT_TRUE(layer->onTouchBegan(touch.at(300, 200)));
    EXPECT_EQ(bar->getLastTouchPhase(), 1);
    EXPECT_EQ(layer->getScrollY(), 200.0f);
    EXPECT_FALSE(layer->onTouchEnded(touch.at(300, 200)));
    EXPECT_EQ(bar->getLastTouchPhase(), 3);
    GameLayer::shared()->clearLayer(10, true);
    EXPECT_EQ(layer->getScrollBar(), nullptr);
}

TEST_F(ScrlLayerTest, ButtonsStayInPriorityOrderFirstRegisteredFirst)
{
    ScrlLayer::setButtonPriorityReader(&priorityOf);
    engine::CCNode* low = engine::CCNode::create();
    engine::CCNode* highA = engine::CCNode::create();
    engine::CCNode* mid = engine::CCNode::create();
    engine::CCNode* highB = engine::CCNode::create();
    priorities() = {{low, 1}, {highA, 500}, {mid, 30}, {highB, 500}};
    for (engine::CCNode* b : {low, highA, mid, highB, highA})
        GameLayer::shared()->addTouchObject(b, 10);
    engine::CCArray* list = layer->getButtons();
    ASSERT_EQ(list->count(), 4u);
    EXPECT_EQ(list->objectAtIndex(0), highA);
    EXPECT_EQ(list->objectAtIndex(1), highB);
    EXPECT_EQ(list->objectAtIndex(2), mid);
    EXPECT_EQ(list->objectAtIndex(3), low);
    GameLayer::shared()->removeTouchObject(mid, 10);
    EXPECT_EQ(list->count(), 3u);
    GameLayer::shared()->clearLayer(10, false);
    EXPECT_EQ(list->count(), 0u);
    ScrlLayer::setButtonPriorityReader(nullptr);
    priorities().clear();
}
