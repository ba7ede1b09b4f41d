// Strips of cells stepped frame by frame: inertia, hard and elastic ends, paging, looping,
// flings, culling against the window, touches and the list queries screens use.

#include "Classes/ui/SceneControlHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/ScrlObject.h"
#include "Classes/ui/ScrlObjectList.h"

#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"

#include "Classes/ui/LayerUtils.h"

#include "tests/Classes/ui/LayerTestSupport.h"
#include "tests/support/GLTestSupport.h"

#include <cmath>

using engine::CCRect;
using layertest::LooseTouch;

namespace {

// A cell whose hit rectangle follows the screen centre the list gives it and whose visibility
// is the node's own.
class StripCell : public ScrlObject {
public:
    static StripCell* create()
    {
        auto* cell = new StripCell();
        cell->init();
        cell->autorelease();
        return cell;
    }
    CCRect getScrollRect() override
    {
        const float w = getCellWidth();
        const float h = getCellHeight();
        return CCRect(getScreenX() - w / 2.0f, layertest::kScreenHeight - getScreenY() - h / 2.0f, w, h);
    }
    void setVisible(bool visible) override { engine::CCNode::setVisible(visible); }
    void onAttach(int layer, float, float, float, float) override { attachedLayer = layer; }

    int attachedLayer = -1;
};

class ScrlObjectListTest : public layertest::LayerScreenTest {
protected:
    // A horizontal strip at (0, 100) of `count` cells, not looping, placed on layer 5.
    ScrlObjectList* makeList(int count, float item, float view)
    {
        ScrlObjectList* list = ScrlObjectList::create();
        list->setItemWidth(item);
        list->setItemHeight(80.0f);
        list->setViewWidth(view);
        list->setViewHeight(80.0f);
        list->setPosition(0.0f, 100.0f);
        list->setLooping(false);
        for (int i = 0; i < count; ++i) list->addObject(StripCell::create());
        list->placeObjects(5);
        return list;
    }

    // Steps until the list rests (velocity 0, no bounce, no settle); the steps taken.
    static int stepToRest(ScrlObjectList* list, int most = 1000)
    {
        int steps = 0;
        do {
            list->updateScroll();
            ++steps;
        } while ((list->getVelocity() != 0.0f || list->isBouncing() || list->isSettling()) && steps < most);
        return steps;
    }
};

} // namespace

TEST_F(ScrlObjectListTest, InertiaDecaysByTheFrictionAndRaisesStoppedForOneStep)
{
    ScrlObjectList* list = makeList(10, 100.0f, 300.0f);
    list->fling(12.5f);  // x 0.8 fling factor
    list->release();
    ASSERT_FLOAT_EQ(list->getVelocity(), 10.0f);
    list->updateScroll();
    EXPECT_FLOAT_EQ(list->getScrollX(), 9.2f);

    int stoppedSteps = 0;
    float last = list->getVelocity();
    for (int i = 0; i < 200; ++i) {
        list->updateScroll();
        if (list->hasStoppedThisStep()) {
            ++stoppedSteps;
            EXPECT_LT(std::fabs(last * list->getFriction()), 0.05f);
            EXPECT_EQ(list->getVelocity(), 0.0f);
        }
        last = list->getVelocity();
    }
    EXPECT_EQ(stoppedSteps, 1);
    EXPECT_FALSE(list->isMoving());
}

TEST_F(ScrlObjectListTest, HardEndsClampAndContentThatFitsNeverScrolls)
{
    ScrlObjectList* list = makeList(10, 100.0f, 300.0f);
    list->scrollBy(1.6f);
    list->setVelocity(-5.0f / 0.92f);  // the step lands on -3
    list->updateScroll();
    EXPECT_EQ(list->getScrollX(), 0.0f);
    EXPECT_EQ(list->getVelocity(), 0.0f);

    list->scrollBy(695.0f);
    list->setVelocity(30.0f);
    list->updateScroll();
    EXPECT_EQ(list->getScrollX(), 700.0f);

    ScrlObjectList* fits = makeList(3, 100.0f, 300.0f);
    fits->scrollBy(50.0f);
    fits->setVelocity(20.0f);
    fits->release();
    stepToRest(fits);
    EXPECT_EQ(fits->getScrollX(), 0.0f);
    EXPECT_FALSE(fits->isScrollable());
}

