// The scene's button routing fed with real touches through the dispatcher and the gesture
// layer: taps, priorities, refused presses, cancelled presses, long press and its repeat,
// thrown texts, button sounds, and a pressed button that its layer lets go.

#include "tests/Classes/ui/ButtonFixture.h"

#include "Classes/app/InterfaceLayer.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeStatus.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/TouchObject.h"

#include "platform/clock/DeviceClock.h"

using buttontest::ButtonScene;
using buttontest::ButtonSceneTest;

namespace {
constexpr int kLayer = 10;
} // namespace

TEST_F(ButtonSceneTest, ATapReportsItsButtonOnceWithItsSoundAndPressedLook)
{
    startScene();
    SpriteButton* b = button(7, kLayer, 100, 100);
    b->setSoundId(-2);
    finger.began(130, 130);
    EXPECT_EQ(scene->getPressedButton(), b);
    EXPECT_TRUE(b->isPressed());
    finger.ended(130, 130);
    EXPECT_EQ(scene->pressed, std::vector<int>{7});
    EXPECT_FALSE(b->isPressed());
    EXPECT_EQ(scene->getPressedButton(), nullptr);
    EXPECT_EQ(starts("sys0.wav"), 1);
    EXPECT_EQ(b->getTapEffectKind(), SpriteButton::kEffectHidePressed);
    // A release away from the button is no tap.
    finger.began(130, 130);
    finger.ended(300, 400);
    EXPECT_EQ(scene->pressed.size(), 1u);
    EXPECT_FALSE(b->isPressed());
}

TEST_F(ButtonSceneTest, OfOverlappingButtonsTheHigherPriorityThenTheFirstRegisteredWins)
{
    struct Case {
        int firstPriority;
        int secondPriority;
        int winner;
    };
    startScene();
    for (const Case& c : {Case{0, 5, 2}, Case{5, 0, 1}, Case{3, 3, 1}}) {
        SCOPED_TRACE(c.winner);
        scene->pressed.clear();
        button(1, kLayer, 100, 100, c.firstPriority);
        button(2, kLayer, 120, 120, c.secondPriority);
        finger.tap(150, 150);
        EXPECT_EQ(scene->pressed, std::vector<int>{c.winner});
        GameLayer::shared()->getLayer(kLayer)->removeAllButtons();
        GameLayer::shared()->clearLayer(kLayer, true);
    }
}

TEST_F(ButtonSceneTest, RefusedButtonsNeverPress)
{
    struct Case {
        const char* name;
        std::function<void(ButtonScene*, SpriteButton*)> refuse;
    };
    const std::vector<Case> cases = {
        {"disabled", [](ButtonScene*, SpriteButton* b) { b->setEnabled(false); }},
        {"hidden layer", [](ButtonScene*, SpriteButton*) { GameLayer::shared()->setLayerVisible(kLayer, false); }},
        {"scrolling off",
         [](ButtonScene*, SpriteButton*) { GameLayer::shared()->setLayerScrollEnabled(kLayer, false); }},
        {"settling", [](ButtonScene* s, SpriteButton*) { s->setSettleFrames(5); }},
        // Last: the scene stays on its way out.
        {"change pending", [](ButtonScene* s, SpriteButton*) { s->changeScene(ButtonScene::make(), false); }},
    };
    startScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteButton* b = button(4, kLayer, 100, 100);
        c.refuse(scene, b);
        finger.began(130, 130);
        EXPECT_EQ(scene->getPressedButton(), nullptr);
        finger.ended(130, 130);
        EXPECT_TRUE(scene->pressed.empty());
        GameLayer::shared()->setLayerVisible(kLayer, true);
        GameLayer::shared()->setLayerScrollEnabled(kLayer, true);
        GameLayer::shared()->getLayer(kLayer)->removeAllButtons();
        GameLayer::shared()->clearLayer(kLayer, true);
        scene->setSettleFrames(0);
    }
}

TEST_F(ButtonSceneTest, UsedMovesEdgeSwipesCancelsAndHandledEndsTakeThePressAway)
{
    startScene();
    SpriteButton* low = button(1, kLayer, 100, 400, 0, 80);
    button(2, kLayer, 100, 100);

    // Starts 10 points above the bottom edge and goes 40 points up, still on the button.
    finger.began(130, 470);
    EXPECT_EQ(scene->getPressedButton(), low);
    finger.moved(130, 430);
    finger.ended(130, 430);
    EXPECT_TRUE(scene->pressed.empty());
    EXPECT_FALSE(low->isPressed());

    scene->movedAnswer = true;
    finger.began(130, 130);
    finger.moved(131, 131);
    EXPECT_EQ(scene->getPressedButton(), nullptr);
    finger.ended(131, 131);
    scene->movedAnswer = false;

    finger.began(130, 130);
    finger.cancelled(130, 130);
    EXPECT_EQ(scene->getPressedButton(), nullptr);

    scene->endedAnswer = true;
    finger.tap(130, 130);
    EXPECT_TRUE(scene->pressed.empty());
    EXPECT_EQ(scene->getPressedButton(), nullptr);
}

TEST_F(ButtonSceneTest, ATwoFingerSetIsIgnoredAndKeepsTheHeldTime)
{
    startScene();
    InterfaceLayer::shared()->setMultiTouchEnabled(true);
    SpriteButton* b = button(3, kLayer, 100, 100);
    b->setUserFlag(true);
    b->setUserFlag2(true);
    finger.began(130, 130);
    ::platform::DeviceClock::setFixedProcessorMilliseconds(1300);
    frame();
    ASSERT_EQ(scene->getHeldTime() >= 0.0f, true);
    const float held = scene->getHeldTime();

    engine::CCTouch* a = new engine::CCTouch();
    engine::CCTouch* c = new engine::CCTouch();
    a->setTouchInfo(4, 10, 10, 0);
    c->setTouchInfo(5, 20, 20, 0);
    engine::CCSet* set = new engine::CCSet();
    set->addObject(a);
    set->addObject(c);
    EXPECT_FALSE(scene->onTouchesBegan(set, nullptr));
    set->release();
    a->release();
    c->release();
    EXPECT_EQ(scene->getHeldTime(), held);
    EXPECT_EQ(scene->getPressedButton(), b);
}

