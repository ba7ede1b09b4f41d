// The touch group: the top-most accepting widget takes a touch, unclaimed touches go on to
// the layers below, widgets removed during their own end call, and leaving the stage.

#include "tests/extensions/widgets/WidgetTestSupport.h"

#include "engine/CCArray.h"
#include "engine/layers_scenes/CCLayer.h"

using namespace engine;
using namespace engine::ui;
using namespace widgettest;

namespace {

// A layer under the group that counts the touches it is offered and takes them.
class LowerLayer : public CCLayer {
public:
    bool touchBegan(CCTouch*, CCEvent*) override
    {
        ++offered;
        return true;
    }
    int offered = 0;
};

// Takes the widget out of its tree when its touch ends.
class Remover : public CCObject {
public:
    void onTouch(CCObject* sender, TouchEventType type)
    {
        ++calls;
        if (type == TouchEventEnded)
            static_cast<Widget*>(sender)->removeFromParent();
    }
    int calls = 0;
};

// A widget that reads its own state after its end call's listener has run, as widget
// classes do.
class EndWatcher : public Widget {
public:
    static EndWatcher* create()
    {
        auto* w = new EndWatcher();
        w->init();
        w->autorelease();
        return w;
    }
    void onTouchEnded(CCTouch* touch) override
    {
        Widget::onTouchEnded(touch);
        lastEndX = getTouchEndPos().x;
    }
    static float lastEndX;
};
float EndWatcher::lastEndX = 0.0f;

class TouchGroupTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        useScreen(480, 480);
    }
};

TEST_F(TouchGroupTest, OnlyTheTopMostOfOverlappingWidgetsGetsTheTouch)
{
    TouchGroup* g = group();
    Widget* a = touchWidget(100, 100);
    Widget* b = touchWidget(100, 100);
    a->setPosition(CCPoint(200, 200));
    b->setPosition(CCPoint(240, 240));
    g->addWidget(a);
    g->addWidget(b);

    began(220, 220);  // where both lie
    moved(225, 225);
    ended(225, 225);
    EXPECT_TRUE(recorder->touchTypes(a).empty());
    EXPECT_EQ(recorder->touchTypes(b), (std::vector<int>{TouchEventBegan, TouchEventMoved, TouchEventEnded}));

    began(160, 160);  // only a
    ended(160, 160);
    EXPECT_EQ(recorder->touchTypes(a), (std::vector<int>{TouchEventBegan, TouchEventEnded}));
    EXPECT_EQ(g->getSelectedWidgets()->count(), 0u);
}

TEST_F(TouchGroupTest, UnclaimedTouchesReachTheLayersBelow)
{
    TouchGroup* g = group();
    Widget* w = touchWidget(50, 50);
    w->setPosition(CCPoint(100, 100));
    g->addWidget(w);
    LowerLayer* lower = new LowerLayer();
    lower->init();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(lower, 10, true);

    began(100, 100);
    ended(100, 100);
    EXPECT_EQ(lower->offered, 0);  // claimed by the widget and swallowed
    began(300, 300);
    ended(300, 300);
    EXPECT_EQ(lower->offered, 1);

    // Off stage the group hears nothing; back on stage it does again.
    g->retain();
    g->removeFromParent();
    began(100, 100);
    ended(100, 100);
    EXPECT_EQ(lower->offered, 2);
    scene->addChild(g);
    g->release();
    began(100, 100);
    ended(100, 100);
    EXPECT_EQ(lower->offered, 2);
    EXPECT_EQ(recorder->touchTypes(w).size(), 4u);

    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(lower);
    lower->release();
}

TEST_F(TouchGroupTest, PassedTouchIsStillTakenByTheGroup)
{
    TouchGroup* g = group();
    Widget* w = touchWidget(50, 50);
    w->setPosition(CCPoint(100, 100));
    w->setTouchPassed(true);
    g->addWidget(w);
    EXPECT_TRUE(g->touchBegan(touchAt(100, 100), nullptr));
    EXPECT_EQ(g->getSelectedWidgets()->count(), 1u);
    g->touchCancelled(touchAt(100, 100), nullptr);
    EXPECT_EQ(g->getSelectedWidgets()->count(), 0u);
    EXPECT_EQ(recorder->touchTypes(w), (std::vector<int>{TouchEventBegan, TouchEventCanceled}));
}

TEST_F(TouchGroupTest, WidgetRemovedInItsOwnEndCallIsNotCalledAgain)
{
    TouchGroup* g = group();
    Remover* remover = new Remover();
    Widget* w = EndWatcher::create();
    w->setIgnoreSize(false);
    w->setSize(CCSize(50, 50));
    w->setPosition(CCPoint(100, 100));
    w->setTouchEnabled(true);
    w->addTouchEventListener(remover, toucheventselector(Remover::onTouch));
    g->addWidget(w);

    began(100, 100);
    CCPoolManager::sharedPoolManager()->pop();  // only the tree and the group hold it now
    CCPoolManager::sharedPoolManager()->push();
    ended(110, 100);  // the widget leaves the tree during this call, and is freed after it
    EXPECT_EQ(remover->calls, 2);
    EXPECT_FLOAT_EQ(EndWatcher::lastEndX, 110.0f);
    EXPECT_EQ(g->getRootWidget()->getChildrenCount(), 0u);
    began(100, 100);
    ended(100, 100);
    EXPECT_EQ(remover->calls, 2);
    remover->release();
}

TEST_F(TouchGroupTest, WidgetsAreFoundAndClearedOnTheRoot)
{
    TouchGroup* g = group();
    Widget* w = Widget::create();
    w->setName("panel");
    w->setTag(4);
    g->addWidget(w);
    EXPECT_EQ(g->getWidgetByName("panel"), w);
    EXPECT_EQ(g->getWidgetByTag(4), w);
    g->clear();
    EXPECT_EQ(g->getWidgetByName("panel"), nullptr);
}

} // namespace
