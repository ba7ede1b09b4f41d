#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCSet.h"
#include "engine/keypad_dispatcher/CCKeypadDispatcher.h"
#include "engine/keypad_dispatcher/CCKeypadHandler.h"
#include "engine/layers_scenes/CCLayer.h"
#include "engine/platform/AccelerometerDispatcher.h"
#include "engine/platform/AccelerometerSimulation.h"
#include "engine/platform/MainRunLoop.h"
#include "engine/touch_dispatcher/CCTargetedTouchHandler.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_log;

class NamedLayer : public CCLayer {
public:
    explicit NamedLayer(std::string name) : name(std::move(name)) { init(); }
    bool touchBegan(CCTouch* touch, CCEvent* event) override
    {
        g_log.push_back(name + ":began");
        return CCLayer::touchBegan(touch, event);
    }
    void touchesBegan(CCSet*, CCEvent*) override { g_log.push_back(name + ":set-began"); }
    void didAccelerate(CCAcceleration* a) override { samples.push_back(*a); }
    std::string name;
    std::vector<CCAcceleration> samples;
};

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        dispatcher()->removeAllDelegates();
        scene = new CCScene();
        scene->init();
    }
    void TearDown() override
    {
        if (scene->isRunning())
            scene->onExit();
        scene->release();
        for (CCNode* n : owned)
            n->release();
        dispatcher()->removeAllDelegates();
    }

    static CCTouchDispatcher* dispatcher() { return CCDirector::sharedDirector()->getTouchDispatcher(); }
    NamedLayer* layer(const char* name)
    {
        owned.push_back(new NamedLayer(name));
        return static_cast<NamedLayer*>(owned.back());
    }
    void tap()
    {
        CCTouch* touch = new CCTouch();
        touch->setTouchInfo(0, 1.0f, 1.0f, 0.0f);
        CCSet* set = new CCSet();
        set->addObject(touch);
        dispatcher()->touchesBegan(set, nullptr);
        dispatcher()->touchesEnded(set, nullptr);
        set->release();
        touch->release();
    }

    CCScene* scene = nullptr;
    std::vector<CCNode*> owned;
};

TEST_F(LayerTest, AllAtOnceRegistersAStandardHandlerAtPriorityZeroWhateverTheTouchPriority)
{
    NamedLayer* l = layer("l");
    l->setTouchPriority(-5);
    l->setTouchEnabled(true);
    scene->addChild(l);
    scene->onEnter();
    CCTouchHandler* handler = dispatcher()->findHandler(l);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(dispatcher()->getStandardHandlers()->count(), 1u);
    EXPECT_EQ(handler->getPriority(), 0);
}

TEST_F(LayerTest, RegistrationFollowsRunningAndTheSwitch)
{
    NamedLayer* l = layer("l");
    scene->addChild(l);
    l->setTouchEnabled(true);
    EXPECT_EQ(dispatcher()->findHandler(l), nullptr) << "not running: only the flag is stored";

    scene->onEnter();
    EXPECT_NE(dispatcher()->findHandler(l), nullptr);

    // Mode and priority changes re-register while enabled.
    l->setTouchMode(kCCTouchesOneByOne);
    l->setTouchPriority(-7);
    auto* targeted = dynamic_cast<CCTargetedTouchHandler*>(dispatcher()->findHandler(l));
    ASSERT_NE(targeted, nullptr);
    EXPECT_EQ(targeted->getPriority(), -7);
    EXPECT_TRUE(targeted->isSwallowsTouches());

    l->setTouchEnabled(false);
    EXPECT_EQ(dispatcher()->findHandler(l), nullptr);
    l->setTouchPriority(3);
    EXPECT_EQ(dispatcher()->findHandler(l), nullptr) << "a disabled layer only stores its priority";
    l->setTouchEnabled(true);
    EXPECT_EQ(dispatcher()->findHandler(l)->getPriority(), 3);

    scene->onExit();
    EXPECT_EQ(dispatcher()->findHandler(l), nullptr);
}

