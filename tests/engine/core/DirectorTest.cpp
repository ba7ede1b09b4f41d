#include "engine/CCArray.h"
#include "engine/CCBool.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCRetireMarkerHook.h"
#include "engine/CCScene.h"
#include "engine/CCScheduler.h"
#include "tests/support/FakeClock.h"
#include "tests/support/GLTestSupport.h"
#include "engine/math/GL/matrix.h"

#include <string>
#include <vector>

using namespace engine;
using testsupport::FakeClock;

namespace {

std::vector<std::string> g_log;

class RecordingScene : public CCScene {
public:
    explicit RecordingScene(std::string name) : name(std::move(name)) { init(); }

    void onEnter() override { g_log.push_back(name + ":onEnter"), CCScene::onEnter(); }
    void onEnterTransitionFinished() override
    {
        g_log.push_back(name + ":onEnterTransitionFinished");
        CCScene::onEnterTransitionFinished();
    }
    void onExitTransitionStarted() override
    {
        g_log.push_back(name + ":onExitTransitionStarted");
        CCScene::onExitTransitionStarted();
    }
    void onExit() override { g_log.push_back(name + ":onExit"), CCScene::onExit(); }
    void cleanup() override { g_log.push_back(name + ":cleanup"), CCScene::cleanup(); }
    void draw() override { g_log.push_back(name + ":draw"); }
    void onDirectorPause() override { g_log.push_back(name + ":pause"); }
    void onDirectorResume() override { g_log.push_back(name + ":resume"); }

    std::string name;
};

// Records the scheduler tick in the same log as the scenes, to show the frame's order.
class TickProbe : public CCObject {
public:
    void update(float dt) override
    {
        g_log.push_back("tick");
        lastDt = dt;
        ++ticks;
    }
    float lastDt = -1.0f;
    int ticks = 0;
};

class RecordingMarkers : public CCRetireMarkerHook {
public:
    void saveColosseumRetire(bool retired) override { writes.push_back(std::string("clsm_retire=") + (retired ? "valid" : "invalid")); }
    void saveRankingRetire(bool retired) override { writes.push_back(std::string("rb_retire=") + (retired ? "valid" : "invalid")); }
    void clearSuspendRestartFlag() override { writes.push_back("suspend_restart_flg="); }
    std::vector<std::string> writes;
};

class DirectorTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        g_log.clear();
        director = CCDirector::sharedDirector();
        director->setClock(&clock);
        director->setRetireMarkerHook(&markers);
    }
    void TearDown() override
    {
        CCDirector::sharedDirector()->purgeDirector();
        for (RecordingScene* s : scenes)
            s->release();
        if (probe) {
            probe->release();
        }
        GLTest::TearDown();
    }

    RecordingScene* scene(const std::string& name)
    {
        scenes.push_back(new RecordingScene(name));
        return scenes.back();
    }

    // One display refresh, 1/60 s after the previous one.
    void frame(double seconds = 1.0 / 60.0)
    {
        clock.advance(seconds);
        g_log.clear();
        director->mainLoop();
    }

    TickProbe* scheduleProbe()
    {
        probe = new TickProbe();
        director->getScheduler()->scheduleUpdateForTarget(probe, 0, false);
        return probe;
    }

    FakeClock clock;
    RecordingMarkers markers;
    CCDirector* director = nullptr;
    std::vector<RecordingScene*> scenes;
    TickProbe* probe = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(DirectorTest, DeltaTimeFollowsTheClockAndNeverGoesBelowZero)
{
    director->runWithScene(scene("A"));
    TickProbe* p = scheduleProbe();
    struct Step {
        double seconds;
        bool failing;
        float expected;
    } steps[] = {
        {0.25, false, 0.25f},   // forwards
        {0.0, false, 0.0f},     // standing still
        {-1.0, false, 0.0f},    // backwards: clamped, and the clock's new time taken
        {0.5, false, 0.5f},     // measured from the backwards time
        {0.5, true, 0.0f},      // a failing read gives 0 and keeps the last time
        {0.25, false, 0.75f},   // measured from before the failed read
        {1.5, false, 1.5f},     // no upper clamp
    };
    for (const Step& s : steps) {
        clock.failing = s.failing;
        frame(s.seconds);
        EXPECT_FLOAT_EQ(director->getDeltaTime(), s.expected) << "after a step of " << s.seconds;
        EXPECT_FLOAT_EQ(p->lastDt, s.expected);
    }
}

