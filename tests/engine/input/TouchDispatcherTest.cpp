#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCSet.h"
#include "engine/math/GL/matrix.h"
#include "engine/math/mat4.h"
#include "engine/touch_dispatcher/CCTargetedTouchHandler.h"
#include "engine/CCNode.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/CCTouchDelegate.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"

#include "tests/support/TouchDriver.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Logs every call as "name:phase"; touchBegan answers `claims`, and a hook may run inside
// any call to change registrations mid-dispatch.
class Receiver : public CCObject, public CCTouchDelegate {
public:
    Receiver(std::string name, bool claims = true) : name(std::move(name)), claims(claims) {}

    bool touchBegan(CCTouch*, CCEvent*) override { return record("began"), claims; }
    void touchMoved(CCTouch*, CCEvent*) override { record("moved"); }
    void touchEnded(CCTouch*, CCEvent*) override { record("ended"); }
    void touchCancelled(CCTouch*, CCEvent*) override { record("cancelled"); }
    void touchesBegan(CCSet* touches, CCEvent*) override { lastSet = touches, lastCount = touches->count(), record("set-began"); }
    void touchesMoved(CCSet* touches, CCEvent*) override { lastSet = touches, lastCount = touches->count(), record("set-moved"); }
    void touchesEnded(CCSet* touches, CCEvent*) override { lastSet = touches, lastCount = touches->count(), record("set-ended"); }
    void touchesCancelled(CCSet* touches, CCEvent*) override { lastSet = touches, lastCount = touches->count(), record("set-cancelled"); }

    void record(const char* phase)
    {
        g_log.push_back(name + ":" + phase);
        if (hook) {
            auto once = std::move(hook);
            hook = nullptr;
            once();
        }
    }

    std::string name;
    bool claims;
    std::function<void()> hook;
    CCSet* lastSet = nullptr;
    int lastCount = -1;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        dispatcher = new CCTouchDispatcher();
        dispatcher->init();
        touch = new CCTouch();
        touch->setTouchInfo(0, 10.0f, 20.0f, 0.0f);
        touches = new CCSet();
        touches->addObject(touch);
    }
    void TearDown() override
    {
        dispatcher->release();
        touches->release();
        touch->release();
        for (Receiver* r : receivers)
            r->release();
    }

    Receiver* receiver(const char* name, bool claims = true)
    {
        receivers.push_back(new Receiver(name, claims));
        return receivers.back();
    }

    void began() { dispatcher->touchesBegan(touches, nullptr); }
    void moved() { dispatcher->touchesMoved(touches, nullptr); }
    void ended() { dispatcher->touchesEnded(touches, nullptr); }

    CCTouchDispatcher* dispatcher = nullptr;
    CCTouch* touch = nullptr;
    CCSet* touches = nullptr;
    std::vector<Receiver*> receivers;
};

using Log = std::vector<std::string>;

// Handlers are made autoreleased; drain so that retain counts show the lists alone.
void drainTouchPool()
{
    CCPoolManager::sharedPoolManager()->getCurReleasePool()->clear();
}

TEST_F(TouchDispatcherTest, TargetedHandlersAreServedByPriorityWithTheLastAddedFirstAmongEquals)
{
    dispatcher->addTargetedDelegate(receiver("first0", false), 0, false);
    dispatcher->addTargetedDelegate(receiver("minus128", false), -128, false);
    dispatcher->addTargetedDelegate(receiver("second0", false), 0, false);
    began();
    EXPECT_EQ(g_log, (Log{"minus128:began", "second0:began", "first0:began"}));
}

// Claims only the touch it is told to want.
class Picky : public Receiver {
public:
    using Receiver::Receiver;
    bool touchBegan(CCTouch* t, CCEvent*) override { return record("began"), t == wanted; }
    CCTouch* wanted = nullptr;
};

TEST_F(TouchDispatcherTest, ASwallowingClaimHidesTheTouchFromLaterTargetedAndStandardHandlers)
{
    dispatcher->addTargetedDelegate(receiver("menu"), -128, true);
    dispatcher->addTargetedDelegate(receiver("below"), 0, true);
    dispatcher->addStandardDelegate(receiver("standard"), 0);
    began();
    ended();
    EXPECT_EQ(g_log, (Log{"menu:began", "menu:ended"}));
}

