#include <cstddef>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCNodeRGBA.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/actions/CCActionTween.h"

using namespace engine;

namespace {

class PropertyTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (CCObject* o : owned) {
            o->release();
        }
        CCDirector::sharedDirector()->purgeDirector();
    }
    template <class T = CCNode>
    T* node()
    {
        T* n = new T();
        n->init();
        owned.push_back(n);
        return n;
    }
    // Runs the action through an action manager of its own, one step per delta time.
    void run(CCAction* action, CCNode* target, std::initializer_list<float> dts)
    {
        CCActionManager* manager = new CCActionManager();
        manager->addAction(action, target, false);
        for (float dt : dts) {
            manager->update(dt);
        }
        manager->release();
    }

    std::vector<CCObject*> owned;
};

struct RotateCase {
    float from;
    float to;
    float atStart;  // the rotation the first update sets
    float atEnd;
};

TEST_F(PropertyTest, RotateToTurnsTheShortestWay)
{
    const RotateCase cases[] = {
        {350.0f, 10.0f, 350.0f, 370.0f},    // +20
        {10.0f, 350.0f, 10.0f, -10.0f},     // -20
        {-190.0f, 10.0f, -190.0f, -350.0f}, // 200 becomes -160
        {720.0f, 90.0f, 0.0f, 90.0f},       // the start is reduced to 0
        {0.0f, 180.0f, 0.0f, 180.0f},
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        CCNode* n = node();
        n->setRotationX(c.from);
        n->setRotationY(c.from);
        CCRotateTo* rotate = CCRotateTo::create(1.0f, c.to);
        rotate->startWithTarget(n);
        rotate->update(0.0f);
        EXPECT_FLOAT_EQ(n->getRotationX(), c.atStart);
        rotate->update(1.0f);
        EXPECT_FLOAT_EQ(n->getRotationX(), c.atEnd);
        EXPECT_FLOAT_EQ(n->getRotationY(), c.atEnd);
        EXPECT_EQ(rotate->reverse(), nullptr);
    }
}

TEST_F(PropertyTest, RotateByTurnsBothAxesAndReverses)
{
    CCNode* n = node();
    n->setRotationX(10.0f);
    CCRotateBy* rotate = CCRotateBy::create(1.0f, 90.0f, -30.0f);
    rotate->startWithTarget(n);
    rotate->update(0.5f);
    EXPECT_FLOAT_EQ(n->getRotationX(), 55.0f);
    EXPECT_FLOAT_EQ(n->getRotationY(), -15.0f);
    CCRotateBy* back = static_cast<CCRotateBy*>(rotate->reverse());
    back->startWithTarget(n);
    back->update(1.0f);
    EXPECT_FLOAT_EQ(n->getRotationX(), -35.0f);
    EXPECT_FLOAT_EQ(n->getRotationY(), 15.0f);
}

TEST_F(PropertyTest, SkewToReducesTheStartDifferentlyPerAxis)
{
    CCNode* n = node();
    n->setSkewX(200.0f);
    n->setSkewY(200.0f);
    CCSkewTo* skew = CCSkewTo::create(1.0f, 30.0f, 30.0f);
    skew->startWithTarget(n);
    skew->update(0.0f);
    EXPECT_FLOAT_EQ(n->getSkewX(), 20.0f);
    EXPECT_FLOAT_EQ(n->getSkewY(), 200.0f);
    skew->update(1.0f);
    EXPECT_FLOAT_EQ(n->getSkewX(), 30.0f);
    EXPECT_FLOAT_EQ(n->getSkewY(), 30.0f);

    CCSkewTo* copy = static_cast<CCSkewTo*>(skew->copy());
    n->setSkewX(0.0f);
    copy->startWithTarget(n);
    copy->update(1.0f);
    EXPECT_FLOAT_EQ(n->getSkewX(), 30.0f);
    copy->release();
}

