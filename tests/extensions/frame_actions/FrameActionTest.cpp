// Layout-editor animations: reading tracks from JSON and from the binary container, posing
// widgets on the timeline, easing by type number, playing whole animations, and the frame
// easing curves.

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"
#include "engine/actions/CCActionEaseEx.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionProperty.h"
#include "extensions/GUI/frame_actions/ActionFrame.h"
#include "extensions/GUI/frame_actions/ActionFrameEasing.h"
#include "extensions/GUI/frame_actions/ActionManager.h"
#include "extensions/GUI/frame_actions/ActionNode.h"
#include "extensions/GUI/frame_actions/ActionObject.h"
#include "extensions/GUI/widgets/Widget.h"
#include "extensions/csb/BinaryLayoutLoader.h"

#include "tests/extensions/frame_actions/FrameActionFixtures.h"
#include "tests/support/GLTestSupport.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

class Calls : public CCObject {
public:
    void done() { ++count; }
    int count = 0;
};

class FrameActionTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        CCPoolManager::sharedPoolManager()->push();
        root = ui::Widget::create();
        root->retain();
        target = ui::Widget::create();
        target->setActionTag(5);
        ui::Widget* middle = ui::Widget::create();
        middle->addChild(target);
        root->addChild(middle);
        root->onEnter();
    }
    void TearDown() override
    {
        ActionManager::destroyInstance();
        root->onExit();
        root->release();
        CCPoolManager::sharedPoolManager()->pop();
        CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }
    ActionObject* loadJson(const char* text, const char* file = "ui/screen.json")
    {
        doc.Parse(text);
        EXPECT_FALSE(doc.HasParseError());
        ActionManager::sharedActionManager()->loadFromJson(file, doc, root);
        CCArray* list = ActionManager::sharedActionManager()->getActionsOfFile("screen.json");
        return list && list->count() ? static_cast<ActionObject*>(list->objectAtIndex(0)) : nullptr;
    }
    // The same document as a binary layout file.
    ActionObject* loadBinary(const char* text)
    {
        bytes = frameactiontest::binaryOf(text);
        EXPECT_TRUE(loader.readBuffer(bytes.data(), bytes.size()));
        ActionManager::sharedActionManager()->loadFromBinary("ui/screen.csb", root, &loader, loader.getRootNode());
        CCArray* list = ActionManager::sharedActionManager()->getActionsOfFile("screen.csb");
        return list && list->count() ? static_cast<ActionObject*>(list->objectAtIndex(0)) : nullptr;
    }
    static ActionNode* firstNode(ActionObject* object)
    {
        return static_cast<ActionNode*>(object->getActionNodes()->objectAtIndex(0));
    }
    static ActionFrame* frameAt(ActionNode* node, int type, unsigned int i)
    {
        return static_cast<ActionFrame*>(node->getFrames(type)->objectAtIndex(i));
    }
    static void advance(float seconds)
    {
        for (int i = 0; i < int(seconds * 60.0f + 0.5f); ++i)
            CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60.0f);
    }

    ui::Widget* root = nullptr;
    ui::Widget* target = nullptr;
    rapidjson::Document doc;
    std::vector<unsigned char> bytes;
    BinaryLayoutLoader loader;
};

const char* const kMoveTrack = R"({"actionlist": [{"name": "slide", "unittime": 0.1, "actionnodelist": [
    {"ActionTag": 5, "actionframelist": [
        {"frameid": 10, "positionx": 0, "positiony": 0},
        {"frameid": 20, "positionx": 100, "positiony": 40, "tweenType": 0}]}]}]})";

TEST_F(FrameActionTest, TrackPosesTheTaggedWidgetBetweenFrames)
{
    ActionObject* object = loadJson(kMoveTrack);
    ASSERT_NE(object, nullptr);
    ActionNode* node = firstNode(object);
    EXPECT_EQ(node->getTarget(), target);
    EXPECT_FLOAT_EQ(object->getTotalTime(), 1.0f);

    EXPECT_TRUE(node->updateToTime(1.5f));
    EXPECT_FLOAT_EQ(target->getPositionX(), 50.0f);
    EXPECT_FLOAT_EQ(target->getPositionY(), 20.0f);
    EXPECT_FALSE(node->updateToTime(0.5f));  // before the first frame: posed there
    EXPECT_FLOAT_EQ(target->getPositionX(), 0.0f);
    EXPECT_TRUE(node->updateToTime(2.0f));
    EXPECT_FLOAT_EQ(target->getPositionX(), 100.0f);

    EXPECT_EQ(ActionManager::sharedActionManager()->getActionByName("screen.json", "slide"), object);
    EXPECT_EQ(ActionManager::sharedActionManager()->getActionByName("screen.json", "other"), nullptr);
    EXPECT_EQ(ActionManager::sharedActionManager()->getActionByName("never.json", "slide"), nullptr);
}