TEST_F(DirectorTest, FrameTicksTheSchedulerThenSwitchesSceneThenDraws)
{
    scheduleProbe();
    director->runWithScene(scene("A"));
    EXPECT_EQ(director->getRunningScene(), nullptr);  // not before the next frame
    frame();
    EXPECT_EQ(g_log, (Log{"tick", "A:onEnter", "A:onEnterTransitionFinished", "A:draw"}));
    EXPECT_EQ(director->getRunningScene(), scenes[0]);
    frame();
    EXPECT_EQ(g_log, (Log{"tick", "A:draw"}));
    EXPECT_EQ(director->getTotalFrames(), 2u);
}

TEST_F(DirectorTest, PushAndPopExitAndEnterAtTheNextFrame)
{
    director->runWithScene(scene("A"));
    frame();
    director->pushScene(scene("B"));
    EXPECT_EQ(director->getSceneCount(), 2u);
    frame();
    // Pushing keeps the covered scene: no cleanup.
    EXPECT_EQ(g_log, (Log{"A:onExitTransitionStarted", "A:onExit", "B:onEnter", "B:onEnterTransitionFinished", "B:draw"}));

    director->popScene();
    frame();
    EXPECT_EQ(g_log, (Log{"B:onExitTransitionStarted", "B:onExit", "B:cleanup", "A:onEnter",
                          "A:onEnterTransitionFinished", "A:draw"}));
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_EQ(scenes[1]->retainCount(), 1u);  // only the test's own reference is left
}

TEST_F(DirectorTest, ReplaceReducesTheStackToTheNewSceneAndCleansUpTopToBottom)
{
    director->runWithScene(scene("A"));
    director->pushScene(scene("B"));
    director->pushScene(scene("C"));
    frame();
    director->replaceScene(scene("D"));
    frame();
    EXPECT_EQ(g_log, (Log{"C:onExitTransitionStarted", "C:onExit", "C:cleanup", "B:cleanup", "A:cleanup",
                          "D:onEnter", "D:onEnterTransitionFinished", "D:draw"}));
    EXPECT_EQ(director->getSceneCount(), 1u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(scenes[i]->retainCount(), 1u) << scenes[i]->name;
}

TEST_F(DirectorTest, PushThenReplaceInOneFrameOnlyTheLastNextSceneTakesEffect)
{
    director->runWithScene(scene("A"));
    frame();
    director->pushScene(scene("B"));
    director->replaceScene(scene("C"));
    EXPECT_EQ(director->getNextScene(), scenes[2]);
    frame();
    EXPECT_EQ(g_log, (Log{"A:onExitTransitionStarted", "A:onExit", "A:cleanup", "A:cleanup", "C:onEnter",
                          "C:onEnterTransitionFinished", "C:draw"}));
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_EQ(scenes[1]->retainCount(), 1u);  // B never ran and is gone from the stack
}

TEST_F(DirectorTest, ReplaceBeforeAnySceneRunsStartsWithThatScene)
{
    director->replaceScene(scene("A"));
    director->startAnimation();
    frame();
    EXPECT_EQ(g_log, (Log{"A:onEnter", "A:onEnterTransitionFinished", "A:draw"}));
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(DirectorTest, PoppingTheLastScenePurgesAtTheNextLoopTurnInsteadOfDrawing)
{
    scheduleProbe();
    RecordingScene* a = scene("A");
    director->runWithScene(a);
    frame();
    director->popScene();
    frame();
    EXPECT_EQ(g_log, (Log{"A:onExitTransitionStarted", "A:onExit", "A:cleanup"}));
    EXPECT_EQ(a->retainCount(), 1u);
    EXPECT_EQ(probe->retainCount(), 1u);  // everything was unscheduled

    director = CCDirector::sharedDirector();  // a fresh director
    director->setClock(&clock);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getSceneCount(), 0u);
}

TEST_F(DirectorTest, StoppedDirectorDoesNothingNotEvenDrainTheAutoreleasePool)
{
    director->runWithScene(scene("A"));
    frame();
    director->stopAnimation();

    CCObject* object = new CCObject();
    object->retain();
    object->autorelease();
    frame();
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(object->retainCount(), 2u);

    director->startAnimation();
    frame();
    EXPECT_EQ(g_log, (Log{"A:draw"}));
    EXPECT_EQ(object->retainCount(), 1u);  // the frame's pool gave its reference back
    object->release();
}

TEST_F(DirectorTest, PauseFreezesTheSchedulerButKeepsDrawingAtFourFramesASecond)
{
    TickProbe* p = scheduleProbe();
    director->runWithScene(scene("A"));
    frame();
    const double interval = director->getAnimationInterval();

    director->pause();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 0.25);
    frame(0.25);
    EXPECT_EQ(g_log, (Log{"A:draw"}));
    EXPECT_EQ(p->ticks, 1);

    clock.advance(10.0);  // long in the background
    director->resume();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), interval);
    EXPECT_EQ(director->getDeltaTime(), 0.0f);
    frame(0.125);
    // Measured from the resume, not from the pause.
    EXPECT_FLOAT_EQ(p->lastDt, 0.125f);
    EXPECT_EQ(p->ticks, 2);
}