TEST_F(TouchDispatcherTest, SwallowedTouchesAreTakenOutOfACopyForTheStandardHandlers)
{
    Picky* picky = new Picky("picky");
    picky->wanted = touch;
    Receiver* standard = receiver("standard");
    dispatcher->addTargetedDelegate(picky, 0, true);
    dispatcher->addStandardDelegate(standard, 0);

    CCTouch* other = new CCTouch();
    touches->addObject(other);
    began();
    EXPECT_NE(standard->lastSet, touches);
    EXPECT_EQ(standard->lastCount, 1);
    EXPECT_EQ(touches->count(), 2) << "the incoming set is left as it was";

    dispatcher->removeAllDelegates();
    picky->release();
    other->release();
}

TEST_F(TouchDispatcherTest, ANonSwallowingClaimLetsTheTouchGoOn)
{
    dispatcher->addTargetedDelegate(receiver("first"), -1, false);
    dispatcher->addTargetedDelegate(receiver("second"), 0, false);
    Receiver* standard = receiver("standard");
    dispatcher->addStandardDelegate(standard, 0);
    began();
    EXPECT_EQ(g_log, (Log{"first:began", "second:began", "standard:set-began"}));
    EXPECT_EQ(standard->lastCount, 1);
}

TEST_F(TouchDispatcherTest, WithoutStandardHandlersNothingIsCopiedAndStandardOnlyGetsTheIncomingSet)
{
    Receiver* standard = receiver("standard");
    dispatcher->addStandardDelegate(standard, 0);
    began();
    EXPECT_EQ(standard->lastSet, touches);
}

TEST_F(TouchDispatcherTest, OnlyTheClaimingHandlerFollowsATouchUntilItEnds)
{
    Receiver* refuses = receiver("refuses", false);
    Receiver* claims = receiver("claims", true);
    dispatcher->addTargetedDelegate(refuses, -1, false);
    dispatcher->addTargetedDelegate(claims, 0, false);

    began();
    moved();
    ended();
    moved();  // after its end the touch belongs to nobody
    EXPECT_EQ(g_log, (Log{"refuses:began", "claims:began", "claims:moved", "claims:ended"}));
    auto* handler = static_cast<CCTargetedTouchHandler*>(dispatcher->findHandler(claims));
    EXPECT_EQ(handler->getClaimedTouches()->count(), 0);
}

TEST_F(TouchDispatcherTest, CancellingReleasesTheClaim)
{
    Receiver* claims = receiver("claims");
    dispatcher->addTargetedDelegate(claims, 0, true);
    began();
    dispatcher->touchesCancelled(touches, nullptr);
    EXPECT_EQ(g_log, (Log{"claims:began", "claims:cancelled"}));
    auto* handler = static_cast<CCTargetedTouchHandler*>(dispatcher->findHandler(claims));
    EXPECT_EQ(handler->getClaimedTouches()->count(), 0);
}

TEST_F(TouchDispatcherTest, WithDispatchingOffTouchesAreDroppedAndClaimsKept)
{
    Receiver* claims = receiver("claims");
    dispatcher->addTargetedDelegate(claims, 0, true);
    began();
    dispatcher->setDispatchEvents(false);
    ended();
    auto* handler = static_cast<CCTargetedTouchHandler*>(dispatcher->findHandler(claims));
    EXPECT_EQ(handler->getClaimedTouches()->count(), 1);
    dispatcher->setDispatchEvents(true);
    ended();
    EXPECT_EQ(g_log, (Log{"claims:began", "claims:ended"}));
}

TEST_F(TouchDispatcherTest, ADelegateIsRegisteredOnceAndUnknownRemovalsAreIgnored)
{
    Receiver* a = receiver("a");
    dispatcher->addTargetedDelegate(a, 0, false);
    dispatcher->addTargetedDelegate(a, -5, true);
    EXPECT_EQ(dispatcher->getTargetedHandlers()->count(), 1u);
    EXPECT_EQ(dispatcher->findHandler(a)->getPriority(), 0);
    dispatcher->removeDelegate(nullptr);
    dispatcher->removeDelegate(receiver("stranger"));
    EXPECT_EQ(dispatcher->getTargetedHandlers()->count(), 1u);
}