TEST_F(ButtonSceneTest, ARepeatingButtonRepeatsFourTimesASecondAndItsReleaseSkipsTheScreen)
{
    startScene();
    SpriteButton* b = button(5, kLayer, 100, 100);
    b->setUserFlag(true);
    b->setUserFlag2(true);
    b->setSoundId(7);
    finger.began(130, 130);
    ::platform::DeviceClock::setFixedProcessorMilliseconds(1300);
    frame();
    EXPECT_EQ(scene->longPressed, std::vector<int>{5});
    // The repeat starts in the frame of the long press.
    EXPECT_GE(scene->getHeldTime(), 0.0f);
    EXPECT_EQ(scene->repeats, 0);
    frames(60);
    EXPECT_EQ(scene->repeats, 4);
    // One sound per press and repeat; each new one stopped the one before.
    EXPECT_EQ(starts("sys7.wav"), 5);
    EXPECT_EQ(sink.sounds().size(), 1u);
    finger.ended(130, 130);
    EXPECT_EQ(scene->touchEndedCalls, 0);
    EXPECT_TRUE(scene->pressed.empty());
    EXPECT_EQ(scene->getPressedButton(), nullptr);
    EXPECT_LT(scene->getHeldTime(), 0.0f);
}

TEST_F(ButtonSceneTest, ALongPressableButtonLeftByTheFingerIsCancelled)
{
    startScene();
    SpriteButton* b = button(6, kLayer, 100, 100);
    b->setUserFlag(true);
    finger.began(130, 130);
    finger.moved(250, 300);
    frame();
    EXPECT_EQ(scene->getPressedButton(), nullptr);
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(scene->longPressed.empty());
}

TEST_F(ButtonSceneTest, ATextThrownByTheScreenIsReportedAndThePressReleased)
{
    startScene();
    button(8, kLayer, 100, 100);
    scene->throwText = "broken lantern";
    finger.tap(130, 130);
    EXPECT_EQ(scene->exceptions, std::vector<std::string>{"broken lantern"});
    EXPECT_TRUE(scene->pressed.empty());
    EXPECT_EQ(scene->getPressedButton(), nullptr);
}

TEST_F(ButtonSceneTest, ASilentButtonKeepsTheLastButtonSound)
{
    startScene();
    SpriteButton* loud = button(1, kLayer, 20, 100);
    SpriteButton* quiet = button(2, kLayer, 200, 100);
    loud->setSoundId(-3);
    finger.tap(50, 130);
    const int soundId = scene->getButtonSoundId();
    EXPECT_NE(soundId, 0);
    finger.tap(230, 130);
    EXPECT_EQ(scene->pressed, (std::vector<int>{1, 2}));
    EXPECT_EQ(scene->getButtonSoundId(), soundId);
    EXPECT_EQ(starts("sys1.wav"), 1);
    EXPECT_EQ(sink.sounds().size(), 1u);
    EXPECT_TRUE(sink.stops().empty());
    EXPECT_EQ(quiet->getSoundId(), -1);
}

TEST_F(ButtonSceneTest, AButtonDroppedByItsLayerWhilePressedStaysAliveUntilReleased)
{
    startScene();
    button(9, kLayer, 100, 100);
    finger.began(130, 130);
    ASSERT_NE(scene->getPressedButton(), nullptr);
    GameLayer::shared()->clearLayer(kLayer, true);
    GameLayer::shared()->getLayer(kLayer)->removeAllButtons();
    engine::CCPoolManager::sharedPoolManager()->pop();
    engine::CCPoolManager::sharedPoolManager()->push();
    finger.ended(130, 130);
    EXPECT_EQ(scene->getPressedButton(), nullptr);

    button(10, kLayer, 100, 100);
    finger.began(130, 130);
    scene->releaseLayers();
    EXPECT_EQ(scene->getPressedButton(), nullptr);
    finger.ended(130, 130);
}

TEST_F(ButtonSceneTest, TouchAreasAreFoundByTagAndHitByPointWithTheLayerPosition)
{
    startScene();
    TouchObject* area = createTouchObject(kLayer, 4321, 10, 20, 50, 40);
    ASSERT_NE(area, nullptr);
    layertest::LooseTouch touch;
    EXPECT_TRUE(scene->isTouchObjectHit(4321, touch.at(10, 20)));
    EXPECT_FALSE(scene->isTouchObjectHit(4321, touch.at(60, 20)));
    EXPECT_TRUE(scene->isTouchObjectHit(4321, touch.at(0, 20), 10, 0));
    GameLayer::shared()->getLayer(kLayer)->setPosition(engine::CCPoint(100, -50));
    EXPECT_TRUE(scene->isTouchObjectHit(4321, touch.at(110, 70)));
    EXPECT_FALSE(scene->isTouchObjectHit(4321, touch.at(10, 20)));
    EXPECT_EQ(scene->findHitTouchObject(kLayer, GameLayer::shared()->getLayer(kLayer), touch.at(120, 80)), area);
    NodeStatus* status = scene->findNodeByTag(4321);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->layerIndex, kLayer);
    EXPECT_EQ(status->node, area);
}
