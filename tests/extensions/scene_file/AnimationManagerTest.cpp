#include "extensions/scene_file/CCBAnimationManager.h"
#include "extensions/scene_file/CCBEaseInstant.h"
#include "extensions/scene_file/CCBKeyframe.h"
#include "extensions/scene_file/CCBRotateTo.h"
#include "extensions/scene_file/CCBSelectorResolver.h"
#include "extensions/scene_file/CCBSequence.h"
#include "extensions/scene_file/CCBSequenceProperty.h"
#include "extensions/scene_file/CCBSoundEffect.h"
#include "extensions/scene_file/CCBValue.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/layers_scenes/CCLayerColor.h"

#include "SceneFileTestSupport.h"

#include <cstdlib>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

CCBKeyframe* keyframe(float time, CCObject* value, int easing = 1, float option = 0)
{
    CCBKeyframe* k = CCBKeyframe::create();
    k->setTime(time);
    k->setValue(value);
    k->setEasingType(easing);
    k->setEasingOpt(option);
    return k;
}

CCBSequenceProperty* property(const char* name, int type, std::vector<CCBKeyframe*> keyframes)
{
    CCBSequenceProperty* p = CCBSequenceProperty::create();
    p->setName(name);
    p->setType(type);
    for (CCBKeyframe* k : keyframes) p->getKeyframes()->addObject(k);
    return p;
}

CCBSequence* sequence(int id, float duration, int chained = -1, const char* name = "seq")
{
    CCBSequence* s = CCBSequence::create();
    s->setSequenceId(id);
    s->setDuration(duration);
    s->setChainedSequenceId(chained);
    s->setName(name);
    return s;
}

// Owner that records the times of its callbacks and counts completed sequences.
class Recorder : public CCObject, public CCBSelectorResolver, public CCBAnimationManagerDelegate {
public:
    std::vector<float> calls;
    std::vector<std::string> completed;
    float now = 0;
    void ping(CCNode*) { calls.push_back(now); }
    SEL_MenuHandler resolveMenuItemSelector(CCObject*, const char*) override { return nullptr; }
    SEL_CallFuncN resolveCallFuncSelector(CCObject*, const char* name) override
    {
        return std::string(name) == "ping" ? callfuncN_selector(Recorder::ping) : nullptr;
    }
    SEL_CCControlHandler resolveControlSelector(CCObject*, const char*) override { return nullptr; }
    void animationSequenceCompleted(const char* name) override { completed.push_back(name); }
};

class AnimationManagerTest : public scenefiletest::SceneFileTest {
protected:
    void SetUp() override
    {
        SceneFileTest::SetUp();
        manager = new CCBAnimationManager();
        root = CCNode::create();
        root->retain();
        layer = CCLayerColor::create(ccc4(255, 255, 255, 255), 10, 10);
        layer->retain();
        root->addChild(layer);
        manager->setRootNode(root);
        // Actions run only on nodes that are on the stage.
        root->onEnter();
    }
    void TearDown() override
    {
        root->stopAllActions();
        layer->stopAllActions();
        root->onExit();
        layer->release();
        root->release();
        manager->release();
        SceneFileTest::TearDown();
    }

    // Animates the layer in sequence `id` with the properties.
    void animate(int id, std::vector<CCBSequenceProperty*> properties)
    {
        CCDictionary* sequences = static_cast<CCDictionary*>(manager->getBaseValue(layer, "__none__"));
        (void)sequences;
        CCDictionary* byId = existing != nullptr ? existing : CCDictionary::create();
        existing = byId;
        CCDictionary* props = CCDictionary::create();
        for (CCBSequenceProperty* p : properties) props->setObjectForKey(p, p->getName());
        byId->setObjectForIntKey(props, id);
        manager->addNode(layer, byId);
    }

    // Runs the frame loop's actions for `seconds` in steps of 1/100 s.
    void run(float seconds, Recorder* recorder = nullptr)
    {
        tick(0);
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            if (recorder) recorder->now = (i + 1) / 100.0f;
            tick(0.01f);
        }
    }

    CCBAnimationManager* manager = nullptr;
    CCNode* root = nullptr;
    CCLayerColor* layer = nullptr;
    CCDictionary* existing = nullptr;
};

}  // namespace