TEST_F(FrameActionTest, JsonKeyFramesStandAlone)
{
    ActionObject* object = loadJson(R"({"actionlist": [{"name": "a", "actionnodelist": [
        {"ActionTag": 5, "actionframelist": [
            {"frameid": 3, "tweenType": 4, "positionx": 7, "opacity": 120},
            {"colorr": 200},
            {"scalex": 2, "scaley": 3}]}]}]})");
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->getUnitTime(), 0.0f);  // no "unittime"
    ActionNode* node = firstNode(object);
    EXPECT_EQ(node->getFrames(kKeyframeMove)->count(), 1u);
    EXPECT_EQ(node->getFrames(kKeyframeFade)->count(), 1u);
    EXPECT_EQ(frameAt(node, kKeyframeFade, 0)->getFrameIndex(), 3);
    EXPECT_EQ(frameAt(node, kKeyframeFade, 0)->getEasingType(), 4);
    auto* tint = static_cast<ActionTintFrame*>(frameAt(node, kKeyframeTint, 0));
    EXPECT_EQ(tint->getFrameIndex(), 0);
    EXPECT_EQ(tint->getEasingType(), 0);
    EXPECT_EQ(tint->getColor().r, 200);
    EXPECT_EQ(tint->getColor().g, 0);
    EXPECT_EQ(tint->getColor().b, 0);
    EXPECT_EQ(node->getFrames(kKeyframeScale)->count(), 1u);
}

TEST_F(FrameActionTest, BinaryKeyFramesCarryIndexEasingAndRememberedValues)
{
    ActionObject* object = loadBinary(frameactiontest::kCarriedKeyFrames);
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->getUnitTime(), 0.1f);
    ActionNode* node = firstNode(object);
    EXPECT_EQ(node->getTarget(), target);
    ASSERT_EQ(node->getFrames(kKeyframeScale)->count(), 1u);
    auto* scale = static_cast<ActionScaleFrame*>(frameAt(node, kKeyframeScale, 0));
    EXPECT_FLOAT_EQ(scale->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(scale->getScaleY(), 3.0f);
    EXPECT_EQ(scale->getEasingParameters(), std::vector<float>{0.5f});

    // Later key frames keep the index and easing; the parameters are emptied per key frame.
    for (int type : {kKeyframeMove, kKeyframeFade, kKeyframeTint, kKeyframeRotate}) {
        ASSERT_EQ(node->getFrames(type)->count(), 1u) << type;
        ActionFrame* frame = frameAt(node, type, 0);
        EXPECT_EQ(frame->getFrameIndex(), 4) << type;
        EXPECT_EQ(frame->getEasingType(), 11) << type;
        EXPECT_TRUE(frame->getEasingParameters().empty()) << type;
    }
    auto* tint = static_cast<ActionTintFrame*>(frameAt(node, kKeyframeTint, 0));
    EXPECT_EQ(tint->getColor().r, 40);
    EXPECT_EQ(tint->getColor().g, 255);
    EXPECT_EQ(tint->getColor().b, 255);
    EXPECT_EQ(static_cast<ActionMoveFrame*>(frameAt(node, kKeyframeMove, 0))->getPosition().x, 9.0f);
}

TEST_F(FrameActionTest, BinaryNodeWithoutFramesAndFileWithoutActions)
{
    ActionObject* object = loadBinary(R"({"actionlist": [{"name": "c", "unittime": 0.5,
        "actionnodelist": [{"ActionTag": 5}]}]})");
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->getUnitTime(), 0.5f);
    ActionNode* node = firstNode(object);
    for (int type = 0; type < kKeyframeMax; ++type)
        EXPECT_EQ(node->getFrames(type)->count(), 0u);
    EXPECT_EQ(node->getFirstFrameIndex(), 0);
    EXPECT_EQ(node->getLastFrameIndex(), 0);
    node->play();
    EXPECT_TRUE(node->isDoneOnce());

    BinaryLayoutLoader other;
    bytes = frameactiontest::binaryOf(R"({"x": 1})");
    ASSERT_TRUE(other.readBuffer(bytes.data(), bytes.size()));
    ActionManager::sharedActionManager()->loadFromBinary("empty.csb", root, &other, other.getRootNode());
    ASSERT_NE(ActionManager::sharedActionManager()->getActionsOfFile("empty.csb"), nullptr);
    EXPECT_EQ(ActionManager::sharedActionManager()->getActionsOfFile("empty.csb")->count(), 0u);
}