TEST_F(PropertyTest, ScalesToAndBy)
{
    CCNode* n = node();
    n->setScale(1.5f);
    CCScaleBy* by = CCScaleBy::create(1.0f, 2.0f);
    by->startWithTarget(n);
    by->update(1.0f);
    EXPECT_FLOAT_EQ(n->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(n->getScaleY(), 3.0f);
    CCFiniteTimeAction* back = by->reverse();
    back->startWithTarget(n);
    back->update(1.0f);
    EXPECT_FLOAT_EQ(n->getScaleX(), 1.5f);

    CCScaleTo* to = CCScaleTo::create(1.0f, 2.0f, 4.0f);
    to->startWithTarget(n);
    to->update(0.5f);
    EXPECT_FLOAT_EQ(n->getScaleX(), 1.75f);
    EXPECT_FLOAT_EQ(n->getScaleY(), 2.75f);
    EXPECT_EQ(to->reverse(), nullptr);

    // A copy of a scale-by is a scale-by.
    CCObject* copy = by->copy();
    EXPECT_NE(dynamic_cast<CCScaleBy*>(copy), nullptr);
    copy->release();
}

TEST_F(PropertyTest, MovesAddUpWithOtherMovesOfTheSameNode)
{
    CCNode* n = node();
    n->setPosition(CCPoint(10.0f, 10.0f));
    CCActionManager* manager = new CCActionManager();
    manager->addAction(CCMoveBy::create(1.0f, CCPoint(100.0f, 0.0f)), n, false);
    manager->addAction(CCMoveBy::create(1.0f, CCPoint(0.0f, 50.0f)), n, false);
    manager->addAction(CCMoveBy::create(0.5f, CCPoint(100.0f, 0.0f)), n, false);
    for (float dt : {0.0f, 0.3f, 0.3f, 0.3f, 0.3f}) {
        manager->update(dt);
    }
    EXPECT_FLOAT_EQ(n->getPosition().x, 210.0f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 60.0f);
    EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 0u);
    manager->release();
}

TEST_F(PropertyTest, MoveToTakesItsDeltaAtEveryStart)
{
    CCNode* n = node();
    CCMoveTo* to = CCMoveTo::create(1.0f, CCPoint(50.0f, 20.0f));
    // Before any start its reverse moves by nothing.
    CCMoveBy* before = static_cast<CCMoveBy*>(to->reverse());
    n->setPosition(CCPoint(10.0f, 10.0f));
    before->startWithTarget(n);
    before->update(1.0f);
    EXPECT_FLOAT_EQ(n->getPosition().x, 10.0f);

    to->startWithTarget(n);
    to->update(0.5f);
    EXPECT_FLOAT_EQ(n->getPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 15.0f);
    to->update(1.0f);
    EXPECT_FLOAT_EQ(n->getPosition().x, 50.0f);

    CCFiniteTimeAction* back = to->reverse();
    back->startWithTarget(n);
    back->update(1.0f);
    EXPECT_FLOAT_EQ(n->getPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 10.0f);

    CCMoveTo* copy = static_cast<CCMoveTo*>(to->copy());
    n->setPosition(CCPoint(-50.0f, 0.0f));
    copy->startWithTarget(n);
    copy->update(1.0f);
    EXPECT_FLOAT_EQ(n->getPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 20.0f);
    copy->release();
}