TEST_F(TouchDispatcherTest, HandlersKeepTheirDelegatesAliveWhileRegistered)
{
    Receiver* a = receiver("a");
    dispatcher->addStandardDelegate(a, 0);
    drainTouchPool();
    EXPECT_EQ(a->retainCount(), 2u);
    dispatcher->removeDelegate(a);
    EXPECT_EQ(a->retainCount(), 1u);
}

TEST_F(TouchDispatcherTest, ReaddingOutsideADispatchPutsTheDelegateAheadOfItsEquals)
{
    Receiver* a = receiver("a", false);
    Receiver* b = receiver("b", false);
    dispatcher->addTargetedDelegate(a, 0, false);
    dispatcher->addTargetedDelegate(b, 0, false);
    dispatcher->removeDelegate(a);
    dispatcher->addTargetedDelegate(a, 0, false);
    began();
    EXPECT_EQ(g_log, (Log{"a:began", "b:began"}));
}

TEST_F(TouchDispatcherTest, RegistrationsMadeDuringADispatchTakeEffectAfterIt)
{
    Receiver* a = receiver("a", false);
    Receiver* late = receiver("late", false);
    dispatcher->addTargetedDelegate(a, 0, false);
    a->hook = [&] {
        EXPECT_TRUE(dispatcher->isLocked());
        dispatcher->addTargetedDelegate(late, -1, false);
    };
    began();
    EXPECT_EQ(g_log, (Log{"a:began"})) << "a handler added mid-dispatch misses that dispatch";
    g_log.clear();
    began();
    EXPECT_EQ(g_log, (Log{"late:began", "a:began"}));
}

// Changing priority means removing and adding again; done from inside a touch callback it
// must land once the dispatch is over rather than be dropped.
TEST_F(TouchDispatcherTest, APriorityChangeDuringADispatchIsAppliedAfterIt)
{
    Receiver* layer = receiver("layer", false);
    Receiver* other = receiver("other", false);
    dispatcher->addTargetedDelegate(layer, 10, false);
    dispatcher->addTargetedDelegate(other, 0, false);
    layer->hook = [&] {
        dispatcher->removeDelegate(layer);
        dispatcher->addTargetedDelegate(layer, -10, true);
    };
    began();
    ASSERT_NE(dispatcher->findHandler(layer), nullptr);
    EXPECT_EQ(dispatcher->findHandler(layer)->getPriority(), -10);
    EXPECT_TRUE(static_cast<CCTargetedTouchHandler*>(dispatcher->findHandler(layer))->isSwallowsTouches());
    EXPECT_EQ(dispatcher->getTargetedHandlers()->count(), 2u);
    g_log.clear();
    began();
    EXPECT_EQ(g_log, (Log{"layer:began", "other:began"}));
}

TEST_F(TouchDispatcherTest, AModeChangeDuringADispatchMovesTheDelegateToTheOtherList)
{
    Receiver* layer = receiver("layer", false);
    dispatcher->addTargetedDelegate(layer, 0, false);
    layer->hook = [&] {
        dispatcher->removeDelegate(layer);
        dispatcher->addStandardDelegate(layer, 0);
    };
    began();
    EXPECT_EQ(dispatcher->getTargetedHandlers()->count(), 0u);
    EXPECT_EQ(dispatcher->getStandardHandlers()->count(), 1u);
}