TEST_F(FrameActionTest, BinaryObjectReadsLoopAndUnitTimeAndPlaysWithAnUnboundTrack)
{
    ActionObject* object = loadBinary(frameactiontest::kTwoTracks);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->getLoop());
    EXPECT_FLOAT_EQ(object->getUnitTime(), 0.05f);
    ASSERT_EQ(object->getActionNodes()->count(), 2u);
    auto* unbound = static_cast<ActionNode*>(object->getActionNodes()->objectAtIndex(1));
    EXPECT_EQ(unbound->getTarget(), nullptr);
    auto* tint = static_cast<ActionTintFrame*>(frameAt(unbound, kKeyframeTint, 0));
    EXPECT_EQ(tint->getColor().b, 9);
    EXPECT_EQ(tint->getColor().g, 255);
    object->play();
    advance(0.2f);
    EXPECT_TRUE(object->isPlaying());
    object->stop();
}

// Runs the frame's action on a node from x 0 to x 100 and reads x at progress t.
float easedX(ActionFrame* frame, float t)
{
    CCNode* node = CCNode::create();
    CCActionInterval* action = frame->getAction(1.0f);
    action->startWithTarget(node);
    action->update(t);
    return node->getPositionX();
}

TEST_F(FrameActionTest, EasingTypesPickTheirCurves)
{
    auto* frame = new ActionMoveFrame();
    frame->autorelease();
    frame->setPosition(CCPoint(100, 0));

    frame->setEasingType(11);
    EXPECT_NE(dynamic_cast<CCEaseQuarticActionOut*>(frame->getAction(1.0f)), nullptr);
    frame->setEasingType(5);
    EXPECT_NE(dynamic_cast<CCEaseQuadraticActionOut*>(frame->getAction(1.0f)), nullptr);
    for (int plain : {0, 31, -2}) {
        frame->setEasingType(plain);
        EXPECT_NE(dynamic_cast<CCMoveTo*>(frame->getAction(1.0f)), nullptr) << plain;
    }

    // The cubic and circle in-out types keep the straight timing.
    for (int straight : {9, 21}) {
        frame->setEasingType(straight);
        EXPECT_NEAR(easedX(frame, 0.25f), 25.0f, 1e-3) << straight;
    }

    frame->setEasingType(-1);
    frame->setEasingParameters({0.0f, 0.2f, 0.8f, 1.0f});
    EXPECT_NE(dynamic_cast<CCEaseBezierAction*>(frame->getAction(1.0f)), nullptr);
    EXPECT_NEAR(easedX(frame, 0.25f), 21.25f, 1e-3);
    // Missing control values come from the straight curve: (0, 0.2, 2/3, 1).
    frame->setEasingParameters({0.0f, 0.2f});
    EXPECT_NEAR(easedX(frame, 0.25f), 19.375f, 1e-3);
    frame->setEasingParameters({});
    EXPECT_NEAR(easedX(frame, 0.25f), 25.0f, 1e-3);
}

TEST_F(FrameActionTest, RotationFromASourceFrameTurnsByTheDifference)
{
    auto* from = new ActionRotationFrame();
    auto* to = new ActionRotationFrame();
    from->setRotation(30);
    to->setRotation(90);
    EXPECT_NE(dynamic_cast<CCRotateBy*>(to->getAction(1.0f, from)), nullptr);
    EXPECT_NE(dynamic_cast<CCRotateTo*>(to->getAction(1.0f, nullptr)), nullptr);
    from->release();
    to->release();
}

TEST_F(FrameActionTest, UnboundNodeDoesNothing)
{
    auto* node = new ActionNode();
    node->setActionTag(77);
    auto* frame = new ActionMoveFrame();
    frame->setPosition(CCPoint(30, 30));
    node->addFrame(frame);
    frame->release();
    node->bindToRoot(root);
    EXPECT_EQ(node->getTarget(), nullptr);
    EXPECT_EQ(node->buildActions(), nullptr);
    node->play();
    node->stop();
    EXPECT_TRUE(node->isDoneOnce());
    node->updateToTime(0.0f);
    EXPECT_FLOAT_EQ(target->getPositionX(), 0.0f);
    node->release();
}