TEST_F(PropertyTest, JumpsArcAboveTheStraightLine)
{
    CCNode* n = node();
    CCJumpBy* jump = CCJumpBy::create(1.0f, CCPoint(100.0f, 20.0f), 30.0f, 2);
    jump->startWithTarget(n);
    jump->update(0.25f);
    EXPECT_FLOAT_EQ(n->getPosition().x, 25.0f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 5.0f + 30.0f);
    jump->update(0.5f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 10.0f);
    jump->update(1.0f);
    EXPECT_FLOAT_EQ(n->getPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 20.0f);

    CCFiniteTimeAction* back = jump->reverse();
    back->startWithTarget(n);
    back->update(1.0f);
    EXPECT_NEAR(n->getPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(n->getPosition().y, 0.0f, 1e-4f);

    // No jumps: a straight move.
    CCJumpBy* flat = CCJumpBy::create(1.0f, CCPoint(10.0f, 10.0f), 30.0f, 0);
    n->setPosition(CCPointZero);
    flat->startWithTarget(n);
    flat->update(0.5f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 5.0f);
}

TEST_F(PropertyTest, JumpToInsideARepeatEndsEveryRunAtItsEnd)
{
    CCNode* n = node();
    std::vector<CCPoint> ends;
    CCRepeat* repeat = CCRepeat::create(CCJumpTo::create(1.0f, CCPoint(40.0f, 0.0f), 10.0f, 1), 3);
    CCActionManager* manager = new CCActionManager();
    manager->addAction(repeat, n, false);
    manager->update(0.0f);
    for (int i = 0; i < 6; ++i) {
        manager->update(0.5f);
        if (i % 2 == 1) {
            ends.push_back(n->getPosition());
        }
    }
    manager->release();
    ASSERT_EQ(ends.size(), 3u);
    for (const CCPoint& p : ends) {
        EXPECT_NEAR(p.x, 40.0f, 1e-3f);
        EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    }
}

TEST_F(PropertyTest, BlinkShowsTheSecondHalfOfEachSliceAndRestoresAtStop)
{
    CCNode* n = node();
    CCBlink* blink = CCBlink::create(1.0f, 5);
    blink->startWithTarget(n);
    const struct {
        float t;
        bool visible;
    } cases[] = {{0.05f, false}, {0.15f, true}, {0.25f, false}, {0.35f, true}, {0.95f, true}};
    for (const auto& c : cases) {
        blink->update(c.t);
        EXPECT_EQ(n->isVisible(), c.visible) << c.t;
    }

    // The final update (done) sets nothing; stop restores the start visibility.
    n->setVisible(false);
    blink->startWithTarget(n);
    blink->step(0.0f);
    blink->step(0.95f);
    EXPECT_TRUE(n->isVisible());
    blink->step(0.05f);
    EXPECT_TRUE(blink->isDone());
    EXPECT_TRUE(n->isVisible());
    blink->stop();
    EXPECT_FALSE(n->isVisible());
}

struct FadeCase {
    const char* name;
    CCActionInterval* (*make)();
    uint8_t start;
    float t;
    uint8_t expected;
};

TEST_F(PropertyTest, FadesSetTheOpacityAndSaturateWhenOvershot)
{
    const FadeCase cases[] = {
        {"in", [] { return static_cast<CCActionInterval*>(CCFadeIn::create(1.0f)); }, 0, 0.999f, 254},
        {"in", [] { return static_cast<CCActionInterval*>(CCFadeIn::create(1.0f)); }, 0, 1.0f, 255},
        {"in", [] { return static_cast<CCActionInterval*>(CCFadeIn::create(1.0f)); }, 0, 1.0877f, 255},
        {"in", [] { return static_cast<CCActionInterval*>(CCFadeIn::create(1.0f)); }, 0, -0.0877f, 0},
        {"out", [] { return static_cast<CCActionInterval*>(CCFadeOut::create(1.0f)); }, 255, 0.5f, 127},
        {"out", [] { return static_cast<CCActionInterval*>(CCFadeOut::create(1.0f)); }, 255, 1.1f, 0},
        {"out", [] { return static_cast<CCActionInterval*>(CCFadeOut::create(1.0f)); }, 255, -0.1f, 255},
        {"to 0", [] { return static_cast<CCActionInterval*>(CCFadeTo::create(1.0f, 0)); }, 255, 0.5f, 127},
        {"to 0", [] { return static_cast<CCActionInterval*>(CCFadeTo::create(1.0f, 0)); }, 255, 1.2f, 0},
        {"to 200", [] { return static_cast<CCActionInterval*>(CCFadeTo::create(1.0f, 200)); }, 100, 0.5f, 150},
        {"to 200", [] { return static_cast<CCActionInterval*>(CCFadeTo::create(1.0f, 200)); }, 100, 1.6f, 255},
    };
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.t);
        CCNodeRGBA* n = node<CCNodeRGBA>();
        n->setOpacity(c.start);
        CCActionInterval* fade = c.make();
        fade->startWithTarget(n);
        fade->update(c.t);
        EXPECT_EQ(n->getOpacity(), c.expected);
    }
}