TEST_F(AnimationManagerTest, OpacityKeyframesWaitThenFade)
{
    manager->getSequences()->addObject(sequence(0, 2));
    animate(0, {property("opacity", 12, {keyframe(0.5f, CCBValue::createUnsignedChar(0)),
                                         keyframe(1.5f, CCBValue::createUnsignedChar(200))})});
    for (float tween : {0.0f, 0.25f}) {
        layer->setOpacity(255);
        manager->runSequence(0, tween);
        run(0.5f + tween);
        EXPECT_NEAR(layer->getOpacity(), 0, 2) << "still waiting, tween " << tween;
        run(0.5f);
        EXPECT_NEAR(layer->getOpacity(), 100, 3) << "half way, tween " << tween;
        run(0.6f);
        EXPECT_EQ(layer->getOpacity(), 200) << tween;
    }
}

TEST_F(AnimationManagerTest, SingleKeyframeOnlySetsTheValue)
{
    manager->getSequences()->addObject(sequence(0, 1));
    animate(0, {property("opacity", 12, {keyframe(0.5f, CCBValue::createUnsignedChar(80))})});
    manager->runSequence(0, 0);
    EXPECT_EQ(layer->getOpacity(), 80);
    EXPECT_EQ(layer->getRunningActionCount(), 0u);
}

TEST_F(AnimationManagerTest, EasingTable)
{
    auto fade = [] { return CCFadeTo::create(1, 0); };
    auto* easeIn = dynamic_cast<CCEaseIn*>(manager->applyEasing(fade(), 2, 3.0f));
    ASSERT_NE(easeIn, nullptr);
    EXPECT_EQ(easeIn->getRate(), 3.0f);
    auto* elastic = dynamic_cast<CCEaseElasticOut*>(manager->applyEasing(fade(), 6, 0.3f));
    ASSERT_NE(elastic, nullptr);
    EXPECT_FLOAT_EQ(elastic->getPeriod(), 0.3f);
    EXPECT_NE(dynamic_cast<CCBEaseInstant*>(manager->applyEasing(fade(), 0, 0)), nullptr);
    EXPECT_NE(dynamic_cast<CCEaseBounceIn*>(manager->applyEasing(fade(), 8, 0)), nullptr);
    CCActionInterval* plain = fade();
    EXPECT_EQ(manager->applyEasing(plain, 1, 0), plain);
    EXPECT_EQ(manager->applyEasing(plain, 99, 0), plain);
    EXPECT_NE(log().find("CCBReader: Unkown easing type 99"), std::string::npos);

    // "visible" is a delay and a show: never eased.
    CCAction* visible = manager->buildPropertyAction(keyframe(0, CCBValue::createBool(false)),
                                                     keyframe(1, CCBValue::createBool(true)), "visible", layer);
    auto* sequenceAction = dynamic_cast<CCActionInterval*>(visible);
    ASSERT_NE(sequenceAction, nullptr);
    EXPECT_EQ(manager->applyEasing(sequenceAction, 3, 2.0f), sequenceAction);

    // A property the node cannot take is skipped.
    EXPECT_EQ(manager->buildPropertyAction(nullptr, keyframe(1, CCBValue::createUnsignedChar(1)), "opacity", root), nullptr);
    EXPECT_EQ(manager->buildPropertyAction(nullptr, keyframe(1, CCArray::create(CCBValue::createFloat(1), CCBValue::createFloat(1))),
                                           "position", layer),
              nullptr);
}

TEST_F(AnimationManagerTest, InstantEasingJumpsAtTheStartOfThePair)
{
    manager->getSequences()->addObject(sequence(0, 2));
    animate(0, {property("opacity", 12, {keyframe(0, CCBValue::createUnsignedChar(10), 0),
                                         keyframe(1, CCBValue::createUnsignedChar(250))})});
    manager->runSequence(0, 0);
    run(0.02f);
    EXPECT_EQ(layer->getOpacity(), 250);
}