TEST_F(LayerTest, ATargetedLayerClaimsAndSwallowsByDefaultAndChildrenAreServedFirst)
{
    NamedLayer* parent = layer("parent");
    NamedLayer* child = layer("child");
    NamedLayer* lower = layer("lower");
    for (NamedLayer* l : {parent, child, lower}) {
        l->setTouchMode(kCCTouchesOneByOne);
        l->setTouchEnabled(true);
    }
    lower->setTouchPriority(1);
    parent->addChild(child);
    scene->addChild(lower);
    scene->addChild(parent);
    scene->onEnter();

    tap();
    // The child registered after its parent, so at equal priority it comes first and,
    // claiming by default, swallows the touch.
    EXPECT_EQ(g_log, (std::vector<std::string>{"child:began"}));
}

TEST_F(LayerTest, KeypadAndAccelerometerRegistrationFollowTheLayerLifecycle)
{
    NamedLayer* l = layer("l");
    l->setKeypadEnabled(true);
    l->setAccelerometerEnabled(true);
    scene->addChild(l);
    CCKeypadDispatcher* keypad = CCDirector::sharedDirector()->getKeypadDispatcher();
    const unsigned int before = keypad->getDelegates()->count();
    AccelerometerDispatcher* accelerometer = AccelerometerDispatcher::sharedAccelerometerDispather();
    EXPECT_EQ(accelerometer->delegate_(), nullptr);

    scene->onEnter();
    EXPECT_EQ(keypad->getDelegates()->count(), before + 1);
    EXPECT_EQ(accelerometer->delegate_(), l);

    l->setAccelerometerEnabled(false);
    EXPECT_EQ(accelerometer->delegate_(), nullptr);
    l->setAccelerometerEnabled(true);
    EXPECT_EQ(accelerometer->delegate_(), l);

    scene->onExit();
    EXPECT_EQ(keypad->getDelegates()->count(), before);
    EXPECT_EQ(accelerometer->delegate_(), nullptr);
    EXPECT_TRUE(l->isKeypadEnabled()) << "init keeps the keypad switch; leaving does not clear it";
}

TEST_F(LayerTest, ALoopbackAccelerometerSampleReachesARunningLayer)
{
    ASSERT_TRUE(AccelerometerSimulation::setSimulationEnabled(true, 0));
    const uint16_t port = AccelerometerSimulation::getAccelerometer()->localPort();

    NamedLayer* l = layer("l");
    l->setAccelerometerEnabled(true);
    scene->addChild(l);
    scene->onEnter();

    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const std::string sample = "t,1.0,0.1,-0.2,0.98";
    ASSERT_EQ(sendto(fd, sample.data(), sample.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)),
              static_cast<ssize_t>(sample.size()));
    close(fd);

    // The director's main loop hands the sample over, even while it is not drawing.
    CCDirector* director = CCDirector::sharedDirector();
    director->stopAnimation();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (l->samples.empty() && std::chrono::steady_clock::now() < deadline) {
        director->mainLoop();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    director->startAnimation();
    ASSERT_EQ(l->samples.size(), 1u);
    EXPECT_DOUBLE_EQ(l->samples[0].timestamp, 1.0);
    EXPECT_DOUBLE_EQ(l->samples[0].x, 0.1);
    EXPECT_DOUBLE_EQ(l->samples[0].y, -0.2);
    EXPECT_DOUBLE_EQ(l->samples[0].z, 0.98);

    scene->onExit();
    ASSERT_TRUE(AccelerometerSimulation::setSimulationEnabled(false));
}

TEST_F(LayerTest, AScriptTouchEntryDecidesHowTheLayerRegisters)
{
    NamedLayer* l = layer("l");
    l->registerScriptTouchHandler(5, false, -20, false);
    l->setTouchEnabled(true);
    scene->addChild(l);
    scene->onEnter();
    auto* targeted = dynamic_cast<CCTargetedTouchHandler*>(dispatcher()->findHandler(l));
    ASSERT_NE(targeted, nullptr);
    EXPECT_EQ(targeted->getPriority(), -20);
    EXPECT_FALSE(targeted->isSwallowsTouches());
    l->unregisterScriptTouchHandler();
    EXPECT_EQ(l->getScriptTouchHandlerEntry(), nullptr);
}

} // namespace
