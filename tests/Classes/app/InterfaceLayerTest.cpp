// The gesture layer: taps and double taps, single taps after the wait, long presses and holds,
// force presses, drags and flicks, pinches, single-touch mode, dropped touches during a scene's
// delay, swipe directions and the device check. Touches go through the touch dispatcher.

#include "tests/Classes/ui/LayerTestSupport.h"

#include "Classes/app/BaseScene.h"
#include "Classes/app/TouchInfo.h"

#include "engine/CCSet.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"

#include <string>
#include <vector>

using engine::CCPoint;
using layertest::LayerScreenTest;

namespace {

class RecordingScene : public BaseScene {
public:
    static RecordingScene* create()
    {
        // The scene base attaches the shared layers and autoreleases the scene.
        return new RecordingScene();
    }

    bool touchBegan(engine::CCTouch*, engine::CCEvent*) override { return log("began"), true; }
    void touchMoved(engine::CCTouch*, engine::CCEvent*) override { log("moved"); }
    void touchEnded(engine::CCTouch*, engine::CCEvent*) override { log("ended"); }
    void touchCancelled(engine::CCTouch*, engine::CCEvent*) override { log("cancelled"); }
    void touchesBegan(engine::CCSet*, engine::CCEvent*) override { log("set-began"); }
    void touchesMoved(engine::CCSet*, engine::CCEvent*) override { log("set-moved"); }
    void touchesEnded(engine::CCSet*, engine::CCEvent*) override { log("set-ended"); }
    void touchesCancelled(engine::CCSet*, engine::CCEvent*) override { log("set-cancelled"); }
    void onSingleTap(TouchInfo*) override { log("single"); }
    void onDoubleTap(TouchInfo*) override { log("double"); }
    void onTouchDown(TouchInfo*) override { log("down"); }
    void onTouchHold(TouchInfo*) override { log("hold"); }
    void onLongPress(TouchInfo*) override { log("long"); }
    void onTouchCancel(TouchInfo*) override { log("cancel"); }
    void onDrag(TouchInfo*) override { log("drag"); }
    void onLongPressDrag(TouchInfo*) override { log("long-drag"); }
    void onFlick(TouchInfo*) override { log("flick"); }
    void onDragEnd(TouchInfo*) override { log("drag-end"); }
    void onLongPressEnd(TouchInfo*) override { log("long-end"); }
    void onTap(TouchInfo*) override { log("tap"); }
    void onPinchIn(TouchInfo*, TouchInfo*, float) override { log("pinch-in"); }
    void onPinchOut(TouchInfo*, TouchInfo*, float) override { log("pinch-out"); }
    void onPinch(TouchInfo*, TouchInfo*, float scale) override
    {
        log("pinch");
        scales.push_back(scale);
    }
    void onPinchEnd(TouchInfo*, TouchInfo*, float) override { log("pinch-end"); }
    bool isInputEnabled() override { return inputEnabled; }
    void initialize() override {}
    void updateScene() override {}
    void handleException(const std::string&) override {}

    // The gestures only (the raw touch calls, touch-downs and holds left out).
    std::vector<std::string> gestures() const
    {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e != "began" && e != "moved" && e != "ended" && e != "down" && e != "hold" && e.rfind("set-", 0) != 0)
                out.push_back(e);
        return out;
    }
    int count(const std::string& name) const
    {
        int n = 0;
        for (const std::string& e : events)
            n += e == name;
        return n;
    }

    std::vector<std::string> events;
    std::vector<float> scales;
    bool inputEnabled = true;

private:
    void log(const char* name) { events.emplace_back(name); }
};

class InterfaceLayerTest : public LayerScreenTest {
protected:
    void SetUp() override
    {
        LayerScreenTest::SetUp();
        start();
    }
    void start()
    {
        scene = RecordingScene::create();
        engine::CCDirector::sharedDirector()->runWithScene(scene);
        engine::CCDirector::sharedDirector()->drawScene();
        scene->setInitialized(true);
        gestures = InterfaceLayer::shared();
        gestures->attach(scene);
    }
    static void at(int64_t ms) { ::platform::DeviceClock::setFixedProcessorMilliseconds(ms); }
    void tick(int64_t ms)
    {
        at(ms);
        gestures->updateTimedGestures();
    }
    using Names = std::vector<std::string>;