TEST_F(AnimationManagerTest, CallbackKeyframesKeepTheirTimes)
{
    Recorder* recorder = new Recorder();
    manager->setOwner(recorder);
    CCBSequence* seq = sequence(0, 3);
    CCBSequenceProperty* channel = CCBSequenceProperty::create();
    for (float t : {0.0f, 0.0f, 2.0f})
        channel->getKeyframes()->addObject(keyframe(t, CCArray::create(CCString::create("ping"), CCString::create("2"))));
    // An unknown name and an unknown target kind are skipped; the delays stay.
    channel->getKeyframes()->addObject(keyframe(2.5f, CCArray::create(CCString::create("nothing"), CCString::create("2"))));
    channel->getKeyframes()->addObject(keyframe(2.5f, CCArray::create(CCString::create("ping"), CCString::create("7"))));
    seq->setCallbackChannel(channel);
    manager->getSequences()->addObject(seq);
    manager->runSequence(0, 0);
    run(2.5f, recorder);
    ASSERT_EQ(recorder->calls.size(), 3u);
    EXPECT_LE(recorder->calls[1], 0.02f);
    EXPECT_NEAR(recorder->calls[2], 2.0f, 0.02f);
    root->stopAllActions();
    recorder->release();
}

TEST_F(AnimationManagerTest, BaseValuesComeBackAndChainedSequencesLoop)
{
    Recorder* recorder = new Recorder();
    manager->setDelegate(recorder);
    manager->setBaseValue(CCBValue::createUnsignedChar(255), layer, "opacity");
    manager->getSequences()->addObject(sequence(0, 0.5f, -1, "fadeOut"));
    manager->getSequences()->addObject(sequence(1, 0.5f, 1, "again"));
    animate(0, {property("opacity", 12, {keyframe(0, CCBValue::createUnsignedChar(0))})});
    manager->runSequenceNamed("fadeOut");
    EXPECT_EQ(layer->getOpacity(), 0);
    manager->runSequenceNamed("again");
    EXPECT_EQ(layer->getOpacity(), 255) << "a sequence that does not animate opacity restores it";
    run(1.6f);
    EXPECT_GE(recorder->completed.size(), 3u);
    EXPECT_STREQ(manager->getRunningSequenceName(), "again");

    // Names and ids that name nothing run nothing.
    root->stopAllActions();
    EXPECT_EQ(manager->getSequenceId("nope"), -1);
    CCBAnimationManager* fresh = new CCBAnimationManager();
    fresh->setRootNode(root);
    fresh->runSequenceNamed("nope");
    fresh->runSequence(5, 0);
    EXPECT_EQ(fresh->getRunningSequenceName(), nullptr);
    EXPECT_EQ(root->getRunningActionCount(), 0u);
    fresh->release();
    manager->setDelegate(nullptr);
    recorder->release();
}

TEST_F(AnimationManagerTest, ValuesAndTimelineActions)
{
    EXPECT_TRUE(CCBValue::createBool(true)->getBoolValue());
    EXPECT_FALSE(CCBValue::createInt(2)->getBoolValue());
    EXPECT_EQ(static_cast<uint32_t>(CCBValue::createFloat(0.5f)->getIntValue()), 0x3F000000u);
    EXPECT_EQ(CCBValue::createUnsignedChar(200)->getByteValue(), 200);

    CCNode* node = CCNode::create();
    root->addChild(node);
    node->setRotation(350);
    node->runAction(CCBRotateTo::create(1, 10));
    tick(0);
    tick(0.5f);
    EXPECT_NEAR(node->getRotation(), 180.0f, 0.01f);
    node->stopAllActions();

    layer->setOpacity(255);
    layer->runAction(CCBEaseInstant::create(CCFadeTo::create(1, 0)));
    tick(0);
    EXPECT_EQ(layer->getOpacity(), 0) << "the end value from the first update";
    layer->stopAllActions();

    // Pitch, pan and gain travel with the copies but are not passed on.
    CCBSoundEffect* effect = CCBSoundEffect::create("none.wav", 2.0f, 0.5f, 0.25f);
    CCBSoundEffect* copy = static_cast<CCBSoundEffect*>(effect->copy());
    EXPECT_EQ(copy->getPitch(), 2.0f);
    EXPECT_EQ(copy->getGain(), 0.25f);
    copy->release();
}