TEST_F(PropertyTest, OvershootingEaseOverAFadeNeverWrapsIntoAFlash)
{
    CCNodeRGBA* n = node<CCNodeRGBA>();
    CCActionEase* ease = CCEaseBackOut::create(CCFadeIn::create(1.0f));
    ease->startWithTarget(n);
    ease->update(0.5f);  // 1.0877 of the way
    EXPECT_EQ(n->getOpacity(), 255);
    ease = CCEaseBackIn::create(CCFadeIn::create(1.0f));
    ease->startWithTarget(n);
    ease->update(0.5f);  // -0.0877 of the way
    EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(PropertyTest, TintToMovesEachChannelAndSaturates)
{
    CCNodeRGBA* n = node<CCNodeRGBA>();
    n->setColor(ccc3(0, 100, 255));
    CCTintTo* tint = CCTintTo::create(1.0f, 255, 0, 0);
    tint->startWithTarget(n);
    tint->update(0.5f);
    EXPECT_EQ(n->getColor(), ccc3(127, 50, 127));
    tint->update(1.2f);
    EXPECT_EQ(n->getColor(), ccc3(255, 0, 0));
    tint->update(-0.2f);
    EXPECT_EQ(n->getColor(), ccc3(0, 120, 255));
    EXPECT_EQ(tint->reverse(), nullptr);

    CCTintTo* copy = static_cast<CCTintTo*>(tint->copy());
    copy->startWithTarget(n);
    copy->update(1.0f);
    EXPECT_EQ(n->getColor(), ccc3(255, 0, 0));
    copy->release();
}

TEST_F(PropertyTest, ColourActionsOnAPlainNodeDoNothingAndEndOnTime)
{
    CCNode* n = node();
    for (CCActionInterval* action : std::initializer_list<CCActionInterval*>{
             CCFadeIn::create(0.5f), CCFadeOut::create(0.5f), CCFadeTo::create(0.5f, 9),
             CCTintTo::create(0.5f, 1, 2, 3)}) {
        CCActionManager* manager = new CCActionManager();
        manager->addAction(action, n, false);
        manager->update(0.0f);
        manager->update(0.25f);
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 1u);
        manager->update(0.25f);
        EXPECT_EQ(manager->numberOfRunningActionsInTarget(n), 0u);
        manager->release();
    }
}

TEST_F(PropertyTest, ColourActionsFollowTheirTargetFromNodeToNode)
{
    CCNode* plain = node();
    CCNodeRGBA* coloured = node<CCNodeRGBA>();
    CCNodeRGBA* other = node<CCNodeRGBA>();
    coloured->setOpacity(10);
    other->setOpacity(10);
    CCFadeIn* fade = CCFadeIn::create(1.0f);
    fade->startWithTarget(plain);
    fade->update(0.5f);
    fade->startWithTarget(coloured);
    fade->update(0.5f);
    EXPECT_EQ(coloured->getOpacity(), 127);
    fade->setTarget(other);
    fade->update(1.0f);
    EXPECT_EQ(other->getOpacity(), 255);
    EXPECT_EQ(coloured->getOpacity(), 127);
    fade->setTarget(plain);
    fade->update(0.0f);
    EXPECT_EQ(other->getOpacity(), 255);
}

// A node that died can leave its address to a node of another class; a fade started on the
// newcomer must not reuse what it learnt of the old one.
TEST_F(PropertyTest, ColourActionsStartedOnANewNodeAtAnOldAddressAskItsClassAgain)
{
    alignas(std::max_align_t) unsigned char storage[sizeof(CCNodeRGBA) > sizeof(CCNode) ? sizeof(CCNodeRGBA)
                                                                                            : sizeof(CCNode)];
    CCFadeTo* fade = CCFadeTo::create(1.0f, 0);
    fade->retain();

    CCNodeRGBA* coloured = new (storage) CCNodeRGBA();
    coloured->init();
    fade->startWithTarget(coloured);
    fade->update(1.0f);
    EXPECT_EQ(coloured->getOpacity(), 0);
    coloured->~CCNodeRGBA();

    CCNode* plain = new (storage) CCNode();
    plain->init();
    ASSERT_EQ(static_cast<void*>(plain), static_cast<void*>(coloured));
    fade->startWithTarget(plain);  // no colour interface: nothing to set
    fade->update(0.5f);
    plain->~CCNode();

    coloured = new (storage) CCNodeRGBA();
    coloured->init();
    fade->startWithTarget(coloured);
    fade->update(0.5f);
    EXPECT_EQ(coloured->getOpacity(), 127);
    coloured->~CCNodeRGBA();
    fade->release();
}

