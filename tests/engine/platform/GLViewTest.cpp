#include "engine/CCDirector.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/CCEGLViewProtocol.h"
#include "engine/CCSet.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/EGLTouchDelegate.h"
#include "tests/support/GLTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A GL view over a frame of any size, with no surface behind it.
class FrameOnlyView : public CCEGLViewProtocol {
public:
    FrameOnlyView(float width, float height) { setFrameSize(width, height); }
    void end() override {}
    bool isOpenGLReady() override { return true; }
    void swapBuffers() override {}
    void setIMEKeyboardState(bool) override {}
};

class GLViewTest : public testsupport::GLTest {
protected:
    void TearDown() override
    {
        CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }
};

} // namespace

TEST_F(GLViewTest, ResolutionPoliciesGiveTheirScalesViewportsAndVisibleAreas)
{
    struct Case {
        const char* name;
        CCSize frame, design;
        ResolutionPolicy policy;
        float scaleX, scaleY;
        CCRect viewport;
        CCSize designAfter, visibleSize;
        CCPoint visibleOrigin;
    } cases[] = {
        {"show all", {1536, 2048}, {640, 960}, kResolutionShowAll, 2.133333f, 2.133333f,
         {85.333f, 0, 1365.333f, 2048}, {640, 960}, {640, 960}, {0, 0}},
        {"no border", {1536, 2048}, {640, 960}, kResolutionNoBorder, 2.4f, 2.4f, {0, -128, 1536, 2304},
         {640, 960}, {640, 853.333f}, {0, 53.333f}},
        {"exact fit", {1536, 2048}, {640, 960}, kResolutionExactFit, 2.4f, 2.133333f, {0, 0, 1536, 2048},
         {640, 960}, {640, 960}, {0, 0}},
        {"fixed height", {1136, 640}, {480, 320}, kResolutionFixedHeight, 2, 2, {0, 0, 1136, 640}, {568, 320},
         {568, 320}, {0, 0}},
        {"fixed width", {640, 1136}, {320, 480}, kResolutionFixedWidth, 2, 2, {0, 0, 640, 1136}, {320, 568},
         {320, 568}, {0, 0}},
        // The design height rounds up, so the design area overhangs the frame by a pixel.
        {"fixed height, rounded up", {1000, 600}, {480, 320}, kResolutionFixedHeight, 1.875f, 1.875f,
         {-0.625f, 0, 1001.25f, 600}, {534, 320}, {534, 320}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameOnlyView view(c.frame.width, c.frame.height);
        view.setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        EXPECT_NEAR(view.getScaleX(), c.scaleX, 1e-4);
        EXPECT_NEAR(view.getScaleY(), c.scaleY, 1e-4);
        const CCRect& vp = view.getViewPortRect();
        EXPECT_NEAR(vp.origin.x, c.viewport.origin.x, 1e-2);
        EXPECT_NEAR(vp.origin.y, c.viewport.origin.y, 1e-2);
        EXPECT_NEAR(vp.size.width, c.viewport.size.width, 1e-2);
        EXPECT_NEAR(vp.size.height, c.viewport.size.height, 1e-2);
        EXPECT_FLOAT_EQ(view.getDesignResolutionSize().width, c.designAfter.width);
        EXPECT_FLOAT_EQ(view.getDesignResolutionSize().height, c.designAfter.height);
        EXPECT_NEAR(view.getVisibleSize().width, c.visibleSize.width, 1e-2);
        EXPECT_NEAR(view.getVisibleSize().height, c.visibleSize.height, 1e-2);
        EXPECT_NEAR(view.getVisibleOrigin().x, c.visibleOrigin.x, 1e-2);
        EXPECT_NEAR(view.getVisibleOrigin().y, c.visibleOrigin.y, 1e-2);
        EXPECT_EQ(view.getResolutionPolicy(), c.policy);
        // The director's window is the (adjusted) design area.
        EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getWinSize().width, c.designAfter.width);
        EXPECT_FLOAT_EQ(CCDirector::sharedDirector()->getWinSize().height, c.designAfter.height);
    }
}