TEST_F(TouchDispatcherTest, AnAddThenRemoveDuringADispatchLeavesNothingRegistered)
{
    Receiver* a = receiver("a", false);
    Receiver* b = receiver("b");
    Receiver* registered = receiver("registered");
    dispatcher->addTargetedDelegate(a, 0, false);
    dispatcher->addStandardDelegate(registered, 0);
    a->hook = [&] {
        dispatcher->addTargetedDelegate(b, 0, false);
        dispatcher->removeDelegate(b);
        // An extra add of a registered delegate followed by its removal still removes it.
        dispatcher->addStandardDelegate(registered, 5);
        dispatcher->removeDelegate(registered);
    };
    began();
    EXPECT_EQ(dispatcher->findHandler(b), nullptr);
    EXPECT_EQ(dispatcher->findHandler(registered), nullptr);
    drainTouchPool();
    EXPECT_EQ(b->retainCount(), 1u);
}

TEST_F(TouchDispatcherTest, RemovingAllDuringADispatchAlsoDropsHandlersAddedInIt)
{
    Receiver* a = receiver("a", false);
    Receiver* late = receiver("late");
    dispatcher->addTargetedDelegate(a, 0, false);
    a->hook = [&] {
        dispatcher->addStandardDelegate(late, 0);
        dispatcher->removeAllDelegates();
        EXPECT_EQ(dispatcher->getTargetedHandlers()->count(), 1u) << "nothing changes while locked";
    };
    began();
    EXPECT_EQ(dispatcher->getTargetedHandlers()->count(), 0u);
    EXPECT_EQ(dispatcher->getStandardHandlers()->count(), 0u);
}

TEST(TouchTest, KeepsItsStartPointAndPreviousPoint)
{
    CCTouch* touch = new CCTouch();
    touch->setTouchInfo(3, 1.0f, 2.0f, 0.5f);
    touch->setTouchInfo(3, 5.0f, 7.0f, 0.0f);
    touch->setTouchInfo(3, 9.0f, 4.0f, 0.25f);
    EXPECT_EQ(touch->getID(), 3);
    EXPECT_TRUE(touch->getStartLocationInView().equals(CCPoint(1.0f, 2.0f)));
    EXPECT_TRUE(touch->getPreviousLocationInView().equals(CCPoint(5.0f, 7.0f)));
    EXPECT_TRUE(touch->getLocationInView().equals(CCPoint(9.0f, 4.0f)));
    EXPECT_FLOAT_EQ(touch->getForce(), 0.25f);
    touch->release();
}

TEST(TouchTest, LocationIsFlippedIntoGLCoordinatesUnderTheTwoDimensionalProjection)
{
    testsupport::useTouchScreen(320.0f, 480.0f);
    CCDirector* director = CCDirector::sharedDirector();

    CCTouch* touch = new CCTouch();
    touch->setTouchInfo(0, 100.0f, 30.0f, 0.0f);
    const CCPoint gl = touch->getLocation();
    EXPECT_NEAR(gl.x, 100.0f, 1e-3);
    EXPECT_NEAR(gl.y, 450.0f, 1e-3);
    const CCPoint ui = director->convertToUI(gl);
    EXPECT_NEAR(ui.x, 100.0f, 1e-3);
    EXPECT_NEAR(ui.y, 30.0f, 1e-3);

    // A node converts the touch into its own space from the GL location.
    CCNode* parent = CCNode::create();
    CCNode* node = CCNode::create();
    parent->setPosition(CCPoint(60.0f, 0.0f));
    node->setPosition(CCPoint(40.0f, 400.0f));
    node->setScale(2.0f);
    parent->addChild(node);
    const CCPoint local = node->convertTouchToNodeSpace(touch);
    EXPECT_NEAR(local.x, 0.0f, 1e-3);
    EXPECT_NEAR(local.y, 25.0f, 1e-3);
    touch->release();

    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadIdentity();
    kmGLMatrixMode(KM_GL_MODELVIEW);
    director->setWinSizeInPoints(CCSize(0.0f, 0.0f));
}

class DelegateProbe : public CCObject, public CCTouchDelegate {};

TEST(DirectorTouchTest, PurgingTheDirectorDropsEveryTouchDelegate)
{
    DelegateProbe* probe = new DelegateProbe();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(probe, 0, true);
    EXPECT_EQ(probe->retainCount(), 2u);
    CCDirector::sharedDirector()->purgeDirector();
    EXPECT_EQ(probe->retainCount(), 1u);
    probe->release();
}

} // namespace