TEST_F(FrameActionTest, ObjectPlaysOnceOrLoopsAndCallsBack)
{
    ActionObject* object = loadJson(kMoveTrack);
    ASSERT_NE(object, nullptr);
    auto* calls = new Calls();
    calls->autorelease();
    target->setPosition(CCPoint(-5, -5));
    object->play(CCCallFunc::create(calls, callfunc_selector(Calls::done)));
    EXPECT_TRUE(object->isPlaying());
    EXPECT_FLOAT_EQ(target->getPositionX(), 0.0f);  // rewound to the first frame
    // Played again at once: the old run is stopped and both actions are released once.
    object->play(CCCallFunc::create(calls, callfunc_selector(Calls::done)));
    advance(1.3f);
    EXPECT_FLOAT_EQ(target->getPositionX(), 100.0f);
    EXPECT_EQ(calls->count, 1);
    EXPECT_FALSE(object->isPlaying());

    object->setLoop(true);
    object->play();
    advance(2.5f);
    EXPECT_GE(calls->count, 2);
    EXPECT_TRUE(object->isPlaying());
    object->stop();
    EXPECT_FALSE(object->isPlaying());
    object->setTime(1.5f);
    EXPECT_FLOAT_EQ(target->getPositionX(), 50.0f);

    ActionManager::destroyInstance();
    ActionManager::destroyInstance();  // a second time is harmless
}

// The screen's widgets die while the object still holds its tracks: the tracks forget the
// widget, a running object stops instead of waiting for ever, and later calls touch nothing.
TEST_F(FrameActionTest, WidgetDestroyedMidRunUnbindsAndStopsTheObject)
{
    ActionObject* object = loadJson(kMoveTrack);
    ASSERT_NE(object, nullptr);
    ActionNode* node = firstNode(object);
    object->play();
    advance(0.5f);
    ASSERT_TRUE(object->isPlaying());

    // Drained so the parent holds the only reference; removing the widget then frees it.
    CCPoolManager::sharedPoolManager()->pop();
    CCPoolManager::sharedPoolManager()->push();
    target->removeFromParentAndCleanup(true);
    EXPECT_EQ(node->getTarget(), nullptr);
    advance(0.1f);
    EXPECT_FALSE(object->isPlaying());
    object->stop();
    object->setTime(1.5f);
    object->play();
    advance(0.1f);
    EXPECT_FALSE(object->isPlaying());
    EXPECT_TRUE(node->isDoneOnce());
}

TEST(FrameEasingTest, CurvesAtTheirEdges)
{
    struct Case {
        int type;
        float value, t, expected;
    };
    const Case cases[] = {
        {0, 0, 0.999f, 0}, {0, 0, 1, 1},          {1, 0, 0.3f, 0.3f},   {2, 2, 0.5f, 0.25f},
        {3, 2, 0.25f, 0.5f}, {3, 0, 0.3f, 0.3f},  {4, 2, 0.25f, 0.125f}, {5, 0.3f, 0, 0},
        {5, 0.3f, 1, 1},     {5, 0, 0.5f, 0.0239389f}, {6, 0, 0, 0},    {6, 0.3f, 1, 1},
        {8, 0, 0, 0},        {9, 0, 1, 1},        {10, 0, 0.5f, 0.5f},  {11, 0, 1, 1},
        {12, 0, 0, 0},       {13, 0, 0.5f, 0.5f}, {14, 0, 0.5f, 0},     {-1, 0, 0.5f, 0},
    };
    for (const Case& c : cases) {
        ActionFrameEasing easing;
        easing.setEasingType(c.type);
        easing.setValue(c.value);
        EXPECT_NEAR(easing.applyEasing(c.t), c.expected, 1e-5) << c.type << " at " << c.t;
    }
    ActionFrameEasing fresh;
    EXPECT_FLOAT_EQ(fresh.applyEasing(0.4f), 0.4f);
    // A zero period behaves as 0.45 for every elastic curve.
    for (int type : {5, 6, 7}) {
        ActionFrameEasing zero, set;
        zero.setEasingType(type);
        set.setEasingType(type);
        set.setValue(0.45f);
        EXPECT_FLOAT_EQ(zero.applyEasing(0.3f), set.applyEasing(0.3f)) << type;
        EXPECT_TRUE(std::isfinite(zero.applyEasing(0.7f))) << type;
    }
}

} // namespace