TEST_F(ScrlObjectListTest, ElasticEndOvershootsTurnsAndLandsExactlyOnTheEnd)
{
    ScrlObjectList* list = makeList(10, 100.0f, 300.0f);
    list->setElasticEnds(true);
    list->scrollBy(690.0f);
    list->setVelocity(20.0f);
    list->release();

    list->updateScroll();  // 708.4: past the end, the bounce starts at 70 %
    ASSERT_TRUE(list->isBouncing());
    const float start = list->getVelocity();
    EXPECT_FLOAT_EQ(start, 0.7f * 18.4f);

    float furthest = 0.0f;
    float turnedFrom = 0.0f;
    float previous = start;
    for (int i = 0; i < 1000 && list->isBouncing(); ++i) {
        list->updateScroll();
        furthest = std::max(furthest, list->getScrollX());
        if (previous > 0.0f && list->getVelocity() < 0.0f) turnedFrom = previous * 0.92f;
        previous = list->getVelocity();
    }
    EXPECT_GT(furthest, 720.0f);
    EXPECT_LE(turnedFrom, 0.9f * start);
    EXPECT_GT(turnedFrom, 0.9f * 0.92f * start);
    EXPECT_FALSE(list->isBouncing());
    EXPECT_EQ(list->getScrollX(), 700.0f);
    EXPECT_EQ(list->getVelocity(), 0.0f);
}