TEST_F(DirectorTest, PauseAndResumeReachTheRunningSceneOnceEach)
{
    director->runWithScene(scene("A"));
    frame();
    g_log.clear();
    director->pause();
    director->pause();
    director->resume();
    director->resume();
    EXPECT_EQ(g_log, (Log{"A:pause", "A:resume"}));
}

struct MarkerCase {
    const char* name;
    bool colosseum, ranking, connectionError;
    std::vector<std::string> onPause, onResume;
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class DirectorMarkerTest : public DirectorTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(DirectorMarkerTest, PauseAndResumeWriteTheRetireMarkers)
{
    const MarkerCase& c = GetParam();
    director->setRankingBattle(c.ranking);
    director->setConnectionErrorShown(c.connectionError);
    if (c.colosseum) {
        director->setColosseumBattle(true);
        EXPECT_EQ(markers.writes, (Log{"clsm_retire=invalid"}));
    }
    markers.writes.clear();

    director->pause();
    EXPECT_EQ(markers.writes, c.onPause);
    markers.writes.clear();
    director->pause();  // already paused: nothing
    EXPECT_TRUE(markers.writes.empty());

    director->resume();
    EXPECT_EQ(markers.writes, c.onResume);
    markers.writes.clear();
    director->resume();  // not paused: nothing
    EXPECT_TRUE(markers.writes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Flags, DirectorMarkerTest,
    ::testing::Values(
        MarkerCase{"NoBattle", false, false, false, {"suspend_restart_flg="}, {}},
        MarkerCase{"Both", true, true, false,
                   {"clsm_retire=valid", "rb_retire=valid", "suspend_restart_flg="},
                   {"clsm_retire=invalid", "rb_retire=invalid"}},
        MarkerCase{"RankingOnly", false, true, false, {"rb_retire=valid", "suspend_restart_flg="}, {"rb_retire=invalid"}},
        // While a connection error is up the markers stay, but the restart flag still goes.
        MarkerCase{"ConnectionError", true, true, true, {"suspend_restart_flg="}, {}}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, GameFlagsAndTheirSideEffects)
{
    director->setRankingBattle(true);
    director->setInBattle(true);
    director->setTeamInfoFlag(true);
    EXPECT_TRUE(markers.writes.empty());
    EXPECT_TRUE(director->isRankingBattle());
    EXPECT_TRUE(director->isInBattle());
    EXPECT_TRUE(director->getTeamInfoFlag());
    director->setColosseumBattle(false);
    EXPECT_EQ(markers.writes, (Log{"clsm_retire=invalid"}));
    EXPECT_EQ(director->getFramesPerSecond(), 60);

    director->setRetireMarkerHook(nullptr);  // no game: nothing to write to
    director->setColosseumBattle(true);
    director->pause();
    director->resume();
    EXPECT_EQ(markers.writes.size(), 1u);
}

TEST_F(DirectorTest, InitTakesTheTextureDefaultsFromTheConfiguration)
{
    struct Case {
        const char* pngFormat;  // null: the key is absent
        bool pvrPremultiplied;
        CCTexture2DPixelFormat expected;
    } cases[] = {
        {nullptr, false, RGBA8888},
        {"rgba4444", true, RGBA4444},
        {"rgba5551", false, RGB5A1},
        {"rgba8888", true, RGBA8888},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pngFormat ? c.pngFormat : "(absent)");
        director->purgeDirector();
        CCTexture2D::setDefaultAlphaPixelFormat(A8);
        CCTexture2D::PVRImagesHavePremultipliedAlpha(!c.pvrPremultiplied);
        CCDictionary* values = CCConfiguration::sharedConfiguration()->getValueDictionary();
        values->removeObjectForKey("engine.texture.pixel_format_for_png");
        if (c.pngFormat)
            values->setObjectForKey(CCString::create(c.pngFormat), "engine.texture.pixel_format_for_png");
        values->setObjectForKey(CCBool::create(c.pvrPremultiplied), "engine.texture.pvrv2_has_alpha_premultiplied");
        director = CCDirector::sharedDirector();
        EXPECT_EQ(CCTexture2D::defaultAlphaPixelFormat(), c.expected);
        EXPECT_EQ(CCTexture2D::PVRImagesHavePremultipliedAlphaValue(), c.pvrPremultiplied);
    }
    CCConfiguration::purgeConfiguration();
    CCTexture2D::PVRImagesHavePremultipliedAlpha(false);
    director->setClock(&clock);
}

TEST_F(DirectorTest, ClassTypeInfoIsStableAndNotZero)
{
    uint32_t id = director->getClassTypeInfo();
    EXPECT_NE(id, 0u);
    EXPECT_EQ(director->getClassTypeInfo(), id);
}

// Draws a solid rectangle where its model-view matrix puts its origin, with no shader:
// a scissored clear, so the test sees the transform the visit applied.
class SquareNode : public CCNode {
public:
    SquareNode(float r, float g, float b) : r(r), g(g), b(b) {}
    void draw() override
    {
        kmMat4 mv;
        kmGLGetMatrix(KM_GL_MODELVIEW, &mv);
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(mv.mat[12]), static_cast<GLint>(mv.mat[13]), 8, 8);
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    }
    float r, g, b;
};

TEST_F(DirectorTest, DrawsTheRunningSceneThenTheNotificationNodeIntoTheFramebuffer)
{
    RecordingScene* a = scene("A");
    a->setPosition(CCPoint(10.0f, 4.0f));
    a->setAnchorPoint(CCPoint(0.0f, 0.0f));
    SquareNode* red = new SquareNode(1, 0, 0);
    red->setPosition(CCPoint(6.0f, 20.0f));
    a->addChild(red);
    red->release();
    SquareNode* green = new SquareNode(0, 1, 0);
    green->setPosition(CCPoint(20.0f, 28.0f));  // overlaps the red square
    director->setNotificationNode(green);
    green->release();

    // Whatever was in the buffer before the frame is cleared.
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);

    director->runWithScene(a);
    frame();

    using testsupport::readPixel;
    using testsupport::RGBA;
    EXPECT_EQ(readPixel(17, 25), (RGBA{255, 0, 0, 255}));   // scene (10, 4) + child (6, 20)
    EXPECT_EQ(readPixel(23, 31), (RGBA{0, 255, 0, 255}));   // notification node on top
    EXPECT_EQ(readPixel(2, 2), (RGBA{0, 0, 0, 0}));         // cleared
    EXPECT_EQ(readPixel(50, 50), (RGBA{0, 0, 0, 0}));
}

} // namespace