TEST_F(GLViewTest, AZeroDesignSideChangesNothing)
{
    FrameOnlyView view(1536, 2048);
    view.setDesignResolutionSize(0, 960, kResolutionShowAll);
    view.setDesignResolutionSize(640, 0, kResolutionNoBorder);
    EXPECT_EQ(view.getResolutionPolicy(), kResolutionUnKnown);
    EXPECT_FLOAT_EQ(view.getScaleX(), 1.0f);
    EXPECT_TRUE(view.getDesignResolutionSize().equals(CCSize(1536, 2048)));
    EXPECT_TRUE(view.getViewPortRect().equals(CCRect()));
}

TEST_F(GLViewTest, ViewportAndScissorInPointsLandOnTheDesignAreaInPixels)
{
    FrameOnlyView view(1536, 2048);
    view.setDesignResolutionSize(640, 960, kResolutionShowAll);

    view.setViewPortInPoints(10, 20, 100, 50);
    GLint vp[4] = {};
    glGetIntegerv(GL_VIEWPORT, vp);
    // x: 10 x 2.1333 + 85.333 = 106.67, truncated; the sizes likewise.
    EXPECT_EQ(vp[0], 106);
    EXPECT_EQ(vp[1], 42);
    EXPECT_EQ(vp[2], 213);
    EXPECT_EQ(vp[3], 106);

    EXPECT_FALSE(view.isScissorEnabled());
    glEnable(GL_SCISSOR_TEST);
    view.setScissorInPoints(0, 0, 640, 960);
    EXPECT_TRUE(view.isScissorEnabled());
    const CCRect scissor = view.getScissorRect();
    EXPECT_NEAR(scissor.origin.x, 0.0f, 0.5f);
    EXPECT_NEAR(scissor.size.width, 640.0f, 0.5f);
    EXPECT_NEAR(scissor.size.height, 960.0f, 0.5f);
    glDisable(GL_SCISSOR_TEST);
}

TEST(GLView, ViewNameKeepsAtMostFiftyCharactersAndIgnoresEmptyNames)
{
    FrameOnlyView view(10, 10);
    view.setViewName("first");
    view.setViewName("");
    view.setViewName(nullptr);
    EXPECT_STREQ(view.getViewName(), "first");
    view.setViewName(std::string(80, 'n').c_str());
    EXPECT_EQ(std::string(view.getViewName()), std::string(50, 'n'));
}

TEST(GLViewDeathTest, ContentScaleFactorAfterAPolicyIsAProgrammingError)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto gl = HeadlessGLContext::create(4, 4);
            CCEGLView* view = CCEGLView::sharedEGLView();
            view->setFrameSize(640, 960);
            view->setDesignResolutionSize(640, 960, kResolutionExactFit);
            view->setContentScaleFactor(2.0f);
        },
        "m_eResolutionPolicy == kResolutionUnKnown.*function setContentScaleFactor, file engine/platform/CCEGLView");
}

namespace {

// Records what the GL view hands to the touch dispatcher.
class RecordingTouchDelegate : public EGLTouchDelegate {
public:
    struct Seen {
        int slot;
        CCPoint point, start;
        float force;
    };
    void touchesBegan(CCSet* s, CCEvent*) override { record("began", s); }
    void touchesMoved(CCSet* s, CCEvent*) override { record("moved", s); }
    void touchesEnded(CCSet* s, CCEvent*) override { record("ended", s); }
    void touchesCancelled(CCSet* s, CCEvent*) override { record("cancelled", s); }