TEST_F(PropertyTest, FadeInAndOutReverseIntoEachOther)
{
    EXPECT_NE(dynamic_cast<CCFadeOut*>(CCFadeIn::create(2.0f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<CCFadeIn*>(CCFadeOut::create(2.0f)->reverse()), nullptr);
    EXPECT_FLOAT_EQ(CCFadeIn::create(2.0f)->reverse()->getDuration(), 2.0f);
    EXPECT_EQ(CCFadeTo::create(2.0f, 3)->reverse(), nullptr);
}

// A node with a tweened "width" property.
class TweenedNode : public CCNode, public CCActionTweenDelegate {
public:
    void updateTweenAction(float value, const char* key) override
    {
        values.push_back(value);
        keys.push_back(key);
    }
    std::vector<float> values;
    std::vector<std::string> keys;
};

TEST_F(PropertyTest, TweenDrivesANamedPropertyToExactlyItsEnd)
{
    TweenedNode* n = node<TweenedNode>();
    CCActionTween* tween = CCActionTween::create(1.0f, "width", 200.0f, 300.0f);
    run(tween, n, {0.0f, 0.5f, 0.5f});
    EXPECT_EQ(n->values, (std::vector<float>{200.0f, 250.0f, 300.0f}));
    EXPECT_EQ(n->keys, (std::vector<std::string>{"width", "width", "width"}));

    n->values.clear();
    run(tween->reverse(), n, {0.0f, 1.0f});
    EXPECT_EQ(n->values, (std::vector<float>{300.0f, 200.0f}));

    // A copy carries its key and both values.
    n->values.clear();
    n->keys.clear();
    CCActionTween* copy = static_cast<CCActionTween*>(tween->copy());
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.0f);
    run(copy, n, {0.0f, 1.0f});
    copy->release();
    EXPECT_EQ(n->values, (std::vector<float>{200.0f, 300.0f}));
    EXPECT_EQ(n->keys, (std::vector<std::string>{"width", "width"}));

    // A target that is not a delegate is left alone.
    CCNode* plain = node();
    run(CCActionTween::create(1.0f, "width", 0.0f, 1.0f), plain, {0.0f, 1.0f});
}

TEST_F(PropertyTest, ShowHideAndPlaceActAtOnceAndReverse)
{
    CCNode* n = node();
    run(CCHide::create(), n, {0.0f});
    EXPECT_FALSE(n->isVisible());
    run(CCShow::create(), n, {0.0f});
    EXPECT_TRUE(n->isVisible());
    run(CCShow::create()->reverse(), n, {0.0f});
    EXPECT_FALSE(n->isVisible());
    EXPECT_NE(dynamic_cast<CCHide*>(CCShow::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<CCShow*>(CCHide::create()->reverse()), nullptr);

    CCPlace* place = CCPlace::create(CCPoint(7.0f, 8.0f));
    CCFiniteTimeAction* reversed = place->reverse();
    ASSERT_NE(dynamic_cast<CCPlace*>(reversed), nullptr);
    run(reversed, n, {0.0f});
    EXPECT_FLOAT_EQ(n->getPosition().x, 7.0f);
    EXPECT_FLOAT_EQ(n->getPosition().y, 8.0f);
}

// Receives the call of a CallFuncN and stops the node's actions from inside it.
class Stopper : public CCObject {
public:
    void stopAll(CCNode* target)
    {
        seen = target;
        target->stopAllActions();
    }
    CCNode* seen = nullptr;
};

TEST_F(PropertyTest, SequenceWithACallbackThatStopsItsNode)
{
    CCNode* n = node();
    n->onEnter();
    Stopper* stopper = new Stopper();
    CCActionInterval* sequence = CCSequence::create(CCMoveBy::create(0.5f, CCPoint(10.0f, 0.0f)),
                                                    CCCallFuncN::create(stopper, callfuncN_selector(Stopper::stopAll)),
                                                    CCMoveBy::create(0.5f, CCPoint(10.0f, 0.0f)));
    n->runAction(sequence);
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    scheduler->update(0.0f);
    scheduler->update(0.6f);
    EXPECT_EQ(stopper->seen, n);
    EXPECT_EQ(n->getRunningActionCount(), 0u);
    // The sequence finishes its own update (0.1 s into the second move), then is gone.
    EXPECT_FLOAT_EQ(n->getPosition().x, 12.0f);
    scheduler->update(0.5f);
    EXPECT_FLOAT_EQ(n->getPosition().x, 12.0f);
    n->onExit();
    stopper->release();
}

} // namespace