TEST_F(ScrlObjectListTest, SnapSpeedIsFivePercentCappedAndSetsTheReturnFriction)
{
    ScrlObjectList* list = makeList(1, 100.0f, 300.0f);
    struct Case {
        float from, to, speed;
    } cases[] = {{0, 100, 5}, {0, 400, 12}, {0, 1000, 15}, {100, 0, -5}, {500, 0, -12.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(list->snapSpeed(c.from, c.to), c.speed) << c.from << "->" << c.to;
    EXPECT_FLOAT_EQ(list->getFriction(), 0.98f);
}

TEST_F(ScrlObjectListTest, PagingSettlesOnTheNearestCellBoundary)
{
    struct Case {
        float start, velocity, end;
    } cases[] = {{130, 0.5f, 200}, {90, 0.5f, 0}, {210, 0.5f, 200}, {330, 0.5f, 400}, {230, 5.0f, 400}};
    for (const Case& c : cases) {
        ScrlObjectList* list = makeList(5, 200.0f, 400.0f);
        list->setPaging(true);
        list->scrollBy(c.start);
        list->setVelocity(c.velocity);
        list->release();
        stepToRest(list);
        EXPECT_EQ(list->getScrollX(), c.end) << c.start;
        EXPECT_FALSE(list->isSettling()) << c.start;
    }
}

TEST_F(ScrlObjectListTest, FlingIsCappedHalvedPastTheEndAndIgnoredWhileLocked)
{
    ScrlObjectList* list = makeList(10, 100.0f, 300.0f);
    list->fling(500.0f);
    EXPECT_EQ(list->getVelocity(), 100.0f);  // one item per frame
    list->fling(-500.0f);
    EXPECT_EQ(list->getVelocity(), -100.0f);

    list->scrollBy(-10.0f);  // held past the start
    list->fling(50.0f);
    EXPECT_EQ(list->getVelocity(), 20.0f);
    list->release();
    list->fling(50.0f);  // released: full speed, and the release is cleared
    EXPECT_EQ(list->getVelocity(), 40.0f);
    EXPECT_FALSE(list->isReleased());

    list->release();
    list->setLocked(true);
    list->fling(10.0f);
    EXPECT_EQ(list->getVelocity(), 40.0f);
    EXPECT_TRUE(list->isReleased());
}

TEST_F(ScrlObjectListTest, PageArrowsAndScrollLimits)
{
    engine::CCNode* left = engine::CCNode::create();
    engine::CCNode* right = engine::CCNode::create();
    ScrlObjectList* five = makeList(5, 100.0f, 200.0f);
    for (float at : {0.0f, 150.0f, 300.0f}) {
        five->resetScroll();
        five->scrollBy(at);
        five->updatePageArrows(left, right);
        EXPECT_FALSE(left->isVisible());
        EXPECT_FALSE(right->isVisible());
    }

    ScrlObjectList* six = makeList(6, 100.0f, 250.0f);
    six->updatePageArrows(left, right);
    EXPECT_FALSE(left->isVisible());
    EXPECT_TRUE(right->isVisible());
    six->scrollBy(350.0f);  // int(600 - 250)
    EXPECT_FALSE(six->canScrollForward());
    EXPECT_TRUE(six->canScrollBack());
    six->updatePageArrows(left, right);
    EXPECT_TRUE(left->isVisible());
    EXPECT_FALSE(right->isVisible());

    six->setVertical(true);
    EXPECT_FALSE(six->canScrollBack());
}

TEST_F(ScrlObjectListTest, CellQueriesAndLatePlacement)
{
    ScrlObjectList* empty = makeList(0, 100.0f, 300.0f);
    EXPECT_EQ(empty->findFrontObject(), nullptr);
    EXPECT_EQ(empty->getFirstCell(), nullptr);
    EXPECT_EQ(empty->getLargestCellValue(), 0.0f);
    EXPECT_EQ(empty->findMaxCell(), nullptr);
    EXPECT_EQ(empty->getMaxCellX(), 0.0f);

    ScrlObjectList* list = makeList(5, 100.0f, 300.0f);
    auto* first = static_cast<StripCell*>(list->getObjectAt(0));
    EXPECT_EQ(first->getOwner(), list);
    EXPECT_EQ(first->attachedLayer, 5);
    EXPECT_EQ(list->getObjectAt(3)->getX(), 300.0f);
    EXPECT_EQ(list->getObjectAt(5), nullptr);
    EXPECT_EQ(list->findFrontObject(), first);

    StripCell* late = StripCell::create();
    list->addObject(late);
    EXPECT_EQ(late->getIndex(), -1);
    list->updateScroll();
    EXPECT_EQ(late->getIndex(), -1);
    list->placeObjects(5);
    EXPECT_EQ(late->getIndex(), 5);
    EXPECT_EQ(late->getX(), 500.0f);

    list->getObjectAt(2)->setSetting(7.5f);
    list->getObjectAt(4)->setSetting(3.0f);
    list->getObjectAt(5)->setSetting(7.5f);
    EXPECT_EQ(list->getLargestCellValue(), 7.5f);
    EXPECT_EQ(list->findMaxCell(), list->getObjectAt(2)) << "the first of equal settings";
    EXPECT_EQ(list->getMaxCellX(), 500.0f);
    list->getObjectAt(0)->setSetting(-1.0f);
    list->getObjectAt(2)->setSetting(-2.0f);
    list->getObjectAt(4)->setSetting(-3.0f);
    list->getObjectAt(5)->setSetting(-0.5f);
    EXPECT_EQ(list->findMaxCell(), list->getObjectAt(1)) << "cells left at 0 beat negative ones";

    ScrlObjectList* index = makeList(5, 100.0f, 300.0f);
    struct Case {
        float scroll;
        int index;
    } cases[] = {{-150.0f, 4}, {0.0f, 0}, {250.0f, 2}, {-600.0f, 4}};
    for (const Case& c : cases) {
        index->resetScroll();
        index->scrollBy(c.scroll);
        EXPECT_EQ(index->getCurrentIndex(), c.index) << c.scroll;
    }

    list->scrollBy(40.0f);
    list->removeAllCells();
    EXPECT_EQ(list->getCount(), 0u);
    EXPECT_EQ(list->getScrollX(), 0.0f);
}

TEST_F(ScrlObjectListTest, CullingHidesCellsOutsideTheWindowUnlessTheLayerIsBusy)
{
    ScrlObjectList* list = makeList(10, 100.0f, 300.0f);
    list->scrollBy(100.0f);  // cell 0 ends exactly at the left edge
    list->updateVisibility();
    EXPECT_FALSE(list->getObjectAt(0)->isVisible());
    EXPECT_TRUE(list->getObjectAt(1)->isVisible());
    EXPECT_TRUE(list->getObjectAt(4)->isVisible());   // left 300 < 320
    EXPECT_FALSE(list->getObjectAt(5)->isVisible());  // left 400

    list->resetScroll();
    list->scrollBy(99.0f);
    list->updateVisibility();
    EXPECT_TRUE(list->getObjectAt(0)->isVisible());

    // A sliding layer keeps its cells as they are.
    GameLayer::shared()->getLayer(5)->runAction(engine::CCMoveBy::create(1.0f, engine::CCPoint(10, 0)));
    list->scrollBy(300.0f);
    list->updateVisibility();
    EXPECT_TRUE(list->getObjectAt(0)->isVisible());
    GameLayer::shared()->getLayer(5)->stopAllActions();
    GameLayer::shared()->setLayerVisible(5, false);
    list->updateVisibility();
    EXPECT_TRUE(list->getObjectAt(0)->isVisible());
    GameLayer::shared()->setLayerVisible(5, true);
    list->updateVisibility();
    EXPECT_FALSE(list->getObjectAt(0)->isVisible());
}

TEST_F(ScrlObjectListTest, LoopingListWrapsCellsRound)
{
    ScrlObjectList* list = makeList(5, 100.0f, 300.0f);
    list->setLooping(true);
    list->scrollBy(160.0f);  // cell 0 is more than half a cell behind the start
    EXPECT_EQ(list->getObjectAt(0)->getX(), 500.0f);
    EXPECT_EQ(list->getObjectAt(1)->getX(), 100.0f);
    list->setVelocity(50.0f);
    for (int i = 0; i < 40; ++i) list->updateScroll();  // no ends: it coasts on
    EXPECT_GT(list->getScrollX(), 500.0f);
}

TEST_F(ScrlObjectListTest, TouchesDragTapAndRelease)
{
    ScrlObjectList* list = makeList(10, 100.0f, 300.0f);
    LooseTouch touch;
    EXPECT_FALSE(list->onTouchEnded(touch.at(50, 140)));  // nothing in progress
    EXPECT_FALSE(list->isReleased());

    EXPECT_FALSE(list->onTouchBegan(touch.at(50, 300)));  // below the strip
    ASSERT_TRUE(list->onTouchBegan(touch.at(150, 140)));
    EXPECT_EQ(list->getTappedCell(), list->getObjectAt(1));
    EXPECT_TRUE(list->onTouchEnded(touch.at(155, 140)));
    EXPECT_EQ(list->getTappedCell(), list->getObjectAt(1));
    EXPECT_TRUE(list->isReleased());

    ASSERT_TRUE(list->onTouchBegan(touch.at(150, 140)));
    list->onTouchMoved(touch.at(90, 140));
    EXPECT_EQ(list->getScrollX(), 60.0f);
    EXPECT_EQ(list->getTappedCell(), list->getObjectAt(1));  // the cell followed the finger
    EXPECT_TRUE(list->onTouchEnded(touch.at(200, 140)));
    EXPECT_EQ(list->getTappedCell(), nullptr);  // ended off the cell

    list->setLocked(true);
    EXPECT_FALSE(list->onTouchBegan(touch.at(150, 140)));
}

TEST_F(ScrlObjectListTest, TouchEndFlingsOnlyMostlySidewaysMoves)
{
    struct Case {
        float endX, endY;
        bool flung;
    } cases[] = {
        {120.0f, 140.0f, true},   // 30 to the left
        {180.0f, 130.0f, true},   // 30 to the right, 10 up
        {160.0f, 150.0f, true},   // as far sideways as up or down
        {145.0f, 100.0f, false},  // mostly upward
        {150.0f, 140.0f, false},  // no move at all
        {150.0f, 110.0f, false},  // straight up: no sideways part
    };
    for (const Case& c : cases) {
        ScrlObjectList* list = makeList(10, 100.0f, 300.0f);
        LooseTouch touch;
        ASSERT_TRUE(list->onTouchBegan(touch.at(150, 140)));
        ASSERT_EQ(list->getTappedCell(), list->getObjectAt(1));
        EXPECT_TRUE(flingListOnTouchEnd(list, touch.at(c.endX, c.endY))) << c.endX << "," << c.endY;
        if (c.flung) {
            EXPECT_FLOAT_EQ(list->getVelocity(), 0.8f * (150.0f - c.endX)) << c.endX << "," << c.endY;
            EXPECT_EQ(list->getTappedCell(), nullptr) << c.endX << "," << c.endY;
        } else {
            EXPECT_EQ(list->getVelocity(), 0.0f) << c.endX << "," << c.endY;
            EXPECT_EQ(list->getTappedCell(), list->getObjectAt(1)) << c.endX << "," << c.endY;
        }
    }

    ScrlObjectList* locked = makeList(10, 100.0f, 300.0f);
    LooseTouch touch;
    touch.at(150, 140);
    locked->setLocked(true);
    EXPECT_FALSE(flingListOnTouchEnd(locked, touch.at(100, 140)));
    EXPECT_EQ(locked->getVelocity(), 0.0f);
    EXPECT_FALSE(flingListOnTouchEnd(nullptr, touch.at(100, 140)));
}

namespace {

// A cell drawn as a coloured box on the layer it is placed on, centred where the list says.
class BoxCell : public StripCell {
public:
    static BoxCell* create(const engine::ccColor3B& colour)
    {
        auto* cell = new BoxCell(colour);
        cell->init();
        cell->autorelease();
        return cell;
    }
    void onAttach(int layer, float, float, float, float height) override
    {
        m_box = addFillSprite(layer, m_colour, 0, 255, 0, 0, getCellWidth(), height);
        m_box->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    }
    void onScreenPosition(float x, float y) override
    {
        if (m_box) m_box->setPosition(engine::CCPoint(x, layertest::kScreenHeight - y));
    }
    void setVisible(bool visible) override
    {
        StripCell::setVisible(visible);
        if (m_box) m_box->setVisible(visible);
    }

private:
    explicit BoxCell(const engine::ccColor3B& colour) : m_colour(colour) {}
    engine::ccColor3B m_colour;
    engine::CCNode* m_box = nullptr;
};

bool isRed(testsupport::RGBA p) { return p.r > 200 && p.g < 50 && p.b < 50; }
bool isGreen(testsupport::RGBA p) { return p.g > 200 && p.r < 50 && p.b < 50; }

// The pixel at a layout point (y downward).
testsupport::RGBA layoutPixel(int x, int y)
{
    return testsupport::readPixel(x, static_cast<int>(layertest::kScreenHeight) - 1 - y);
}

} // namespace

TEST_F(ScrlObjectListTest, DraggedStripDrawsItsCellsWhereTheScrollPutsThem)
{
    runScene();
    ScrlObjectList* list = ScrlObjectList::create();
    list->setItemWidth(100.0f);
    list->setItemHeight(80.0f);
    list->setViewWidth(320.0f);
    list->setPosition(0.0f, 100.0f);
    list->setLooping(false);
    list->setPaging(true);
    for (int i = 0; i < 6; ++i)
        list->addObject(BoxCell::create(i % 2 == 0 ? engine::ccc3(255, 0, 0) : engine::ccc3(0, 255, 0)));
    list->placeObjects(5);

    engine::CCDirector::sharedDirector()->drawScene();
    EXPECT_TRUE(isRed(layoutPixel(50, 140)));
    EXPECT_TRUE(isGreen(layoutPixel(150, 140)));

    // Drag left by 170 points and let go slowly: the strip settles on the nearer boundary, 200.
    LooseTouch touch;
    ASSERT_TRUE(list->onTouchBegan(touch.at(240, 140)));
    for (float x = 230; x >= 70; x -= 10) list->onTouchMoved(touch.at(x, 140));
    EXPECT_EQ(list->getScrollX(), 170.0f);
    list->fling(0.5f);
    list->onTouchEnded(touch.at(70, 140));
    for (int i = 0; i < 120; ++i) list->updateScroll();
    EXPECT_EQ(list->getScrollX(), 200.0f);

    engine::CCDirector::sharedDirector()->drawScene();
    EXPECT_TRUE(isRed(layoutPixel(50, 140)));     // cell 2
    EXPECT_TRUE(isGreen(layoutPixel(150, 140)));  // cell 3
    EXPECT_FALSE(list->getObjectAt(0)->isVisible());
    EXPECT_FALSE(list->getObjectAt(1)->isVisible());
    EXPECT_TRUE(list->getObjectAt(5)->isVisible());
}