    void record(const char* what, CCSet* set)
    {
        calls.push_back(what);
        seen.clear();
        for (CCSetIterator it = set->begin(); it != set->end(); ++it) {
            CCTouch* t = static_cast<CCTouch*>(*it);
            seen.push_back({t->getID(), t->getLocationInView(), t->getStartLocationInView(), t->getForce()});
        }
    }
    std::vector<std::string> calls;
    std::vector<Seen> seen;
};

class GLViewTouchTest : public GLViewTest {
protected:
    void SetUp() override
    {
        GLViewTest::SetUp();
        view.setDesignResolutionSize(640, 960, kResolutionShowAll);  // scale 2.1333, x from 85.33
        view.setTouchDelegate(&delegate);
    }
    void TearDown() override
    {
        CCEGLViewProtocol::resetTouches();
        GLViewTest::TearDown();
    }

    void begin(int id, float x, float y, float force = 0.0f) { view.handleTouchesBegin(1, &id, &x, &y, &force); }
    void move(int id, float x, float y, float force = 0.0f) { view.handleTouchesMove(1, &id, &x, &y, &force); }
    void end(int id, float x, float y) { view.handleTouchesEnd(1, &id, &x, &y); }

    FrameOnlyView view{1536, 2048};
    RecordingTouchDelegate delegate;
};

} // namespace

TEST_F(GLViewTouchTest, SurfacePixelsBecomeDesignPointsAndTheStartStays)
{
    const float x = 85.333333f + 2.133333f * 100, y = 2.133333f * 200;
    begin(7001, x, y, 0.5f);
    ASSERT_EQ(delegate.seen.size(), 1u);
    EXPECT_EQ(delegate.seen[0].slot, 0);
    EXPECT_NEAR(delegate.seen[0].point.x, 100.0f, 1e-3);
    EXPECT_NEAR(delegate.seen[0].point.y, 200.0f, 1e-3);
    EXPECT_FLOAT_EQ(delegate.seen[0].force, 0.5f);

    move(7001, x + 2.133333f * 10, y, 0.7f);
    move(7001, x + 2.133333f * 20, y + 2.133333f * 5, 0.9f);
    EXPECT_NEAR(delegate.seen[0].point.x, 120.0f, 1e-3);
    EXPECT_NEAR(delegate.seen[0].point.y, 205.0f, 1e-3);
    EXPECT_NEAR(delegate.seen[0].start.x, 100.0f, 1e-3);
    EXPECT_NEAR(delegate.seen[0].start.y, 200.0f, 1e-3);

    end(7001, x, y);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
    EXPECT_FLOAT_EQ(delegate.seen[0].force, 0.0f);  // none at the end
}

TEST_F(GLViewTouchTest, FiveFingersAtMostAndALiftedSlotGoesToTheNextFinger)
{
    int ids[6] = {10, 11, 12, 13, 14, 15};
    float xs[6] = {100, 110, 120, 130, 140, 150}, ys[6] = {}, forces[6] = {};
    view.handleTouchesBegin(6, ids, xs, ys, forces);
    ASSERT_EQ(delegate.seen.size(), 5u);

    // The sixth finger was never tracked: its moves and ends reach no one.
    delegate.calls.clear();
    move(15, 1, 1);
    end(15, 1, 1);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"ended"}));
    EXPECT_TRUE(delegate.seen.empty());
    // A second begin for a finger already down is ignored.
    begin(12, 5, 5);
    EXPECT_EQ(delegate.calls.size(), 1u);

    end(11, 0, 0);
    ASSERT_EQ(delegate.seen.size(), 1u);
    EXPECT_EQ(delegate.seen[0].slot, 1);
    begin(16, 0, 0);
    ASSERT_EQ(delegate.seen.size(), 1u);
    EXPECT_EQ(delegate.seen[0].slot, 1);

    // Cancelling frees slots the same way.
    int cancel[2] = {10, 16};
    float zero[2] = {};
    view.handleTouchesCancel(2, cancel, zero, zero);
    EXPECT_EQ(delegate.calls.back(), "cancelled");
    EXPECT_EQ(delegate.seen.size(), 2u);
    begin(17, 0, 0);
    EXPECT_EQ(delegate.seen[0].slot, 0);
}