    RecordingScene* scene = nullptr;
    InterfaceLayer* gestures = nullptr;
};

} // namespace

TEST_F(InterfaceLayerTest, TwoQuickTapsAreADoubleTapAndOneTapWaitsToBeSingle)
{
    at(1000);
    finger.tap(50, 50);
    at(1200);
    finger.tap(52, 50);
    tick(1600);
    EXPECT_EQ(scene->gestures(), (Names{"tap", "tap", "double"}));
    EXPECT_EQ(scene->count("began"), 2);

    scene->events.clear();
    at(2000);
    finger.tap(50, 50);
    tick(2300);
    EXPECT_EQ(scene->count("single"), 0);
    tick(2301);
    EXPECT_EQ(scene->gestures(), (Names{"tap", "single"}));
    tick(3000);
    EXPECT_EQ(scene->count("single"), 1);
}

TEST_F(InterfaceLayerTest, AStillTouchLongPressesOnceThenHoldsEveryFrame)
{
    at(1000);
    finger.began(50, 50);
    tick(1249);
    EXPECT_EQ(scene->count("long"), 0);
    EXPECT_EQ(scene->count("hold"), 1);
    tick(1250);
    tick(1300);
    tick(1400);
    EXPECT_EQ(scene->count("long"), 1);
    EXPECT_EQ(scene->count("hold"), 4);
    at(1500);
    finger.ended(50, 50);
    tick(1600);
    EXPECT_EQ(scene->gestures(), (Names{"long", "long-end"}));
    EXPECT_EQ(scene->count("hold"), 4);
}

TEST_F(InterfaceLayerTest, ForceLongPressesAtOnceOnlyOnACapableDevice)
{
    for (const char* machine : {"iPhone9,1", "iPhone7,2"}) {
        SCOPED_TRACE(machine);
        InterfaceLayer::purgeShared();
        ::platform::DeviceInfo::setMachineName(machine);
        start();
        bool capable = std::string(machine) == "iPhone9,1";
        EXPECT_EQ(gestures->isForceCapable(), capable);
        engine::CCTouch* touch = new engine::CCTouch();
        touch->setTouchInfo(0, 40, 40, 1.6f);
        engine::CCSet* set = new engine::CCSet();
        set->addObject(touch);
        at(1000);
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->touchesBegan(set, nullptr);
        tick(1001);
        EXPECT_EQ(scene->count("long"), 1);  // the force threshold holds on any device's records
        set->release();
        touch->release();
    }
}

TEST_F(InterfaceLayerTest, ForceCapableDeviceCheck)
{
    struct Case {
        const char* description;
        bool capable;
    };
    for (const Case& c : {Case{"iPhone8,1_ios12.0", true}, Case{"iPhone10,3_ios13.1", true},
                          Case{"iPhone7,2_ios12.0", false}, Case{"iPad9,1_ios12.0", false},
                          Case{"x86_64_ios12.0", false}, Case{"iPhone_ios12.0", false}, Case{"", false}})
        EXPECT_EQ(InterfaceLayer::isForceTouchCapable(c.description), c.capable) << c.description;
}

TEST_F(InterfaceLayerTest, MovesBecomeDragsAndQuickReleasesFlicks)
{
    struct Case {
        int64_t release;
        const char* last;
    };
    for (const Case& c : {Case{1299, "flick"}, Case{1300, "drag-end"}}) {
        SCOPED_TRACE(c.last);
        scene->events.clear();
        at(1000);
        finger.began(100, 100);
        finger.moved(104, 100);
        EXPECT_EQ(scene->count("drag"), 0);
        finger.moved(105, 100);
        EXPECT_EQ(scene->count("drag"), 1);
        EXPECT_EQ(gestures->getDragDirection(gestures->getTouchInfo(0)), 8);
        at(c.release);
        finger.ended(105, 100);
        EXPECT_EQ(scene->gestures(), (Names{"drag", c.last}));
        tick(c.release + 1000);
        EXPECT_EQ(scene->count("single"), 0);
    }
}

TEST_F(InterfaceLayerTest, TwoFingersMovingApartStartAPinch)
{
    gestures->setMultiTouchEnabled(true);
    gestures->setPinchEnabled(true);
    at(1000);
    finger.began(100, 100, 0);
    finger.began(200, 100, 1);
    finger.moved(223, 100, 1);
    EXPECT_EQ(scene->count("pinch"), 0);
    finger.moved(224, 100, 1);
    ASSERT_EQ(scene->scales.size(), 1u);
    EXPECT_FLOAT_EQ(scene->scales[0], 1.24f);
    finger.moved(210, 100, 1);
    finger.ended(210, 100, 1);
    // The pinch does not take the release: the moved finger still ends as a quick drag.
    EXPECT_EQ(scene->gestures(), (Names{"pinch", "pinch-out", "pinch", "pinch-in", "pinch-end", "flick"}));
    // With multi-touch on, the scene gets only the touch-set calls.
    EXPECT_EQ(scene->count("began"), 0);
    EXPECT_EQ(scene->count("set-began"), 2);
}

TEST_F(InterfaceLayerTest, SingleTouchIgnoresASecondFinger)
{
    at(1000);
    finger.began(100, 100, 0);
    finger.began(150, 100, 1);
    finger.moved(190, 100, 1);
    finger.ended(190, 100, 1);
    EXPECT_EQ(gestures->getTouchInfo(1), nullptr);
    EXPECT_EQ(scene->events, (Names{"down", "began"}));
    finger.ended(100, 100, 0);
    EXPECT_EQ(scene->gestures(), (Names{"tap"}));
}

TEST_F(InterfaceLayerTest, TouchesDuringTheScenesDelayAreDropped)
{
    scene->runAction(engine::CCDelayTime::create(0.08f));
    at(1000);
    finger.tap(50, 50);
    EXPECT_TRUE(scene->events.empty());
    frames(10);
    finger.tap(50, 50);
    EXPECT_EQ(scene->gestures(), (Names{"tap"}));

    scene->events.clear();
    scene->inputEnabled = false;
    finger.tap(50, 50);
    gestures->setBlocked(true);
    scene->inputEnabled = true;
    finger.tap(50, 50);
    EXPECT_TRUE(scene->events.empty());
}

TEST(TouchInfoTest, SwipeDirectionAgainstTheThreshold)
{
    struct Case {
        float dx, dy;
        int flags;
    };
    for (const Case& c : {Case{30, 0, 8}, Case{-30, 0, 4}, Case{29.9f, 0, 0}, Case{0, -30, 1}, Case{0, 30, 2},
                          Case{30, 30, 10}, Case{-31, -40, 5}}) {
        TouchInfo* info = TouchInfo::create(0, CCPoint(100, 100), 0, 0);
        info->addPoint(CCPoint(100 + c.dx, 100 + c.dy));
        EXPECT_EQ(info->getSwipeDirection(30), c.flags) << c.dx << "," << c.dy;
        EXPECT_EQ(info->getLastPoint().x, 100 + c.dx);
    }
    TouchInfo* filler = TouchInfo::createFiller();
    EXPECT_EQ(filler->getLastPoint().x, 0.0f);
    EXPECT_EQ(filler->getSwipeDirection(1), 0);
    TouchInfo* many = TouchInfo::create(0, CCPoint(0, 0), 0, 0);
    for (int i = 1; i <= 150; ++i)
        many->addPoint(CCPoint(static_cast<float>(i), 0));
    EXPECT_EQ(many->getPoints().size(), TouchInfo::kMaxPoints);
    EXPECT_EQ(many->getFirstPoint().x, 51.0f);
}
